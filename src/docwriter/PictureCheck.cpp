/*
 * Tests picture files before they go into a document. The PNG check decodes the whole picture with
 * libpng and discards the rows, while the JPEG check walks the markers up to the first frame
 * header and decodes nothing. Both refuse pictures over the pixel cap and describe a failure in a
 * phrase that can follow "is damaged: ".
 */
#include "PictureCheck.h"

#include "../platform/graphics/PixelCap.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

struct ReadState {
    std::FILE* stream = nullptr;
    // A fixed array, so storing the text allocates nothing just before the jump.
    char message[256] = {};
};

void OnPngError(png_structp png, png_const_charp message)
{
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    // libpng does not allow an error handler to return; the jump lands at the setjmp in
    // ReadAllRows, which then returns false.
    png_longjmp(png, 1);
}

// Warnings are dropped and reading goes on, so they do not make a picture unreadable.
void OnPngWarning(png_structp, png_const_charp) {}

// Reads every row of the picture; false with state.message on the first error.
// Nothing with a destructor lives between the setjmp and a jump back to it.
bool ReadAllRows(png_structp png, png_infop info, ReadState& state, std::vector<png_byte>& row)
{
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, state.stream);
    png_read_info(png, info);
    // Needs the header just read, and comes before any memory is sized from it.
    if (!WithinPixelCap(png_get_image_width(png, info), png_get_image_height(png, info))) {
        std::snprintf(state.message, sizeof state.message, "it has more pixels than a picture may have");
        return false;
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Must follow png_read_update_info, which settles the row size. The buffer belongs to the
    // caller, so a jump skips no destructor.
    row.resize(png_get_rowbytes(png, info));
    const png_uint_32 height = png_get_image_height(png, info);
    // An interlaced picture takes seven passes over the same rows, any other just one.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, row.data(), nullptr);
    // Reads on to the end chunk, so damage after the pixels is found too.
    png_read_end(png, nullptr);
    return true;
}

} // namespace

bool IsReadablePng(const std::string& file, std::string& problem)
{
    ReadState state;
    state.stream = std::fopen(file.c_str(), "rb");
    if (!state.stream) {
        problem = "it cannot be opened";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row;
    const bool readable = info && ReadAllRows(png, info, state, row);
    if (!readable) problem = info ? state.message : "out of memory";
    // Reached after success and after a jump alike, because ReadAllRows turns the jump into a
    // plain return.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    std::fclose(state.stream);
    return readable;
}

bool IsReadableJpeg(const std::string& file, std::string& problem)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        problem = "it cannot be opened";
        return false;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(stream),
                                           std::istreambuf_iterator<char>()};
    const size_t size = bytes.size();
    // Big-endian: 0x01 0x2C gives 300. The caller must make sure that both bytes exist.
    auto word = [&](size_t at) { return size_t(bytes[at]) << 8 | bytes[at + 1]; };
    if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        problem = "it does not start as a JPEG";
        return false;
    }
    // Segments after the start marker: FF, a marker byte, then (for most) a length that counts itself.
    size_t at = 2;
    while (at + 2 <= size) {
        if (bytes[at] != 0xFF) break;
        const unsigned char marker = bytes[at + 1];
        at += 2;
        if (marker == 0xFF) { // fill byte
            // Steps back so that the second FF can start the next marker: in FF FF C0 the frame is
            // found at the second byte.
            --at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (marker == 0xD9 || marker == 0xDA) break; // end of picture or scan before any frame
        // A length below 2 could keep the walk from advancing, and one past the end would lead
        // outside the file.
        if (at + 2 > size || word(at) < 2 || at + word(at) > size) break;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Eight bytes cover the fields read below: height at offset 3, width at 5 and the
            // component count at 7.
            if (word(at) < 8) break;
            const size_t height = word(at + 3), width = word(at + 5);
            const unsigned components = bytes[at + 7];
            if (width == 0 || height == 0 || (components != 1 && components != 3 && components != 4)) {
                problem = "its frame has no size or an unusual number of colour components";
                return false;
            }
            if (!WithinPixelCap(std::int64_t(width), std::int64_t(height))) {
                problem = "it has more pixels than a picture may have";
                return false;
            }
            return true;
        }
        at += word(at);
    }
    problem = "it ends or breaks off before its frame header";
    return false;
}
