#pragma once

#include "platform/core/Size.h"

#include <QtCore/QString>

#include <array>
#include <vector>

// How the panels of a card are folded from, or laid out on, the sheet.
enum CardLayout : int {
    LAYOUT_QUARTER_FOLD_TALL = 0,
    LAYOUT_QUARTER_FOLD_WIDE = 1,
    LAYOUT_HALF_FOLD_SIDE = 2,
    LAYOUT_HALF_FOLD_TOP = 3,
    LAYOUT_FLAT = 4,
    LAYOUT_TWO_UP_TALL = 5,
    LAYOUT_TWO_UP_WIDE = 6,
};

// How a panel lies in its cell: upright, a quarter turn either way
// (clockwise as seen on the sheet) or upside down.
enum class PanelTurn { None, Clockwise, CounterClockwise, Half };

// One place of a panel on a printed sheet: a cell of the sheet's grid
// (column and row from the top-left, 0-based) and the panel's turn in it.
struct FoldPlace {
    int panel;
    int column;
    int row;
    PanelTurn turn;
};

// What printing asks before it starts: nothing, whether the paper can go
// through the printer twice, or whether a flat card's front and back are to
// be printed on two sheets.
enum class PrintQuestion { None, TwoSided, Flat };

// Everything that depends on a card's fold layout.
//
// A printed sheet (portrait, as it goes through the printer) is a grid of
// columns x rows cells, each the card, or the card on its side when the
// panels lie quarter-turned on the sheet. The sheet pictures show the same
// sheets turned by pictureTurn, so for the quarter-fold wide and side-fold
// layouts the picture lies on its long side while the printed sheet stands.
struct FoldLayout {
    // The name the layout goes by in the format dialogs, and the one the
    // sheet caption begins with.
    const char* name;
    const char* captionName;
    int panelCount;
    // The names of the panels 1 to panelCount.
    std::array<const char*, 4> panelNames;
    // Where the elements of panels 1-4 go when a card is changed to the
    // layout; 0 when they have no place on it.
    std::array<int, 4> panelOnChange;
    int columns;
    int rows;
    bool cellsOnSide;
    PanelTurn pictureTurn;
    PrintQuestion question;
    // The places of each printed sheet, in drawing order.
    std::vector<std::vector<FoldPlace>> sheets;
};

// The table of the seven fold layouts (CardLayout 0-6). A layout outside
// 0-6 is taken as the flat card everywhere.
class CFoldLayouts {
public:
    static constexpr int COUNT = 7;

    static bool IsValid(int layout) { return layout >= 0 && layout < COUNT; }
    static const FoldLayout& Get(int layout);

    // The printed sheet a card (one panel, w x h) of the layout is cut from,
    // and the card cut from a sheet a x b (sides halved where two panels
    // sit side by side, truncated).
    static CSize SheetFromCard(CSize card, int layout);
    static CSize CardFromSheet(CSize sheet, int layout);
    // The same for the sheet as the pictures show it.
    static CSize PictureSheetFromCard(CSize card, int layout);
    static CSize CardFromPictureSheet(CSize sheet, int layout);
    // A cell of the printed sheet: the card, on its side where the layout turns its panels a quarter.
    static CSize CellSize(CSize card, int layout);

    // The caption above the card on the canvas: the layout and its printed
    // sheet in inches, as "Quarter fold, tall: 8.50 x 11.00 in sheet".
    static QString SheetCaption(int layout, CSize card);
    // The panel that panel (1-4) becomes when a card is changed to layout;
    // 0 when it has no place there. Other values stay as they are.
    static int PanelOnChange(int layout, int panel);
    // The same for a panel of a flat card (1 the front, 2 the back): the
    // front stays, the back becomes the layout's back (its last panel).
    static int FlatPanelOnChange(int layout, int panel);

    // The names of the panels 1-4 of a folded card; empty for any other value.
    static QString PanelName(int panel);
    // The name of a panel in the layout ("Back" for the second panel of a
    // flat card); empty for a panel the layout does not have.
    static QString PanelName(int layout, int panel);
};
