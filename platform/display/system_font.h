// The system font: a fixed-pitch bitmap font of the display's own, one
// glyph per Windows (ANSI) character, in the text metrics' cell.
#pragma once

#include <array>
#include <cstdint>

#include "user/metrics.h"

namespace win16::display {

// The rows of a glyph, top first; bit 7 is the leftmost pixel.
using GlyphRows = std::array<std::uint8_t, metrics::kCharHeight>;

const GlyphRows& Glyph(unsigned char ansi);

}  // namespace win16::display
