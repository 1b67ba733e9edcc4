#pragma once

#include "platform/graphics/GraphicsTypes.h"

#include <QtGui/QBrush>
#include <QtGui/QTransform>

#include <memory>

namespace Gdiplus {

// The base of the brushes. A brush turns itself into a Qt brush for a
// surface whose current world-to-device transform is given.
class Brush {
public:
    virtual ~Brush() = default;
    virtual std::unique_ptr<Brush> Clone() const = 0;
    virtual QBrush ToQBrush(const QTransform& worldToDevice) const = 0;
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
