#pragma once

#include "platform/graphics/GraphicsTypes.h"

#include <QtGui/QBrush>
#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

#include <memory>
#include <optional>

namespace Gdiplus {

// The base of the brushes. A brush turns itself into a Qt brush for a
// surface whose current world-to-device transform is given.
class Brush {
public:
    virtual ~Brush() = default;
    virtual std::unique_ptr<Brush> Clone() const = 0;
    virtual QBrush ToQBrush(const QTransform& worldToDevice) const = 0;
    // The area the brush paints, in world coordinates; empty when it paints
    // everywhere. A fill covers the figure's part of that area only.
    virtual std::optional<QPainterPath> PaintedArea() const { return std::nullopt; }
    // Whether its texture is sampled smoothly (gradients) or pixel for pixel (patterns).
    virtual bool SmoothTexture() const { return false; }
    Status GetLastStatus() const;

protected:
    Brush() = default;
    Brush(const Brush&) = default;
    Brush& operator=(const Brush&) = default;
    Status Keep(Status s) const;

private:
    mutable Status m_lastStatus = Ok;
};

} // namespace Gdiplus
