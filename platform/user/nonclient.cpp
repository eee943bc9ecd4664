/*
 * Builds a record of how a window's frame looks from its style, text, menu and scroll state.
 * PaintFrame assembles a new picture and puts it in place of the window's old one, first copying
 * the active and pressed-button state that lives there. The other two entry points go through
 * PaintFrame, and they rebuild nothing until a first call to it has marked the frame as painted.
 */
#include "nonclient.h"

#include "gdi/icon_image.h"
#include "menubar.h"
#include "menus.h"
#include "metrics.h"
#include "scrollbar_layout.h"
#include "user_state.h"
#include "window.h"

namespace win16::user {

namespace {

// The bar's items where MenuBarLayout puts them (so a press lands on what is
// drawn), with their mnemonics.
std::vector<FrameMenuItem> MenuItems(const Window& w, const FrameParts& parts)
{
    std::vector<FrameMenuItem> items;
    const Menu* menu = FindMenu(w.idOrMenu);
    if (!menu || parts.menuBar.right <= parts.menuBar.left)
        return items;
    const std::vector<MenuBarItem> layout = MenuBarLayout(w.hwnd);
    for (size_t at = 0; at < menu->items.size() && at < layout.size(); ++at) {
        const MenuItem& source = menu->items[at];
        FrameMenuItem item;
        // A bitmap item skips this loop and keeps an empty text, but still gets its rectangle
        // below.
        for (size_t i = 0; i < source.text.size() && !(source.flags & MF_BITMAP); ++i) {
            char c = source.text[i];
            if (c == '\t')
                break;
            // The prefix is dropped and the index of the next character in the stripped text is
            // noted: "E&xit" becomes "Exit" with 1 underlined. "&&" becomes a plain "&", and a
            // lone "&" at the end stays as text.
            if (c == '&' && i + 1 < source.text.size()) {
                c = source.text[++i];
                if (c != '&')
                    item.underlined.push_back((int)item.text.size());
            }
            item.text.push_back(c);
        }
        item.grayed = (source.flags & MF_GRAYED) != 0;
        item.rect = layout[at].rect;
        item.glyph = layout[at].glyph;
        items.push_back(std::move(item));
    }
    return items;
}

FrameScrollBar Bar(const Window& w, const RECT& rect, bool vertical)
{
    FrameScrollBar bar;
    bar.rect = rect;
    bar.vertical = vertical;
    bar.enabled = IsWindowEnabled(w.hwnd) != FALSE;
    bar.track = GetSysColor(COLOR_SCROLLBAR);
    // The layout works along one axis, so it gets the height of a vertical bar or the width of a
    // horizontal one.
    const int length = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    const ScrollBarLayout layout = ScrollBarLayout::OfBar(w.hwnd, vertical ? SB_VERT : SB_HORZ, length);
    bar.arrow = layout.arrow;
    bar.hasThumb = layout.hasThumb;
    bar.thumbAt = layout.thumbAt;
    bar.thumb = layout.thumb;
    return bar;
}

}  // namespace

void PaintFrame(Window& w)
{
    FramePicture picture;
    picture.painted = true;
    picture.active = w.frame.active;
    picture.size = RECT{0, 0, (SHORT)(w.rect.right - w.rect.left), (SHORT)(w.rect.bottom - w.rect.top)};
    picture.iconic = (w.style & WS_MINIMIZE) != 0;
    // An icon keeps the defaults for parts, caption, menu and bars, and its pressed button falls
    // back to 0.
    if (picture.iconic) {
        picture.icon = gdi::IconPicture(w.cls->wc.hIcon);
        w.frame = std::move(picture);
        return;
    }
    picture.frame = FrameOf(w.style, w.exStyle);
    picture.parts = PartsOf(picture.size.right, picture.size.bottom, w.style, w.exStyle,
                            HasMenuBar(w.style, w.idOrMenu), w.client);
    picture.caption = w.text;
    picture.maximized = (w.style & WS_MAXIMIZE) != 0;
    picture.pressedButton = w.frame.pressedButton;
    // Needs the parts set above, since an empty menu bar rectangle yields no items.
    picture.menu = MenuItems(w, picture.parts);
    if (picture.parts.vscroll.right > picture.parts.vscroll.left)
        picture.bars.push_back(Bar(w, picture.parts.vscroll, true));
    if (picture.parts.hscroll.right > picture.parts.hscroll.left)
        picture.bars.push_back(Bar(w, picture.parts.hscroll, false));
    w.frame = std::move(picture);
}

void RepaintFrame(HWND hwnd)
{
    Window* w = FindWindowRecord(hwnd);
    if (w && w->frame.painted && IsShowing(*w))
        PaintFrame(*w);
}

void ShowCaptionButtonPressed(HWND hwnd, int hit)
{
    Window* w = FindWindowRecord(hwnd);
    // An unchanged state returns early, so repeated calls with the same button cost no repaint.
    if (!w || w->frame.pressedButton == hit)
        return;
    // Stored before the repaint because PaintFrame copies it from the old picture.
    w->frame.pressedButton = hit;
    RepaintFrame(hwnd);
}

}  // namespace win16::user
