// The system's drawn parts that are more than a rectangle: raised faces of
// buttons, thumbs and arrows, and the arrow glyphs on them.
#pragma once

#include <cstdint>

#include "display/framebuffer.h"

namespace win16::display {

struct FaceColors {
    std::uint8_t face = 7;
    std::uint8_t highlight = 15;
    std::uint8_t shadow = 8;
};

// A face lit from the top left: highlight along the top and left, shadow
// along the bottom and right, depth pixels deep.
void RaisedFace(Framebuffer& fb, const RECT& rc, const FaceColors& colors, int depth, const RECT& clip);

// A face pushed in: shadow along the top and left, depth pixels deep.
void PushedFace(Framebuffer& fb, const RECT& rc, const FaceColors& colors, int depth, const RECT& clip);

enum class Arrow { Up, Down, Left, Right };

// A solid triangle pointing the arrow's way, centred in rc, size rows deep.
void ArrowGlyph(Framebuffer& fb, const RECT& rc, Arrow arrow, int size, std::uint8_t color, const RECT& clip);

}  // namespace win16::display
