/*
 * Works out a window's non-client geometry from its style bits: how thick the frame is, where the
 * client area lies, where the caption, buttons, menu bar and scroll bars go, and which of them a
 * point hits. The style first becomes a frame kind, the kind a thickness, and the rest is measured
 * inward from that. The client rectangle is computed first and handed to the layout and the hit
 * test, which hang the scroll bars on its edges. Nothing is stored, so the same style, menu flag
 * and client must be passed to each step for the results to agree.
 */
#include "frame.h"

#include "metrics.h"

namespace win16::user {

namespace {

// Right and bottom are exclusive, so parts that share an edge never both claim a point, and an
// empty rectangle contains none.
bool Contains(const RECT& rc, POINT pt)
{
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

RECT Make(int left, int top, int right, int bottom)
{
    // A part with no room becomes the empty rectangle instead of an inverted one: left 4 and right
    // 2 give all zeros.
    if (left >= right || top >= bottom)
        return RECT{0, 0, 0, 0};
    return RECT{(SHORT)left, (SHORT)top, (SHORT)right, (SHORT)bottom};
}

}  // namespace

FrameKind FrameOf(DWORD style, DWORD exStyle)
{
    // A dialog frame is WS_DLGFRAME without WS_BORDER (a caption has both),
    // or the modal frame of dialogs.
    const bool dialogFrame = (exStyle & WS_EX_DLGMODALFRAME) || ((style & WS_DLGFRAME) && !(style & WS_BORDER));
    // The sizing frame wins over the others. A plain caption has both WS_BORDER and WS_DLGFRAME,
    // so without a sizing or modal frame it falls through to Thin.
    if (style & WS_THICKFRAME)
        return FrameKind::Sizing;
    if (dialogFrame)
        return FrameKind::Dialog;
    if (style & WS_BORDER)
        return FrameKind::Thin;
    return FrameKind::None;
}

int FrameThickness(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Sizing:
        return metrics::kSizingFrame;
    case FrameKind::Dialog:
        return metrics::kDialogFrame;
    case FrameKind::Thin:
        return metrics::kBorder;
    case FrameKind::None:
        break;
    }
    return 0;
}

// WS_CAPTION is two bits, so both must be present; WS_BORDER alone would pass a plain non-zero
// test.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

// For a child window the menu handle carries its control id, so a non-zero value there is no menu.
bool HasMenuBar(DWORD style, HMENU menu) { return !(style & WS_CHILD) && menu != 0; }

// The result is in the same coordinates as window. PartsOf and HitTest measure from the window's
// top left corner, so the client they get must come from a window rectangle starting at 0, 0.
RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle, bool menu)
{
    const int frame = FrameThickness(FrameOf(style, exStyle));
    int left = window.left + frame, top = window.top + frame;
    int right = window.right - frame, bottom = window.bottom - frame;
    if (HasCaption(style))
        top += metrics::kCaptionHeight;
    if (menu)
        top += metrics::kMenuBarHeight;
    if (style & WS_VSCROLL)
        right -= metrics::kScrollBarWidth;
    if (style & WS_HSCROLL)
        bottom -= metrics::kScrollBarWidth;
    // A window too small for its frame and bars gets an empty client at its left or top edge,
    // never an inverted one.
    if (right < left)
        right = left;
    if (bottom < top)
        bottom = top;
    return RECT{(SHORT)left, (SHORT)top, (SHORT)right, (SHORT)bottom};
}

FrameParts PartsOf(int width, int height, DWORD style, DWORD exStyle, bool menu, const RECT& client)
{
    FrameParts parts;
    const int frame = FrameThickness(FrameOf(style, exStyle));
    const int inRight = width - frame;
    int top = frame;
    if (HasCaption(style)) {
        parts.caption = Make(frame, top, inRight, top + metrics::kCaptionHeight);
        // Centres the buttons in the caption's height; an odd pixel left over goes below them.
        const int buttonTop = top + (metrics::kCaptionHeight - metrics::kCaptionButtonHeight) / 2;
        const int buttonBottom = buttonTop + metrics::kCaptionButtonHeight;
        if (style & WS_SYSMENU)
            parts.sysMenu = Make(frame, buttonTop, frame + metrics::kCaptionButtonWidth, buttonBottom);
        // Buttons are placed from the right edge inward: the minimize button sits one width in
        // when there is a maximize button, and at the edge itself when there is none.
        int right = inRight;
        if (style & WS_MAXIMIZEBOX) {
            parts.maxButton = Make(right - metrics::kCaptionButtonWidth, buttonTop, right, buttonBottom);
            right -= metrics::kCaptionButtonWidth;
        }
        if (style & WS_MINIMIZEBOX)
            parts.minButton = Make(right - metrics::kCaptionButtonWidth, buttonTop, right, buttonBottom);
        top += metrics::kCaptionHeight;
    }
    if (menu)
        parts.menuBar = Make(frame, top, inRight, top + metrics::kMenuBarHeight);
    // The bars lie just outside the client, in the strips ClientFromWindow took off for them, and
    // the grow box fills the corner where the two strips meet.
    if (style & WS_VSCROLL)
        parts.vscroll = Make(client.right, client.top, client.right + metrics::kScrollBarWidth, client.bottom);
    if (style & WS_HSCROLL)
        parts.hscroll = Make(client.left, client.bottom, client.right, client.bottom + metrics::kScrollBarWidth);
    if ((style & WS_VSCROLL) && (style & WS_HSCROLL))
        parts.growBox = Make(client.right, client.bottom, client.right + metrics::kScrollBarWidth,
                             client.bottom + metrics::kScrollBarWidth);
    (void)height;
    return parts;
}

int HitTest(POINT pt, int width, int height, DWORD style, DWORD exStyle, bool menu, bool iconic, const RECT& client)
{
    if (pt.x < 0 || pt.y < 0 || pt.x >= width || pt.y >= height)
        return HTNOWHERE;
    // An iconic window has no parts to tell apart, so every point in it counts as caption,
    // whatever the style.
    if (iconic)
        return HTCAPTION;
    const FrameKind kind = FrameOf(style, exStyle);
    const int frame = FrameThickness(kind);
    // With no frame the thickness is 0 and this is false for every point that passed the bounds
    // test above.
    const bool inFrame = pt.x < frame || pt.y < frame || pt.x >= width - frame || pt.y >= height - frame;
    if (inFrame) {
        if (kind != FrameKind::Sizing)
            return HTBORDER;
        // Corners reach along each edge as far as a caption button is wide.
        const int corner = metrics::kCaptionButtonWidth;
        const bool left = pt.x < frame, right = pt.x >= width - frame;
        const bool top = pt.y < frame, bottom = pt.y >= height - frame;
        // The side edges go first and also take the points where two edges meet. On a window
        // shorter than two corners the top corner wins, as it is tested first.
        if (left || right) {
            if (pt.y < corner)
                return left ? HTTOPLEFT : HTTOPRIGHT;
            if (pt.y >= height - corner)
                return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
            return left ? HTLEFT : HTRIGHT;
        }
        if (top || bottom) {
            if (pt.x < corner)
                return top ? HTTOPLEFT : HTBOTTOMLEFT;
            if (pt.x >= width - corner)
                return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
            return top ? HTTOP : HTBOTTOM;
        }
    }
    const FrameParts parts = PartsOf(width, height, style, exStyle, menu, client);
    if (Contains(parts.caption, pt)) {
        // The buttons lie within the caption, so they are asked before it. Being asked only here,
        // a button pushed past a narrow caption answers just where the two overlap.
        if (Contains(parts.sysMenu, pt))
            return HTSYSMENU;
        if (Contains(parts.maxButton, pt))
            return HTMAXBUTTON;
        if (Contains(parts.minButton, pt))
            return HTMINBUTTON;
        return HTCAPTION;
    }
    if (Contains(parts.menuBar, pt))
        return HTMENU;
    if (Contains(client, pt))
        return HTCLIENT;
    if (Contains(parts.vscroll, pt))
        return HTVSCROLL;
    if (Contains(parts.hscroll, pt))
        return HTHSCROLL;
    // The corner between the scroll bars sizes the window only when its frame does; otherwise it
    // is dead space.
    if (Contains(parts.growBox, pt))
        return (kind == FrameKind::Sizing) ? HTGROWBOX : HTNOWHERE;
    return HTNOWHERE;
}

}  // namespace win16::user
