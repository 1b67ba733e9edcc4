#pragma once

#include <cstdint>

// The identifier of a picture encoder.
struct CLSID {
    std::uint32_t value = 0;

    constexpr bool operator==(const CLSID&) const = default;
};
