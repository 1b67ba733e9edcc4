#pragma once

#include <cstdint>

// The kind of a card element, kept in every element and recomputed from its
// class when a card is read. The document's current tool is a kind too.
enum ElementKind : std::int16_t {
    KIND_UNKNOWN = 99,
    KIND_SELECT = 100,
    KIND_LINE = 101,
    KIND_RECT = 102,
    KIND_ELLIPSE = 103,
    KIND_DIAMOND = 105,
    KIND_ROUNDRECT = 107,
    KIND_TRIANGLE = 108,
    KIND_FREEHAND_LINE = 114,
    KIND_TEXT = 115,
    KIND_PICTURE = 116,
    KIND_FREEHAND_SHAPE = 120,
    KIND_BACKGROUND = 121,
    KIND_CALLOUT_LEFT = 201,
    KIND_CALLOUT_RIGHT = 202,
    KIND_HEART = 205,
    KIND_SMILEY = 206,
    KIND_STAR = 207,
    KIND_BURST = 208,
    KIND_MOON = 209,
    KIND_ARROW = 210,
    KIND_SUN = 211,
};
