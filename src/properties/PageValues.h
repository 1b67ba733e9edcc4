#pragma once

#include "elements/ElementKind.h"
#include "platform/core/ColorTypes.h"
#include "platform/graphics/LogFont.h"
#include "properties/ShadowParams.h"

#include <QtCore/QString>

#include <cstdint>

// What the property pages show of the element they were loaded from. The
// sheet keeps one record; each page binds its controls to the fields it
// edits, the sheet's loaders fill them from an element and its apply
// functions write them back. No two pages of one page set edit the same field.
struct PageValues {
    // Appearance and line.
    int lineWidth = 0;
    ARGB lineColor = 0;
    int dashStyle = 0; // 0-4: solid, dash, dot, dash-dot, dash-dot-dot
    ARGB fillColor1 = 0;
    ARGB fillColor2 = 0;
    int fillStyle = 0;
    // On a picture the no-fill flag and the shadow's on/off flag are its two
    // keep-aspect boxes (width rules height, height rules width).
    int noFill = 0;
    ShadowParams shadow;
    std::uint8_t opacity = 255;
    std::int16_t kind = KIND_UNKNOWN; // loaded, never written back
    int orientation = 1;              // a line's: 0 top edge, 1 left edge, 2 rising, 3 falling
    // Place and size: the position and text pages as x, y, width, height,
    // the line page as the four edges.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int angle = 0;
    int locked = 0;
    QString info; // a picture's size in pixels, or empty
    // Text and font.
    QString text;
    int hAlign = 1;
    int vAlign = 1;
    int vertical = 0;
    LogFont font;
    ARGB textColor = 0xFF000000u;
};
