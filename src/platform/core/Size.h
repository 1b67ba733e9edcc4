/*
 * A plain pair of extents; sums and differences use ordinary int arithmetic, so callers must keep
 * them within its range.
 */
#pragma once

// An integer extent in the framework's manner.
struct CSize {
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) {}

    constexpr CSize operator+(CSize o) const { return {cx + o.cx, cy + o.cy}; }
    constexpr CSize operator-(CSize o) const { return {cx - o.cx, cy - o.cy}; }
    constexpr bool operator==(const CSize&) const = default;
};
