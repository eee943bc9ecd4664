/*
 * Holds the fixed colour table and maps any RGB colour to the index of its closest entry. The
 * position in the table is the pixel value, so reordering it changes what stored indexes show.
 */
#include "display/palette.h"

#include "windows.h"

namespace win16::display {

const std::array<COLORREF, kPaletteSize>& Palette()
{
    static const std::array<COLORREF, kPaletteSize> kColors = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
    };
    return kColors;
}

std::uint8_t NearestIndex(COLORREF color)
{
    int best = 0;
    // Negative means no entry has been measured yet.
    long bestDistance = -1;
    for (int i = 0; i < kPaletteSize; ++i) {
        const COLORREF c = Palette()[(size_t)i];
        const long dr = (long)GetRValue(color) - GetRValue(c);
        const long dg = (long)GetGValue(color) - GetGValue(c);
        const long db = (long)GetBValue(color) - GetBValue(c);
        const long distance = dr * dr + dg * dg + db * db;
        // The strict comparison gives a tie to the lower index: RGB(64, 64, 64) is 12288 from both
        // black and RGB(128, 128, 128), and becomes 0.
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return (std::uint8_t)best;
}

}  // namespace win16::display
