/*
 * Writes a framebuffer as a 4-bit palette PNG into memory through libpng. EncodePng owns the
 * output, the row buffer and the libpng structures; Encode makes the libpng calls in the order
 * they need, and Append gathers the bytes as they come.
 */
#include "display/png.h"

#include <png.h>

#include "display/palette.h"
#include "windows.h"

namespace win16::display {

namespace {

void Append(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

// libpng reports a failure by long-jumping back to the setjmp; nothing that
// needs destroying is made after it.
bool Encode(png_structp png, png_infop info, const Framebuffer& fb, std::vector<png_byte>& row,
            std::vector<unsigned char>& out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &out, Append, Flush);
    png_set_IHDR(png, info, (png_uint_32)fb.Width(), (png_uint_32)fb.Height(), 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colors[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i) {
        const COLORREF c = Palette()[(size_t)i];
        colors[i] = png_color{GetRValue(c), GetGValue(c), GetBValue(c)};
    }
    png_set_PLTE(png, info, colors, kPaletteSize);
    png_write_info(png, info);
    for (int y = 0; y < fb.Height(); ++y) {
        // Pixels are ORed in two to a byte, so the previous row's bits have to go first.
        std::fill(row.begin(), row.end(), 0);
        // The even x takes the high nibble: pixels 10 and 3 at x 0 and 1 make the byte 0xA3.
        for (int x = 0; x < fb.Width(); ++x)
            row[(size_t)x / 2] |= (png_byte)(x % 2 ? fb.At(x, y) : fb.At(x, y) << 4);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<unsigned char> EncodePng(const Framebuffer& fb)
{
    std::vector<unsigned char> out;
    // Rounded up, so 5 pixels take 3 bytes.
    std::vector<png_byte> row((size_t)(fb.Width() + 1) / 2);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return out;
    png_infop info = png_create_info_struct(png);
    const bool ok = info && Encode(png, info, fb, row, out);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    // A failure midway leaves part of a file in out; callers are promised an empty result.
    if (!ok)
        out.clear();
    return out;
}

}  // namespace win16::display
