/*
 * Runs the point filters, the table-driven tone changes and emboss on small made-up pictures and
 * compares the output pixels with values worked by hand or recomputed from the definition. The
 * hand-worked values sit in one table that a parameterised test walks through. The other tests
 * sweep noise, the full range of colours or a run of thresholds and recompute each expected pixel
 * in a plain loop. Several of them count mismatches and check the count once at the end, so a
 * broken filter gives one failure and not thousands. Alpha is expected to come through unchanged.
 */
#include "TestPictures.h"

#include "imaging/Emboss.h"
#include "imaging/PointFilters.h"
#include "imaging/ToneTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace TestPictures;

namespace {

using Filter = std::function<QImage(QImage)>;

// One row of the table below: a filter with its setting already bound in, a pixel to feed it and
// the pixel that must come back. The name is only used in the failure message, so it may hold
// spaces.
struct PointCase {
    const char* name;
    Filter filter;
    QRgb in;
    QRgb out;
};

// Puts one table on red, green and blue alike, which gives brightness and contrast the picture-in,
// picture-out shape that Filter needs.
QImage Tables(QImage p, const ToneTables::ChannelTable& t)
{
    // The picture is this function's own copy, so it is moved on; a second live copy would share
    // its pixels and force a detach if they were written in place.
    return ToneTables::ApplyTables(std::move(p), t, t, t);
}

// Grey of (200, 100, 50): 0.299*200 + 0.587*100 + 0.114*50 = 124.2 -> 124.
const PointCase kPointCases[] = {
    {"brightness 0 is the identity", [](QImage p) { return Tables(p, ToneTables::BrightnessTable(0)); },
     qRgba(200, 100, 50, 77), qRgba(200, 100, 50, 77)},
    {"brightness -255 is black", [](QImage p) { return Tables(p, ToneTables::BrightnessTable(-255)); },
     qRgba(200, 100, 50, 77), qRgba(0, 0, 0, 77)},
    // f = 255 / (255 - 100) = 1.645...: 100 -> 164, 50 -> 82, 200 -> 255.
    {"brightness 100 scales and clamps", [](QImage p) { return Tables(p, ToneTables::BrightnessTable(100)); },
     qRgba(200, 100, 50, 255), qRgba(255, 164, 82, 255)},
    // f = (-50 + 255) / 255: 200 -> 160.78 -> 160, 100 -> 80.39 -> 80, 50 -> 40.19 -> 40.
    {"brightness -50 darkens", [](QImage p) { return Tables(p, ToneTables::BrightnessTable(-50)); },
     qRgba(200, 100, 50, 255), qRgba(160, 80, 40, 255)},
    {"contrast 0 is the identity", [](QImage p) { return Tables(p, ToneTables::ContrastTable(0)); },
     qRgba(200, 100, 50, 9), qRgba(200, 100, 50, 9)},
    // b = 128 / (128 - 64) = 2: 2i - 64.
    {"contrast 64 is 2i - 64", [](QImage p) { return Tables(p, ToneTables::ContrastTable(64)); },
     qRgba(100, 50, 20, 255), qRgba(136, 36, 0, 255)},
    // b = (-64 + 128) / 128 = 0.5: 0.5i + 64.
    {"contrast -64 is i/2 + 64", [](QImage p) { return Tables(p, ToneTables::ContrastTable(-64)); },
     qRgba(100, 50, 21, 255), qRgba(114, 89, 74, 255)},
    {"grey of a colour", [](QImage p) { return PointFilters::Grayscale(p); }, qRgba(200, 100, 50, 30),
     qRgba(124, 124, 124, 30)},
    {"grey leaves a grey alone", [](QImage p) { return PointFilters::Grayscale(p); }, qRgba(90, 90, 90, 255),
     qRgba(90, 90, 90, 255)},
    {"black and white at 255 is black", [](QImage p) { return PointFilters::BlackAndWhite(p, 255); },
     qRgba(255, 255, 255, 200), qRgba(0, 0, 0, 200)},
    {"black and white above the threshold", [](QImage p) { return PointFilters::BlackAndWhite(p, 123); },
     qRgba(200, 100, 50, 255), qRgba(255, 255, 255, 255)},
    {"black and white at the threshold", [](QImage p) { return PointFilters::BlackAndWhite(p, 124); },
     qRgba(200, 100, 50, 255), qRgba(0, 0, 0, 255)},
    {"black and white at 0 whitens any grey above 0",
     [](QImage p) { return PointFilters::BlackAndWhite(p, 0); }, qRgba(0, 0, 9, 255),
     qRgba(255, 255, 255, 255)},
    {"invert", [](QImage p) { return PointFilters::Invert(p); }, qRgba(200, 100, 50, 1),
     qRgba(55, 155, 205, 1)},
    {"solarize 255 changes nothing", [](QImage p) { return PointFilters::Solarize(p, 255); },
     qRgba(255, 128, 0, 40), qRgba(255, 128, 0, 40)},
    {"solarize inverts channels above the threshold", [](QImage p) { return PointFilters::Solarize(p, 100); },
     qRgba(200, 100, 50, 255), qRgba(55, 100, 50, 255)},
    {"solarize 0 inverts every channel above 0", [](QImage p) { return PointFilters::Solarize(p, 0); },
     qRgba(200, 0, 1, 255), qRgba(55, 0, 254, 255)},
};

// Holds no state of its own; the table row comes through GetParam().
class PointFilterTest : public ::testing::TestWithParam<PointCase> {};

// A point filter gives each pixel a value that depends on that pixel alone, so a uniform picture
// must come out uniform. One wrong spot then points at how the picture was divided, not at the
// arithmetic.
TEST_P(PointFilterTest, KnownPixel)
{
    const PointCase& c = GetParam();
    // A picture large enough to be split over threads, the pixel on every row.
    const QImage out = c.filter(Uniform(1500, 1500, c.in));
    // First pixel, last pixel and one inside, so rows left out by the split at the start, at the
    // end or around row 1100 show up. The hex value in the message reads as alpha, red, green,
    // blue.
    for (QPoint at : {QPoint(0, 0), QPoint(1499, 1499), QPoint(750, 1100)})
        EXPECT_EQ(out.pixel(at), c.out)
            << c.name << " at " << at.x() << "," << at.y() << ": got " << std::hex << out.pixel(at);
}

// Test names may hold only letters, digits and underscores, so the index is used in place of the
// row's name. A row put in the middle of the table renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Filters, PointFilterTest, ::testing::ValuesIn(kPointCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A setting that means no change has to be exact, with no rounding loss at any level. Comparing
// bytes covers alpha as well as the three colours.
TEST(PointFilters, IdentitySettingsKeepEveryByte)
{
    const QImage noise = Noise(64, 48);
    const QByteArray before = Bytes(noise);
    EXPECT_EQ(Bytes(Tables(noise, ToneTables::BrightnessTable(0))), before);
    EXPECT_EQ(Bytes(Tables(noise, ToneTables::ContrastTable(0))), before);
    EXPECT_EQ(Bytes(PointFilters::Solarize(noise, 255)), before);
}

// 255 - (255 - c) = c for each channel, so a second pass must undo the first. The width of 33
// leaves one pixel over after groups of 4, 8, 16 or 32.
TEST(PointFilters, InvertTwiceGivesTheBytesBack)
{
    const QImage noise = Noise(33, 17);
    EXPECT_EQ(Bytes(PointFilters::Invert(PointFilters::Invert(noise))), Bytes(noise));
}

// Copies of a QImage share one pixel buffer until one of them is written to. A filter that wrote
// straight into that buffer would change the caller's picture too. The last check makes sure the
// filter did something, since otherwise the first would pass for nothing.
TEST(PointFilters, SourceSharingThePixelsIsNotChanged)
{
    const QImage original = Noise(20, 20);
    const QByteArray before = Bytes(original);
    const QImage inverted = PointFilters::Invert(original);
    EXPECT_EQ(Bytes(original), before);
    EXPECT_NE(Bytes(inverted), before);
}

// Each channel through its own table, alpha kept, on every pixel of noise
// and of a picture of every alpha with every red (and every green with every
// blue).
TEST(PointFilters, ColourBalanceUsesEachChannelsTable)
{
    // Column x gives red and blue, row y gives green and alpha: pixel (3, 200) is red 3, green
    // 200, blue 252, alpha 200.
    QImage pairs(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            pairs.setPixel(x, y, qRgba(x, y, 255 - x, y));
    // Three different tables, so that a channel looked up in its neighbour's table gives a wrong
    // value somewhere.
    const ToneTables::ChannelTable red = ToneTables::BrightnessTable(60);
    const ToneTables::ChannelTable green = ToneTables::BrightnessTable(-40);
    const ToneTables::ChannelTable blue = ToneTables::ContrastTable(30);
    for (const QImage& picture : {Noise(301, 9), pairs}) {
        const QImage out = ToneTables::ApplyTables(picture, red, green, blue);
        int wrong = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                // The comparison is a bool and adds 0 or 1 to the count.
                wrong += out.pixel(x, y) != qRgba(red[std::size_t(qRed(p))], green[std::size_t(qGreen(p))],
                                                  blue[std::size_t(qBlue(p))], qAlpha(p));
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Solarize and black and white at thresholds in and out of 0..255, on noise
// whose rows end between whole groups of pixels, against their definitions.
TEST(PointFilters, ThresholdsHoldForEveryPixelAndRowEnd)
{
    // 4099 is 4096 + 3, so three pixels are left at each row end after groups of 4, 8 or 16.
    const QImage noise = Noise(4099, 7);
    // The values outside 0..255 would turn into ordinary thresholds if they were cut to eight
    // bits: -1 would act as 255, 256 as 0 and 1000 as 232. Below 0 even a channel of 0 counts as
    // above the threshold; from 255 up none does.
    for (const int threshold : {-300, -1, 0, 1, 100, 127, 254, 255, 256, 1000}) {
        SCOPED_TRACE(threshold);
        const QImage solarized = PointFilters::Solarize(noise, threshold);
        const QImage blackWhite = PointFilters::BlackAndWhite(noise, threshold);
        int wrong = 0;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x) {
                const QRgb p = noise.pixel(x, y);
                const auto solar = [threshold](int c) { return c > threshold ? 255 - c : c; };
                // The grey is truncated before it is compared, so 124.2 counts as 124 and is not
                // above a threshold of 124.
                const int grey =
                    int(std::clamp(PointFilters::kGreyRed * qRed(p) + PointFilters::kGreyGreen * qGreen(p) +
                                       PointFilters::kGreyBlue * qBlue(p),
                                   0.0, 255.0));
                const int level = grey > threshold ? 255 : 0;
                if (solarized.pixel(x, y) !=
                        qRgba(solar(qRed(p)), solar(qGreen(p)), solar(qBlue(p)), qAlpha(p)) ||
                    blackWhite.pixel(x, y) != qRgba(level, level, level, qAlpha(p)))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Each pixel equals its neighbour, so each channel adds 0 + 128 and the grey is 384 / 3 = 128.
// Alpha is the source's 140.
TEST(Emboss, UniformPictureIsGrey128)
{
    const QImage out = Emboss::Emboss(Uniform(30, 20, qRgba(10, 200, 90, 140)), 3);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            ASSERT_EQ(out.pixel(x, y), qRgba(128, 128, 128, 140));
}

TEST(Emboss, ComparesWithTheNeighbourHeldAtTheEdge)
{
    // The picture has a single row, so the neighbour's y + 2 is held at row 0 and only x matters.
    QImage picture = Uniform(4, 1, qRgba(0, 0, 0, 255));
    picture.setPixel(3, 0, qRgba(60, 60, 60, 255));
    const QImage out = Emboss::Emboss(picture, 2);
    // x = 1 and x = 2 compare with x = 3 (x = 2 + 2 held at 3); x = 3 with itself.
    EXPECT_EQ(qRed(out.pixel(0, 0)), 128);
    // Black against the 60 grey: 0 - 60 + 128 = 68 in each channel, and so in their mean. Pixel 0
    // meets the black pixel 2 and stays at 128.
    EXPECT_EQ(qRed(out.pixel(1, 0)), 68);
    EXPECT_EQ(qRed(out.pixel(2, 0)), 68);
    EXPECT_EQ(qRed(out.pixel(3, 0)), 128);
}

// Every colour's grey is the sum of the weighted channels in doubles,
// truncated: the whole-number form misses none where the doubles fall short.
TEST(Grayscale, EveryColourGetsTheGreyOfItsWeightedSum)
{
    // One slice of the colour cube: row is green, column is blue, and the loop repaints it for
    // each red. The 256 slices of 65536 pixels cover all 16.7 million colours without one huge
    // picture.
    QImage picture(256, 256, QImage::Format_ARGB32);
    int wrong = 0;
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            // Written through the row pointer because setPixel for each of 16.7 million pixels
            // would be slow. An ARGB32 pixel is one QRgb.
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(g));
            for (int b = 0; b < 256; ++b)
                row[b] = qRgba(r, g, b, 255);
        }
        const QImage grey = PointFilters::Grayscale(picture);
        const QImage blackWhite = PointFilters::BlackAndWhite(picture, 127);
        for (int g = 0; g < 256; ++g) {
            const auto* greys = reinterpret_cast<const QRgb*>(grey.constScanLine(g));
            const auto* blackWhites = reinterpret_cast<const QRgb*>(blackWhite.constScanLine(g));
            for (int b = 0; b < 256; ++b) {
                const int v = int(std::clamp(PointFilters::kGreyRed * r + PointFilters::kGreyGreen * g +
                                                 PointFilters::kGreyBlue * b,
                                             0.0, 255.0));
                // A grey must come back as itself. The weights add up to 1, but in doubles the sum
                // for a grey can land just under the whole number and truncate to one less, so v
                // is not used for it. Black and white is held to v even then.
                const QRgb expected = (r == g && g == b) ? qRgba(r, g, b, 255) : qRgba(v, v, v, 255);
                if (greys[b] != expected || qRed(blackWhites[b]) != (v > 127 ? 255 : 0)) {
                    // Only the first wrong colour is printed; the count at the end tells how many
                    // there were.
                    if (wrong++ == 0) ADD_FAILURE() << r << " " << g << " " << b;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Greys (whose whole-number quotient is always whole) beside colours, at
// every threshold: black and white follows the doubles' grey, which falls
// short for some greys.
TEST(Grayscale, GreysMeetEveryThresholdAsTheirDoublesDo)
{
    // Even columns hold the greys 0 to 255, odd ones a colour: x = 200 is grey 100, x = 201 is
    // (100, 155, 7). A grey and a colour thus lie side by side in any group of pixels the filter
    // takes together.
    QImage picture(512, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 512; ++x)
        picture.setPixel(x, 0,
                         x % 2 == 0 ? qRgba(x / 2, x / 2, x / 2, 255) : qRgba(x / 2, 255 - x / 2, 7, 255));
    int wrong = 0;
    // At -1 every pixel is white, since a grey of 0 is already above it; at 255 every pixel is
    // black.
    for (int threshold = -1; threshold <= 255; ++threshold) {
        const QImage out = PointFilters::BlackAndWhite(picture, threshold);
        for (int x = 0; x < 512; ++x) {
            const QRgb p = picture.pixel(x, 0);
            const double grey = PointFilters::kGreyRed * qRed(p) + PointFilters::kGreyGreen * qGreen(p) +
                                PointFilters::kGreyBlue * qBlue(p);
            wrong += qRed(out.pixel(x, 0)) != (int(std::clamp(grey, 0.0, 255.0)) > threshold ? 255 : 0);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The grey of every channel difference, clamp and division towards zero as
// written out, against noise at offsets of both signs and past the picture.
TEST(Emboss, EveryPixelIsTheThirdOfItsDifferenceSum)
{
    QImage picture(37, 23, QImage::Format_ARGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Unsigned arithmetic wraps by definition, so the fixed start value gives the same
            // picture on every run.
            seed = seed * 1103515245u + 12345u;
            // Setting the lowest alpha bit keeps alpha from being 0.
            picture.setPixel(x, y, seed | 0x01000000u);
        }
    // An offset of 40 is larger than both sides, so each pixel meets the bottom right corner, and
    // with -40 the top left one. At 0 each pixel meets itself and the result is 128.
    for (const int offset : {-40, -3, 0, 1, 5, 40}) {
        const QImage out = Emboss::Emboss(picture, offset);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                const QRgb n = picture.pixel(std::clamp(x + offset, 0, picture.width() - 1),
                                             std::clamp(y + offset, 0, picture.height() - 1));
                // The sum runs from 3 * -127 = -381 to 3 * 383 = 1149, so a third of it can fall
                // on either side of 0..255 and is clamped after the division. Clamping each
                // channel first would give other greys.
                const int sum =
                    (qRed(p) - qRed(n) + 128) + (qGreen(p) - qGreen(n) + 128) + (qBlue(p) - qBlue(n) + 128);
                const int v = std::clamp(sum / 3, 0, 255);
                ASSERT_EQ(out.pixel(x, y), qRgba(v, v, v, qAlpha(p))) << offset << " " << x << "," << y;
            }
    }
}

} // namespace
