#pragma once

#include "platform/graphics/GraphicsTypes.h"

namespace Gdiplus {

// How a string is laid out in its rectangle. Defaults: near alignment on
// both axes, character trimming, no flags.
class StringFormat {
public:
    explicit StringFormat(int flags = 0) : m_flags(flags) {}

    Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment() const { return m_align; }
    Status SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment() const { return m_lineAlign; }
    Status SetTrimming(StringTrimming trimming);
    StringTrimming GetTrimming() const { return m_trimming; }
    Status SetFormatFlags(int flags);
    int GetFormatFlags() const { return m_flags; }

private:
    int m_flags;
    StringAlignment m_align = StringAlignmentNear;
    StringAlignment m_lineAlign = StringAlignmentNear;
    StringTrimming m_trimming = StringTrimmingCharacter;
};

} // namespace Gdiplus
