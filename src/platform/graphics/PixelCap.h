#pragma once

#include <cstdint>

// The most pixels a picture the program makes (a sheet, card or panel
// picture) or hands to the document writer may have. The largest sheet the
// new-card and layout dialogs make is 25 by 25 inches; at 400 pixels per inch
// that is 10,000 by 10,000 pixels, 400 MB at four bytes a pixel, and the cap
// admits exactly that. Larger pictures are refused before anything is
// allocated, and the failure is reported; without a cap a small hostile card
// or picture file could ask for gigabytes.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t(10000) * 10000;

// Whether a picture of width by height pixels is within the cap (and not empty).
constexpr bool WithinPixelCap(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxPicturePixels / height;
}
