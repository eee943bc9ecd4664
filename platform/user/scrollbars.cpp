// Scroll-bar data: the window's own bars (SB_HORZ, SB_VERT) and a scroll-bar
// control's (SB_CTL); drawing and tracking belong elsewhere.
#include <algorithm>

#include "user_state.h"
#include "window_ops.h"

using namespace win16;
using namespace win16::user;

namespace {

// SB_CTL keeps its data in the control's horizontal slot.
ScrollBarData* DataOf(Window& w, int bar)
{
    switch (bar) {
    case SB_HORZ:
    case SB_CTL:
        return &w.hscroll;
    case SB_VERT:
        return &w.vscroll;
    default:
        return nullptr;
    }
}

DWORD StyleBit(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

// A control paints its bar again; a window's own bar is part of its frame.
void Redraw(HWND hwnd, int bar)
{
    if (bar == SB_CTL)
        InvalidateRect(hwnd, nullptr, TRUE);
    else
        RepaintFrame(hwnd);
}

void SetBarShown(HWND hwnd, int bar, bool show)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    const DWORD bit = StyleBit(bar);
    if (((w->style & bit) != 0) == show)
        return;
    if (show)
        w->style |= bit;
    else
        w->style &= ~bit;
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace

int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    Window* w = FindWindowRecord(hwnd);
    ScrollBarData* data = w ? DataOf(*w, bar) : nullptr;
    if (!data)
        return 0;
    const int previous = data->pos;
    data->pos = (SHORT)std::clamp(pos, (int)data->min, (int)data->max);
    // A window's bar with a range comes as soon as it is used.
    if (bar != SB_CTL && data->min != data->max && !(w->style & StyleBit(bar)))
        SetBarShown(hwnd, bar, true);
    else if (redraw)
        Redraw(hwnd, bar);
    return previous;
}

int WINAPI GetScrollPos(HWND hwnd, int bar)
{
    Window* w = FindWindowRecord(hwnd);
    const ScrollBarData* data = w ? DataOf(*w, bar) : nullptr;
    return data ? data->pos : 0;
}

void WINAPI SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw)
{
    Window* w = FindWindowRecord(hwnd);
    ScrollBarData* data = w ? DataOf(*w, bar) : nullptr;
    // A range wider than 32767 is refused.
    if (!data || minPos > maxPos || maxPos - minPos > 0x7FFF)
        return;
    data->min = (SHORT)minPos;
    data->max = (SHORT)maxPos;
    data->pos = (SHORT)std::clamp((int)data->pos, minPos, maxPos);
    if (bar != SB_CTL) {
        // A window's bar goes with an empty range and comes with a range.
        SetBarShown(hwnd, bar, minPos != maxPos);
    }
    if (redraw)
        Redraw(hwnd, bar);
}

void WINAPI GetScrollRange(HWND hwnd, int bar, int FAR* minPos, int FAR* maxPos)
{
    Window* w = FindWindowRecord(hwnd);
    const ScrollBarData* data = w ? DataOf(*w, bar) : nullptr;
    if (minPos)
        *minPos = data ? data->min : 0;
    if (maxPos)
        *maxPos = data ? data->max : 0;
}

void WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w)
        return;
    switch (bar) {
    case SB_CTL:
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        break;
    case SB_BOTH:
        SetBarShown(hwnd, SB_HORZ, show != 0);
        SetBarShown(hwnd, SB_VERT, show != 0);
        break;
    case SB_HORZ:
    case SB_VERT:
        SetBarShown(hwnd, bar, show != 0);
        break;
    default:
        break;
    }
}
