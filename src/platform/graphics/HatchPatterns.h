#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The 8x8 hatch patterns, one per hatch style 0-52: eight rows from the
// top, the leftmost pixel in the high bit, a set bit in the foreground colour.
class HatchPatterns {
public:
    using Pattern = std::array<std::uint8_t, 8>;
    static constexpr int kStyleCount = 53;

    // The pattern of a style; styles outside 0-52 give style 0's.
    static const Pattern& Get(int style);
    // Whether pixel (x, y) of the tile (0-7 each) is foreground.
    static bool IsForeground(int style, int x, int y);
};
