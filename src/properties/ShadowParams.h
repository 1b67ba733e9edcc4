#pragma once

#include "platform/core/ColorTypes.h"

// An element's shadow as the pages, the shadow dialog and the canvas hand it
// on: on/off, colour (RGB, no alpha), its own alpha and the two offsets.
struct ShadowParams {
    int bOn = 0;
    COLORREF color = 0;
    int alpha = 255;
    int dx = 0;
    int dy = 0;
};
