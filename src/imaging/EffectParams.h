#pragma once

#include "imaging/EdgeFlags.h"
#include "platform/core/ColorTypes.h"

// The parameters a picture effect is applied with, as the effect dialogs
// fill them in.
struct EffectParams {
    // Copied in by the edge dialog; the effect itself is named by its sender.
    int effectId = 0;
    // The strength: the first slider (depth in pixels or band in percent).
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    // The edge dialog's colour.
    COLORREF colour = 0xFFFFFFFFu;
    // The edge boxes; a side counts when its field is not 0.
    int left = 1;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int shadow = 0;

    int EdgeFlags() const
    {
        return (left ? EDGE_LEFT : 0) | (top ? EDGE_TOP : 0) | (right ? EDGE_RIGHT : 0) |
               (bottom ? EDGE_BOTTOM : 0);
    }
};
