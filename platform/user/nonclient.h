// What DefWindowProc paints for WM_NCPAINT: the frame, the caption with its
// buttons, the menu bar and the window's own scroll bars. It is kept with the
// window as its frame picture, in window coordinates, as a window's display
// list keeps what its client area shows; the screen (text and pixels) shows
// the picture. A window whose frame was never painted shows none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame.h"
#include "gdi/display_list.h"
#include "menubar.h"

namespace win16::user {

struct Window;

struct FrameMenuItem {
    RECT rect{};
    std::string text;             // without the "&" prefixes
    std::vector<int> underlined;  // the mnemonic
    bool grayed = false;
    MenuBarGlyph glyph = MenuBarGlyph::None;
};

struct FrameScrollBar : gdi::ScrollBarPicture {
    RECT rect{};
};

struct FramePicture {
    bool painted = false;
    bool iconic = false;
    std::shared_ptr<const gdi::IconBits> icon;  // an icon's picture
    FrameKind frame = FrameKind::None;
    bool active = false;  // as WM_NCACTIVATE last said
    FrameParts parts;
    std::string caption;
    bool maximized = false;
    // HTMINBUTTON or HTMAXBUTTON while the mouse holds it down over it.
    int pressedButton = 0;
    std::vector<FrameMenuItem> menu;
    std::vector<FrameScrollBar> bars;
    RECT size{};  // the window's rectangle, from (0, 0)
};

// DefWindowProc's WM_NCPAINT: paints the whole frame.
void PaintFrame(Window& w);
// Paints the frame again where it shows, as the caption's, the menu bar's and
// the scroll bars' changes do at once; nothing for a frame never painted.
void RepaintFrame(HWND hwnd);
// Shows the caption button HIT pushed in (0: none), as a press held on it does.
void ShowCaptionButtonPressed(HWND hwnd, int hit);

}  // namespace win16::user
