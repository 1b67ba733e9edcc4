#pragma once

// The picture effects, by id. The ids from 2000 to 2041 not named here do
// nothing.
enum PictureEffect {
    EFFECT_FIRST = 2000,
    EFFECT_BRIGHTNESS = 2000,
    EFFECT_CONTRAST = 2001,
    EFFECT_COLOR_BALANCE = 2002,
    EFFECT_INVERT = 2003,
    EFFECT_GRAYSCALE = 2004,
    EFFECT_BLACK_WHITE = 2006,
    EFFECT_BLUR = 2008,
    EFFECT_EMBOSS = 2009,
    EFFECT_SHARPEN = 2010,
    EFFECT_SOLARIZE = 2013,
    EFFECT_SHARPEN_MORE = 2016,
    EFFECT_FADE_EDGES = 2017,
    EFFECT_FLIP_HORIZONTAL = 2021,
    EFFECT_FLIP_VERTICAL = 2022,
    // The fade effect under the id the effects page sends.
    EFFECT_FADE_EDGES_PAGE = 2026,
    EFFECT_TORN_EDGES = 2027,
    EFFECT_SAWTOOTH_EDGES = 2028,
    EFFECT_ZIGZAG_EDGES = 2029,
    EFFECT_WAVE_EDGES = 2030,
    EFFECT_SOFT_EDGES = 2031,
    EFFECT_ROTATE_90 = 2040,
    EFFECT_ROTATE_270 = 2041,
    EFFECT_LAST = 2041,
};

// The preview codes: begin keeps a backup of the picture's pixels, end
// restores them and drops the backup, keep changes nothing.
enum EffectPreview { EFFECT_PREVIEW_END = 0, EFFECT_PREVIEW_BEGIN = 1, EFFECT_PREVIEW_KEEP = -1 };
