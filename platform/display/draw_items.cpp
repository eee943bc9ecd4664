/*
 * Turns display list items into palette pixels. DrawItems moves each item from list to screen
 * coordinates, narrows its clip, maps its colour to an index and passes it to the framebuffer or
 * to the drawing function for its kind. Items are painted in list order, so later ones cover
 * earlier ones. DrawScrollBar and DrawText can also be called directly, with screen coordinates.
 */
#include "display/draw_items.h"

#include <algorithm>

#include "display/decor.h"
#include "display/palette.h"
#include "display/system_font.h"
#include "gdi/rects.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::display {

namespace {

// An icon's own colours where it is opaque; an icon without bits (one the
// program never had drawn) shows as a white square in a black frame.
void DrawIcon(Framebuffer& fb, const RECT& rect, const gdi::IconBits* bits, const RECT& clip)
{
    if (!bits) {
        fb.Fill(rect, NearestIndex(RGB(255, 255, 255)), clip);
        fb.Frame(rect, NearestIndex(RGB(0, 0, 0)), clip);
        return;
    }
    // The bits are stored row by row and drawn at their own size from the rectangle's top left;
    // they are not stretched to fill it. Pixels that are not opaque leave the background as it is.
    for (int y = 0; y < bits->height; ++y)
        for (int x = 0; x < bits->width; ++x)
            if (bits->opaque[(size_t)(y * bits->width + x)])
                fb.Plot(rect.left + x, rect.top + y, NearestIndex(bits->colors[(size_t)(y * bits->width + x)]), clip);
}

// A check box's square or a radio button's circle, 12 pixels across, at the
// left of the mark's cells and centred in their height; checked, a cross or a
// dot; indeterminate, a grey square.
void DrawMark(Framebuffer& fb, const RECT& rect, const std::string& mark, std::uint8_t color, const RECT& clip)
{
    constexpr int kSize = 12;
    // In a rectangle 16 pixels high the mark starts 2 pixels down.
    const int left = rect.left + 2, top = rect.top + (rect.bottom - rect.top - kSize) / 2;
    const RECT box{(SHORT)left, (SHORT)top, (SHORT)(left + kSize), (SHORT)(top + kSize)};
    const std::uint8_t white = NearestIndex(RGB(255, 255, 255));
    // A mark shorter than two characters is drawn as an empty square, which also keeps the circle
    // code below from reading mark[1] where there is none.
    if (mark.size() < 2 || mark[0] == '[') {
        fb.Fill(box, white, clip);
        fb.Frame(box, color, clip);
        if (mark.size() > 1 && mark[1] == 'x') {
            // Line leaves out its last point, so the ends lie one pixel beyond the cross: both
            // strokes cover offsets 2 to 9 in the box.
            fb.Line(left + 2, top + 2, left + kSize - 2, top + kSize - 2, color, clip);
            fb.Line(left + kSize - 3, top + 2, left + 1, top + kSize - 2, color, clip);
        } else if (mark.size() > 1 && mark[1] == '-') {
            fb.Fill(RECT{(SHORT)(left + 2), (SHORT)(top + 2), (SHORT)(left + kSize - 2), (SHORT)(top + kSize - 2)},
                    NearestIndex(RGB(128, 128, 128)), clip);
        }
        return;
    }
    // A circle: the pixels whose centres lie within the radius, and the rim.
    const int r2 = (kSize / 2) * (kSize / 2);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distances are doubled, since the centre falls between pixels: dx and dy are odd
            // numbers from -11 to 11, and dividing by 4 undoes the doubling of the squares. Pixel
            // (0, 0) gives 60 and is skipped, (0, 5) gives 30 and is rim, (1, 5) gives 20 and is
            // inside. The limit of 4 makes the dot 4 by 4 pixels.
            const int dx = 2 * x + 1 - kSize, dy = 2 * y + 1 - kSize;
            const int d2 = (dx * dx + dy * dy) / 4;
            if (d2 > r2)
                continue;
            const bool rim = d2 > (kSize / 2 - 1) * (kSize / 2 - 1);
            const bool dot = mark[1] == 'o' && d2 <= 4;
            fb.Plot(left + x, top + y, rim || dot ? color : white, clip);
        }
}

// The row of the cell that carries a mnemonic's underline: just below the baseline.
constexpr int kUnderlineRow = metrics::kCharAscent + 1;

}  // namespace

// Paints only the set bits of each glyph, so whatever lies behind the text shows between the
// strokes. The characters advance by one fixed width, and no character breaks the line.
void DrawText(Framebuffer& fb, int x, int y, const std::string& text, const std::vector<int>& underlined,
              std::uint8_t color, const RECT& clip)
{
    for (size_t i = 0; i < text.size(); ++i, x += metrics::kCharWidth) {
        // Without the unsigned cast, a character above 127 could become a negative glyph number.
        const GlyphRows& rows = Glyph((unsigned char)text[i]);
        // The high bit of a row is its leftmost pixel.
        for (int row = 0; row < metrics::kCharHeight; ++row)
            for (int bit = 0; bit < metrics::kCharWidth; ++bit)
                if (rows[(size_t)row] & (0x80 >> bit))
                    fb.Plot(x + bit, y + row, color, clip);
        // The indexes count characters of the text from 0, and the line spans the whole cell, not
        // just the glyph.
        if (std::find(underlined.begin(), underlined.end(), (int)i) != underlined.end())
            fb.Fill(RECT{(SHORT)x, (SHORT)(y + kUnderlineRow), (SHORT)(x + metrics::kCharWidth),
                         (SHORT)(y + kUnderlineRow + 1)},
                    color, clip);
    }
}

void DrawItems(Framebuffer& fb, const std::vector<gdi::DrawItem>& items, POINT origin, const RECT& clip)
{
    for (const gdi::DrawItem& item : items) {
        // The item's clip is in list coordinates, so it must be moved by origin before it can be
        // intersected with the screen clip.
        const RECT itemClip = Intersect(Offset(item.clip, origin), clip);
        const RECT rect = Offset(item.rect, origin);
        const std::uint8_t color = NearestIndex(item.color);
        switch (item.kind) {
        case gdi::DrawKind::Fill:
            fb.Fill(rect, color, itemClip);
            break;
        case gdi::DrawKind::Frame:
            fb.Frame(rect, color, itemClip);
            break;
        case gdi::DrawKind::Invert:
            fb.Invert(rect, itemClip);
            break;
        case gdi::DrawKind::Line:
            // For a line the rectangle holds two end points, so right may be less than left and
            // bottom less than top.
            fb.Line(rect.left, rect.top, rect.right, rect.bottom, color, itemClip);
            break;
        case gdi::DrawKind::Text:
            // The background has to go in first, because DrawText leaves the pixels between
            // strokes alone.
            if (item.opaque)
                fb.Fill(rect, NearestIndex(item.background), itemClip);
            DrawText(fb, rect.left, rect.top, item.text, item.underlined, color, itemClip);
            break;
        case gdi::DrawKind::Icon:
            DrawIcon(fb, rect, item.icon.get(), itemClip);
            break;
        case gdi::DrawKind::Mark:
            DrawMark(fb, rect, item.text, color, itemClip);
            break;
        case gdi::DrawKind::ScrollBar:
            // An item without a picture of its bar draws nothing.
            if (item.scrollBar)
                DrawScrollBar(fb, rect, *item.scrollBar, itemClip);
            break;
        }
    }
}

void DrawScrollBar(Framebuffer& fb, const RECT& rc, const gdi::ScrollBarPicture& bar, const RECT& clip)
{
    auto sys = [](int index) { return NearestIndex(GetSysColor(index)); };
    const FaceColors face{sys(COLOR_BTNFACE), sys(COLOR_BTNHIGHLIGHT), sys(COLOR_BTNSHADOW)};
    // The order matters: the track fills the whole bar, and the outline, arrows and thumb are then
    // painted over it.
    fb.Fill(rc, NearestIndex(bar.track), clip);
    fb.Frame(rc, sys(COLOR_WINDOWFRAME), clip);
    // Arrows and thumb are raised faces inside the bar's outline.
    auto part = [&](int from, int length) {
        // Offsets run along the bar from its top or left end, and the part takes the bar's full
        // thickness.
        return bar.vertical ? RECT{rc.left, (SHORT)(rc.top + from), rc.right, (SHORT)(rc.top + from + length)}
                            : RECT{(SHORT)(rc.left + from), rc.top, (SHORT)(rc.left + from + length), rc.bottom};
    };
    const int length = bar.vertical ? rc.bottom - rc.top : rc.right - rc.left;
    // The arrows are greyed when the bar is disabled and also when it has no thumb.
    const std::uint8_t glyph = bar.enabled && bar.hasThumb ? sys(COLOR_BTNTEXT) : sys(COLOR_GRAYTEXT);
    // In a bar 100 long with arrows of 16, the first covers 0 to 16 and the second 84 to 100.
    const struct {
        RECT rect;
        Arrow arrow;
    } arrows[] = {{part(0, bar.arrow), bar.vertical ? Arrow::Up : Arrow::Left},
                  {part(length - bar.arrow, bar.arrow), bar.vertical ? Arrow::Down : Arrow::Right}};
    for (const auto& arrow : arrows) {
        fb.Frame(arrow.rect, sys(COLOR_WINDOWFRAME), clip);
        // The inset of 1 keeps the face off the frame just drawn.
        RaisedFace(fb, Inset(arrow.rect, 1), face, 1, clip);
        ArrowGlyph(fb, arrow.rect, arrow.arrow, 4, glyph, clip);
    }
    if (bar.hasThumb) {
        // thumbAt counts from the end of the bar, not from the edge of the first arrow.
        const RECT thumb = part(bar.thumbAt, bar.thumb);
        fb.Frame(thumb, sys(COLOR_WINDOWFRAME), clip);
        RaisedFace(fb, Inset(thumb, 1), face, 1, clip);
    }
}

}  // namespace win16::display
