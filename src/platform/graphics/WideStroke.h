#pragma once

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <QtGui/QTransform>

// A pen far wider than the surface it draws on. The toolkit's time to fill
// a stroke grows with its width (a width in the millions of pixels takes
// seconds), while every pixel of the surface is already within half the
// width of every point of the path well before that: a stroke that wide is
// drawn the same by a pen just wide enough to reach across the surface from
// any point of the path. Flat caps and miters stay where they are, since
// their edges do not move with the width. Dashes keep the lengths of the full
// width: the path is cut into its dashes first, each then drawn solid.
class CWideStroke {
public:
    struct Stroke {
        QPen pen;
        QPainterPath path;
    };

    // The pen and path that draw what pen draws along path within deviceClip
    // (device pixels; the whole surface will do), the painter's transform
    // being device: the same ones unless the pen is wider than reach needs.
    static Stroke Limited(const QPen& pen, const QPainterPath& path, const QTransform& device,
                          const QRectF& deviceClip);

    // path cut into the dashes of pattern (lengths in path units), from
    // offset on; the pattern starts again on every subpath, as the toolkit's does.
    static QPainterPath Dashes(const QPainterPath& path, const QList<qreal>& pattern, qreal offset);
};
