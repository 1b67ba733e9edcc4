/*
 * Composes the card in layers, each covering the last: canvas and card fills, page decorations,
 * then the elements of the current panel. Paint works in untransformed device pixels and switches
 * to canvas units only around an element that draws itself; elements with a ready picture are
 * copied in at their scrolled position instead. The decorations take a second route: DrawPage
 * multiplies their coordinates by the zoom and then maps them with a zoom-free mapping that shares
 * the scroll. Pictures and reaches given to SetElements have to be in place before Paint and stay
 * alive through it.
 */
#include "views/CanvasScenePainter.h"

#include "views/ElementExtents.h"

#include "document/CardDoc.h"
#include "elements/CardElement.h"
#include "views/CanvasMapping.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Rounded as the framework's MulDiv rounds (halves away from zero).
int MulDiv(int value, int numerator, int denominator)
{
    // Half the denominator is added before the truncating division: 50 at 125 per cent is 6250,
    // plus 50 is 6300, giving 63 for 62.5.
    const long long product = (long long)value * numerator;
    const long long half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// The rectangle outline GDI draws for (l, t)-(r, b): its right and bottom
// lines one pixel inside.
void DrawOutline(QPainter& painter, const CRect& r)
{
    // With a one-pixel pen drawRect covers one pixel more than the width and height it is given,
    // hence the subtraction.
    painter.drawRect(r.left, r.top, std::max(r.Width() - 1, 0), std::max(r.Height() - 1, 0));
}

// A dotted line along a row or column, every second pixel from its start,
// plotted pixel by pixel so that the dots keep their places however the
// device clips the line. Points off the device are not generated.
void DrawDottedLine(QPainter& painter, int x1, int y1, int x2, int y2)
{
    const QSize device(painter.device()->width(), painter.device()->height());
    QPolygon dots;
    if (y1 == y2) {
        if (y1 < 0 || y1 >= device.height()) return;
        // Skips to the first column on the device in whole steps of two, so scrolling never swaps
        // dots and gaps: a start of -5 moves to 1, one of -4 to 0.
        const int from = std::max(x1, x1 + ((std::max(0 - x1, 0) + 1) / 2) * 2);
        for (int x = from; x < std::min(x2, device.width()); x += 2)
            dots << QPoint(x, y1);
    } else {
        if (x1 < 0 || x1 >= device.width()) return;
        const int from = std::max(y1, y1 + ((std::max(0 - y1, 0) + 1) / 2) * 2);
        for (int y = from; y < std::min(y2, device.height()); y += 2)
            dots << QPoint(x1, y);
    }
    painter.drawPoints(dots);
}

// The outline of (l, t)-(r, b) in dots, its right and bottom lines one pixel inside.
void DrawDottedOutline(QPainter& painter, const CRect& r)
{
    if (r.IsRectEmpty()) return;
    DrawDottedLine(painter, r.left, r.top, r.right, r.top);
    DrawDottedLine(painter, r.left, r.bottom - 1, r.right, r.bottom - 1);
    DrawDottedLine(painter, r.left, r.top, r.left, r.bottom);
    DrawDottedLine(painter, r.right - 1, r.top, r.right - 1, r.bottom);
}

} // namespace

// The document and mapping are held by reference and the extents by bare pointer, so they must
// outlive the painter; the options are copied.
CCanvasScenePainter::CCanvasScenePainter(const CCardDoc& doc, const CCanvasMapping& mapping, float zoom,
                                         const Options& options, CElementExtents* extents)
    : m_doc(doc), m_mapping(mapping), m_fZoom(zoom), m_options(options), m_extents(extents)
{
}

void CCanvasScenePainter::Paint(QPainter& painter, const CRect& exposed, const CRect& band) const
{
    painter.save();
    painter.resetTransform();
    painter.setClipRect(band.ToQRect());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(band.ToQRect(), QColor(192, 192, 192));
    const int margin = CCardDoc::CANVAS_MARGIN;
    const CRect card(margin, margin, margin + m_doc.m_nCardWidth, margin + m_doc.m_nCardHeight);
    // The clamp keeps the colour lookup inside the array, whose first entry belongs to panel 1.
    const int panel = std::clamp(m_doc.m_nCurrentPanel, 1, CCardDoc::PANEL_COUNT);
    const ARGB colour = m_doc.m_panelColors[panel - 1];
    painter.fillRect(m_mapping.LogicalToDevice(card).ToQRect(), QColor::fromRgb(colour | 0xFF000000u));
    DrawPage(painter);
    for (const auto& element : m_doc.m_elements) {
        CCardElement& e = *element;
        if (e.m_nPanel == m_doc.m_nCurrentPanel) {
            CRect reach;
            // DrawPicture answers true even when the picture misses the band, which keeps such an
            // element from being drawn directly as well. The clip set above confines direct
            // drawing to the band although the test uses the whole exposed area.
            if (!DrawPicture(painter, e, band) && reach.IntersectRect(ElementPixels(e), exposed)) {
                // The inner save and restore undo the canvas transform and whatever the element
                // changes on the painter, since the next picture or DrawPage counts on device
                // pixels.
                painter.save();
                painter.setTransform(m_mapping.Transform());
                e.DrawToDC(&painter);
                painter.restore();
            }
        }
        if (e.m_nKind == KIND_BACKGROUND) DrawPage(painter);
    }
    painter.restore();
}

bool CCanvasScenePainter::DrawPicture(QPainter& painter, const CCardElement& e, const CRect& band) const
{
    if (m_pPictures == nullptr) return false;
    const auto it = m_pPictures->find(&e);
    if (it == m_pPictures->end()) return false;
    const QImage& image = it->second.image;
    // Origins are stored for scroll (0, 0), so one picture serves every scroll position at the
    // same zoom.
    const CPoint at = it->second.origin - m_mapping.Scroll();
    CRect shown;
    if (shown.IntersectRect(CRect(at, CSize(image.width(), image.height())), band))
        painter.drawImage(QPoint(at.x, at.y), image);
    return true;
}

CRect CCanvasScenePainter::ElementPixels(const CCardElement& e) const
{
    if (m_pReach != nullptr) {
        const auto it = m_pReach->find(&e);
        if (it != m_pReach->end()) {
            CRect pixels = it->second;
            // A stored reach still needs the scroll taken off; the fallback below gets that from
            // the mapping.
            pixels.OffsetRect(-m_mapping.Scroll().x, -m_mapping.Scroll().y);
            return pixels;
        }
    }
    CRect pixels = m_mapping.LogicalToDevice(m_extents ? m_extents->Of(e) : e.GetExtent());
    pixels.InflateRect(2, 2);
    return pixels;
}

void CCanvasScenePainter::DrawPage(QPainter& painter) const
{
    const int w = m_doc.m_nCardWidth;
    const int h = m_doc.m_nCardHeight;
    const CCanvasMapping page = CCanvasMapping::Decorations({w, h}, m_mapping.Scroll());
    // The zoom is cut to a whole percentage, so 1.256 counts as 125.
    const int z = int(m_fZoom * 100.0f);
    const int left = MulDiv(50, z, 100);
    const int top = left;
    // For a card 500 wide at zoom 2, left is 100 and right 1100; the page mapping scales by
    // 500/600 to pixels 83 and 916, the same columns the card fill gets from the main mapping at
    // scroll 0.
    const int right = MulDiv(w + 50, z, 100);
    const int bottom = MulDiv(h + 50, z, 100);
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    if (m_options.showGrid) DrawGrid(painter, left, top, right, bottom);
    const CRect border = page.LogicalToDevice(CRect(left, top, right, bottom));
    if (m_options.showMargin) {
        // The inset grows with the zoom because the frame is already in zoomed units: 50 at zoom
        // 2.
        const int inset = int(m_fZoom * float(MARGIN_FRAME));
        CRect frame(left, top, right, bottom);
        frame.DeflateRect(inset, inset);
        painter.setPen(QPen(QColor(192, 192, 192), 0));
        DrawDottedOutline(painter, page.LogicalToDevice(frame));
    }
    // The caption is laid out only where it may show (a band of rows
    // further down has nothing of it).
    const int captionHeight = std::max(page.LogicalToDevice(CSize(0, CAPTION_FONT_HEIGHT)).cy, 1);
    // This rectangle and the font height are not multiplied by the zoom, so the caption keeps its
    // size and place on the canvas as the card is zoomed.
    const QRect caption = page.LogicalToDevice(CRect(5, 5, 500, 30)).ToQRect();
    if (!painter.hasClipping() ||
        painter.clipBoundingRect().intersects(caption.adjusted(0, 0, 0, 2 * captionHeight))) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(captionHeight);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop,
                         CFoldLayouts::SheetCaption(m_doc.m_nLayout, {w, h}));
    }
    // The border comes last so that grid lines and caption cannot cover it; a pen of width 0 stays
    // one pixel wide.
    painter.setPen(QPen(QColor(0, 0, 0), 0));
    DrawOutline(painter, border);
    painter.restore();
}

int CCanvasScenePainter::GridStep(bool horizontal) const
{
    const int card = horizontal ? m_doc.m_nCardWidth : m_doc.m_nCardHeight;
    const int canvas = card + 2 * CCardDoc::CANVAS_MARGIN;
    // The smallest step that moves at least one device pixel, rounded up: a card of 500 on a
    // canvas of 600 needs 2 units. It also keeps the step positive, without which the loops in
    // DrawGrid would not end.
    const int onePixel = card > 0 ? (canvas + card - 1) / card : 1;
    return std::max(int(float(m_options.gridSpacing) * m_fZoom), onePixel);
}

void CCanvasScenePainter::DrawGrid(QPainter& painter, int left, int top, int right, int bottom) const
{
    // The bounds passed in are zoomed decoration units, not pixels, and the painter's transform
    // must already be reset, as DrawPage does.
    const CCanvasMapping page =
        CCanvasMapping::Decorations({m_doc.m_nCardWidth, m_doc.m_nCardHeight}, m_mapping.Scroll());
    painter.setPen(QPen(QColor::fromRgb(m_options.gridColor | 0xFF000000u), 0));
    const auto line = [&painter, solid = m_options.gridSolid](int x1, int y1, int x2, int y2) {
        if (solid) {
            painter.drawLine(x1, y1, x2, y2);
        } else {
            DrawDottedLine(painter, x1, y1, x2, y2);
        }
    };
    const int pixelTop = page.ToPixelY(top);
    const int pixelBottom = page.ToPixelY(bottom);
    const int pixelLeft = page.ToPixelX(left);
    const int pixelRight = page.ToPixelX(right);
    const int stepX = GridStep(true);
    // Steps add up in decoration units and each line is mapped on its own, so rounding does not
    // accumulate: with a step of 40 and a card of 500, lines at 50, 90 and 130 fall on pixels 41,
    // 75 and 108.
    for (int x = left; x < right; x += stepX) {
        const int px = page.ToPixelX(x);
        line(px, pixelTop, px, pixelBottom);
    }
    const int stepY = GridStep(false);
    for (int y = top; y < bottom; y += stepY) {
        const int py = page.ToPixelY(y);
        line(pixelLeft, py, pixelRight, py);
    }
}
