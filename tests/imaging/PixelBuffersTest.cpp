// Large filter results come from a pool of buffers: a freed one is taken
// again by the next result of its size, every pixel of which the filter
// writes anew, and the pool keeps no more than its budget.
#include "imaging/PixelBuffers.h"
#include "imaging/PointFilters.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace {

QImage Filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

TEST(PixelBuffers, AFreedLargeResultIsTakenAgainAndWrittenWhole)
{
    PixelBuffers::ReleaseKept();
    const QSize size(1500, 1000); // 6 MB
    const QImage first = Filled(size, qRgba(10, 20, 30, 255));
    const QImage second = Filled(size, qRgba(200, 100, 50, 128));
    const uchar* bits = nullptr;
    {
        // Pixels shared with first: the result is a new picture.
        const QImage inverted = PointFilters::Invert(first);
        bits = inverted.constBits();
        EXPECT_EQ(inverted.pixel(1499, 999), qRgba(245, 235, 225, 255));
    }
    EXPECT_EQ(PixelBuffers::KeptBytes(), qsizetype(size.width()) * size.height() * 4);
    const QImage again = PointFilters::Invert(second);
    EXPECT_EQ(again.constBits(), bits);
    EXPECT_EQ(PixelBuffers::KeptBytes(), 0);
    for (int y = 0; y < size.height(); y += 97)
        for (int x = 0; x < size.width(); x += 89)
            ASSERT_EQ(again.pixel(x, y), qRgba(55, 155, 205, 128)) << x << "," << y;

    // A copy of a pooled picture detaches as any picture does.
    QImage copy = again;
    copy.setPixel(0, 0, qRgba(1, 2, 3, 4));
    EXPECT_EQ(again.pixel(0, 0), qRgba(55, 155, 205, 128));
}

TEST(PixelBuffers, ThePoolKeepsItsBudgetAndSmallPicturesAreOrdinary)
{
    PixelBuffers::ReleaseKept();
    const QSize large(4096, 4096); // 64 MB each
    for (int i = 0; i < 6; ++i) {
        QImage image = PixelBuffers::NewArgb32(QSize(large.width(), large.height() + i));
        ASSERT_FALSE(image.isNull());
    }
    EXPECT_LE(PixelBuffers::KeptBytes(), PixelBuffers::kKeptBytes);
    EXPECT_GT(PixelBuffers::KeptBytes(), 0);
    PixelBuffers::ReleaseKept();
    EXPECT_EQ(PixelBuffers::KeptBytes(), 0);
    {
        const QImage small = PixelBuffers::NewArgb32(QSize(100, 100));
    }
    EXPECT_EQ(PixelBuffers::KeptBytes(), 0);
    EXPECT_TRUE(PixelBuffers::NewArgb32(QSize(0, 10)).isNull());
}

} // namespace
