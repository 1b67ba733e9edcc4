// A card drawn in row bands on the pool threads is the card drawn in one
// band, pixel for pixel, whatever the number of bands and wherever the area
// starts: gradients, dashes, thin lines and hatches come out alike under
// every band's clip, and every band draws only its rows. CI runs this program under
// ThreadSanitizer.
#include "support/EveryKindCard.h"
#include "support/PixelDifferences.h"

#include "document/CardDoc.h"
#include "elements/CardElement.h"
#include "platform/graphics/BandedDrawing.h"
#include "platform/graphics/Graphics.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <atomic>
#include <set>

namespace {

// The first panel's elements at twice 100 pixels per inch, the picture's
// origin at canvas point (offset, offset).
void DrawPanel(const CCardDoc& doc, QPainter& painter, int offset)
{
    Gdiplus::Graphics g(&painter);
    g.SetBaseTransform(QTransform(2, 0, 0, 2, -offset, -offset));
    for (const auto& element : doc.m_elements)
        if (element->m_nPanel == 1) element->Draw(&g, 1, 1, 0, 0, 0, 0, 0, 0);
}

QImage Banded(const CCardDoc& doc, QImage::Format format, QRect area, int offset, int bands, bool opaque)
{
    QImage image(2 * doc.m_nCardWidth, 2 * doc.m_nCardHeight, format);
    image.fill(Qt::white);
    CBandedDrawing::Draw(
        image, area, [&](QPainter& painter, const QRect&) { DrawPanel(doc, painter, offset); }, bands,
        opaque);
    return image;
}

TEST(BandedDrawing, BandsDrawWhatOneBandDrawsPixelForPixel)
{
    const std::unique_ptr<CCardDoc> doc = EveryKindCard::Make();
    const QByteArray saved = EveryKindCard::Saved(*doc);
    struct Case {
        QImage::Format format;
        QRect area;
        int bands;
    };
    const QRect all(0, 0, 2 * doc->m_nCardWidth, 2 * doc->m_nCardHeight);
    const Case cases[] = {
        {QImage::Format_RGB32, all, 0},
        {QImage::Format_RGB32, all, 7},
        {QImage::Format_ARGB32_Premultiplied, QRect(13, 21, 500, 611), 5},
        {QImage::Format_ARGB32, all, 0},
        {QImage::Format_ARGB32, QRect(3, 45, 700, 317), 3},
    };
    for (const Case& c : cases) {
        const QImage one = Banded(*doc, c.format, c.area, 37, 1, false);
        EXPECT_EQ(PixelDifferences(Banded(*doc, c.format, c.area, 37, c.bands, false), one), 0)
            << c.format << " " << c.bands;
    }
    // An opaque straight-alpha picture may be drawn as premultiplied: bands
    // agree with one band, and the picture stays opaque.
    const QImage one = Banded(*doc, QImage::Format_ARGB32, all, 37, 1, true);
    EXPECT_EQ(PixelDifferences(Banded(*doc, QImage::Format_ARGB32, all, 37, 0, true), one), 0);
    EXPECT_EQ(PixelDifferences(Banded(*doc, QImage::Format_ARGB32, all, 37, 6, true), one), 0);
    for (int y = 0; y < one.height(); y += 17)
        for (int x = 0; x < one.width(); x += 13)
            ASSERT_EQ(qAlpha(one.pixel(x, y)), 255) << x << " " << y;
    EXPECT_EQ(EveryKindCard::Saved(*doc), saved);
}

TEST(BandedDrawing, BandsStartOnMultiplesOfEightAndCoverTheAreaOnce)
{
    QImage image(50, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    std::atomic<int> calls{0};
    CBandedDrawing::Draw(
        image, QRect(0, 13, 50, 250),
        [&](QPainter& painter, const QRect& rows) {
            ++calls;
            if (rows.top() != 13) {
                EXPECT_EQ(rows.top() % CBandedDrawing::kRowMultiple, 0);
            }
            // Each band adds one to what it covers; outside the clip nothing changes.
            painter.fillRect(QRect(0, -100, 50, 1000), QColor(1, 1, 1));
        },
        6);
    EXPECT_GE(calls.load(), 2);
    for (int y = 0; y < 300; ++y)
        ASSERT_EQ(image.pixel(0, y), (y >= 13 && y < 263) ? qRgb(1, 1, 1) : qRgb(0, 0, 0)) << y;

    // Tasks run once each, also when called from a pool thread.
    std::atomic<int> sum{0};
    CBandedDrawing::Run(100, [&](int i) {
        sum += i;
        if (i == 0) CBandedDrawing::Run(10, [&](int k) { sum += 1000 * (k + 1); });
    });
    EXPECT_EQ(sum.load(), 4950 + 55000);
}

} // namespace
