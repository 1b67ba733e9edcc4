#pragma once

#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/core/Size.h"

#include <QtGui/QImage>

#include <cstdint>
#include <unordered_map>
#include <vector>

class CCardElement;

// What the canvas has drawn of its elements at its current zoom: each
// element drawn alone into a premultiplied picture of its reach, kept by
// the element's revision, so a redraw composes the pictures of the elements
// that did not change rather than drawing them again. The pictures start
// on multiples of 8 pixels of the canvas at scroll position (0, 0), so
// hatches keep their places. The elements are only read; the cache keeps
// what it has drawn within a byte budget, dropping what was used longest ago.
class CElementPictureCache {
public:
    struct Picture {
        QImage image;  // premultiplied ARGB, transparent where the element draws nothing
        CPoint origin; // its top-left pixel at scroll position (0, 0)
    };
    using Pictures = std::unordered_map<const CCardElement*, Picture>;
    // An element to show and the pixels its drawing may reach at scroll position (0, 0).
    struct Wanted {
        const CCardElement* element;
        CRect reach;
    };
    static constexpr qsizetype kDefaultBudget = qsizetype(128) << 20;
    // Larger elements are drawn straight onto the canvas each time.
    static constexpr qsizetype kLargestPicture = qsizetype(16) << 20;

    explicit CElementPictureCache(qsizetype budget = kDefaultBudget, qsizetype largest = kLargestPicture)
        : m_budget(budget), m_largest(largest)
    {
    }

    // The pictures of the wanted elements for a card of cardSize at zoom:
    // those kept are reused, the others drawn on every core and kept. An
    // element without a picture (empty, too large, or drawing up to the
    // edge of its reach, which it may then pass) is drawn directly.
    Pictures Prepare(const std::vector<Wanted>& wanted, CSize cardSize, float zoom);
    void Clear();
    qsizetype Bytes() const { return m_bytes; }
    std::size_t Count() const { return m_entries.size(); }
    // How many pictures were drawn since the cache was made.
    std::uint64_t Drawn() const { return m_drawn; }

private:
    struct Entry {
        std::uint64_t revision;
        CRect reach;
        Picture picture;    // no image: the element is drawn directly
        std::uint64_t used; // the Prepare call that used it last
    };
    void Trim();
    // The element drawn alone on a picture of size whose top-left pixel is
    // origin (at scroll position (0, 0)); none when it would be too large.
    QImage Render(const CCardElement& e, CSize cardSize, float zoom, CPoint origin, CSize size) const;

    qsizetype m_budget;
    qsizetype m_largest;
    qsizetype m_bytes = 0;
    CSize m_cardSize;
    float m_fZoom = 0.0f;
    std::uint64_t m_nPrepare = 0;
    std::uint64_t m_drawn = 0;
    std::unordered_map<const CCardElement*, Entry> m_entries;
};
