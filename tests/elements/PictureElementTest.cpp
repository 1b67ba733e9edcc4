/*
 * Checks picture and background elements from taking in pixels to storing them in an archive. Test
 * images come from a seeded generator, and pixels are compared with their source as flat byte
 * arrays, so few expected colours are written down. While a preview is open, effects start from a
 * backup instead of the current pixels, which makes the order of begin, apply and end matter. The
 * storage tests write to a memory buffer, flush, and read back through a second archive.
 */
#include "ElementTestSupport.h"

#include "elements/BackgroundElement.h"
#include "elements/PictureElement.h"
#include "imaging/EffectParams.h"
#include "imaging/FillShape.h"
#include "imaging/PictureEffect.h"
#include "platform/core/Archive.h"
#include "platform/graphics/Bitmap.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <random>

namespace {

// Random 32-bit pixels, alpha included. A draw has at most 31 bits, so a second one is shifted up
// and mixed in to reach the top bit. The same size and seed give the same image again.
QImage Noise(int w, int h, unsigned seed = 11)
{
    std::minstd_rand random(seed);
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, std::uint32_t(random()) ^ (std::uint32_t(random()) << 16));
    return image;
}

QImage Opaque(QImage image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, image.pixel(x, y) | 0xFF000000u);
    return image;
}

// Takes width * 4 bytes of each row, which leaves out scan line padding and suits 32-bit formats.
// The size is not in the result: 2 x 3 and 3 x 2 images can give equal bytes, so size needs its
// own check.
QByteArray Bytes(const QImage& image)
{
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return bytes;
}

// The card is far larger than the test images, so the rectangle is not shrunk, and false turns off
// the key colour. The pixels arrive unchanged.
CPictureElement Picture(const QImage& pixels, CPoint at = CPoint(60, 70))
{
    return CPictureElement(at, pixels, 10000, 10000, false);
}

// Passes the address of its own copy, so a call without parameters still hands over a non-null
// pointer. With null, an effect does nothing.
void Apply(CPictureElement& picture, int effect, EffectParams params = {})
{
    picture.ApplyEffect(effect, &params);
}

// ---- construction

TEST(PictureElement, TakesTheSourcePixelsAtTheirSize)
{
    const QImage source = Noise(40, 30);
    const Gdiplus::Bitmap bitmap(source);
    const CPictureElement picture(CPoint(60, 70), &bitmap, 425, 550, false);
    EXPECT_EQ(picture.m_nKind, KIND_PICTURE);
    EXPECT_EQ(picture.m_rect, CRect(60, 70, 100, 100));
    EXPECT_EQ(Bytes(picture.Pixels()), Bytes(source));
    EXPECT_EQ(picture.m_nLineWidth, 0);
    EXPECT_EQ(picture.m_lineColor, 0xFF000000u);
    EXPECT_FALSE(picture.BackupActive());
}

// The match ignores alpha: the pixel at (2, 0) has alpha 9 and is still replaced. It is set after
// Opaque has run, which would otherwise have raised that 9 to 255.
TEST(PictureElement, KeyedLoadingMakesTheKeyColourTransparentWhite)
{
    QImage source = Opaque(Noise(4, 3));
    source.setPixel(1, 1, qRgb(253, 254, 255));
    source.setPixel(2, 0, qRgba(253, 254, 255, 9));
    const CPictureElement picture(CPoint(0, 0), source, 425, 550, true);
    EXPECT_EQ(picture.Pixels().pixel(1, 1), 0x00FFFFFFu);
    EXPECT_EQ(picture.Pixels().pixel(2, 0), 0x00FFFFFFu);
    EXPECT_EQ(picture.Pixels().pixel(0, 0), source.pixel(0, 0));
    EXPECT_EQ(picture.Pixels().pixel(3, 2), source.pixel(3, 2));
}

// The width goes 1000, 900, 810, 729, 656, 590, 531, 477, 429, 386. 429 is too wide for a card of
// 425, and 386 fits with ten units to spare. The start point does not count, so the right edge
// lands at 436. The pixel buffer keeps its full size.
TEST(PictureElement, ShrinksUntilItFitsTenUnitsInsideTheCard)
{
    const CPictureElement picture(CPoint(50, 50), QImage(1000, 500, QImage::Format_ARGB32), 425, 550, false);
    // 1000 x 500 times 0.9, truncated, eight times: 386 x 191.
    EXPECT_EQ(picture.m_rect, CRect(50, 50, 50 + 386, 50 + 191));
    EXPECT_EQ(picture.PixelWidth(), 1000);
    EXPECT_EQ(picture.PixelHeight(), 500);
}

// A height of 3 goes to 2, then 1, and 0.9 would truncate to 0, so the side is held at 1. A card
// of size 0 can never be fitted, so shrinking must also end at 1 x 1.
TEST(PictureElement, ShrinkingStopsAtOnePixel)
{
    const CPictureElement thin(CPoint(0, 0), QImage(5000, 3, QImage::Format_ARGB32), 20, 20, false);
    EXPECT_EQ(thin.m_rect.Height(), 1);
    const CPictureElement tiny(CPoint(0, 0), QImage(30, 30, QImage::Format_ARGB32), 0, 0, false);
    EXPECT_EQ(tiny.m_rect, CRect(0, 0, 1, 1));
}

// ---- sharing

TEST(PictureElement, CloneSharesPixelsDuplicateCopiesThemAndNeitherSeesLaterEdits)
{
    CPictureElement picture = Picture(Noise(30, 20));
    picture.m_nOpacity = 77;
    picture.m_nAngle = 30;
    const QByteArray before = Bytes(picture.Pixels());
    const std::unique_ptr<CCardElement> clone = picture.Clone();
    const std::unique_ptr<CPictureElement> duplicate = picture.Duplicate();
    auto* clonedPicture = dynamic_cast<CPictureElement*>(clone.get());
    ASSERT_NE(clonedPicture, nullptr);
    // Equal addresses mean one shared buffer. constBits is used because bits() on a non-const
    // image would detach it.
    EXPECT_EQ(clonedPicture->Pixels().constBits(), picture.Pixels().constBits());
    EXPECT_NE(duplicate->Pixels().constBits(), picture.Pixels().constBits());
    for (const CPictureElement* copy : {clonedPicture, duplicate.get()}) {
        EXPECT_EQ(copy->m_rect, picture.m_rect);
        EXPECT_EQ(copy->m_nOpacity, 77);
        EXPECT_EQ(copy->m_nAngle, 30);
        EXPECT_EQ(copy->m_nKind, KIND_PICTURE);
    }
    // One edit changes colour, the other writes alpha. The clone still shares the buffer here, so
    // the picture must detach before writing.
    Apply(picture, EFFECT_INVERT);
    picture.ApplyOpacity();
    EXPECT_EQ(Bytes(clonedPicture->Pixels()), before);
    EXPECT_EQ(Bytes(duplicate->Pixels()), before);
}

// ---- opacity and halving

TEST(PictureElement, OpacityWritesAlphaOfVisiblePixelsOnly)
{
    QImage source = Opaque(Noise(8, 8));
    // An invisible pixel that carries a colour and a half-transparent one. Writing alpha 255
    // everywhere would show up in the bytes.
    source.setPixel(3, 3, 0x00123456u);
    source.setPixel(4, 4, 0x80654321u);
    CPictureElement picture = Picture(source);
    const QByteArray opaqueBytes = Bytes(picture.Pixels());
    picture.MakeOpaque(); // opacity 255: nothing
    EXPECT_EQ(Bytes(picture.Pixels()), opaqueBytes);

    picture.m_nOpacity = 0;
    picture.ApplyOpacity();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(qAlpha(picture.Pixels().pixel(x, y)), 0);
    EXPECT_EQ(picture.Pixels().pixel(3, 3), 0x00123456u);

    // Since alpha 0 was written, no pixel counts as visible, and MakeOpaque finds nothing to
    // change. Getting the picture back takes the old pixels.
    picture.m_nOpacity = 128;
    picture.MakeOpaque(); // the invisible stay invisible
    EXPECT_EQ(qAlpha(picture.Pixels().pixel(0, 0)), 0);
}

// Sizes are divided by two and cut: 101 x 51 gives 50 x 25. Pixel (x, y) comes from (2x, 2y)
// without averaging, so column 100 and row 50 drop out. The rectangle stays, so the same area is
// covered at lower resolution.
TEST(PictureElement, HalvingSamplesEverySecondPixel)
{
    const QImage source = Noise(101, 51);
    CPictureElement picture = Picture(source);
    const CRect rect = picture.m_rect;
    picture.HalveSize();
    ASSERT_EQ(picture.Pixels().size(), QSize(50, 25));
    EXPECT_EQ(picture.Pixels().pixel(49, 24), source.pixel(98, 48));
    EXPECT_EQ(picture.Pixels().pixel(0, 0), source.pixel(0, 0));
    EXPECT_EQ(picture.Pixels().pixel(7, 3), source.pixel(14, 6));
    EXPECT_EQ(picture.m_rect, rect);
}

// Half of 1 is 0, which would leave no pixels. One short side stops the halving of both: 40 x 1
// does not become 20 x 1.
TEST(PictureElement, HalvingBelowTwoPixelsLeavesThePictureAlone)
{
    for (QSize size : {QSize(1, 40), QSize(40, 1), QSize(1, 1)}) {
        const QImage source = Noise(size.width(), size.height());
        CPictureElement picture = Picture(source);
        picture.HalveSize();
        EXPECT_EQ(Bytes(picture.Pixels()), Bytes(source));
    }
}

// ---- the preview protocol and effects

TEST(PictureElement, PreviewsStartFromTheBackupAndEndRestoresIt)
{
    const QImage source = Opaque(Noise(20, 10));
    CPictureElement picture = Picture(source);
    picture.SetEffectBackup(EFFECT_PREVIEW_END); // no backup: nothing
    EXPECT_EQ(Bytes(picture.Pixels()), Bytes(source));

    EffectParams brighter;
    brighter.value1 = 60;
    CPictureElement once = Picture(source);
    once.ApplyEffect(EFFECT_BRIGHTNESS, &brighter);

    picture.SetEffectBackup(EFFECT_PREVIEW_BEGIN);
    EXPECT_TRUE(picture.BackupActive());
    // Each round starts from the backup, so three rounds of 60 equal one. Starting from the
    // current pixels would add them up.
    for (int i = 0; i < 3; ++i)
        picture.ApplyEffect(EFFECT_BRIGHTNESS, &brighter);
    EXPECT_EQ(Bytes(picture.Pixels()), Bytes(once.Pixels()));
    picture.SetEffectBackup(EFFECT_PREVIEW_KEEP);
    EXPECT_TRUE(picture.BackupActive());
    picture.SetEffectBackup(EFFECT_PREVIEW_END);
    EXPECT_FALSE(picture.BackupActive());
    EXPECT_EQ(Bytes(picture.Pixels()), Bytes(source));
    // Ending a preview does not commit what it showed. To make the effect last, it is applied once
    // more after the end call.
    picture.ApplyEffect(EFFECT_BRIGHTNESS, &brighter);
    EXPECT_EQ(Bytes(picture.Pixels()), Bytes(once.Pixels()));
}

// Backups do not nest: the second begin stores the inverted pixels over the first backup, and the
// end call returns to those, not to the original.
TEST(PictureElement, SecondBackupReplacesTheFirst)
{
    CPictureElement picture = Picture(Opaque(Noise(12, 12)));
    picture.SetEffectBackup(EFFECT_PREVIEW_BEGIN);
    Apply(picture, EFFECT_INVERT); // works on the current pixels
    const QByteArray inverted = Bytes(picture.Pixels());
    picture.SetEffectBackup(EFFECT_PREVIEW_BEGIN);
    Apply(picture, EFFECT_SOLARIZE, EffectParams{0, 10});
    picture.SetEffectBackup(EFFECT_PREVIEW_END);
    EXPECT_EQ(Bytes(picture.Pixels()), inverted);
}

TEST(PictureElement, IdsWithoutAnActionChangeNothing)
{
    const QImage source = Noise(9, 7);
    CPictureElement picture = Picture(source);
    for (int id : {0, 1999, 2005, 2007, 2011, 2012, 2014, 2015, 2018, 2019, 2020, 2023, 2024, 2025, 2032,
                   2035, 2039, 2042})
        Apply(picture, id);
    // Invert does have an action, but null parameters must keep it from running.
    picture.ApplyEffect(EFFECT_INVERT, nullptr);
    EXPECT_EQ(Bytes(picture.Pixels()), Bytes(source));
}

// One picture goes through all four pairs, since each pair ends on the source bytes. The check in
// the middle is needed because two calls that did nothing would also end there.
TEST(PictureElement, InvertFlipsAndTurnsUndoThemselves)
{
    const QImage source = Noise(200, 100);
    CPictureElement picture = Picture(source);
    const CRect rect = picture.m_rect;
    for (auto [first, second] :
         {std::pair{EFFECT_INVERT, EFFECT_INVERT}, std::pair{EFFECT_FLIP_HORIZONTAL, EFFECT_FLIP_HORIZONTAL},
          std::pair{EFFECT_FLIP_VERTICAL, EFFECT_FLIP_VERTICAL},
          std::pair{EFFECT_ROTATE_90, EFFECT_ROTATE_270}}) {
        Apply(picture, first);
        EXPECT_NE(Bytes(picture.Pixels()), Bytes(source)) << first;
        Apply(picture, second);
        EXPECT_EQ(Bytes(picture.Pixels()), Bytes(source)) << first;
    }
    // The turn swaps the pixel size but not the rectangle. Pixel (x, y) comes from (y, 99 - x) of
    // the source. The flip that follows brings turned pixel (99, 0), once source pixel (0, 0), to
    // the top left.
    Apply(picture, EFFECT_ROTATE_90);
    EXPECT_EQ(picture.PixelWidth(), 100);
    EXPECT_EQ(picture.PixelHeight(), 200);
    EXPECT_EQ(picture.m_rect, rect);
    // Turned clockwise: the bottom-left corner comes to the top left.
    EXPECT_EQ(picture.Pixels().pixel(0, 0), source.pixel(0, 99));
    EXPECT_EQ(picture.Pixels().pixel(99, 199), source.pixel(199, 0));
    Apply(picture, EFFECT_FLIP_HORIZONTAL);
    EXPECT_EQ(picture.Pixels().pixel(0, 0), source.pixel(0, 0));
}

// The effects run one after another on the same picture, each on what the last one left. The value
// 10 exceeds both sides of the two tiny sizes.
TEST(PictureElement, EveryEffectRunsOnTinyAndOrdinaryPictures)
{
    for (QSize size : {QSize(1, 1), QSize(2, 3), QSize(40, 30)}) {
        EffectParams params;
        params.value1 = 10;
        params.top = params.right = params.bottom = 1;
        for (int shadow : {0, 1}) {
            params.shadow = shadow;
            CPictureElement picture = Picture(Noise(size.width(), size.height()));
            for (int id = EFFECT_FIRST; id <= EFFECT_LAST; ++id)
                picture.ApplyEffect(id, &params);
            // Turned by 90 and by 270 degrees: the size comes back.
            EXPECT_EQ(picture.Pixels().size(), size);
        }
    }
}

// A plain half-transparent picture with an invisible block in the middle. The new edge must keep
// alpha 128, and the block must stay at 0.
TEST(PictureElement, EdgeOutlineKeepsOpacityAndTransparentAreas)
{
    QImage source(80, 60, QImage::Format_ARGB32);
    source.fill(qRgba(200, 40, 40, 128));
    for (int y = 25; y < 35; ++y)
        for (int x = 30; x < 50; ++x)
            source.setPixel(x, y, 0x00FFFFFFu);
    CPictureElement picture = Picture(source);
    picture.m_nOpacity = 128;
    EffectParams params;
    params.value1 = 8;
    params.colour = RGB(0, 0, 255);
    params.top = params.right = params.bottom = 1;
    for (int style : {EFFECT_TORN_EDGES, EFFECT_SAWTOOTH_EDGES, EFFECT_ZIGZAG_EDGES, EFFECT_WAVE_EDGES}) {
        for (int shadow : {0, 1}) {
            params.shadow = shadow;
            CPictureElement copy = Picture(source);
            copy.m_nOpacity = 128;
            copy.ApplyEffect(style, &params);
            ASSERT_EQ(copy.Pixels().size(), source.size());
            int cut = 0;
            for (int y = 0; y < 60; ++y) {
                for (int x = 0; x < 80; ++x) {
                    const QRgb p = copy.Pixels().pixel(x, y);
                    const bool hole = x >= 30 && x < 50 && y >= 25 && y < 35;
                    ASSERT_EQ(qAlpha(p), hole ? 0 : 128) << style << " at " << x << "," << y;
                    // Counts pixels outside the block that differ from the source. Their alpha was
                    // just found equal, so the difference is in colour, and it proves an edge was
                    // drawn.
                    cut += !hole && p != source.pixel(x, y);
                }
            }
            EXPECT_GT(cut, 100) << style;
        }
    }
}

// ---- drawing

TEST(PictureElement, FillsSolidFromTheStartAndWhenSettledNeverByDrawing)
{
    QImage red(4, 2, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    CPictureElement picture(CPoint(100, 100), red, 1000, 1000, false);
    EXPECT_EQ(picture.m_nFillStyle, FILL_SOLID);
    EXPECT_EQ(CPictureElement().m_nFillStyle, FILL_SOLID);
    // A marker value, set to see what resets it: drawing leaves the field alone, settling puts
    // solid back.
    picture.m_nFillStyle = 17;
    ElementTest::Render(picture);
    EXPECT_EQ(picture.m_nFillStyle, 17);
    picture.SettleAttributes();
    EXPECT_EQ(picture.m_nFillStyle, FILL_SOLID);
}

// The 4 x 2 image is stretched to 200 x 100, and its shadow covers (120, 120) to (320, 220). So
// (310, 210) shows shadow alone, while (290, 190) lies in both and must show the picture on top.
TEST(PictureElement, DrawsStretchedWithShadow)
{
    QImage red(4, 2, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    CPictureElement picture(CPoint(100, 100), red, 1000, 1000, false);
    picture.m_rect = CRect(100, 100, 300, 200);
    picture.m_bShadow = 1;
    picture.m_nShadowDX = 20;
    picture.m_nShadowDY = 20;
    picture.m_shadowColor = RGB(0, 0, 255);
    const QImage out = ElementTest::Render(picture);
    EXPECT_TRUE(ElementTest::Near(out.pixel(200, 150), qRgb(255, 0, 0)));
    EXPECT_TRUE(ElementTest::Near(out.pixel(290, 190), qRgb(255, 0, 0)));
    EXPECT_TRUE(ElementTest::Near(out.pixel(310, 210), qRgb(0, 0, 255)));
    EXPECT_TRUE(ElementTest::Near(out.pixel(90, 150), qRgb(255, 255, 255)));

    // Switching off the fill takes the shadow away too.
    picture.m_bNoFill = 1;
    const QImage plain = ElementTest::Render(picture);
    EXPECT_TRUE(ElementTest::Near(plain.pixel(310, 210), qRgb(255, 255, 255)));
}

// The rectangle comes from the card size, whatever the bitmap measures. Opacity is copied to the
// clone but has no effect on drawing, so 10 still gives full green.
TEST(BackgroundElement, ClonesShareThePixelsAndDrawStretched)
{
    QImage green(3, 3, QImage::Format_ARGB32);
    green.fill(qRgb(0, 200, 0));
    const Gdiplus::Bitmap bitmap(green);
    CBackgroundElement background(&bitmap, 425, 550);
    EXPECT_EQ(background.m_nKind, KIND_BACKGROUND);
    EXPECT_EQ(background.m_rect, CRect(0, 0, 425, 550));
    background.m_nOpacity = 10;
    const auto clone = background.Clone();
    auto* copy = dynamic_cast<CBackgroundElement*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Pixels().constBits(), background.Pixels().constBits());
    EXPECT_EQ(copy->m_nOpacity, 10);
    const QImage out = ElementTest::Render(background, 500, 600);
    // Nothing of the opacity is written or drawn.
    EXPECT_TRUE(ElementTest::Near(out.pixel(400, 500), qRgb(0, 200, 0)));
    EXPECT_EQ(background.m_fillColor1, 0xFFFFFFFFu);
}

// ---- the pixel block

template <class Element> std::unique_ptr<Element> RoundTrip(const Element& element)
{
    // Serialize is called directly, so the type read back comes from the template argument, not
    // from the data. The same method loads and stores, hence the const_cast below.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive out(&buffer, CArchive::store);
        const_cast<Element&>(element).Serialize(out);
        // Flushed and closed before the buffer is read, so no bytes are held back in the archive.
        out.Flush();
    }
    auto back = std::make_unique<Element>();
    CArchive in(buffer.data());
    back->Serialize(in);
    return back;
}

TEST(PicturePixelBlock, RoundTripsEveryByteOfPicturesAndBackgrounds)
{
    const QImage source = Noise(13, 7); // alpha 0 pixels keep their colour too
    const CPictureElement picture = Picture(source);
    EXPECT_EQ(Bytes(RoundTrip(picture)->Pixels()), Bytes(source));
    const Gdiplus::Bitmap bitmap(source);
    const CBackgroundElement background(&bitmap, 425, 550);
    const auto back = RoundTrip(background);
    EXPECT_EQ(Bytes(back->Pixels()), Bytes(source));
    EXPECT_EQ(back->m_rect, CRect(0, 0, 425, 550));
}

TEST(PicturePixelBlock, ElementsTravelAsArchiveObjectsOfTheirClasses)
{
    const QImage source = Noise(5, 4);
    CPictureElement picture = Picture(source);
    // Set before the clone is made, so the first and third objects both carry it.
    picture.m_nPanel = 3;
    const Gdiplus::Bitmap bitmap(source);
    const CBackgroundElement background(&bitmap, 425, 550);
    const std::unique_ptr<CCardElement> second = picture.Clone(); // a class already seen
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive out(&buffer, CArchive::store);
        out.WriteObject(&picture);
        out.WriteObject(&background);
        out.WriteObject(second.get());
        out.Flush();
    }
    const CRuntimeClass* const classes[] = {RUNTIME_CLASS(CPictureElement),
                                            RUNTIME_CLASS(CBackgroundElement)};
    CArchive in(buffer.data());
    for (const CRuntimeClass* expected : {classes[0], classes[1], classes[0]}) {
        const std::unique_ptr<CObject> object = in.ReadObject(std::span<const CRuntimeClass* const>(classes));
        // A mismatch ends the test here, because the casts below rely on the class.
        ASSERT_EQ(object->GetRuntimeClass(), expected);
        const auto* element = static_cast<const CCardElement*>(object.get());
        if (expected == classes[0]) {
            EXPECT_EQ(Bytes(static_cast<const CPictureElement*>(element)->Pixels()), Bytes(source));
            EXPECT_EQ(element->m_nPanel, 3);
        } else {
            EXPECT_EQ(Bytes(static_cast<const CBackgroundElement*>(element)->Pixels()), Bytes(source));
        }
    }
    // Each object must read exactly what it wrote, or the next would start at the wrong byte.
    EXPECT_EQ(in.BytesRemaining(), 0u);
}

// The tail is width and height as 32-bit little-endian numbers, then two pixels of four bytes. On
// a little-endian machine 0x11223344 lies in memory as 44 33 22 11, so the stored order is not a
// plain copy of the scan line.
TEST(PicturePixelBlock, PixelsAreAlphaRedGreenBlueAfterTheSize)
{
    QImage one(2, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, 0x11223344u);
    one.setPixel(1, 0, 0xAABBCCDDu);
    const CPictureElement picture = Picture(one);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive out(&buffer, CArchive::store);
        const_cast<CPictureElement&>(picture).Serialize(out);
        out.Flush();
    }
    const QByteArray tail = buffer.data().right(16);
    EXPECT_EQ(tail, QByteArray::fromHex("0200000001000000"
                                        "11223344"
                                        "aabbccdd"));
}

// Builds a block whose stated size need not match its pixel data. The qualified call writes the
// base class part alone, and the picture's own part follows by hand.
QByteArray PictureBlockWithSize(std::int32_t w, std::int32_t h, int pixelBytes)
{
    const CPictureElement empty;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive out(&buffer, CArchive::store);
        const_cast<CPictureElement&>(empty).CCardElement::Serialize(out);
        out << w << h;
        out.Write(QByteArray(pixelBytes, '\x7f').constData(), std::size_t(pixelBytes));
        out.Flush();
    }
    return buffer.data();
}

// There are 32 pixel bytes: 3 x 3 needs 36 and must fail, 2 x 4 needs exactly 32 and must pass.
// The largest size, squared and times 4, exceeds a signed 64-bit number, so the check must not be
// fooled by overflow.
TEST(PicturePixelBlock, SizesBeyondTheBytesThereAreRejectedBeforeAllocating)
{
    for (auto [w, h] : {std::pair{100000, 100000}, std::pair{-1, 5}, std::pair{5, -1},
                        std::pair{0x7FFFFFFF, 0x7FFFFFFF}, std::pair{3, 3}}) {
        CPictureElement picture;
        CArchive in(PictureBlockWithSize(w, h, 8 * 4));
        EXPECT_THROW(picture.Serialize(in), CArchiveException) << w << " x " << h;
    }
    CPictureElement fits;
    CArchive in(PictureBlockWithSize(2, 4, 8 * 4));
    fits.Serialize(in);
    EXPECT_EQ(fits.Pixels().size(), QSize(2, 4));
    EXPECT_EQ(fits.Pixels().pixel(1, 3), 0x7F7F7F7Fu);
}

} // namespace
