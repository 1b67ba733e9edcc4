#include "document/FoldLayouts.h"

#include <QtCore/QCoreApplication>

namespace {

using enum PanelTurn;

// Indexed by CardLayout.
const FoldLayout kLayouts[CFoldLayouts::COUNT] = {
    // Front and back upright in the lower half, the inside upside down above.
    {"Quarter fold, tall",
     "Quarter fold, tall",
     4,
     {"Front", "Inside 1", "Inside 2", "Back"},
     {1, 2, 3, 4},
     2,
     2,
     false,
     None,
     PrintQuestion::None,
     {{{1, 1, 1, None}, {2, 1, 0, Half}, {3, 0, 0, Half}, {4, 0, 1, None}}}},
    {"Quarter fold, wide",
     "Quarter fold, wide",
     4,
     {"Front", "Inside 1", "Inside 2", "Back"},
     {1, 2, 3, 4},
     2,
     2,
     true,
     Clockwise,
     PrintQuestion::None,
     {{{1, 0, 1, Clockwise},
       {2, 0, 0, CounterClockwise},
       {3, 1, 0, CounterClockwise},
       {4, 1, 1, CounterClockwise}}}},
    {"Half fold at the side",
     "Half fold, side",
     4,
     {"Front", "Inside 1", "Inside 2", "Back"},
     {1, 2, 3, 4},
     1,
     2,
     true,
     CounterClockwise,
     PrintQuestion::TwoSided,
     {{{4, 0, 0, Clockwise}, {1, 0, 1, Clockwise}}, {{2, 0, 0, Clockwise}, {3, 0, 1, Clockwise}}}},
    {"Half fold at the top",
     "Half fold, top",
     4,
     {"Front", "Inside 1", "Inside 2", "Back"},
     {1, 2, 3, 4},
     1,
     2,
     false,
     None,
     PrintQuestion::TwoSided,
     {{{4, 0, 0, Half}, {1, 0, 1, None}}, {{2, 0, 0, None}, {3, 0, 1, None}}}},
    // Front and back, one to a sheet.
    {"Flat (front and back)",
     "Flat card",
     2,
     {"Front", "Back", nullptr, nullptr},
     // The back becomes the second panel, the inside has no place.
     {1, 0, 0, 2},
     1,
     1,
     false,
     None,
     PrintQuestion::Flat,
     {{{1, 0, 0, None}}, {{2, 0, 0, None}}}},
    // Every panel twice, the sheets cut in two after printing.
    {"Two up, tall",
     "Two up, tall",
     4,
     {"Front", "Inside 1", "Inside 2", "Back"},
     {1, 2, 3, 4},
     2,
     2,
     false,
     None,
     PrintQuestion::TwoSided,
     {{{4, 0, 0, None}, {4, 0, 1, None}, {1, 1, 0, None}, {1, 1, 1, None}},
      {{2, 0, 0, None}, {2, 0, 1, None}, {3, 1, 0, None}, {3, 1, 1, None}}}},
    {"Two up, wide",
     "Two up, wide",
     4,
     {"Front", "Inside 1", "Inside 2", "Back"},
     {1, 2, 3, 4},
     2,
     2,
     true,
     None,
     PrintQuestion::None,
     {{{4, 0, 0, Clockwise}, {4, 0, 1, Clockwise}, {1, 1, 0, CounterClockwise}, {1, 1, 1, CounterClockwise}},
      {{2, 0, 0, CounterClockwise},
       {2, 0, 1, CounterClockwise},
       {3, 1, 0, CounterClockwise},
       {3, 1, 1, CounterClockwise}}}},
};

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
    return {fold.columns * cell.cx, fold.rows * cell.cy};
}

CSize CFoldLayouts::CardFromSheet(CSize sheet, int layout)
{
    const FoldLayout& fold = Get(layout);
    const CSize cell(sheet.cx / fold.columns, sheet.cy / fold.rows);
    return fold.cellsOnSide ? Transposed(cell) : cell;
}

CSize CFoldLayouts::PictureSheetFromCard(CSize card, int layout)
{
    const CSize sheet = SheetFromCard(card, layout);
    return TurnsPicture(Get(layout)) ? Transposed(sheet) : sheet;
}

CSize CFoldLayouts::CardFromPictureSheet(CSize sheet, int layout)
{
    return CardFromSheet(TurnsPicture(Get(layout)) ? Transposed(sheet) : sheet, layout);
}

QString CFoldLayouts::SheetCaption(int layout, CSize card)
{
    const CSize sheet = SheetFromCard(card, layout);
    const double inch = 0.01;
    return QString::asprintf("%s: %.2f x %.2f in sheet", Get(layout).captionName, sheet.cx * inch,
                             sheet.cy * inch);
}

int CFoldLayouts::PanelOnChange(int layout, int panel)
{
    if (panel < 1 || panel > 4) return panel;
    return Get(layout).panelOnChange[std::size_t(panel - 1)];
}

QString CFoldLayouts::PanelName(int panel)
{
    return PanelName(LAYOUT_QUARTER_FOLD_TALL, panel);
}

QString CFoldLayouts::PanelName(int layout, int panel)
{
    const FoldLayout& fold = Get(layout);
    if (panel < 1 || panel > fold.panelCount) return {};
    return QCoreApplication::translate("CFoldLayouts", fold.panelNames[std::size_t(panel - 1)]);
}
