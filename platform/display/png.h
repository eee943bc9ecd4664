// The framebuffer as a PNG file: 4-bit palette colour, the VGA palette.
#pragma once

#include <string>
#include <vector>

#include "display/framebuffer.h"

namespace win16::display {

// Empty when the encoder fails.
std::vector<unsigned char> EncodePng(const Framebuffer& fb);

}  // namespace win16::display
