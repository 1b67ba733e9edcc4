/*
 * Lays the panels of a card out on its sheets and supplies the transforms from canvas to sheet and
 * from sheet to picture. The constructor works out the sheet size and all places from the fold
 * layout; the other methods only read them. CanvasToSheet puts a panel into its cell,
 * SheetToPicture then turns the sheet as a whole, and PicturePlace gives the corner and turn that
 * result from both.
 */
#include "output/Imposition.h"

#include "document/CardDoc.h"

#include <stdexcept>

namespace {

constexpr int kMargin = CCardDoc::CANVAS_MARGIN;

// Turns as quarter turns clockwise, and back.
int QuarterTurns(PanelTurn turn)
{
    switch (turn) {
    case PanelTurn::Clockwise:
        return 1;
    case PanelTurn::Half:
        return 2;
    case PanelTurn::CounterClockwise:
        return 3;
    case PanelTurn::None:
        break;
    }
    return 0;
}

PanelTurn FromQuarterTurns(int turns)
{
    static constexpr PanelTurn kTurns[] = {PanelTurn::None, PanelTurn::Clockwise, PanelTurn::Half,
                                           PanelTurn::CounterClockwise};
    // The remainder wraps sums of two turns: half plus counter-clockwise is 2 + 3 = 5, which gives
    // 1, clockwise. A negative count would index before the array.
    return kTurns[turns % 4];
}

} // namespace

CImposition::CImposition(int layout, int cardWidth, int cardHeight)
    : m_nCardWidth(cardWidth), m_nCardHeight(cardHeight),
      m_sheetSize(CFoldLayouts::SheetFromCard({cardWidth, cardHeight}, layout)),
      m_pictureTurn(CFoldLayouts::Get(layout).pictureTurn)
{
    // Columns and rows count in whole cells, so with cells 425 wide column 1 starts at x = 425.
    const CSize cell = CFoldLayouts::CellSize({cardWidth, cardHeight}, layout);
    for (const std::vector<FoldPlace>& places : CFoldLayouts::Get(layout).sheets) {
        std::vector<PanelPlace>& sheet = m_sheets.emplace_back();
        for (const FoldPlace& place : places)
            sheet.push_back({place.panel, place.column * cell.cx, place.row * cell.cy, place.turn});
    }
}

const std::vector<PanelPlace>& CImposition::Places(int sheet) const
{
    // Sheets are numbered from 1, so sheet 1 is element 0 of the vector.
    if (sheet < 1 || sheet > SheetCount()) throw std::out_of_range("no such sheet");
    return m_sheets[std::size_t(sheet - 1)];
}

CSize CImposition::CellSize(PanelTurn turn) const
{
    const bool onSide = turn == PanelTurn::Clockwise || turn == PanelTurn::CounterClockwise;
    return onSide ? CSize(m_nCardHeight, m_nCardWidth) : CSize(m_nCardWidth, m_nCardHeight);
}

QTransform CImposition::CanvasToSheet(const PanelPlace& place) const
{
    const qreal x0 = place.x;
    const qreal y0 = place.y;
    const qreal w = m_nCardWidth;
    const qreal h = m_nCardHeight;
    // Card coordinates (x, y) = canvas - 50, turned into the cell:
    // clockwise (h - y, x), counter-clockwise (y, w - x), half (w - x, h - y).
    switch (place.turn) {
    case PanelTurn::Clockwise:
        // Qt computes x' = m11 x + m21 y + dx, so the margin is added where a coordinate is
        // negated and subtracted where it is not. For a card 400 by 600 in a cell at (0, 0),
        // canvas point (50, 50) goes to (600, 0), the turned cell's top-right corner.
        return QTransform(0, 1, -1, 0, x0 + h + kMargin, y0 - kMargin);
    case PanelTurn::CounterClockwise:
        return QTransform(0, -1, 1, 0, x0 - kMargin, y0 + w + kMargin);
    case PanelTurn::Half:
        return QTransform(-1, 0, 0, -1, x0 + w + kMargin, y0 + h + kMargin);
    case PanelTurn::None:
        break;
    }
    return QTransform::fromTranslate(x0 - kMargin, y0 - kMargin);
}

CSize CImposition::PictureSize() const
{
    if (m_pictureTurn == PanelTurn::None) return m_sheetSize;
    return {m_sheetSize.cy, m_sheetSize.cx};
}

QTransform CImposition::SheetToPicture() const
{
    const qreal sheetWidth = m_sheetSize.cx;
    const qreal sheetHeight = m_sheetSize.cy;
    switch (m_pictureTurn) {
    case PanelTurn::Clockwise: // (x, y) -> (H - y, x)
        return QTransform(0, 1, -1, 0, sheetHeight, 0);
    case PanelTurn::CounterClockwise: // (x, y) -> (y, W - x)
        return QTransform(0, -1, 1, 0, 0, sheetWidth);
    case PanelTurn::None:
    case PanelTurn::Half:
        break;
    }
    return {};
}

PanelPlace CImposition::PicturePlace(const PanelPlace& place) const
{
    const CSize cell = CellSize(place.turn);
    // The whole cell is mapped, not just its corner, because turning brings another corner to the
    // top left. On a sheet 850 by 1100 turned clockwise, an unturned 425 by 550 cell at (0, 0)
    // shows at (550, 0).
    const QRect shown = SheetToPicture().mapRect(QRect(place.x, place.y, cell.cx, cell.cy));
    return {place.panel, shown.left(), shown.top(),
            FromQuarterTurns(QuarterTurns(place.turn) + QuarterTurns(m_pictureTurn))};
}
