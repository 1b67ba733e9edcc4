#pragma once

#include "platform/core/ColorTypes.h"

#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtGui/QImage>
#include <QtGui/QPolygonF>

#include <cstdint>

// The pixels of path gradients that Qt's gradients cannot give: a centre
// colour at a centre point running out to a surround colour on a convex
// outline, along every ray from the centre. Rectangles (the common case,
// often repeated with the same size and colours) come from a cache that
// holds as many as fit its byte budget.
class PathGradientTexture {
public:
    // The texture of a rectangle of the given extent in texture pixels (at
    // least 1 x 1; the last column and row may be partly outside it) with
    // the centre at the given texture position; premultiplied ARGB.
    static QImage Rectangle(QSizeF extent, QPointF centre, ARGB centreColor, ARGB surroundColor);
    // A texture over the polygon's bounds, one texture pixel per unit of
    // the polygon's coordinates scaled by scale.
    static QImage Polygon(const QPolygonF& outline, QPointF centre, QSizeF scale, ARGB centreColor,
                          ARGB surroundColor);

    // How many rectangle textures came from the cache and how many were made.
    static std::uint64_t CacheHits();
    static std::uint64_t CacheMisses();
    static void ClearCache();
};
