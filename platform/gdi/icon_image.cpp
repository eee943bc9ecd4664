/*
 * Decodes icon bitmaps into colours and opacity, and keeps the decoded pictures by icon handle.
 * DecodeIconImage checks the sizes in the header before it reads any pixels. SetIconPicture and
 * IconPicture share the map in the GDI state, so pictures last no longer than that state.
 */
#include "icon_image.h"

#include "device_context.h"
#include "windows.h"

namespace win16::gdi {

namespace {

DWORD ReadDword(const BYTE* p) { return p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24; }
WORD ReadWord(const BYTE* p) { return (WORD)(p[0] | p[1] << 8); }

// Rows are padded to whole 32-bit units: at 1 bit, 32 pixels take 4 bytes and 33 take 8.
size_t RowBytes(int width, int bits) { return (((size_t)width * (size_t)bits + 31) / 32) * 4; }

}  // namespace

std::shared_ptr<const IconBits> DecodeIconImage(const BYTE* data, DWORD size)
{
    if (!data || size < 40)
        return nullptr;
    const DWORD header = ReadDword(data);
    const int width = (int)ReadDword(data + 4);
    const int height = (int)ReadDword(data + 8) / 2;  // colour rows and mask rows
    const int bits = ReadWord(data + 14);
    const DWORD used = ReadDword(data + 32);
    if (header < 40 || width <= 0 || height <= 0 || width > 64 || height > 64 || (bits != 1 && bits != 4 && bits != 8))
        return nullptr;
    // A count of zero means a full table, 16 colours at 4 bits.
    const size_t colors = used ? used : (size_t)1 << bits;
    const size_t tableAt = header, pixelsAt = tableAt + 4 * colors;
    const size_t maskAt = pixelsAt + RowBytes(width, bits) * (size_t)height;
    if (colors > ((size_t)1 << bits) || maskAt + RowBytes(width, 1) * (size_t)height > size)
        return nullptr;
    auto out = std::make_shared<IconBits>();
    out->width = width;
    out->height = height;
    out->colors.resize((size_t)(width * height));
    out->opaque.resize((size_t)(width * height));
    for (int y = 0; y < height; ++y) {
        // The bottom row is stored first, so the top row, y 0, is read from the end.
        const BYTE* row = data + pixelsAt + RowBytes(width, bits) * (size_t)(height - 1 - y);
        const BYTE* mask = data + maskAt + RowBytes(width, 1) * (size_t)(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const size_t bit = (size_t)x * (size_t)bits;
            // The leftmost pixel sits in the highest bits. At 4 bits, x 3 starts at bit 12, which
            // is byte 1 with a shift of 0: the low nibble.
            const unsigned index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            // An index past a short colour table takes its last entry.
            const BYTE* quad = data + tableAt + 4 * std::min<size_t>(index, colors - 1);
            const size_t at = (size_t)(y * width + x);
            // Table entries are stored blue, green, red.
            out->colors[at] = RGB(quad[2], quad[1], quad[0]);
            // A set mask bit means transparent, the reverse of opaque.
            out->opaque[at] = !((mask[x / 8] >> (7 - x % 8)) & 1);
        }
    }
    return out;
}

void SetIconPicture(HICON icon, std::shared_ptr<const IconBits> bits)
{
    // Without a GDI state the picture is dropped.
    if (GdiState* gdi = Gdi())
        gdi->icons[icon] = std::move(bits);
}

std::shared_ptr<const IconBits> IconPicture(HICON icon)
{
    const GdiState* gdi = Gdi();
    if (!gdi)
        return nullptr;
    const auto found = gdi->icons.find(icon);
    return found == gdi->icons.end() ? nullptr : found->second;
}

}  // namespace win16::gdi
