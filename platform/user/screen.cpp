// The screen as plain text, and what each window drew.
#include <algorithm>
#include <string>
#include <vector>

#include "desktop/screen.h"
#include "frame.h"
#include "gdi/rects.h"
#include "menubar.h"
#include "metrics.h"
#include "user_state.h"

using namespace win16;
using namespace win16::user;

namespace {

// Cells a pixel span covers, rounded to the nearest cell boundary.
int Column(int x) { return (x + metrics::kCharWidth / 2 + metrics::kCharWidth * 64) / metrics::kCharWidth - 64; }
// The 64 added cells keep the dividend positive for moderately negative coordinates, so the
// division rounds down instead of towards zero. With a cell height of 16, y -10 gives 1022 / 16 -
// 64 = -1, where a plain division would give 0.
int Row(int y) { return (y + metrics::kCharHeight / 2 + metrics::kCharHeight * 64) / metrics::kCharHeight - 64; }

struct CellRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive

    bool Empty() const { return left >= right || top >= bottom; }
    // Areas that do not meet give crossed edges, which Empty reports and for which Contains is
    // false everywhere.
    CellRect Intersect(const CellRect& o) const
    {
        return CellRect{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    bool Contains(int col, int row) const { return col >= left && col < right && row >= top && row < bottom; }
};

// Each edge is rounded by itself, so rectangles that share a pixel edge also share a cell edge. A
// thin rectangle can round to no cells at all.
CellRect CellsOf(const RECT& screen) { return CellRect{Column(screen.left), Row(screen.top), Column(screen.right), Row(screen.bottom)}; }

// A grid of characters where later writes replace earlier ones, so callers paint from back to
// front. The drawing methods go through Put, which does the clipping for them.
class Canvas {
public:
    Canvas() : m_rows(desktop::kScreenRows, std::string(desktop::kScreenColumns, ' ')) {}

    void Put(int col, int row, char c, const CellRect& clip)
    {
        // The screen bounds are tested besides the clip, because windows may reach past the screen
        // and the casts to size_t need indexes that are not negative.
        if (clip.Contains(col, row) && col >= 0 && row >= 0 && col < desktop::kScreenColumns && row < desktop::kScreenRows)
            m_rows[(size_t)row][(size_t)col] = c;
    }
    void Text(int col, int row, const std::string& text, const CellRect& clip)
    {
        for (size_t i = 0; i < text.size(); ++i)
            Put(col + (int)i, row, text[i], clip);
    }
    void Fill(const CellRect& rc, char c, const CellRect& clip)
    {
        for (int row = rc.top; row < rc.bottom; ++row)
            for (int col = rc.left; col < rc.right; ++col)
                Put(col, row, c, clip);
    }
    void Box(const CellRect& rc, const CellRect& clip)
    {
        if (rc.Empty())
            return;
        for (int col = rc.left; col < rc.right; ++col) {
            Put(col, rc.top, '-', clip);
            Put(col, rc.bottom - 1, '-', clip);
        }
        for (int row = rc.top; row < rc.bottom; ++row) {
            Put(rc.left, row, '|', clip);
            Put(rc.right - 1, row, '|', clip);
        }
        // The corners come last, over the line characters both loops left there. A box of one cell
        // ends up as a single '+'.
        Put(rc.left, rc.top, '+', clip);
        Put(rc.right - 1, rc.top, '+', clip);
        Put(rc.left, rc.bottom - 1, '+', clip);
        Put(rc.right - 1, rc.bottom - 1, '+', clip);
    }
    std::string Result() const
    {
        std::string out;
        for (const std::string& row : m_rows) {
            // Trailing blanks are cut, but a blank row still gives its newline, so the number of
            // lines stays that of the screen.
            const size_t end = row.find_last_not_of(' ');
            out += end == std::string::npos ? std::string() : row.substr(0, end + 1);
            out += '\n';
        }
        return out;
    }

private:
    std::vector<std::string> m_rows;
};

// A text as the screen shows it: "&" before a mnemonic (an underlined
// character), and a text in the grey of disabled things in parentheses.
std::string Marked(const std::string& text, const std::vector<int>& underlined, bool grayed)
{
    std::string out = grayed ? "(" : "";
    for (size_t i = 0; i < text.size(); ++i) {
        // The indexes refer to the text without marks, so they are compared with i and not with
        // the length of out. "Open" with 0 underlined gives "&Open", or "(&Open)" when grayed.
        if (std::find(underlined.begin(), underlined.end(), (int)i) != underlined.end())
            out.push_back('&');
        out.push_back(text[i]);
    }
    return grayed ? out + ")" : out;
}

// Goes by colour value alone, so text drawn in the system's gray counts as disabled whatever the
// reason for its colour.
bool IsGray(COLORREF color) { return color == GetSysColor(COLOR_GRAYTEXT); }

// A scroll bar at rect, a window's own or a control: arrows at the ends, the
// thumb as '#', the track as '.'.
void DrawScrollBar(Canvas& canvas, const RECT& rect, const gdi::ScrollBarPicture& bar, POINT origin,
                   const CellRect& clip)
{
    const CellRect cells = CellsOf(Offset(rect, origin));
    if (cells.Empty())
        return;
    // The thumb's position is an offset from the start of the bar, so it is added to the edge on
    // the bar's own axis before rounding to cells.
    const int start = bar.vertical ? rect.top : rect.left;
    const CellRect thumb = bar.vertical
                               ? CellsOf(Offset(RECT{rect.left, (SHORT)(start + bar.thumbAt), rect.right,
                                                     (SHORT)(start + bar.thumbAt + bar.thumb)},
                                                origin))
                               : CellsOf(Offset(RECT{(SHORT)(start + bar.thumbAt), rect.top,
                                                     (SHORT)(start + bar.thumbAt + bar.thumb), rect.bottom},
                                                origin));
    for (int row = cells.top; row < cells.bottom; ++row)
        for (int col = cells.left; col < cells.right; ++col) {
            // Just the position along the bar is tested. The other coordinate is pinned to the
            // bar's first cell, so the thumb fills the bar's whole thickness.
            char c = bar.hasThumb && thumb.Contains(bar.vertical ? cells.left : col, bar.vertical ? row : cells.top)
                         ? '#'
                         : '.';
            // The arrows override the thumb at the end cells. A bar one cell long shows just its
            // first arrow.
            if (bar.vertical && row == cells.top)
                c = '^';
            else if (bar.vertical && row == cells.bottom - 1)
                c = 'v';
            else if (!bar.vertical && col == cells.left)
                c = '<';
            else if (!bar.vertical && col == cells.right - 1)
                c = '>';
            canvas.Put(col, row, c, clip);
        }
}

// The frame, caption and menu bar, each on rows of its own below the top
// border, as WM_NCPAINT painted them (nothing for a frame never painted);
// gives the cells left for the client area.
CellRect DrawFrame(Canvas& canvas, const Window& w, const CellRect& cells, const CellRect& clip)
{
    const FramePicture& picture = w.frame;
    const bool painted = picture.painted;
    CellRect inside = cells;
    // Taken from the current style and not from the picture, so a frame not yet painted still
    // takes up its rows and the client area stays in place.
    const FrameKind frame = FrameOf(w.style, w.exStyle);
    if (frame == FrameKind::Thin && !HasCaption(w.style)) {
        // A one-pixel border around a window without a caption takes no row
        // of its own: its sides are drawn, and what the window draws may cover them.
        for (int row = cells.top; painted && row < cells.bottom; ++row) {
            canvas.Put(cells.left, row, '|', clip);
            canvas.Put(cells.right - 1, row, '|', clip);
        }
    } else if (frame != FrameKind::None) {
        if (painted)
            canvas.Box(cells, clip);
        inside = CellRect{cells.left + 1, cells.top + 1, cells.right - 1, cells.bottom - 1};
    }
    int row = inside.top;
    const FrameParts& parts = picture.parts;
    if (HasCaption(w.style)) {
        const CellRect line{inside.left, row, inside.right, row + 1};
        // Keeps a long caption from running over the box sides, which lie outside the line.
        const CellRect lineClip = line.Intersect(clip);
        if (painted) {
            // An active caption is drawn with '=', an inactive one with '-'.
            canvas.Fill(line, picture.active ? '=' : '-', clip);
            const std::string text = " " + picture.caption + " ";
            const int width = line.right - line.left;
            // In a line of 20 cells, a padded text of 8 starts 6 cells in. A text wider than the
            // line starts at its left end and is cut on the right.
            canvas.Text(line.left + std::max(0, (width - (int)text.size()) / 2), row, text, lineClip);
            // The boxes are written after the caption, so they cover a long text instead of being
            // hidden by it.
            if (parts.sysMenu.right > parts.sysMenu.left)
                canvas.Text(line.left, row, "[-]", lineClip);
            int right = line.right;
            if (parts.maxButton.right > parts.maxButton.left) {
                // Steps past the maximize box so that the minimize box lands to its left. With
                // line.right 40 they start at 37 and 34, and a minimize box alone starts at 37.
                right -= 3;
                canvas.Text(right, row, picture.maximized ? "[=]" : "[^]", lineClip);
            }
            if (parts.minButton.right > parts.minButton.left)
                canvas.Text(right - 3, row, "[v]", lineClip);
        }
        // Moved on even when nothing was painted, so the menu bar and client area keep their rows.
        ++row;
    }
    if (HasMenuBar(w.style, w.idOrMenu)) {
        const CellRect line{inside.left, row, inside.right, row + 1};
        canvas.Fill(line, ' ', clip);
        int next = inside.left;
        const POINT origin = WindowOrigin(w);
        for (const FrameMenuItem& item : picture.menu) {
            // A merged system-menu box and restore button as on the caption.
            const bool glyph = item.glyph != MenuBarGlyph::None;
            // Pixel positions can round to cells that collide, so an item never starts before
            // next. A glyph is held back far enough to fit its three cells, and a grayed item
            // starts one cell early so that its parenthesis does not shift the text.
            const int col = std::max(next, glyph ? std::min(Column(origin.x + item.rect.left), line.right - 3)
                                                 : Column(origin.x + item.rect.left + metrics::kCharWidth) - (item.grayed ? 1 : 0));
            const std::string shown = item.glyph == MenuBarGlyph::SystemBox       ? "[-]"
                                      : item.glyph == MenuBarGlyph::RestoreButton ? "[=]"
                                                                                  : Marked(item.text, item.underlined, item.grayed);
            canvas.Text(col, row, shown, line.Intersect(clip));
            // Leaves one blank cell between items: "&File" at column 1 takes 1 to 5, so the next
            // item starts at 7 or later.
            next = col + (int)shown.size() + 1;
        }
        ++row;
    }
    inside.top = row;
    // The bars lie in window coordinates and are clipped to the rows left below the caption and
    // menu. Their cells are still part of what is returned, and DrawWindow cuts them off with the
    // client rectangle.
    for (const FrameScrollBar& bar : picture.bars)
        DrawScrollBar(canvas, bar.rect, bar, WindowOrigin(w), inside.Intersect(clip));
    return inside;
}

void DrawContent(Canvas& canvas, const Window& w, const CellRect& clip)
{
    const POINT origin = ClientOrigin(w);
    // Items are replayed in the order of the list, so a later one covers an earlier one.
    for (const gdi::DrawItem& item : w.drawn.Items()) {
        RECT visible{std::max(item.rect.left, item.clip.left), std::max(item.rect.top, item.clip.top),
                     std::min(item.rect.right, item.clip.right), std::min(item.rect.bottom, item.clip.bottom)};
        switch (item.kind) {
        case gdi::DrawKind::Text:
        case gdi::DrawKind::Mark: {
            const gdi::VisibleText part = gdi::VisiblePart(item);
            // The text moves one cell left when gray, so that the added parenthesis leaves the
            // letters in their column.
            if (!part.text.empty())
                canvas.Text(Column(origin.x + part.at.x) - (IsGray(item.color) ? 1 : 0), Row(origin.y + part.at.y),
                            Marked(part.text, part.underlined, IsGray(item.color)), clip);
            break;
        }
        case gdi::DrawKind::Fill:
            // Filling with blanks wipes what earlier items wrote there. The colour of the fill
            // does not show.
            canvas.Fill(CellsOf(Offset(visible, origin)), ' ', clip);
            break;
        case gdi::DrawKind::Frame:
            // The box takes the item's full rectangle and leaves the cutting to the clip. Boxing
            // just the visible part would draw sides where the frame is merely cut off.
            canvas.Box(CellsOf(Offset(item.rect, origin)), clip.Intersect(CellsOf(Offset(item.clip, origin))));
            break;
        case gdi::DrawKind::Icon:
            canvas.Box(CellsOf(Offset(item.rect, origin)), clip.Intersect(CellsOf(Offset(item.clip, origin))));
            break;
        case gdi::DrawKind::ScrollBar:
            if (item.scrollBar)
                DrawScrollBar(canvas, item.rect, *item.scrollBar, origin, clip.Intersect(CellsOf(Offset(item.clip, origin))));
            break;
        // These have no form in the text picture and leave the cells as they are.
        case gdi::DrawKind::Invert:
        case gdi::DrawKind::Line:
            break;
        }
    }
}

void DrawWindow(Canvas& canvas, const Window& w, const CellRect& parentClip)
{
    // Returning here also leaves out the children, whatever their own style says.
    if (!(w.style & WS_VISIBLE))
        return;
    const CellRect cells = CellsOf(ScreenRect(w));
    const CellRect clip = cells.Intersect(parentClip);
    if (clip.Empty())
        return;
    // Blanks out whatever was drawn behind the window, so that nothing shows through where it
    // draws nothing itself.
    canvas.Fill(cells, ' ', clip);
    if (w.style & WS_MINIMIZE) {
        // An icon: a small box once painted; its title is a window of its own.
        if (w.frame.painted)
            canvas.Box(cells, clip);
        return;
    }
    const CellRect inside = DrawFrame(canvas, w, cells, clip);
    // Frame rows are whole cells and can reach further in than the pixel client area does, so the
    // client is also limited to what DrawFrame left. The content and the children share this clip.
    const CellRect client = CellsOf(ScreenClientRect(w)).Intersect(inside).Intersect(clip);
    DrawContent(canvas, w, client);
    // Goes from the back of the list to the front, so the first child is drawn last and covers its
    // siblings.
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it)
        DrawWindow(canvas, *FindWindowRecord(*it), client);
}

}  // namespace

namespace desktop {

// Reads the window's own drawing list without regard to visibility or to windows that cover it. An
// unknown handle gives an empty list.
std::vector<DrawnText> WindowText(HWND hwnd)
{
    std::vector<DrawnText> out;
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return out;
    for (const gdi::VisibleText& part : w->drawn.Texts())
        out.push_back(DrawnText{part.at, part.text, part.underlined});
    return out;
}

std::string ScreenText()
{
    Canvas canvas;
    const Window* root = FindWindowRecord(DesktopHandle());
    if (root) {
        const CellRect screen{0, 0, kScreenColumns, kScreenRows};
        // The desktop is drawn as content alone, without a frame, and its children then go over it
        // from last to first. With no desktop window the result is blank rows.
        DrawContent(canvas, *root, screen);
        for (auto it = root->children.rbegin(); it != root->children.rend(); ++it)
            DrawWindow(canvas, *FindWindowRecord(*it), screen);
    }
    return canvas.Result();
}

}  // namespace desktop
