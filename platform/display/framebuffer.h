// The screen's pixels: one palette index a pixel, and what draws them. Every
// operation is clipped to a rectangle (screen coordinates, right and bottom
// exclusive) and to the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16::display {

class Framebuffer {
public:
    Framebuffer(int width, int height, std::uint8_t background);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::uint8_t At(int x, int y) const { return m_pixels[(size_t)(y * m_width + x)]; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

    void Fill(const RECT& rc, std::uint8_t color, const RECT& clip);
    // A one-pixel outline just inside rc.
    void Frame(const RECT& rc, std::uint8_t color, const RECT& clip);
    void Invert(const RECT& rc, const RECT& clip);
    // From (x1, y1) towards (x2, y2), the last point left out as LineTo does.
    void Line(int x1, int y1, int x2, int y2, std::uint8_t color, const RECT& clip);
    // A pixel inside clip and the screen.
    void Plot(int x, int y, std::uint8_t color, const RECT& clip);

private:
    RECT Clipped(const RECT& rc, const RECT& clip) const;

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace win16::display
