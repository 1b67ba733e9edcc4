// The card's preview pictures: a copy of the card without its backgrounds,
// and a small picture of the front panel of a card file.
#include "document/CardDoc.h"

#include "elements/BackgroundElement.h"
#include "imaging/PictureFiles.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SolidBrush.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <algorithm>

using namespace Gdiplus;

namespace {

// A card larger than this on either side is shrunk to fit it.
constexpr float kPreviewSize = 320.0f;
// Moves the card's corner on the canvas to the picture's corner.
constexpr float kPreviewOffset = -float(CCardDoc::CANVAS_MARGIN);
// What the copy without backgrounds gives back: an empty picture.
constexpr int kEmptyPreviewSide = 5;

void WriteCard(CCardDoc& card, const QString& path)
{
    // The file in place is replaced only once the copy was written whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw CFileException(CFileException::accessDenied, file.errorString());
    {
        CArchive ar(&file, CArchive::store);
        card.Serialize(ar);
        ar.Flush();
    }
    if (!file.commit()) throw CFileException(CFileException::diskFull, file.errorString());
}

void ReadCard(CCardDoc& card, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CFileException(CFileException::fileNotFound, file.errorString());
    CArchive ar(&file, CArchive::load);
    card.Serialize(ar);
}

} // namespace

std::unique_ptr<Bitmap> CCardDoc::RenderPreview(const QString& cardPath, const QString& picturePath, int mode)
{
    if (mode == 0) {
        // Written from a copy, so the card itself never changes: its
        // backgrounds stay where they are, whatever happens to the file.
        CCardDoc copy;
        copy.SetCardSize(m_nCardWidth, m_nCardHeight);
        copy.m_nLayout = m_nLayout;
        copy.m_panelColors = m_panelColors;
        for (const auto& element : m_elements)
            if (dynamic_cast<const CBackgroundElement*>(element.get()) == nullptr)
                copy.m_elements.push_back(element->Clone());
        WriteCard(copy, cardPath);
        return std::make_unique<Bitmap>(kEmptyPreviewSide, kEmptyPreviewSide, PixelFormat32bppARGB);
    }

    // A card file is read into a document of its own: its elements are
    // never appended to this card's.
    CCardDoc loaded;
    CCardDoc& card = cardPath.isEmpty() ? *this : loaded;
    if (!cardPath.isEmpty()) ReadCard(loaded, cardPath);

    float s = 1.0f;
    if (card.m_nCardWidth > kPreviewSize || card.m_nCardHeight > kPreviewSize)
        s = std::min(kPreviewSize / float(card.m_nCardWidth), kPreviewSize / float(card.m_nCardHeight));
    const int width = int(float(card.m_nCardWidth) * s);
    const int height = int(float(card.m_nCardHeight) * s);
    auto preview = std::make_unique<Bitmap>(width, height, PixelFormat32bppARGB);
    Graphics g(preview.get());
    const SolidBrush background{Color(card.m_panelColors[0])};
    g.FillRectangle(&background, 0, 0, width, height);
    if (!picturePath.isEmpty()) {
        // The picture covers the preview as it would cover the card.
        if (const std::unique_ptr<Bitmap> picture = LoadBitmapFromFile(picturePath))
            g.DrawImage(picture.get(), RectF(0, 0, float(width), float(height)));
    }
    if (cardPath.isEmpty()) return preview;

    // Under the elements' own transforms, which they reset when drawn.
    g.SetBaseTransform(QTransform::fromTranslate(kPreviewOffset, kPreviewOffset) *
                       QTransform::fromScale(s, s));
    for (const auto& element : card.m_elements)
        if (element->m_nPanel == 1) element->DrawDefault(&g);
    return preview;
}
