/*
 * Checks that undo in a card document restores both the fields and the pixels of a picture. A
 * snapshot is saved before each change, and each undo steps back over one change. This matters
 * because effects, opacity and halving rewrite the pixels themselves.
 */
#include "document/CardDoc.h"
#include "elements/PictureElement.h"
#include "imaging/EffectParams.h"
#include "imaging/PictureEffect.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray Bytes(const QImage& image)
{
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return bytes;
}

// Alpha is 255 throughout, so a written opacity shows in the pixels.
QImage Noise(int w, int h)
{
    std::minstd_rand random(5);
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, std::uint32_t(random()) | 0xFF000000u);
    return image;
}

// Looks the element up in the document at each call, so the checks after an undo do not depend on
// a reference taken before it.
const CPictureElement& OnlyPicture(const CCardDoc& doc)
{
    EXPECT_EQ(doc.m_elements.size(), 1u);
    return dynamic_cast<const CPictureElement&>(*doc.m_elements.front());
}

TEST(PictureUndo, MoveThenEffectThenUndoTwiceBringsBothStatesBack)
{
    // Both kinds of second snapshot must give the same result. The first undo removes the
    // brightness and keeps the move, and the second returns to (60, 60, 120, 100), the start point
    // plus 60 x 40 pixels.
    for (int deep : {0, 1}) {
        CCardDoc doc;
        const QImage source = Noise(60, 40);
        doc.m_elements.push_back(std::make_unique<CPictureElement>(CPoint(60, 60), source, 425, 550, false));
        const QByteArray original = Bytes(source);

        doc.SaveUndoSnapshot(0);
        doc.m_elements.front()->MoveTo(CRect(100, 120, 160, 160));
        doc.SaveUndoSnapshot(deep);
        EffectParams params;
        params.value1 = 80;
        dynamic_cast<CPictureElement&>(*doc.m_elements.front()).ApplyEffect(EFFECT_BRIGHTNESS, &params);
        // Without a visible change here, the comparisons after the undo would prove nothing.
        ASSERT_NE(Bytes(OnlyPicture(doc).Pixels()), original);

        doc.Undo();
        EXPECT_EQ(OnlyPicture(doc).m_rect, CRect(100, 120, 160, 160)) << deep;
        EXPECT_EQ(Bytes(OnlyPicture(doc).Pixels()), original) << deep;
        doc.Undo();
        EXPECT_EQ(OnlyPicture(doc).m_rect, CRect(60, 60, 120, 100)) << deep;
        EXPECT_EQ(Bytes(OnlyPicture(doc).Pixels()), original) << deep;
    }
}

TEST(PictureUndo, UndoingAnOpacityChangeRestoresThePixelAlpha)
{
    CCardDoc doc;
    const QImage source = Noise(10, 10);
    doc.m_elements.push_back(std::make_unique<CPictureElement>(CPoint(60, 60), source, 425, 550, false));
    doc.SaveUndoSnapshot(0);
    auto& picture = dynamic_cast<CPictureElement&>(*doc.m_elements.front());
    // The field and the pixel alpha are changed in two steps, and one undo must bring both back.
    picture.m_nOpacity = 40;
    picture.ApplyOpacity();
    ASSERT_EQ(qAlpha(picture.Pixels().pixel(3, 3)), 40);
    doc.Undo();
    EXPECT_EQ(OnlyPicture(doc).m_nOpacity, 255);
    EXPECT_EQ(Bytes(OnlyPicture(doc).Pixels()), Bytes(source));
}

TEST(PictureUndo, UndoAfterHalvingBringsTheFullResolutionBack)
{
    CCardDoc doc;
    doc.m_elements.push_back(
        std::make_unique<CPictureElement>(CPoint(60, 60), Noise(64, 32), 425, 550, false));
    doc.SaveUndoSnapshot(0);
    // Leaves 32 x 16 pixels, so the full size can come only from the snapshot.
    dynamic_cast<CPictureElement&>(*doc.m_elements.front()).HalveSize();
    doc.Undo();
    EXPECT_EQ(OnlyPicture(doc).Pixels().size(), QSize(64, 32));
}

} // namespace
