#pragma once

#include "platform/core/Rect.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

class CCardElement;

// The extents of a card's elements, each worked out once for each state of
// its element: an extent is kept with the element's revision, which every
// change replaces and no other state ever has.
class CElementExtents {
public:
    CRect Of(const CCardElement& e);
    // Lets go of what it keeps once it holds far more than count elements
    // (elements that left the card).
    void Trim(std::size_t count);

private:
    struct Kept {
        std::uint64_t revision;
        CRect extent;
    };
    std::unordered_map<const CCardElement*, Kept> m_kept;
};
