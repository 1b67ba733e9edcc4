#pragma once

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <algorithm>

// How many pixels of two pictures differ (over the size they share); the
// first one is named in a failure.
inline int PixelDifferences(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            if (count++ == 0)
                ADD_FAILURE() << "first at " << x << ", " << y << " " << std::hex << a.pixel(x, y) << " "
                              << b.pixel(x, y);
        }
    }
    return count;
}
