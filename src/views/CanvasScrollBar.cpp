#include "views/CanvasScrollBar.h"

#include "platform/graphics/BandedDrawing.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace {

// The toolkit splits a fill of 96 rows or more.
constexpr int kStripRows = 64;

} // namespace

void CCanvasScrollBar::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    if (m_bInStrip || area.height() <= kStripRows) {
        QScrollBar::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    QImage picture((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return;
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // The bar paints itself onto the picture one strip at a time, as into the window.
    m_bInStrip = true;
    for (int y = area.top(); y <= area.bottom(); y += kStripRows) {
        const QRect strip(area.left(), y, area.width(), std::min(kStripRows, area.bottom() + 1 - y));
        render(&picture, strip.topLeft() - area.topLeft(), QRegion(strip), {});
    }
    m_bInStrip = false;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    CBandedDrawing::DrawImage(painter, area.topLeft(), picture, picture.rect());
}
