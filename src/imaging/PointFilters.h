#pragma once

#include <QtGui/QImage>

// Filters that change each pixel on its own. Alpha is never changed.
namespace PointFilters {

// The grey weights of red, green and blue.
inline constexpr double kGreyRed = 0.299;
inline constexpr double kGreyGreen = 0.587;
inline constexpr double kGreyBlue = 0.114;

// Pixels with unequal red, green and blue become their weighted grey.
QImage Grayscale(QImage picture);
// White where the weighted grey is above the threshold, else black.
QImage BlackAndWhite(QImage picture, int threshold);
// Each channel c becomes 255 - c.
QImage Invert(QImage picture);
// Each channel above the threshold is inverted.
QImage Solarize(QImage picture, int threshold);

} // namespace PointFilters
