#pragma once

#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/PointF.h"

#include <QtGui/QTransform>

namespace Gdiplus {

// An affine transform. Operations prepend by default (they act in the
// coordinates the matrix maps from); angles are degrees, positive turning
// clockwise on the y-down surface.
class Matrix {
public:
    Matrix() = default;
    explicit Matrix(const QTransform& t) : m_t(t) {}

    Status Translate(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
    Status Rotate(float degrees, MatrixOrder order = MatrixOrderPrepend);
    Status RotateAt(float degrees, const PointF& centre, MatrixOrder order = MatrixOrderPrepend);
    Status Scale(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
    Status Multiply(const Matrix& other, MatrixOrder order = MatrixOrderPrepend);
    Status Reset();
    bool IsIdentity() const { return m_t.isIdentity(); }
    PointF TransformPoint(const PointF& p) const;

    const QTransform& ToQTransform() const { return m_t; }

private:
    void Combine(const QTransform& op, MatrixOrder order);

    QTransform m_t;
};

} // namespace Gdiplus
