/*
 * Writes images of several pixel formats to PNG files and reads them back to compare every pixel,
 * then checks that a failed write reports false and, for an empty picture, creates no file.
 */
#include "platform/graphics/PngWriter.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace {

// A picture whose pixels all differ, so a swapped channel or a shifted row shows.
QImage Pattern(QImage::Format format)
{
    QImage image(37, 23, format);
    // The largest values, 36 * 7 = 252 and 22 * 11 = 242, fit a byte, so red and green do not
    // wrap; alpha falls from 255 to 219.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) & 0xFF, 255 - x));
    return image;
}

TEST(PngWriter, EveryPixelFormatReadsBackExactly)
{
    QTemporaryDir dir;
    const struct {
        QImage::Format format;
        bool alpha;
    } cases[] = {{QImage::Format_RGB32, false},
                 {QImage::Format_ARGB32, true},
                 {QImage::Format_BGR888, false},
                 {QImage::Format_RGB888, false},
                 {QImage::Format_ARGB32_Premultiplied, true}};
    for (const auto& c : cases) {
        const QImage image = Pattern(c.format);
        const QString file = dir.filePath(QStringLiteral("p%1.png").arg(int(c.format)));
        ASSERT_TRUE(PngWriter::Write(image, file)) << c.format;
        const QImage back(file);
        ASSERT_EQ(back.size(), image.size());
        EXPECT_EQ(back.hasAlphaChannel(), c.alpha) << c.format;
        // Both sides go to one common format, so that differing memory layouts do not count; a
        // picture without alpha is compared by colour alone.
        const QImage::Format compared = c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(back.convertToFormat(compared), image.convertToFormat(compared)) << c.format;
    }
}

TEST(PngWriter, AnUnwritablePlaceOrAnEmptyPictureWritesNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(
        PngWriter::Write(Pattern(QImage::Format_RGB32), dir.filePath(QStringLiteral("no/such.png"))));
    EXPECT_FALSE(PngWriter::Write(QImage(), dir.filePath(QStringLiteral("empty.png"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.png"))));
}

} // namespace
