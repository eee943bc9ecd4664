/*
 * Draws the system icons in code instead of loading them. SystemIcon picks a drawing by id and
 * builds it on a Picture, whose Disc and Character both paint through Plot. Later plots replace
 * earlier ones, so the disc has to come before its character.
 */
#include "display/system_icons.h"

#include "display/system_font.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::display {

namespace {

constexpr int kSize = metrics::kIconSize;

class Picture {
public:
    // The picture starts fully transparent; a pixel becomes opaque only when it is plotted.
    Picture() : m_bits(std::make_shared<gdi::IconBits>())
    {
        m_bits->width = m_bits->height = kSize;
        m_bits->colors.assign(kSize * kSize, RGB(0, 0, 0));
        m_bits->opaque.assign(kSize * kSize, false);
    }
    void Plot(int x, int y, COLORREF color)
    {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize)
            return;
        m_bits->colors[(size_t)(y * kSize + x)] = color;
        m_bits->opaque[(size_t)(y * kSize + x)] = true;
    }
    // A disc of the colour with a black rim.
    void Disc(COLORREF color)
    {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Coordinates are doubled because the centre of an even-sized picture lies between
                // pixels: at size 32, x 15 and 16 give dx -1 and 1.
                const int dx = 2 * x + 1 - kSize, dy = 2 * y + 1 - kSize, d = dx * dx + dy * dy;
                // At size 32 the disc reaches d = 1020 and the rim starts above 784. Along the
                // middle row dx 31 and 29 give 962 and 842, both rim, and 27 gives 730, which
                // takes the colour: a rim two pixels wide.
                if (d <= kSize * kSize - 4)
                    Plot(x, y, d > (kSize - 4) * (kSize - 4) ? RGB(0, 0, 0) : color);
            }
    }
    // A character of the system font, twice its size, centred.
    void Character(char c, COLORREF color)
    {
        const GlyphRows& rows = Glyph((unsigned char)c);
        const int left = (kSize - 2 * metrics::kCharWidth) / 2, top = (kSize - 2 * metrics::kCharHeight) / 2;
        for (int row = 0; row < metrics::kCharHeight; ++row)
            for (int bit = 0; bit < metrics::kCharWidth; ++bit)
                if (rows[(size_t)row] & (0x80 >> bit))
                    for (int i = 0; i < 4; ++i)
                        Plot(left + 2 * bit + i % 2, top + 2 * row + i / 2, color);
    }
    std::shared_ptr<const gdi::IconBits> Done() { return m_bits; }

private:
    std::shared_ptr<gdi::IconBits> m_bits;
};

}  // namespace

std::shared_ptr<const gdi::IconBits> SystemIcon(int id)
{
    Picture picture;
    switch (id) {
    case 32512:  // IDI_APPLICATION: a window with its caption
        // A two-pixel margin stays transparent. Row 8 is the black line under the caption, whose
        // blue fills rows 3 to 7.
        for (int y = 2; y < kSize - 2; ++y)
            for (int x = 2; x < kSize - 2; ++x)
                picture.Plot(x, y, x == 2 || y == 2 || x == kSize - 3 || y == kSize - 3 || y == 8 ? RGB(0, 0, 0)
                                   : y < 8                                                    ? RGB(0, 0, 128)
                                                                                              : RGB(255, 255, 255));
        break;
    case 32513:  // IDI_HAND: stop
        picture.Disc(RGB(255, 0, 0));
        picture.Character('X', RGB(255, 255, 255));
        break;
    case 32514:  // IDI_QUESTION
        picture.Disc(RGB(255, 255, 255));
        picture.Character('?', RGB(0, 0, 128));
        break;
    case 32515:  // IDI_EXCLAMATION
        picture.Disc(RGB(255, 255, 0));
        picture.Character('!', RGB(0, 0, 0));
        break;
    case 32516:  // IDI_ASTERISK: information
        picture.Disc(RGB(0, 0, 255));
        picture.Character('i', RGB(255, 255, 255));
        break;
    default:
        return nullptr;
    }
    return picture.Done();
}

}  // namespace win16::display
