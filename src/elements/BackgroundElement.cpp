/*
 * Holds a panel's background picture as a QImage and copies, stores and draws it. Drawing turns
 * the placed rectangle by the element's angle and stretches the pixels over it, whatever their
 * proportions.
 */
#include "elements/BackgroundElement.h"

#include "imaging/PicturePixels.h"
#include "imaging/PixelRows.h"
#include "platform/core/Archive.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"

using namespace Gdiplus;

IMPLEMENT_SERIAL(CBackgroundElement, CCardElement, kElementSchema)

CBackgroundElement::CBackgroundElement() = default;

// A null bitmap gives an empty image, but the kind and rectangle are set all the same.
CBackgroundElement::CBackgroundElement(const Bitmap* bitmap, int width, int height)
    : m_bitmap(bitmap ? PixelRows::Argb32(bitmap->Image()) : QImage())
{
    m_nKind = KIND_BACKGROUND;
    m_rect = CRect(0, 0, width, height);
}

std::unique_ptr<CCardElement> CBackgroundElement::Clone() const
{
    auto copy = std::make_unique<CBackgroundElement>();
    // QImage shares its data until one side is changed, so cloning does not duplicate the pixels.
    copy->m_bitmap = m_bitmap;
    CopyFrom(copy.get(), this);
    return copy;
}

void CBackgroundElement::Serialize(CArchive& ar)
{
    // The base part comes first in both directions, so loading must keep this order.
    CCardElement::Serialize(ar);
    if (ar.IsStoring())
        PicturePixels::Write(ar, m_bitmap);
    else
        m_bitmap = PicturePixels::Read(ar);
}

void CBackgroundElement::Draw(Graphics* g, int column, int row, float offsetX, float offsetY, float gapY,
                              float gapX, int cellWidth, int cellHeight) const
{
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    const RectF placed = PlacedRect(column, row, offsetX, offsetY, gapY, gapX, cellWidth, cellHeight);
    TurnAbout(g, placed, m_nAngle);
    const Bitmap pixels(m_bitmap);
    g->DrawImage(&pixels, placed);
    EndDraw(g);
}
