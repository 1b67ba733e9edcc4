/*
 * Caches extents by element address; a changed revision makes Of measure again.
 */
#include "views/ElementExtents.h"

#include "elements/CardElement.h"

CRect CElementExtents::Of(const CCardElement& e)
{
    const auto it = m_kept.find(&e);
    if (it != m_kept.end() && it->second.revision == e.Revision()) return it->second.extent;
    const CRect extent = e.GetExtent();
    m_kept[&e] = Kept{e.Revision(), extent};
    return extent;
}

void CElementExtents::Trim(std::size_t count)
{
    // For count 10, 37 entries or more empty the map.
    if (m_kept.size() > 2 * count + 16) m_kept.clear();
}
