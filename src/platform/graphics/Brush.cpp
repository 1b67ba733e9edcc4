/*
 * Keeps a brush's last failing status until it is read, which resets it.
 */
#include "platform/graphics/Brush.h"

namespace Gdiplus {

Status Brush::Keep(Status s) const
{
    if (s != Ok) m_lastStatus = s;
    return s;
}

Status Brush::GetLastStatus() const
{
    const Status s = m_lastStatus;
    m_lastStatus = Ok;
    return s;
}

} // namespace Gdiplus
