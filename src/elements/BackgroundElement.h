#pragma once

#include "elements/CardElement.h"

#include <QtGui/QImage>

namespace Gdiplus {
class Bitmap;
}

// The background picture of one panel, stretched over the whole card. It
// has no opacity, shadow or outline. Its pixels are shared with its clones
// as a picture's are.
class CBackgroundElement : public CCardElement {
    DECLARE_SERIAL(CBackgroundElement)

public:
    // For loading: a zero rectangle and no pixels.
    CBackgroundElement();
    // The bitmap's pixels over (0, 0, width, height).
    CBackgroundElement(const Gdiplus::Bitmap* bitmap, int width, int height);

    void Serialize(CArchive& ar) override;
    std::unique_ptr<CCardElement> Clone() const override;
    void Draw(Gdiplus::Graphics* g, int column, int row, float offsetX, float offsetY, float gapY, float gapX,
              int cellWidth, int cellHeight) const override;

    const QImage& Pixels() const { return m_bitmap; }

private:
    QImage m_bitmap;
};
