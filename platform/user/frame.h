// Non-client geometry that follows from a window's style: frames, caption,
// caption buttons, menu bar and window scroll bars, and hit testing.
#pragma once

#include "windows.h"

namespace win16::user {

enum class FrameKind { None, Thin, Dialog, Sizing };

FrameKind FrameOf(DWORD style, DWORD exStyle);
int FrameThickness(FrameKind kind);
bool HasCaption(DWORD style);
bool HasMenuBar(DWORD style, HMENU menu);

// The client rectangle for a window rectangle (both in the same coordinates).
RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle, bool menu);

// Parts of the non-client area, relative to the window's top left corner;
// empty when the window has no such part.
struct FrameParts {
    RECT caption{};
    RECT sysMenu{};
    RECT minButton{};
    RECT maxButton{};
    RECT menuBar{};
    RECT vscroll{};
    RECT hscroll{};
    RECT growBox{};
};
FrameParts PartsOf(int width, int height, DWORD style, DWORD exStyle, bool menu, const RECT& client);

// DefWindowProc's WM_NCHITTEST for a point relative to the window's top left.
int HitTest(POINT pt, int width, int height, DWORD style, DWORD exStyle, bool menu, bool iconic, const RECT& client);

}  // namespace win16::user
