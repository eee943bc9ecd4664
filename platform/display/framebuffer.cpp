/*
 * Keeps the screen as one row-by-row array of palette indexes and draws into it. Fill and Invert
 * cut their rectangle down with Clipped first, Frame is made of four fills, and Line goes through
 * Plot, which tests each pixel by itself.
 */
#include "display/framebuffer.h"

#include <algorithm>
#include <cstdlib>

namespace win16::display {

Framebuffer::Framebuffer(int width, int height, std::uint8_t background)
    : m_width(width), m_height(height), m_pixels((size_t)(width * height), background)
{
}

RECT Framebuffer::Clipped(const RECT& rc, const RECT& clip) const
{
    // Where the rectangles do not meet, the result has left past right or top past bottom, which
    // callers must take as empty.
    return RECT{(SHORT)std::max({(int)rc.left, (int)clip.left, 0}), (SHORT)std::max({(int)rc.top, (int)clip.top, 0}),
                (SHORT)std::min({(int)rc.right, (int)clip.right, m_width}),
                (SHORT)std::min({(int)rc.bottom, (int)clip.bottom, m_height})};
}

void Framebuffer::Fill(const RECT& rc, std::uint8_t color, const RECT& clip)
{
    const RECT r = Clipped(rc, clip);
    // The max turns such a negative width into a count of 0.
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(m_pixels.begin() + (y * m_width + r.left), std::max(0, r.right - r.left), color);
}

void Framebuffer::Frame(const RECT& rc, std::uint8_t color, const RECT& clip)
{
    // An empty rectangle must stop here: with left and right both 5, the right edge below would
    // paint column 4.
    if (rc.left >= rc.right || rc.top >= rc.bottom)
        return;
    Fill(RECT{rc.left, rc.top, rc.right, (SHORT)(rc.top + 1)}, color, clip);
    Fill(RECT{rc.left, (SHORT)(rc.bottom - 1), rc.right, rc.bottom}, color, clip);
    Fill(RECT{rc.left, rc.top, (SHORT)(rc.left + 1), rc.bottom}, color, clip);
    Fill(RECT{(SHORT)(rc.right - 1), rc.top, rc.right, rc.bottom}, color, clip);
}

void Framebuffer::Invert(const RECT& rc, const RECT& clip)
{
    const RECT r = Clipped(rc, clip);
    // Flipping the low four bits swaps index 0 with 15, and a second Invert restores the pixels.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            m_pixels[(size_t)(y * m_width + x)] ^= 0x0F;
}

void Framebuffer::Plot(int x, int y, std::uint8_t color, const RECT& clip)
{
    if (x >= std::max(0, (int)clip.left) && x < std::min(m_width, (int)clip.right) && y >= std::max(0, (int)clip.top) &&
        y < std::min(m_height, (int)clip.bottom))
        m_pixels[(size_t)(y * m_width + x)] = color;
}

void Framebuffer::Line(int x1, int y1, int x2, int y2, std::uint8_t color, const RECT& clip)
{
    // Bresenham's walk.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // From (0, 0) to (4, 2) error starts at 2, and the points painted are (0, 0), (1, 1), (2, 1)
    // and (3, 2). Equal end points paint nothing.
    int error = dx + dy;
    while (x1 != x2 || y1 != y2) {
        Plot(x1, y1, color, clip);
        // Both tests use the value from before either step, so one pass can move diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

}  // namespace win16::display
