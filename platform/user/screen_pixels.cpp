// The screen in pixels: the desktop, then each window from the bottom of the
// z-order up, its frame as WM_NCPAINT painted it and its client area as its
// display list holds it, children within their parent's client area.
#include <algorithm>

#include "desktop/screen.h"
#include "display/decor.h"
#include "display/draw_items.h"
#include "display/palette.h"
#include "display/png.h"
#include "gdi/rects.h"
#include "metrics.h"
#include "user_state.h"

using namespace win16;
using namespace win16::user;
using display::Framebuffer;

namespace {

// Every colour painted here passes through this as a palette index, so the framebuffer holds
// indexes and becomes real colours only when a picture is made from it.
std::uint8_t SysColor(int index) { return display::NearestIndex(GetSysColor(index)); }

display::FaceColors ButtonFace()
{
    return display::FaceColors{SysColor(COLOR_BTNFACE), SysColor(COLOR_BTNHIGHLIGHT), SysColor(COLOR_BTNSHADOW)};
}

// A caption button: a black line on its inner side, a raised face, glyphs;
// pushed in, the face is shadowed at the top left and the glyphs move a
// pixel down and right.
void CaptionButton(Framebuffer& fb, const RECT& rc, const std::vector<display::Arrow>& arrows, const RECT& clip,
                   bool pushed = false)
{
    const std::uint8_t black = SysColor(COLOR_WINDOWFRAME);
    // The line takes the leftmost column, and the face starts one pixel further right, so the two
    // never overlap.
    fb.Fill(RECT{rc.left, rc.top, (SHORT)(rc.left + 1), rc.bottom}, black, clip);
    RECT face{(SHORT)(rc.left + 1), rc.top, rc.right, rc.bottom};
    if (pushed) {
        display::PushedFace(fb, face, ButtonFace(), 1, clip);
        // The face is already painted by now, so the shift moves only the rectangle that the
        // glyphs are laid out in.
        OffsetRect(&face, 1, 1);
    } else {
        display::RaisedFace(fb, face, ButtonFace(), 2, clip);
    }
    const int height = face.bottom - face.top;
    // The face is cut into equal parts by whole-number division. For two arrows on a face 17 high,
    // the parts start at 0 and 8 and are 8 high each, and the odd row stays at the bottom.
    for (size_t i = 0; i < arrows.size(); ++i) {
        // Two glyphs share the face, one above the other.
        const int top = face.top + (int)i * height / (int)arrows.size();
        const RECT part{face.left, (SHORT)top, face.right, (SHORT)(top + height / (int)arrows.size())};
        display::ArrowGlyph(fb, part, arrows[i], arrows.size() > 1 ? 3 : 4, SysColor(COLOR_BTNTEXT), clip);
    }
}

// The system-menu box: a grey box with a bar, a black line on its right.
void SystemMenuBox(Framebuffer& fb, const RECT& rc, const RECT& clip)
{
    fb.Fill(rc, SysColor(COLOR_BTNFACE), clip);
    // This goes over the grey fill, so the order of the two matters.
    fb.Fill(RECT{(SHORT)(rc.right - 1), rc.top, rc.right, rc.bottom}, SysColor(COLOR_WINDOWFRAME), clip);
    // The bar is three rows high around the middle. In a box from 0 to 18 both ways, middle is 9
    // and the bar covers columns 3 to 13 and rows 7 to 9; its shadow lies on row 10, one column
    // further right.
    const int middle = (rc.top + rc.bottom) / 2;
    const RECT bar{(SHORT)(rc.left + 3), (SHORT)(middle - 2), (SHORT)(rc.right - 4), (SHORT)(middle + 1)};
    fb.Fill(bar, SysColor(COLOR_BTNHIGHLIGHT), clip);
    fb.Frame(bar, SysColor(COLOR_WINDOWFRAME), clip);
    fb.Fill(RECT{(SHORT)(bar.left + 1), bar.bottom, (SHORT)(bar.right + 1), (SHORT)(bar.bottom + 1)},
            SysColor(COLOR_BTNSHADOW), clip);
}

// Paints from the picture stored in the window, not from its current style, so a state change
// shows here only once the picture has been updated. The rectangles in the picture count from the
// window's top left corner, and origin moves them to the screen.
void FramePixels(Framebuffer& fb, const Window& w, const RECT& clip)
{
    const FramePicture& picture = w.frame;
    // A window whose frame has not been painted yet shows none, though its client area may still
    // be drawn by WindowPixels.
    if (!picture.painted)
        return;
    const POINT origin = WindowOrigin(w);
    const RECT whole = Offset(picture.size, origin);
    const std::uint8_t black = SysColor(COLOR_WINDOWFRAME);
    if (picture.iconic) {
        if (picture.icon) {
            gdi::DrawItem icon;
            icon.kind = gdi::DrawKind::Icon;
            // The rectangle counts from the window's corner like the rest of the picture;
            // DrawItems gets origin to move it into place.
            icon.rect = icon.clip = RECT{0, 0, metrics::kIconSize, metrics::kIconSize};
            icon.icon = picture.icon;
            display::DrawItems(fb, {icon}, origin, clip);
        }
        // An icon has no border, caption, menu or bars, so nothing below applies to it.
        return;
    }
    const int thickness = FrameThickness(picture.frame);
    if (picture.frame != FrameKind::None)
        fb.Frame(whole, black, clip);
    if (thickness > 1) {
        // The band between two black lines: the border colour of a sizing
        // frame, the caption colour of a dialog frame.
        const int band = picture.frame == FrameKind::Sizing
                             ? (picture.active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                             : (picture.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        // The outermost pixel keeps the black line drawn above, and the innermost one is left for
        // the second line. With a thickness of 4, the band covers pixels 1 and 2 from the edge and
        // the inner line lies on pixel 3.
        const RECT outer = Inset(whole, 1), inner = Inset(whole, thickness - 1);
        // The top and bottom strips run the full width and the side strips only between them, so
        // the corners belong to the first two.
        fb.Fill(RECT{outer.left, outer.top, outer.right, inner.top}, SysColor(band), clip);
        fb.Fill(RECT{outer.left, inner.bottom, outer.right, outer.bottom}, SysColor(band), clip);
        fb.Fill(RECT{outer.left, inner.top, inner.left, inner.bottom}, SysColor(band), clip);
        fb.Fill(RECT{inner.right, inner.top, outer.right, inner.bottom}, SysColor(band), clip);
        fb.Frame(inner, black, clip);
    }
    const FrameParts& parts = picture.parts;
    if (!IsEmpty(parts.caption)) {
        const RECT caption = Offset(parts.caption, origin);
        fb.Fill(caption, SysColor(picture.active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION), clip);
        // The last row of the caption is a black line, which is why the text below is centred in a
        // height one less.
        fb.Fill(RECT{caption.left, (SHORT)(caption.bottom - 1), caption.right, caption.bottom}, black, clip);
        // The title gets what the boxes leave: it starts after the system-menu box and ends at the
        // minimise button, or at the maximise button when there is no minimise button.
        RECT room = caption;
        if (!IsEmpty(parts.sysMenu))
            room.left = (SHORT)(origin.x + parts.sysMenu.right);
        if (!IsEmpty(parts.minButton))
            room.right = (SHORT)(origin.x + parts.minButton.left);
        else if (!IsEmpty(parts.maxButton))
            room.right = (SHORT)(origin.x + parts.maxButton.left);
        const int width = (int)picture.caption.size() * metrics::kCharWidth;
        // Text wider than its room starts at the left edge instead of being centred. In a room
        // from 100 to 180, text 96 wide would centre at 92, so max gives 100 and the end is cut
        // off by the clip.
        const int x = std::max((int)room.left, room.left + (room.right - room.left - width) / 2);
        display::DrawText(fb, x, caption.top + (caption.bottom - 1 - caption.top - metrics::kCharHeight) / 2,
                          picture.caption, {},
                          SysColor(picture.active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT),
                          Intersect(room, clip));
        if (!IsEmpty(parts.sysMenu))
            SystemMenuBox(fb, Offset(parts.sysMenu, origin), clip);
        if (!IsEmpty(parts.minButton))
            CaptionButton(fb, Offset(parts.minButton, origin), {display::Arrow::Down}, clip,
                          picture.pressedButton == HTMINBUTTON);
        if (!IsEmpty(parts.maxButton))
            CaptionButton(fb, Offset(parts.maxButton, origin),
                          picture.maximized ? std::vector{display::Arrow::Up, display::Arrow::Down}
                                            : std::vector{display::Arrow::Up},
                          clip, picture.pressedButton == HTMAXBUTTON);
    }
    if (!IsEmpty(parts.menuBar)) {
        const RECT bar = Offset(parts.menuBar, origin);
        fb.Fill(bar, SysColor(COLOR_MENU), clip);
        fb.Fill(RECT{bar.left, (SHORT)(bar.bottom - 1), bar.right, bar.bottom}, black, clip);
        for (const FrameMenuItem& item : picture.menu) {
            // The glyph boxes are cut to the item, the bar and the window's visible part together;
            // an item's text is cut only to the bar and the visible part.
            const RECT place = Intersect(Offset(item.rect, origin), Intersect(bar, clip));
            if (item.glyph == MenuBarGlyph::SystemBox)
                SystemMenuBox(fb, Offset(item.rect, origin), place);
            else if (item.glyph == MenuBarGlyph::RestoreButton)
                CaptionButton(fb, Offset(item.rect, origin), {display::Arrow::Up, display::Arrow::Down}, place);
            else
                display::DrawText(fb, origin.x + item.rect.left + metrics::kCharWidth, bar.top, item.text,
                                  item.underlined, SysColor(item.grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT),
                                  Intersect(bar, clip));
        }
    }
    for (const FrameScrollBar& bar : picture.bars)
        display::DrawScrollBar(fb, Offset(bar.rect, origin), bar, clip);
    if (!IsEmpty(parts.growBox))
        fb.Fill(Offset(parts.growBox, origin), SysColor(COLOR_BTNFACE), clip);
}

// A shown caret inverts what lies under it, inside the visible part of its
// window's client area.
void CaretPixels(Framebuffer& fb, const Window& w, const RECT& client)
{
    // There is a single caret for the whole user state, so the caller checks that this window owns
    // it.
    const Caret& caret = State()->caret;
    if (caret.hidden > 0)
        return;
    const POINT origin = ClientOrigin(w);
    const RECT rc{(SHORT)(origin.x + caret.at.x), (SHORT)(origin.y + caret.at.y),
                  (SHORT)(origin.x + caret.at.x + caret.width), (SHORT)(origin.y + caret.at.y + caret.height)};
    // Inverting works on the pixels already there, so the client area must have been drawn first.
    fb.Invert(rc, client);
}

// Draws a window and then, by recursion, its children. The clip can only shrink on the way down,
// and a hidden or fully covered-off window ends the walk for its whole subtree.
void WindowPixels(Framebuffer& fb, const Window& w, const RECT& parentClip)
{
    if (!(w.style & WS_VISIBLE))
        return;
    const RECT clip = Intersect(ScreenRect(w), parentClip);
    if (IsEmpty(clip))
        return;
    FramePixels(fb, w, clip);
    const RECT client = Intersect(ScreenClientRect(w), clip);
    // A minimised window is just the icon that FramePixels drew; its display list and its children
    // stay out of the picture.
    if (w.style & WS_MINIMIZE)
        return;
    display::DrawItems(fb, w.drawn.Items(), ClientOrigin(w), client);
    // The caret is drawn with its window, so what lies above covers it.
    if (State()->caret.owner == w.hwnd)
        CaretPixels(fb, w, client);
    // The list runs from the top of the z-order down, so it is walked backwards and a higher
    // sibling paints over a lower one. Each handle in it must have a window record.
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it)
        WindowPixels(fb, *FindWindowRecord(*it), client);
}

// Builds a new framebuffer at every call and changes no window. Without a desktop record the
// result is the plain background colour.
Framebuffer Render()
{
    Framebuffer fb(metrics::kScreenWidth, metrics::kScreenHeight, SysColor(COLOR_BACKGROUND));
    const Window* root = FindWindowRecord(DesktopHandle());
    if (root) {
        const RECT screen{0, 0, metrics::kScreenWidth, metrics::kScreenHeight};
        display::DrawItems(fb, root->drawn.Items(), POINT{0, 0}, screen);
        for (auto it = root->children.rbegin(); it != root->children.rend(); ++it)
            WindowPixels(fb, *FindWindowRecord(*it), screen);
    }
    return fb;
}

}  // namespace

namespace desktop {

ScreenPicture ScreenPixels()
{
    const Framebuffer fb = Render();
    ScreenPicture picture;
    picture.width = fb.Width();
    picture.height = fb.Height();
    picture.pixels.reserve(fb.Pixels().size());
    // Each byte is looked up in the palette, and the pixels keep the order in which the
    // framebuffer holds them.
    for (std::uint8_t index : fb.Pixels())
        picture.pixels.push_back(display::Palette()[index]);
    return picture;
}

// Renders anew rather than reuse a ScreenPixels result, so the two agree only if nothing was
// painted or moved in between.
std::vector<unsigned char> ScreenPng() { return display::EncodePng(Render()); }

}  // namespace desktop
