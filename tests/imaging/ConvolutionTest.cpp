/*
 * Checks the convolution code against Reference, a slow version that visits each neighbour in
 * turn. Pictures go through both, and the results must agree byte for byte over a range of
 * kernels, divisors, biases and margins. Other tests use cases that can be worked out by hand,
 * such as uniform pictures, a row of three pixels and an inversion. Reference sets the rounding,
 * edge and margin rules for the comparisons, so changing it changes what those tests demand.
 */
#include "TestPictures.h"

#include "imaging/Convolution.h"
#include "imaging/PointFilters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace TestPictures;
using Convolution::Kernel;

namespace {

// The filter as its definition reads, pixel by pixel from the source.
QImage Reference(const QImage& source, const Kernel& k, int divisor, int bias, int marginX = -1,
                 int marginY = -1)
{
    // Starting from a copy leaves pixels outside the border bands as they were, while the sums go
    // on reading the untouched source.
    QImage out = source.copy();
    // For an even n the window leans up and to the left: n = 4 gives half = 2 and offsets -2 to 1.
    const int half = k.n / 2;
    const int w = source.width();
    const int h = source.height();
    // A margin of -1 becomes the full width, which makes x < mx true for every column, so the
    // whole picture is processed.
    const int mx = marginX == -1 ? w : marginX;
    const int my = marginY == -1 ? h : marginY;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The far band is one pixel narrower than the near one: with a width of 20 and a
            // margin of 5, columns 0 to 4 and 16 to 19 are processed. A margin of 0 selects
            // nothing.
            if (!(y < my || y > h - my || x < mx || x > w - mx)) continue;
            int sums[3] = {0, 0, 0};
            for (int dy = -half; dy < k.n - half; ++dy) {
                for (int dx = -half; dx < k.n - half; ++dx) {
                    // Neighbours beyond the picture take the nearest edge pixel, so the full set
                    // of weights counts at the borders too.
                    const QRgb p = source.pixel(std::clamp(x + dx, 0, source.width() - 1),
                                                std::clamp(y + dy, 0, source.height() - 1));
                    const int weight = k.weights[std::size_t((dy + half) * k.n + dx + half)];
                    sums[0] += weight * qRed(p);
                    sums[1] += weight * qGreen(p);
                    sums[2] += weight * qBlue(p);
                }
            }
            // The order matters: divide, add the bias, then clamp. Integer division truncates
            // toward zero, so a sum of -10 over 7 with bias 3 gives -1 + 3 = 2, where rounding
            // down would give 1. Alpha is not filtered but taken from the source pixel.
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = std::clamp((divisor ? sums[c] / divisor : sums[c]) + bias, 0, 255);
            out.setPixel(x, y, qRgba(v[0], v[1], v[2], qAlpha(source.pixel(x, y))));
        }
    }
    return out;
}

TEST(Convolution, IdentityKernelKeepsEveryByte)
{
    const QImage noise = Noise(41, 23);
    EXPECT_EQ(Bytes(Convolution::Convolve(noise, Kernel::Centred3x3(1, 0), 1, 0)), Bytes(noise));
}

TEST(Convolution, BlurAndSharpenKeepAUniformPictureEdgesIncluded)
{
    const QImage uniform = Uniform(37, 19, qRgba(17, 140, 251, 99));
    // In each of these kernels the weights add up to the divisor: 25 ones over 25, 15 - 8 = 7 and
    // 9 - 8 = 1. A uniform colour therefore comes back exactly, provided the borders repeat edge
    // pixels instead of dropping weights.
    EXPECT_EQ(Bytes(Convolution::Convolve(uniform, Kernel::Ones(5), 25, 0)), Bytes(uniform));
    EXPECT_EQ(Bytes(Convolution::Convolve(uniform, Kernel::Centred3x3(15, -1), 7, 0)), Bytes(uniform));
    EXPECT_EQ(Bytes(Convolution::Convolve(uniform, Kernel::Centred3x3(9, -1), 1, 0)), Bytes(uniform));
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(Bytes(Convolution::BlurShadow(uniform, level)), Bytes(uniform)) << level;
}

TEST(Convolution, SumsReadTheSourceNotPixelsAlreadyWritten)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(90, 90, 90, 255));
    picture.setPixel(2, 0, qRgba(180, 180, 180, 255));
    // The first pixel sums 0 + 0 + 90 over three equal rows, 270 / 9 = 30; the last sums 90 + 180
    // + 180, 1350 / 9 = 150.
    const QImage out = Convolution::Convolve(picture, Kernel::Ones(3), 9, 0);
    // Rows repeat at the edges, so each sum is three times its row's.
    EXPECT_EQ(qRed(out.pixel(0, 0)), 30);
    EXPECT_EQ(qRed(out.pixel(1, 0)), 90); // 100 if it read the 30 written left of it
    EXPECT_EQ(qRed(out.pixel(2, 0)), 150);
}

TEST(Convolution, MatchesTheDefinitionOnALargePicture)
{
    // Large enough to be split into bands; negative sums truncate toward zero.
    const QImage noise = Noise(1100, 1000, 3);
    // Swapping rows and columns would show, since the first row is 1, -2, 3, 0, 1 and the first
    // column 1, 2, 1, 0, 1.
    const Kernel k{5, {1, -2, 3, 0, 1, 2, -1, 4, -3, 0, 1, 1, 9, 1, 1, 0, -3, 4, -1, 2, 1, 0, 3, -2, 1}};
    const QImage fast = Convolution::Convolve(noise, k, 7, 3);
    const QImage slow = Reference(noise, k, 7, 3);
    EXPECT_EQ(Bytes(fast), Bytes(slow));
}

TEST(Convolution, BlurAndSharpenKernelsMatchTheDefinition)
{
    const QImage noise = Noise(1100, 1000, 4);
    const Kernel blur = Kernel::Ones(5);
    EXPECT_EQ(Bytes(Convolution::Convolve(noise, blur, 25, 0)), Bytes(Reference(noise, blur, 25, 0)));
    for (auto [centre, divisor] : {std::pair{15, 7}, std::pair{9, 1}}) {
        const Kernel sharpen = Kernel::Centred3x3(centre, -1);
        EXPECT_EQ(Bytes(Convolution::Convolve(noise, sharpen, divisor, 0)),
                  Bytes(Reference(noise, sharpen, divisor, 0)))
            << centre;
    }
    // The shadow blur on a band along the border.
    const QImage small = noise.copy(0, 0, 600, 400);
    // Ties level 5 to an 11 x 11 box of ones, hence the divisor 121.
    EXPECT_EQ(Bytes(Convolution::BlurShadow(small, 5, 40, 30)),
              Bytes(Reference(small, Kernel::Ones(11), 121, 0, 40, 30)));
    // An even kernel, whose window is off centre, with a negative bias that pushes dark sums below
    // zero and into the clamp.
    EXPECT_EQ(Bytes(Convolution::Convolve(small, Kernel::Ones(4), 3, -7)),
              Bytes(Reference(small, Kernel::Ones(4), 3, -7)));
}

// Box and general kernels on border bands of every shape: none, narrow,
// wider than the box, meeting in the middle, and the whole picture.
TEST(Convolution, BorderBandsMatchTheDefinition)
{
    const QImage noise = Noise(61, 47, 5);
    // No symmetry at all: the first weight is 1 and the last 3, so a kernel applied back to front
    // would be noticed.
    const Kernel general{3, {1, 2, -1, 0, 5, 1, -2, 1, 3}};
    // On 61 x 47 pixels, margins 30 and 23 leave only columns 30 and 31 of rows 23 and 24
    // untouched, while 31 and 24 close that gap. One margin of -1 is enough to process everything,
    // and 100 exceeds both sides.
    for (auto [mx, my] :
         {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 9}, std::pair{12, 2}, std::pair{30, 23},
          std::pair{31, 24}, std::pair{-1, 5}, std::pair{7, -1}, std::pair{100, 100}}) {
        SCOPED_TRACE(std::to_string(mx) + "," + std::to_string(my));
        EXPECT_EQ(Bytes(Convolution::Convolve(noise, Kernel::Ones(5), 25, 0, mx, my)),
                  Bytes(Reference(noise, Kernel::Ones(5), 25, 0, mx, my)));
        EXPECT_EQ(Bytes(Convolution::Convolve(noise, general, 4, 1, mx, my)),
                  Bytes(Reference(noise, general, 4, 1, mx, my)));
    }
}

// An n x n kernel of one weight with another at the centre.
Kernel Centred(int n, int centre, int others)
{
    Kernel k{n, std::vector<int>(std::size_t(n * n), others)};
    // The same centre that Reference uses: for n = 3 this is index 4 of 9, for n = 11 index 60 of
    // 121.
    k.weights[std::size_t(n / 2 * n + n / 2)] = centre;
    return k;
}

// Kernels of one weight around the centre (boxes of ones of every size,
// sharpens, all negative, sums reaching past 16 bits), over divisors that
// are divided by multiply and shift and those that are not, with and
// without bias, on pictures narrower and lower than the kernel, with and
// without border bands.
TEST(Convolution, BoxFormsMatchTheDefinition)
{
    std::vector<Kernel> kernels;
    // The sizes straddle the signed 16-bit limit of 32767: 11 x 11 ones reach at most 121 x 255 =
    // 30855, 12 x 12 ones 144 x 255 = 36720.
    for (const int n : {1, 2, 3, 4, 5, 8, 11, 12})
        kernels.push_back(Kernel::Ones(n));
    for (auto [centre, others] : {std::pair{15, -1}, std::pair{9, -1}, std::pair{-3, 2}, std::pair{0, -1},
                                  std::pair{100, -3}, std::pair{200, 1}})
        kernels.push_back(Centred(3, centre, others));
    kernels.push_back(Centred(5, 30, -1));
    kernels.push_back(Centred(11, 4, 1));
    for (const QSize size : {QSize(1, 1), QSize(3, 7), QSize(2, 30), QSize(37, 5), QSize(61, 47)}) {
        const QImage noise = Noise(size.width(), size.height(), 6);
        for (const Kernel& kernel : kernels) {
            const int area = kernel.n * kernel.n;
            // With a box of ones, 255 * area + 1 is larger than the largest possible sum, so each
            // quotient is 0. The divisor -4 turns the sign of the sums.
            for (auto [divisor, bias] :
                 {std::pair{area, 0}, std::pair{1, 0}, std::pair{3, 0}, std::pair{7, 0},
                  std::pair{255 * area + 1, 0}, std::pair{7, 5}, std::pair{-4, 0}}) {
                for (auto [mx, my] : {std::pair{-1, -1}, std::pair{3, 9}}) {
                    // The check below sits inside four loops, so a failure needs this trace to
                    // name its combination.
                    SCOPED_TRACE(
                        std::to_string(size.width()) + "x" + std::to_string(size.height()) + " n " +
                        std::to_string(kernel.n) + " weights " + std::to_string(kernel.weights[0]) + "/" +
                        std::to_string(kernel.weights[std::size_t(kernel.n / 2 * kernel.n + kernel.n / 2)]) +
                        " / " + std::to_string(divisor) + " + " + std::to_string(bias) + " margins " +
                        std::to_string(mx) + "," + std::to_string(my));
                    EXPECT_EQ(Bytes(Convolution::Convolve(noise, kernel, divisor, bias, mx, my)),
                              Bytes(Reference(noise, kernel, divisor, bias, mx, my)));
                }
            }
        }
    }
}

TEST(Convolution, DivisorZeroAddsTheBiasToTheSum)
{
    // A zero divisor means no division at all: a channel of 40 sums to -40, and the bias of 255
    // makes it 215.
    const QImage noise = Noise(16, 9);
    // -c + 255 is the inversion.
    EXPECT_EQ(Bytes(Convolution::Convolve(noise, Kernel::Centred3x3(-1, 0), 0, 255)),
              Bytes(PointFilters::Invert(noise)));
}

TEST(Convolution, MarginsLimitTheWorkToTheBorderBand)
{
    const QImage noise = Noise(20, 20);
    const QImage out = Convolution::Convolve(noise, Kernel::Ones(3), 9, 0, 5, 5);
    // Processed: y < 5, y > 15, x < 5, x > 15.
    for (QPoint inside : {QPoint(5, 5), QPoint(10, 10), QPoint(15, 15), QPoint(15, 5)})
        EXPECT_EQ(out.pixel(inside), noise.pixel(inside)) << inside.x() << "," << inside.y();
    // Pixels in the band must equal those of a full run, even at (4, 10), whose window reaches
    // into the unprocessed middle.
    const QImage all = Convolution::Convolve(noise, Kernel::Ones(3), 9, 0);
    for (QPoint band :
         {QPoint(4, 10), QPoint(16, 10), QPoint(10, 4), QPoint(10, 16), QPoint(0, 0), QPoint(19, 19)})
        EXPECT_EQ(out.pixel(band), all.pixel(band)) << band.x() << "," << band.y();
}

TEST(Convolution, BadKernelsAndLevelsChangeNothing)
{
    // Two weights where a 3 x 3 kernel needs nine; the picture must come back unchanged. Levels 0
    // and 6 lie just outside the range 1 to 5 used above.
    const QImage noise = Noise(8, 8);
    EXPECT_EQ(Bytes(Convolution::Convolve(noise, Kernel{3, {1, 1}}, 1, 0)), Bytes(noise));
    EXPECT_EQ(Bytes(Convolution::BlurShadow(noise, 0)), Bytes(noise));
    EXPECT_EQ(Bytes(Convolution::BlurShadow(noise, 6)), Bytes(noise));
}

} // namespace
