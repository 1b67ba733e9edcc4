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
    return kTurns[turns % 4];
}

} // namespace

CImposition::CImposition(int layout, int cardWidth, int cardHeight)
    : m_nCardWidth(cardWidth), m_nCardHeight(cardHeight)
{
    const int w = cardWidth;
    const int h = cardHeight;
    using enum PanelTurn;
    switch (layout) {
    case LAYOUT_QUARTER_FOLD_TALL:
        // Front and back upright in the lower half, the inside upside down above.
        m_sheetSize = {2 * w, 2 * h};
        m_sheets = {{{1, w, h, None}, {2, w, 0, Half}, {3, 0, 0, Half}, {4, 0, h, None}}};
        break;
    case LAYOUT_QUARTER_FOLD_WIDE:
        m_sheetSize = {2 * h, 2 * w};
        m_sheets = {{{1, 0, w, Clockwise},
                     {2, 0, 0, CounterClockwise},
                     {3, h, 0, CounterClockwise},
                     {4, h, w, CounterClockwise}}};
        m_pictureTurn = Clockwise;
        break;
    case LAYOUT_HALF_FOLD_SIDE:
        m_sheetSize = {h, 2 * w};
        m_sheets = {{{4, 0, 0, Clockwise}, {1, 0, w, Clockwise}},
                    {{2, 0, 0, Clockwise}, {3, 0, w, Clockwise}}};
        m_pictureTurn = CounterClockwise;
        break;
    case LAYOUT_HALF_FOLD_TOP:
        m_sheetSize = {w, 2 * h};
        m_sheets = {{{4, 0, 0, Half}, {1, 0, h, None}}, {{2, 0, 0, None}, {3, 0, h, None}}};
        break;
    case LAYOUT_TWO_UP_TALL:
        m_sheetSize = {2 * w, 2 * h};
        m_sheets = {{{4, 0, 0, None}, {4, 0, h, None}, {1, w, 0, None}, {1, w, h, None}},
                    {{2, 0, 0, None}, {2, 0, h, None}, {3, w, 0, None}, {3, w, h, None}}};
        break;
    case LAYOUT_TWO_UP_WIDE:
        m_sheetSize = {2 * h, 2 * w};
        m_sheets = {{{4, 0, 0, Clockwise},
                     {4, 0, w, Clockwise},
                     {1, h, 0, CounterClockwise},
                     {1, h, w, CounterClockwise}},
                    {{2, 0, 0, CounterClockwise},
                     {2, 0, w, CounterClockwise},
                     {3, h, 0, CounterClockwise},
                     {3, h, w, CounterClockwise}}};
        break;
    default: // LAYOUT_FLAT and anything else: front and back, one to a sheet.
        m_sheetSize = {w, h};
        m_sheets = {{{1, 0, 0, None}}, {{2, 0, 0, None}}};
        break;
    }
}

const std::vector<PanelPlace>& CImposition::Places(int sheet) const
{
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
    const QRect shown = SheetToPicture().mapRect(QRect(place.x, place.y, cell.cx, cell.cy));
    return {place.panel, shown.left(), shown.top(),
            FromQuarterTurns(QuarterTurns(place.turn) + QuarterTurns(m_pictureTurn))};
}
