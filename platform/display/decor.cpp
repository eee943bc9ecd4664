/*
 * Builds three-dimensional faces and arrow glyphs out of plain Framebuffer fills. Coordinates are
 * worked out in int and narrowed to SHORT for each RECT, and each fill gets the caller's clip, so
 * a part may lie partly outside it.
 */
#include "display/decor.h"

namespace win16::display {

void RaisedFace(Framebuffer& fb, const RECT& rc, const FaceColors& colors, int depth, const RECT& clip)
{
    fb.Fill(rc, colors.face, clip);
    for (int i = 0; i < depth; ++i) {
        // Here right and bottom are the last pixels inside, not exclusive: a face from 0 to 10 has
        // its first ring on 0 to 9.
        const int left = rc.left + i, top = rc.top + i, right = rc.right - 1 - i, bottom = rc.bottom - 1 - i;
        if (left >= right || top >= bottom)
            break;
        fb.Fill(RECT{(SHORT)left, (SHORT)top, (SHORT)right, (SHORT)(top + 1)}, colors.highlight, clip);
        fb.Fill(RECT{(SHORT)left, (SHORT)top, (SHORT)(left + 1), (SHORT)bottom}, colors.highlight, clip);
        // The highlights stop one pixel short, so the top right and bottom left corners belong to
        // the shadow.
        fb.Fill(RECT{(SHORT)left, (SHORT)bottom, (SHORT)(right + 1), (SHORT)(bottom + 1)}, colors.shadow, clip);
        fb.Fill(RECT{(SHORT)right, (SHORT)top, (SHORT)(right + 1), (SHORT)(bottom + 1)}, colors.shadow, clip);
    }
}

void PushedFace(Framebuffer& fb, const RECT& rc, const FaceColors& colors, int depth, const RECT& clip)
{
    fb.Fill(rc, colors.face, clip);
    fb.Fill(RECT{rc.left, rc.top, rc.right, (SHORT)(rc.top + depth)}, colors.shadow, clip);
    fb.Fill(RECT{rc.left, rc.top, (SHORT)(rc.left + depth), rc.bottom}, colors.shadow, clip);
}

void ArrowGlyph(Framebuffer& fb, const RECT& rc, Arrow arrow, int size, std::uint8_t color, const RECT& clip)
{
    const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    // With size 4 and rc from 0 to 16, cy is 8 and along runs from -2 to 1: an Up arrow fills rows
    // 6 to 9, 1, 3, 5 and 7 pixels wide. Down and Right subtract along, which puts the point at
    // the far end.
    for (int i = 0; i < size; ++i) {
        // Row i of the triangle, from its point: 2i + 1 pixels across.
        const int along = i - size / 2;
        switch (arrow) {
        case Arrow::Up:
            fb.Fill(RECT{(SHORT)(cx - i), (SHORT)(cy + along), (SHORT)(cx + i + 1), (SHORT)(cy + along + 1)}, color, clip);
            break;
        case Arrow::Down:
            fb.Fill(RECT{(SHORT)(cx - i), (SHORT)(cy - along), (SHORT)(cx + i + 1), (SHORT)(cy - along + 1)}, color, clip);
            break;
        case Arrow::Left:
            fb.Fill(RECT{(SHORT)(cx + along), (SHORT)(cy - i), (SHORT)(cx + along + 1), (SHORT)(cy + i + 1)}, color, clip);
            break;
        case Arrow::Right:
            fb.Fill(RECT{(SHORT)(cx - along), (SHORT)(cy - i), (SHORT)(cx - along + 1), (SHORT)(cy + i + 1)}, color, clip);
            break;
        }
    }
}

}  // namespace win16::display
