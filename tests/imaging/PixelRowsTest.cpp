#include "imaging/PixelRows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>

// A band that throws, on a worker thread or on the calling one, ended the
// program through std::terminate; the exception now reaches the caller after
// every band has ended.
TEST(PixelRows, ABandThatThrowsReachesTheCallerAfterEveryBandEnded)
{
    const int height = 64;
    const std::int64_t pixels = std::int64_t(64) << 20; // enough for every thread there is
    for (const int failing : {0, height - 1}) {
        SCOPED_TRACE(failing);
        std::atomic<int> rows{0};
        EXPECT_THROW(PixelRows::ForRowBands(height, pixels,
                                            [&](int first, int last) {
                                                rows += last - first;
                                                if (first <= failing && failing < last)
                                                    throw std::bad_alloc();
                                            }),
                     std::bad_alloc);
        EXPECT_EQ(rows.load(), height);
    }
}
