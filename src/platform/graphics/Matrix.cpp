#include "platform/graphics/Matrix.h"

namespace Gdiplus {

// QTransform maps row vectors like the graphics library's matrices, so
// "a then b" is a * b: prepending puts the new operation first.
void Matrix::Combine(const QTransform& op, MatrixOrder order)
{
    m_t = order == MatrixOrderPrepend ? op * m_t : m_t * op;
}

Status Matrix::Translate(float dx, float dy, MatrixOrder order)
{
    Combine(QTransform::fromTranslate(dx, dy), order);
    return Ok;
}

Status Matrix::Rotate(float degrees, MatrixOrder order)
{
    Combine(QTransform().rotate(degrees), order);
    return Ok;
}

Status Matrix::RotateAt(float degrees, const PointF& centre, MatrixOrder order)
{
    const QTransform op = QTransform::fromTranslate(-centre.X, -centre.Y) * QTransform().rotate(degrees) *
                          QTransform::fromTranslate(centre.X, centre.Y);
    Combine(op, order);
    return Ok;
}

Status Matrix::Scale(float sx, float sy, MatrixOrder order)
{
    Combine(QTransform::fromScale(sx, sy), order);
    return Ok;
}

Status Matrix::Multiply(const Matrix& other, MatrixOrder order)
{
    Combine(other.m_t, order);
    return Ok;
}

Status Matrix::Reset()
{
    m_t.reset();
    return Ok;
}

PointF Matrix::TransformPoint(const PointF& p) const
{
    return PointF::FromQPointF(m_t.map(p.ToQPointF()));
}

} // namespace Gdiplus
