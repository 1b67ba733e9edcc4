#pragma once

#include <QtGui/QImage>

#include <vector>

namespace Convolution {

// A square kernel of n x n integer weights, row by row.
struct Kernel {
    int n = 0;
    std::vector<int> weights;

    static Kernel Ones(int n) { return {n, std::vector<int>(std::size_t(n) * std::size_t(n), 1)}; }
    // A 3 x 3 kernel of one centre weight among eight equal others.
    static Kernel Centred3x3(int centre, int others)
    {
        Kernel k{3, std::vector<int>(9, others)};
        k.weights[4] = centre;
        return k;
    }
};

// Each processed pixel's red, green and blue become the kernel's weighted sum
// over the neighbours (offsets -n/2 .. n - n/2 - 1, held inside the picture),
// divided by the divisor (integer division; none when it is 0), plus the bias,
// limited to 0..255. The sums read the picture as it was before the filter.
// Processed are the pixels with y < marginY, y > height - marginY,
// x < marginX or x > width - marginX; a margin of -1 stands for the whole
// width or height. Alpha is kept. A kernel whose weights do not fill n x n
// leaves the picture unchanged.
QImage Convolve(QImage picture, const Kernel& kernel, int divisor, int bias, int marginX = -1,
                int marginY = -1);

// The soft blur of a shadow: levels 1 to 5 take a (2 x level + 1)-square box
// of ones over its own area; other levels leave the picture unchanged.
QImage BlurShadow(QImage picture, int level, int marginX = -1, int marginY = -1);

} // namespace Convolution
