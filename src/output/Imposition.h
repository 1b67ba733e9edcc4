#pragma once

#include "document/FoldLayouts.h"
#include "platform/core/Size.h"

#include <QtGui/QTransform>

#include <vector>

// One place of a panel on a sheet: the top-left corner of its cell in sheet
// units (hundredths of an inch from the paper's top-left corner) and its turn.
struct PanelPlace {
    int panel;
    int x;
    int y;
    PanelTurn turn;
};

// The imposition of a card on its printed sheets, by the table of fold
// layouts: the sheet size, which panel goes to which place of which sheet
// and how it is turned, so that the printed sheet, folded (and cut for the
// two-up layouts), gives the card. Printing and the sheet pictures both
// place panels by it.
class CImposition {
public:
    // A layout outside 0-6 is imposed as the flat card.
    CImposition(int layout, int cardWidth, int cardHeight);

    int SheetCount() const { return int(m_sheets.size()); }
    // The printed sheet in sheet units.
    CSize SheetSize() const { return m_sheetSize; }
    // The places of sheet 1 or 2.
    const std::vector<PanelPlace>& Places(int sheet) const;
    // The cell of a place: the card, on its side when quarter-turned.
    CSize CellSize(PanelTurn turn) const;
    // A panel's canvas coordinates (the card at (50, 50)) to the sheet units
    // of its place: the card's corner (50, 50) goes to the turned cell's corner.
    QTransform CanvasToSheet(const PanelPlace& place) const;

    // The sheet picture before scaling, in sheet units: the sheet turned as the picture shows it.
    CSize PictureSize() const;
    // Sheet units to the unscaled picture.
    QTransform SheetToPicture() const;
    // A place as the sheet picture shows it: its cell's corner in the
    // unscaled picture and the panel's turn there.
    PanelPlace PicturePlace(const PanelPlace& place) const;

private:
    int m_nCardWidth;
    int m_nCardHeight;
    CSize m_sheetSize;
    // How the sheet pictures turn the printed sheet.
    PanelTurn m_pictureTurn;
    std::vector<std::vector<PanelPlace>> m_sheets;
};
