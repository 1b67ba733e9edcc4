/*
 * Decodes the bitmaps embedded in metafile records into RGB32 images, giving a null image for
 * input it does not accept. Decode handles device-independent bitmaps: ReadHeader fills a
 * DibLayout, ReadColorTable adds the palette, and DecodeRows converts what remains. DecodeBitmap16
 * handles the older device-dependent record, filling the layout itself. Both share PixelOf, which
 * relies on them having checked size, depth and byte count first.
 */
#include "platform/graphics/MetafileDib.h"

#include "platform/graphics/MetafileRecordReader.h"
#include "platform/graphics/MetafileRecords.h"

#include <QtCore/QList>

#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;

struct DibLayout {
    int width = 0;
    int height = 0; // negative: rows stored top first
    int bitCount = 0;
    std::uint32_t compression = BI_RGB;
    // The defaults serve 32-bit pixels without stored masks; ReadHeader replaces them for 16-bit
    // pixels and for BI_BITFIELDS.
    std::array<std::uint32_t, 3> masks{0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    QList<QRgb> colors;
};

// Works in 64 bits so that the product of two large sides cannot overflow before it is compared.
bool SizeAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MetafileDib::kMaxSide && height <= MetafileDib::kMaxSide &&
           width * height <= MetafileDib::kMaxPixels;
}

// Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives 16
// bytes.
qint64 RowStride(int width, int bitCount)
{
    return ((qint64(width) * bitCount + 31) / 32) * 4;
}

// Scales the bits that mask selects to 0..255.
int MaskedChannel(std::uint32_t pixel, std::uint32_t mask)
{
    // An empty mask would otherwise lead to a division by zero. With mask 0x03E0 the shift is 5
    // and the maximum 31, so a field of 16 becomes 16 * 255 / 31 = 131.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t maxValue = mask >> shift;
    return int(((pixel & mask) >> shift) * 255u / maxValue);
}

bool ReadHeader(CMetafileRecordReader& r, DibLayout& dib, bool& core)
{
    const std::uint32_t headerSize = r.DWord();
    // The short header has 16-bit sizes and no compression or colour count, so the layout's
    // defaults stand and ReadColorTable sizes the palette.
    core = headerSize == kCoreHeaderSize;
    if (core) {
        dib.width = r.Word();
        dib.height = r.Word();
        r.Word(); // planes
        dib.bitCount = r.Word();
        return r.Ok();
    }
    if (headerSize < kInfoHeaderSize) return false;
    dib.width = std::int32_t(r.DWord());
    dib.height = std::int32_t(r.DWord());
    r.Word(); // planes
    dib.bitCount = r.Word();
    dib.compression = r.DWord();
    r.Skip(12); // image size, resolution
    std::uint32_t used = r.DWord();
    r.DWord(); // important colours
    // The masks follow the 40 header bytes, inside a longer header or after a short one.
    std::uint32_t extra = headerSize - kInfoHeaderSize;
    if (dib.compression == BI_BITFIELDS) {
        for (std::uint32_t& mask : dib.masks)
            mask = r.DWord();
        // The masks just read are part of a longer header's surplus: a 108-byte header leaves 68,
        // then 56 to skip. A 40-byte header has no surplus, and its masks come after it.
        extra = extra >= 12 ? extra - 12 : 0;
    }
    r.Skip(extra);
    if (dib.compression != BI_BITFIELDS && dib.bitCount == 16) {
        // Without stored masks, 16-bit pixels are five bits each of red, green and blue.
        dib.masks = {0x7C00u, 0x03E0u, 0x001Fu};
    }
    // Zero means a full table, for example 16 entries at 4 bits.
    if (dib.bitCount <= 8 && used == 0) used = 1u << dib.bitCount;
    // An oversized count allocates nothing; the return below then rejects the header.
    if (dib.bitCount <= 8) dib.colors.resize(used > 256 ? 0 : qsizetype(used));
    return r.Ok() && used <= 256;
}

bool ReadColorTable(CMetafileRecordReader& r, DibLayout& dib, bool core)
{
    if (dib.bitCount > 8) return true;
    if (core) dib.colors.resize(qsizetype(1) << dib.bitCount);
    const std::size_t entrySize = core ? 3 : 4;
    // Checked before the loop so that a truncated table fails without reading its entries.
    if (std::size_t(dib.colors.size()) * entrySize > r.Remaining()) return false;
    for (QRgb& c : dib.colors) {
        const int b = r.Byte();
        const int g = r.Byte();
        const int red = r.Byte();
        if (!core) r.Byte();
        c = qRgb(red, g, b);
    }
    return r.Ok();
}

QRgb PixelOf(const DibLayout& dib, const std::uint8_t* row, int x)
{
    switch (dib.bitCount) {
    case 1:
    case 4:
    case 8: {
        const int perByte = 8 / dib.bitCount;
        // The leftmost pixel sits in the highest bits. At 1 bit, x = 10 reads byte 1 with shift 7
        // - 2 = 5; at 4 bits, x = 3 reads the low half of byte 1.
        const int shift = (perByte - 1 - x % perByte) * dib.bitCount;
        const int index = (row[x / perByte] >> shift) & ((1 << dib.bitCount) - 1);
        // A palette may be shorter than the depth allows, so an index beyond it gives black.
        return index < dib.colors.size() ? dib.colors[index] : qRgb(0, 0, 0);
    }
    case 16: {
        const std::uint32_t p = row[2 * x] | (row[2 * x + 1] << 8);
        return qRgb(MaskedChannel(p, dib.masks[0]), MaskedChannel(p, dib.masks[1]),
                    MaskedChannel(p, dib.masks[2]));
    }
    case 24:
        return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    // Both callers filter the depth, so this case is 32 bits.
    default: {
        const std::uint32_t p = std::uint32_t(row[4 * x]) | (std::uint32_t(row[4 * x + 1]) << 8) |
                                (std::uint32_t(row[4 * x + 2]) << 16) | (std::uint32_t(row[4 * x + 3]) << 24);
        return qRgb(MaskedChannel(p, dib.masks[0]), MaskedChannel(p, dib.masks[1]),
                    MaskedChannel(p, dib.masks[2]));
    }
    }
}

QImage DecodeRows(const DibLayout& dib, QByteArrayView bits, bool topDown)
{
    const int height = dib.height < 0 ? -dib.height : dib.height;
    const qint64 stride = RowStride(dib.width, dib.bitCount);
    if (stride * height > bits.size()) return {};
    QImage image(dib.width, height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bits.data());
    for (int y = 0; y < height; ++y) {
        // Bottom-up storage is flipped here: with height 3, output row 0 reads stored row 2.
        const std::uint8_t* row = data + stride * (topDown ? y : height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.width; ++x)
            out[x] = PixelOf(dib, row, x);
    }
    return image;
}

bool SupportedBitCount(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

} // namespace

namespace MetafileDib {

QImage Decode(QByteArrayView bytes, int colorUsage)
{
    CMetafileRecordReader r(bytes);
    DibLayout dib;
    bool core = false;
    // The depth must be checked before the palette and pixel code, which shift and divide by it.
    if (!ReadHeader(r, dib, core) || !SupportedBitCount(dib.bitCount)) return {};
    if (dib.compression != BI_RGB && dib.compression != BI_BITFIELDS) return {};
    if (dib.compression == BI_BITFIELDS && dib.bitCount != 16 && dib.bitCount != 32) return {};
    // Widened before negating, because the lowest 32-bit height has no positive 32-bit
    // counterpart. DecodeRows relies on this check when it negates in int.
    if (!SizeAllowed(dib.width, qint64(dib.height < 0 ? -qint64(dib.height) : dib.height))) return {};
    // Under another usage the table does not hold RGB entries, so indexed bitmaps are refused.
    if (dib.bitCount <= 8 && colorUsage != MetafileRecord::DIB_RGB_COLORS) return {};
    if (!ReadColorTable(r, dib, core)) return {};
    return DecodeRows(dib, r.Rest(), dib.height < 0);
}

// Rows are read top first at the stride the record states. A negative width or height fails
// SizeAllowed, so there is no flipped form as in Decode.
QImage DecodeBitmap16(QByteArrayView record, COLORREF foreground, COLORREF background)
{
    CMetafileRecordReader r(record);
    r.Word(); // type
    DibLayout dib;
    dib.width = r.Short();
    dib.height = r.Short();
    const int widthBytes = r.Short();
    const int planes = r.Byte();
    dib.bitCount = r.Byte();
    r.Skip(4 + 18); // bits pointer, reserved
    if (!r.Ok() || planes != 1 || !SizeAllowed(dib.width, dib.height)) return {};
    if (dib.bitCount != 1 && dib.bitCount != 8 && dib.bitCount != 24 && dib.bitCount != 32) return {};
    // A clear bit takes the foreground colour and a set bit the background, by their index in this
    // two-entry table.
    if (dib.bitCount == 1)
        dib.colors = {QColorFromColorRef(foreground).rgb(), QColorFromColorRef(background).rgb()};
    else if (dib.bitCount == 8)
        return {}; // palette-relative
    // Device-dependent rows are padded to 16 bits; the record states the width in bytes.
    if (widthBytes < (qint64(dib.width) * dib.bitCount + 7) / 8) return {};
    QByteArrayView bits = r.Rest();
    // The stated stride may exceed the minimum, so the total is checked against it: 10 pixels of 1
    // bit need 2 bytes a row, but a stride of 4 over 3 rows needs 12.
    if (qint64(widthBytes) * dib.height > bits.size()) return {};
    QImage image(dib.width, dib.height, QImage::Format_RGB32);
    if (image.isNull()) return {};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bits.data());
    for (int y = 0; y < dib.height; ++y) {
        const std::uint8_t* row = data + qint64(widthBytes) * y;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.width; ++x)
            out[x] = PixelOf(dib, row, x);
    }
    return image;
}

} // namespace MetafileDib
