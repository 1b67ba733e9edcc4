#include "platform/graphics/WideStroke.h"

#include <QtGui/QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// The least a transform stretches any direction (its smaller singular value).
double LeastStretch(const QTransform& t)
{
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double squares = a * a + b * b + c * c + d * d;
    const double det = a * d - b * c;
    const double root = std::sqrt(std::max(0.0, squares * squares - 4 * det * det));
    return std::sqrt(std::max(0.0, (squares - root) / 2));
}

} // namespace

CWideStroke::Stroke CWideStroke::Limited(const QPen& pen, const QPainterPath& path, const QTransform& device,
                                         const QRectF& deviceClip)
{
    Stroke stroke{pen, path};
    if (pen.style() == Qt::NoPen || pen.isCosmetic() || path.isEmpty()) return stroke;
    // Only joins and caps whose edges keep their place as the width grows.
    if (pen.joinStyle() != Qt::MiterJoin && pen.joinStyle() != Qt::RoundJoin) return stroke;
    if (pen.joinStyle() == Qt::MiterJoin && pen.miterLimit() < 1) return stroke;
    const double stretch = LeastStretch(device);
    if (!(stretch > 0)) return stroke;
    // No wider than twice the clip's diagonal: it fits, whatever the path.
    if (pen.widthF() * stretch <= 2 * std::hypot(deviceClip.width(), deviceClip.height()) + 4) return stroke;
    // Every point of the clip lies within `across` of every point of the path.
    const QRectF reach = deviceClip.united(device.mapRect(path.controlPointRect()));
    const double across = std::hypot(reach.width(), reach.height());
    const double enough = (2 * across + 4) / stretch;
    if (!std::isfinite(enough) || !(pen.widthF() > enough)) return stroke;

    // Made anew: the toolkit refuses to set a width of 32768 or more on a pen
    // (it keeps the old one), and at a small scale enough can be that wide.
    stroke.pen = QPen(pen.brush(), enough, Qt::SolidLine, pen.capStyle(), pen.joinStyle());
    stroke.pen.setMiterLimit(pen.miterLimit());
    if (pen.style() != Qt::SolidLine) {
        QList<qreal> lengths = pen.dashPattern();
        for (qreal& length : lengths)
            length = std::max(length, qreal(0)) * pen.widthF();
        stroke.path = Dashes(path, lengths, pen.dashOffset() * pen.widthF());
    }
    return stroke;
}

QPainterPath CWideStroke::Dashes(const QPainterPath& path, const QList<qreal>& pattern, qreal offset)
{
    qreal period = 0;
    for (const qreal length : pattern)
        period += length;
    if (pattern.isEmpty() || pattern.size() % 2 != 0 || !(period > 0) || !std::isfinite(period)) return path;
    QPainterPath dashes;
    for (const QPolygonF& subpath : path.toSubpathPolygons()) {
        // Where the pattern stands at the subpath's start.
        int dash = 0;
        qreal left = pattern[0];
        qreal skip = offset - std::floor(offset / period) * period;
        while (skip >= left) {
            skip -= left;
            dash = (dash + 1) % int(pattern.size());
            left = pattern[dash];
        }
        left -= skip;
        bool drawing = false;
        for (int i = 1; i < subpath.size(); ++i) {
            QPointF from = subpath[i - 1];
            const QPointF to = subpath[i];
            qreal segment = std::hypot(to.x() - from.x(), to.y() - from.y());
            while (segment > 0) {
                const bool on = dash % 2 == 0;
                const qreal step = std::min(left, segment);
                const QPointF at = from + (to - from) * (step / segment);
                if (on) {
                    if (!drawing) dashes.moveTo(from);
                    dashes.lineTo(at);
                }
                drawing = on;
                from = at;
                segment -= step;
                left -= step;
                if (left <= 0) {
                    dash = (dash + 1) % int(pattern.size());
                    left = pattern[dash];
                    drawing = false;
                }
            }
        }
    }
    return dashes;
}
