// Text output in the system font: TextOut, extents, metrics and DrawText.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "device_context.h"
#include "gdi.h"
#include "user/metrics.h"
#include "windows.h"

using namespace win16;
using namespace win16::gdi;

namespace {

// Turns text calls into display-list items for a fixed-width font, so every width is a character
// count times metrics::kCharWidth. TextOut and DrawMark hand one string straight to AddText.
// DrawText splits its text into lines, shapes each one, wraps it if asked and then either measures
// or places the result. Positions pass through ToList before AddText, which copies colours and
// background mode from the device context, so later changes to the context leave queued items as
// they were.
int TextLength(LPCSTR text, int count)
{
    if (!text)
        return 0;
    // A negative count means the text runs to its NUL. Null text has already given 0, which keeps
    // DrawText's fallback to "" in bounds.
    return count < 0 ? (int)std::strlen(text) : count;
}

void AddText(DeviceContext& dc, POINT at, std::string text, std::vector<int> underlined, const RECT& clip,
             DrawKind kind = DrawKind::Text)
{
    if (!dc.list || text.empty())
        return;
    DrawItem item;
    item.kind = kind;
    // The size is read here, before the text is moved into the item. With 8 x 16 cells, five
    // characters at (10, 20) cover (10, 20, 50, 36).
    item.rect = RECT{at.x, at.y, (SHORT)(at.x + (int)text.size() * metrics::kCharWidth),
                     (SHORT)(at.y + metrics::kCharHeight)};
    item.clip = clip;
    item.text = std::move(text);
    item.underlined = std::move(underlined);
    item.color = dc.state.textColor;
    item.opaque = dc.state.bkMode == OPAQUE;
    item.background = dc.state.bkColor;
    dc.list->Add(std::move(item));
}

// One line of DrawText after prefix and tab processing.
struct Line {
    std::string text;
    // Indexes into the processed text, not the raw text with its prefixes.
    std::vector<int> underlined;
};

// Drops prefixes and expands tabs in one pass, since both shift later columns. "&File" becomes
// "File" with index 0 underlined, "&&" becomes one plain "&", and an "&" at the very end vanishes.
Line Shape(const std::string& raw, UINT format, int tabChars)
{
    Line line;
    const bool prefix = !(format & DT_NOPREFIX);
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (prefix && c == '&') {
            if (i + 1 < raw.size()) {
                ++i;
                c = raw[i];
                if (c != '&')
                    line.underlined.push_back((int)line.text.size());
            } else {
                continue;
            }
        }
        if (c == '\t' && (format & DT_EXPANDTABS)) {
            // Moves to the next stop strictly beyond the current column: with 8-character tabs,
            // column 3 gets 5 blanks and column 8 gets 8. tabChars must be at least 1, which
            // DrawText ensures.
            const size_t next = (line.text.size() / (size_t)tabChars + 1) * (size_t)tabChars;
            line.text.append(next - line.text.size(), ' ');
            continue;
        }
        line.text.push_back(c);
    }
    return line;
}

// Gives at least one line, even for empty text, and a break at the end adds an empty last line.
// With DT_SINGLELINE the break characters stay in the text.
std::vector<std::string> SplitLines(const std::string& text, UINT format)
{
    std::vector<std::string> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(text);
        return lines;
    }
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // CR LF counts as one break; either character alone is a break too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        current.push_back(c);
    }
    lines.push_back(current);
    return lines;
}

// Breaks a shaped line at blanks so that each piece fits width pixels; a
// word longer than the width stays whole.
std::vector<Line> WrapWords(const Line& line, int width)
{
    // At least one character must fit, or the loop below could not advance in a very narrow
    // rectangle.
    const size_t fit = (size_t)std::max(1, width / metrics::kCharWidth);
    std::vector<Line> out;
    size_t start = 0;
    const std::string& t = line.text;
    while (t.size() - start > fit) {
        // The search includes the character just past the fit, because a blank there is dropped:
        // "hello world" with a fit of 5 cuts at index 5.
        size_t cut = t.rfind(' ', start + fit);
        // A blank at start itself would make an empty piece, so it counts as no break and the
        // overlong word runs on to the next blank.
        if (cut == std::string::npos || cut < start || cut == start) {
            cut = t.find(' ', start + fit);
            if (cut == std::string::npos)
                break;
        }
        Line piece;
        piece.text = t.substr(start, cut - start);
        // Rebases the underline indexes onto the piece; one that falls on a dropped blank is lost.
        for (int u : line.underlined)
            if ((size_t)u >= start && (size_t)u < cut)
                piece.underlined.push_back(u - (int)start);
        out.push_back(std::move(piece));
        start = cut + 1;
        while (start < t.size() && t[start] == ' ')
            ++start;
    }
    Line rest;
    rest.text = t.substr(start);
    for (int u : line.underlined)
        if ((size_t)u >= start)
            rest.underlined.push_back(u - (int)start);
    out.push_back(std::move(rest));
    return out;
}

}  // namespace

namespace win16::gdi {

void DrawMark(HDC hdc, int x, int y, const char* mark)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !dc->list || !mark)
        return;
    AddText(*dc, ToList(*dc, x, y), mark, {}, dc->state.clip, DrawKind::Mark);
}

}  // namespace win16::gdi

// The count is taken literally, with no search for a NUL. TRUE means the arguments were valid:
// empty text also succeeds, though AddText queues nothing for it.
BOOL WINAPI TextOut(HDC hdc, int x, int y, LPCSTR text, int count)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || count < 0 || (count > 0 && !text))
        return FALSE;
    AddText(*dc, ToList(*dc, x, y), std::string(text, (size_t)count), {}, dc->state.clip);
    return TRUE;
}

DWORD WINAPI GetTextExtent(HDC hdc, LPCSTR text, int count)
{
    if (!FindDC(hdc) || count < 0)
        return 0;
    (void)text;
    // Five characters of 8 x 16 give 40 in the low word and 16 in the high word.
    return (DWORD)MAKELONG(count * metrics::kCharWidth, metrics::kCharHeight);
}

BOOL WINAPI GetTextMetrics(HDC hdc, TEXTMETRIC FAR* tm)
{
    if (!FindDC(hdc) || !tm)
        return FALSE;
    *tm = TEXTMETRIC{};
    tm->tmHeight = metrics::kCharHeight;
    tm->tmAscent = metrics::kCharAscent;
    // Derived so that ascent and descent always add up to the height.
    tm->tmDescent = metrics::kCharHeight - metrics::kCharAscent;
    tm->tmAveCharWidth = metrics::kCharWidth;
    tm->tmMaxCharWidth = metrics::kCharWidth;
    tm->tmWeight = 700;  // the system font is bold
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x80;
    tm->tmBreakChar = 0x20;
    tm->tmPitchAndFamily = 0x30;  // fixed pitch, FF_MODERN
    tm->tmCharSet = 0;            // ANSI_CHARSET
    tm->tmDigitizedAspectX = metrics::kPixelsPerInch;
    tm->tmDigitizedAspectY = metrics::kPixelsPerInch;
    return TRUE;
}

int WINAPI DrawText(HDC hdc, LPCSTR text, int count, RECT FAR* rc, UINT format)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rc)
        return 0;
    const int length = TextLength(text, count);
    int tabChars = 8;
    if (format & DT_TABSTOP) {
        // The high byte holds the tab size and no flags.
        tabChars = std::max(1, (int)((format >> 8) & 0xFF));
        // Without this mask the tab size would be read as flags: a size of 4 is 0x0400, the bit of
        // DT_CALCRECT.
        format &= 0x00FF;
    }
    std::vector<Line> lines;
    for (const std::string& raw : SplitLines(std::string(text ? text : "", (size_t)length), format)) {
        // Shaping comes before wrapping because only the shaped text has its final width.
        Line shaped = Shape(raw, format, tabChars);
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
            for (Line& piece : WrapWords(shaped, rc->right - rc->left))
                lines.push_back(std::move(piece));
        } else {
            lines.push_back(std::move(shaped));
        }
    }
    const int height = (int)lines.size() * metrics::kCharHeight;
    // Measuring follows wrapping, so the width passed in decides the line breaks before right is
    // overwritten. Nothing is drawn.
    if (format & DT_CALCRECT) {
        size_t widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, line.text.size());
        rc->right = (SHORT)(rc->left + (int)widest * metrics::kCharWidth);
        rc->bottom = (SHORT)(rc->top + height);
        return height;
    }
    int y = rc->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = rc->top + (rc->bottom - rc->top - metrics::kCharHeight) / 2;
        else if (format & DT_BOTTOM)
            y = rc->bottom - metrics::kCharHeight;
    }
    RECT clip = dc->state.clip;
    if (!(format & DT_NOCLIP)) {
        // The corners are converted first because the context's clip is in list coordinates.
        const POINT a = ToList(*dc, rc->left, rc->top);
        const POINT b = ToList(*dc, rc->right, rc->bottom);
        clip.left = std::max(clip.left, a.x);
        clip.top = std::max(clip.top, a.y);
        clip.right = std::min(clip.right, b.x);
        clip.bottom = std::min(clip.bottom, b.y);
    }
    for (Line& line : lines) {
        // Must be computed before the text is moved out below.
        const int width = (int)line.text.size() * metrics::kCharWidth;
        int x = rc->left;
        if (format & DT_CENTER)
            x = rc->left + (rc->right - rc->left - width) / 2;
        else if (format & DT_RIGHT)
            x = rc->right - width;
        AddText(*dc, ToList(*dc, x, y), std::move(line.text), std::move(line.underlined), clip);
        // Empty lines queue no item but still take up their height.
        y += metrics::kCharHeight;
    }
    return height;
}
