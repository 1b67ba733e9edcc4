#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

// Integer results held within the range of an int, for geometry that hostile
// files can push past it: where the framework's int arithmetic would
// overflow (undefined behaviour here) the result stops at INT_MIN or INT_MAX.

constexpr int SaturatedInt(std::int64_t v)
{
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v);
}

// v truncated toward zero as int(v) does; NaN gives 0.
inline int SaturatedInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v <= double(INT_MIN)) return INT_MIN;
    if (v >= double(INT_MAX)) return INT_MAX;
    return int(v);
}
