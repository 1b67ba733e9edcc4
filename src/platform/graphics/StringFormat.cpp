/*
 * Guards the layout options: alignment and trimming values outside their enumerations are refused
 * with InvalidParameter and leave the old setting in place.
 */
#include "platform/graphics/StringFormat.h"

namespace Gdiplus {

namespace {

bool ValidAlignment(StringAlignment a)
{
    return a >= StringAlignmentNear && a <= StringAlignmentFar;
}

} // namespace

Status StringFormat::SetAlignment(StringAlignment align)
{
    if (!ValidAlignment(align)) return InvalidParameter;
    m_align = align;
    return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment align)
{
    if (!ValidAlignment(align)) return InvalidParameter;
    m_lineAlign = align;
    return Ok;
}

Status StringFormat::SetTrimming(StringTrimming trimming)
{
    if (trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath) return InvalidParameter;
    m_trimming = trimming;
    return Ok;
}

Status StringFormat::SetFormatFlags(int flags)
{
    // Flags are stored unchecked, unlike the other settings; a reader tests the single bits it
    // knows.
    m_flags = flags;
    return Ok;
}

} // namespace Gdiplus
