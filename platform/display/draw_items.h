// What a display list shows, put into pixels: items drawn at origin (the
// screen point of the list's (0, 0)), each within its own clip and clip.
#pragma once

#include <string>
#include <vector>

#include "display/framebuffer.h"
#include "gdi/display_list.h"

namespace win16::display {

void DrawItems(Framebuffer& fb, const std::vector<gdi::DrawItem>& items, POINT origin, const RECT& clip);

// A scroll bar at rc (screen), a window's own or a control: its outline, the
// track in the bar's colour, arrows and thumb as raised faces.
void DrawScrollBar(Framebuffer& fb, const RECT& rc, const gdi::ScrollBarPicture& bar, const RECT& clip);

// A line of text in the system font with its top left at (x, y); the
// characters at the underlined indexes get a line under them.
void DrawText(Framebuffer& fb, int x, int y, const std::string& text, const std::vector<int>& underlined,
              std::uint8_t color, const RECT& clip);

}  // namespace win16::display
