// The sixteen colours of the VGA display, in the order that makes an index
// XOR 15 the inverse colour (as InvertRect shows it).
#pragma once

#include <array>
#include <cstdint>

#include "win16/types.h"

namespace win16::display {

inline constexpr int kPaletteSize = 16;

const std::array<COLORREF, kPaletteSize>& Palette();

// The palette colour nearest to color; every colour of the standard scheme
// is one of them exactly.
std::uint8_t NearestIndex(COLORREF color);

}  // namespace win16::display
