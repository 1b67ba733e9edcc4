/*
 * Gives names to the numbers stored in metafile records, for code that decodes the records to
 * compare against. The enums are unscoped, so their values compare directly with the integers read
 * from a record. The values are a file format: changing one makes existing pictures play
 * differently.
 */
#pragma once

#include <cstdint>

// Function numbers and constants of Windows metafile records.
namespace MetafileRecord {

enum Function : std::uint16_t {
    // In many fixed-size records the high byte is the count of 16-bit parameters: LineTo, 0x0213,
    // takes two. It says nothing reliable about variable-length ones such as Polygon, whose size
    // depends on the point count.
    EndOfFile = 0x0000,
    SaveDC = 0x001E,
    RealizePalette = 0x0035,
    SetPalEntries = 0x0037,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetROP2 = 0x0104,
    SetRelAbs = 0x0105,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextCharExtra = 0x0108,
    RestoreDC = 0x0127,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    ResizePalette = 0x0139,
    DibCreatePatternBrush = 0x0142,
    SetLayout = 0x0149,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetTextJustification = 0x020A,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    OffsetClipRgn = 0x0220,
    FillRegion = 0x0228,
    SetMapperFlags = 0x0231,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    FrameRegion = 0x0429,
    AnimatePalette = 0x0436,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    Escape = 0x0626,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    SetDIBitsToDevice = 0x0D33,
    StretchDib = 0x0F43,
};

// Map modes.
enum MapMode : int {
    // Modes 2 to 6 fix the size of a unit and have y growing upwards; only the last two take their
    // scale from the window and viewport extents.
    MM_TEXT = 1,
    MM_LOMETRIC = 2,
    MM_HIMETRIC = 3,
    MM_LOENGLISH = 4,
    MM_HIENGLISH = 5,
    MM_TWIPS = 6,
    MM_ISOTROPIC = 7,
    MM_ANISOTROPIC = 8,
};

// Background modes.
enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// Polygon fill modes.
enum PolyFillMode : int { ALTERNATE = 1, WINDING = 2 };

// Pen styles (low nibble) and brush styles.
enum PenStyle : int { PS_SOLID = 0, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME };
// The values skip 4, so a style read from a record cannot index a dense table directly.
enum BrushStyle : int {
    BS_SOLID = 0,
    BS_NULL = 1,
    BS_HATCHED = 2,
    BS_PATTERN = 3,
    BS_DIBPATTERN = 5,
    BS_DIBPATTERNPT = 6
};
// Numbered by position from 0, which makes HS_CROSS 4; reordering the names would change what
// stored hatches mean.
enum HatchStyle : int { HS_HORIZONTAL = 0, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS };

// Text alignment flags.
enum TextAlign : int {
    // Horizontal and vertical alignment are fields, not single bits: TA_CENTER contains the
    // TA_RIGHT bit and TA_BASELINE the TA_BOTTOM bit. Mask first, then compare for equality.
    // 0x001E gives 0x0006 and 0x0018, so centred on the baseline; a masked zero means left or top.
    TA_UPDATECP = 0x0001,
    TA_RIGHT = 0x0002,
    TA_CENTER = 0x0006,
    TA_HORIZONTAL_MASK = 0x0006,
    TA_BOTTOM = 0x0008,
    TA_BASELINE = 0x0018,
    TA_VERTICAL_MASK = 0x0018,
};

// Extended text-out options.
enum ExtTextOutOption : int { ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004 };

// Binary raster operations of the pen (SetROP2).
enum Rop2 : int {
    // Each value less one is a truth table indexed by pen * 2 + destination. R2_XORPEN gives 6,
    // binary 0110: set where exactly one of the two bits is set.
    R2_BLACK = 1,
    R2_NOT = 6,
    R2_XORPEN = 7,
    R2_MASKPEN = 9,
    R2_NOP = 11,
    R2_COPYPEN = 13,
    R2_MERGEPEN = 15,
    R2_WHITE = 16
};

// Ternary raster operations of the bitmap records.
enum Rop3 : std::uint32_t {
    // Bits 16 to 23 are a truth table indexed by pattern * 4 + source * 2 + destination. In it the
    // pattern alone is 0xF0, the source 0xCC and the destination 0xAA, so SRCINVERT carries 0xCC ^
    // 0xAA = 0x66.
    BLACKNESS = 0x00000042,
    NOTSRCERASE = 0x001100A6,
    NOTSRCCOPY = 0x00330008,
    SRCERASE = 0x00440328,
    DSTINVERT = 0x00550009,
    PATINVERT = 0x005A0049,
    SRCINVERT = 0x00660046,
    SRCAND = 0x008800C6,
    MERGEPAINT = 0x00BB0226,
    MERGECOPY = 0x00C000CA,
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    PATCOPY = 0x00F00021,
    PATPAINT = 0x00FB0A09,
    WHITENESS = 0x00FF0062,
};

// Colour table kinds of a device-independent bitmap.
enum ColorUsage : int { DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1 };

} // namespace MetafileRecord
