/*
 * Answers questions about a layout by fetching its table row through Get and applying that row's
 * grid and turns. Sizes are built in steps: CellSize lays the card in its cell, SheetFromCard
 * multiplies the cell up to the printed sheet, and PictureSheetFromCard swaps the sides where the
 * picture is turned. CardFromSheet and CardFromPictureSheet undo these steps in the opposite
 * order. No function here changes any state.
 */
#include "document/FoldLayouts.h"

#include <QtCore/QCoreApplication>

namespace {

using enum PanelTurn;

// The panels of a folded card, and where their elements go when a card is folded.
constexpr std::array<const char*, 4> kFoldedNames = {"Front", "Inside 1", "Inside 2", "Back"};
// The identity: a change to a folded layout leaves panels 1-4 with their numbers.
constexpr std::array<int, 4> kFoldedPanels = {1, 2, 3, 4};

// Indexed by CardLayout. Places are {panel, column, row, turn}.
const FoldLayout kLayouts[CFoldLayouts::COUNT] = {
    // Front and back upright in the lower half, the inside upside down above.
    {.name = "Quarter fold, tall",
     .captionName = "Quarter fold, tall",
     .panelCount = 4,
     .panelNames = kFoldedNames,
     .panelOnChange = kFoldedPanels,
     .columns = 2,
     .rows = 2,
     .cellsOnSide = false,
     .pictureTurn = None,
     .question = PrintQuestion::None,
     .sheets = {{{1, 1, 1, None}, {2, 1, 0, Half}, {3, 0, 0, Half}, {4, 0, 1, None}}}},
    {.name = "Quarter fold, wide",
     .captionName = "Quarter fold, wide",
     .panelCount = 4,
     .panelNames = kFoldedNames,
     .panelOnChange = kFoldedPanels,
     .columns = 2,
     .rows = 2,
     .cellsOnSide = true,
     .pictureTurn = Clockwise,
     .question = PrintQuestion::None,
     .sheets = {{{1, 0, 1, Clockwise},
                 {2, 0, 0, CounterClockwise},
                 {3, 1, 0, CounterClockwise},
                 {4, 1, 1, CounterClockwise}}}},
    {.name = "Half fold at the side",
     .captionName = "Half fold, side",
     .panelCount = 4,
     .panelNames = kFoldedNames,
     .panelOnChange = kFoldedPanels,
     .columns = 1,
     .rows = 2,
     .cellsOnSide = true,
     .pictureTurn = CounterClockwise,
     .question = PrintQuestion::TwoSided,
     .sheets = {{{4, 0, 0, Clockwise}, {1, 0, 1, Clockwise}}, {{2, 0, 0, Clockwise}, {3, 0, 1, Clockwise}}}},
    {.name = "Half fold at the top",
     .captionName = "Half fold, top",
     .panelCount = 4,
     .panelNames = kFoldedNames,
     .panelOnChange = kFoldedPanels,
     .columns = 1,
     .rows = 2,
     .cellsOnSide = false,
     .pictureTurn = None,
     .question = PrintQuestion::TwoSided,
     .sheets = {{{4, 0, 0, Half}, {1, 0, 1, None}}, {{2, 0, 0, None}, {3, 0, 1, None}}}},
    // Front and back, one to a sheet; the back becomes the second panel, the inside has no place.
    {.name = "Flat (front and back)",
     .captionName = "Flat card",
     .panelCount = 2,
     .panelNames = {"Front", "Back", nullptr, nullptr},
     .panelOnChange = {1, 0, 0, 2},
     .columns = 1,
     .rows = 1,
     .cellsOnSide = false,
     .pictureTurn = None,
     .question = PrintQuestion::Flat,
     .sheets = {{{1, 0, 0, None}}, {{2, 0, 0, None}}}},
    // Every panel twice, the sheets cut in two after printing.
    {.name = "Two up, tall",
     .captionName = "Two up, tall",
     .panelCount = 4,
     .panelNames = kFoldedNames,
     .panelOnChange = kFoldedPanels,
     .columns = 2,
     .rows = 2,
     .cellsOnSide = false,
     .pictureTurn = None,
     .question = PrintQuestion::TwoSided,
     .sheets = {{{4, 0, 0, None}, {4, 0, 1, None}, {1, 1, 0, None}, {1, 1, 1, None}},
                {{2, 0, 0, None}, {2, 0, 1, None}, {3, 1, 0, None}, {3, 1, 1, None}}}},
    {.name = "Two up, wide",
     .captionName = "Two up, wide",
     .panelCount = 4,
     .panelNames = kFoldedNames,
     .panelOnChange = kFoldedPanels,
     .columns = 2,
     .rows = 2,
     .cellsOnSide = true,
     .pictureTurn = None,
     .question = PrintQuestion::None,
     .sheets = {{{4, 0, 0, Clockwise},
                 {4, 0, 1, Clockwise},
                 {1, 1, 0, CounterClockwise},
                 {1, 1, 1, CounterClockwise}},
                {{2, 0, 0, CounterClockwise},
                 {2, 0, 1, CounterClockwise},
                 {3, 1, 0, CounterClockwise},
                 {3, 1, 1, CounterClockwise}}}},
};

// Tells whether the picture's width and height are swapped against the printed sheet's. This is
// not the same as cellsOnSide: the wide two-up layout lays its cells on their side but shows its
// sheet unturned.
bool TurnsPicture(const FoldLayout& fold)
{
    return fold.pictureTurn == Clockwise || fold.pictureTurn == CounterClockwise;
}

CSize Transposed(CSize size)
{
    return {size.cy, size.cx};
}

} // namespace

const FoldLayout& CFoldLayouts::Get(int layout)
{
    // The range check keeps the index inside the table. The rows hold vectors and are built during
    // static initialisation, so static initialisers in other files must not depend on them.
    return kLayouts[IsValid(layout) ? layout : LAYOUT_FLAT];
}

CSize CFoldLayouts::CellSize(CSize card, int layout)
{
    return Get(layout).cellsOnSide ? Transposed(card) : card;
}

CSize CFoldLayouts::SheetFromCard(CSize card, int layout)
{
    const FoldLayout& fold = Get(layout);
    const CSize cell = CellSize(card, layout);
    // For the wide quarter fold, a 550 x 425 card gives a 425 x 550 cell and, with two columns and
    // two rows, an 850 x 1100 sheet.
    return {fold.columns * cell.cx, fold.rows * cell.cy};
}

CSize CFoldLayouts::CardFromSheet(CSize sheet, int layout)
{
    const FoldLayout& fold = Get(layout);
    // Divides first and turns the cell back afterwards, since columns and rows count cells as they
    // lie on the sheet. For the side half fold, 850 x 1100 gives an 850 x 550 cell and so a 550 x
    // 850 card. An odd side loses its remainder: 851 over two columns is 425, which leads back to
    // 850.
    const CSize cell(sheet.cx / fold.columns, sheet.cy / fold.rows);
    return fold.cellsOnSide ? Transposed(cell) : cell;
}

CSize CFoldLayouts::PictureSheetFromCard(CSize card, int layout)
{
    const CSize sheet = SheetFromCard(card, layout);
    // The 850 x 1100 sheet of the wide quarter fold becomes an 1100 x 850 picture.
    return TurnsPicture(Get(layout)) ? Transposed(sheet) : sheet;
}

CSize CFoldLayouts::CardFromPictureSheet(CSize sheet, int layout)
{
    // The picture's turn has to be undone before the division, because the grid belongs to the
    // printed sheet.
    return CardFromSheet(TurnsPicture(Get(layout)) ? Transposed(sheet) : sheet, layout);
}

QString CFoldLayouts::SheetCaption(int layout, CSize card)
{
    const CSize sheet = SheetFromCard(card, layout);
    // Sizes are in hundredths of an inch, so 850 is printed as 8.50.
    const double inch = 0.01;
    return QString::asprintf("%s: %.2f x %.2f in sheet", Get(layout).captionName, sheet.cx * inch,
                             sheet.cy * inch);
}

int CFoldLayouts::PanelOnChange(int layout, int panel)
{
    // Also keeps the index below within the four entries. Changing to the flat card takes panel 4
    // to 2, while panels 2 and 3 give 0.
    if (panel < 1 || panel > 4) return panel;
    return Get(layout).panelOnChange[std::size_t(panel - 1)];
}

int CFoldLayouts::FlatPanelOnChange(int layout, int panel)
{
    const int panels = Get(layout).panelCount;
    // The back is the last panel, so 2 becomes 4 on a folded layout and stays 2 on the flat one.
    if (panel == 2) return panels;
    // A flat card has no panels 3 and 4; a layout that has them keeps them.
    if (panel == 3 || panel == 4) return panel <= panels ? panel : 0;
    return panel;
}

QString CFoldLayouts::PanelName(int panel)
{
    // Any layout with the four folded names would serve; this one stands for them all.
    return PanelName(LAYOUT_QUARTER_FOLD_TALL, panel);
}

QString CFoldLayouts::PanelName(int layout, int panel)
{
    const FoldLayout& fold = Get(layout);
    // The check uses the layout's own panelCount because the flat card's entries for panels 3 and
    // 4 are null and must not reach translate.
    if (panel < 1 || panel > fold.panelCount) return {};
    // The table keeps the source text and the lookup happens on each call, so a name follows the
    // translator installed at that moment.
    return QCoreApplication::translate("CFoldLayouts", fold.panelNames[std::size_t(panel - 1)]);
}
