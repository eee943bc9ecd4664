// What windows drew, and the whole screen: as plain text (one character per
// 8 x 16 cell, windows in z-order with frames, captions, menu bars and scroll
// bars) and in pixels. Not Windows API.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace desktop {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 30;

struct DrawnText {
    POINT at{};  // client coordinates of the window
    std::string text;
    std::vector<int> underlined;  // indexes into text of the "&" prefixed characters
};

// The lines of text a window has drawn and that are still there, in drawing
// order; only characters inside the clip they were drawn with.
std::vector<DrawnText> WindowText(HWND hwnd);

// The screen's pixels, row by row from the top, as the display shows them.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[(size_t)(y * width + x)]; }
};
ScreenPicture ScreenPixels();

// The screen as the bytes of a PNG file (16 colours); the same screen gives
// the same bytes.
std::vector<unsigned char> ScreenPng();

// kScreenRows lines of at most kScreenColumns characters (trailing blanks
// cut), each ended by '\n'.
std::string ScreenText();

}  // namespace desktop
