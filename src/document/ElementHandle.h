#pragma once

#include <cstdint>

class CCardDoc;
class CCardElement;

// Names an element of a card for later, and knows when it is gone: an
// element taken off the card (by undo, a delete or a new card) or changed
// since is no longer found, even when another element has taken its
// address, since revisions are never given twice.
class CElementHandle {
public:
    CElementHandle() = default;
    explicit CElementHandle(const CCardElement* e);

    // The element while it is still on doc's card as it was, else null.
    CCardElement* Get(const CCardDoc& doc) const;
    void Reset() { *this = CElementHandle(); }
    bool IsEmpty() const { return m_pElement == nullptr; }

private:
    const CCardElement* m_pElement = nullptr;
    std::uint64_t m_nRevision = 0;
};
