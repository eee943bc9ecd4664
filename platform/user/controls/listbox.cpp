// The "ListBox" control: a list of strings, one or several selected.
#include <algorithm>
#include <string>

#include "user/controls/control_state.h"
#include "user/controls/string_list.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::controls {

namespace {

// Keeps the strings of each list box window with their selected flags, and draws them as rows of
// fixed height. ListBoxProc looks up the window's state and passes it to the helpers, which change
// it and then call Redraw; that brings the top row back into range, updates the scroll bar and has
// Paint draw again. In a single-selection list the current index and that item's selected flag
// must agree, which is SelectSingle's work; in a multiple one the flags stand alone. Clicks and
// keys select through UserSelect, which may notify the parent, while selection messages from the
// program change the state silently.
struct ListBoxState {
    StringList list;
    int current = LB_ERR;  // the selection of a single-selection list, the caret of a multiple one
    int top = 0;
    bool focus = false;
    // Created with WS_VSCROLL: the style bit goes while an empty range hides the bar.
    bool hasScrollBar = false;
};

ControlStates<ListBoxState> g_listBoxes;

// Both styles are treated alike: a click toggles one item and leaves the others.
bool IsMultiple(HWND hwnd) { return ControlStyle(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

bool Notifies(HWND hwnd) { return ControlStyle(hwnd) & LBS_NOTIFY; }

int VisibleRows(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    // Rows cut off at the bottom do not count. The minimum of 1 matters to ScrollIntoView, which
    // with 0 rows would set the top just past the wanted item.
    return std::max(1, (rc.bottom - rc.top) / metrics::kCharHeight);
}

// The top row stays within the list, and the list's own scroll bar (with
// WS_VSCROLL) follows: its range the rows that do not fit (none hides it),
// its position the top row.
void Redraw(HWND hwnd)
{
    if (ListBoxState* s = g_listBoxes.Find(hwnd)) {
        const int hidden = std::max(0, s->list.Count() - VisibleRows(hwnd));
        // Callers may leave top out of range and rely on this. With 10 items and 4 visible rows,
        // hidden is 6 and top stays within 0 to 6.
        s->top = std::clamp(s->top, 0, hidden);
        if (s->hasScrollBar) {
            // The range is set without drawing, since the position call that follows redraws the
            // bar.
            SetScrollRange(hwnd, SB_VERT, 0, hidden, FALSE);
            SetScrollPos(hwnd, SB_VERT, s->top, TRUE);
        }
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Moves the top row without checking it, as Redraw clamps it: with 10 items and 4 rows, SB_BOTTOM
// sets 10 and Redraw makes it 6. A page is one row less than the window shows, so one row stays in
// view. Other codes change nothing.
void Scroll(HWND hwnd, ListBoxState& s, WPARAM code, int thumb)
{
    const int rows = VisibleRows(hwnd);
    switch (code) {
    case SB_LINEUP: --s.top; break;
    case SB_LINEDOWN: ++s.top; break;
    case SB_PAGEUP: s.top -= rows - 1; break;
    case SB_PAGEDOWN: s.top += rows - 1; break;
    case SB_TOP: s.top = 0; break;
    case SB_BOTTOM: s.top = s.list.Count(); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: s.top = thumb; break;
    default: return;
    }
    Redraw(hwnd);
}

// Moves the top no further than needed: with 4 rows from top 0, index 5 gives top 2 and rows 2 to
// 5 show. It does not repaint, so callers follow it with Redraw.
void ScrollIntoView(HWND hwnd, ListBoxState& s, int index)
{
    const int rows = VisibleRows(hwnd);
    if (index < s.top)
        s.top = index;
    else if (index >= s.top + rows)
        s.top = index - rows + 1;
}

// Selects one item (or none for -1) of a single-selection list.
void SelectSingle(HWND hwnd, ListBoxState& s, int index)
{
    // The old flag is cleared before the new one is set, so selecting the current item again
    // leaves it selected.
    if (s.list.Valid(s.current))
        s.list.At(s.current).selected = false;
    s.current = s.list.Valid(index) ? index : LB_ERR;
    if (s.current != LB_ERR) {
        s.list.At(s.current).selected = true;
        ScrollIntoView(hwnd, s, s.current);
    }
    Redraw(hwnd);
}

// What the user does: the selection changes and, with LBS_NOTIFY, the parent hears of it.
void UserSelect(HWND hwnd, ListBoxState& s, int index)
{
    // A click below the last item arrives here as an index past the end and is ignored.
    if (!s.list.Valid(index))
        return;
    if (IsMultiple(hwnd)) {
        s.list.At(index).selected = !s.list.At(index).selected;
        s.current = index;
        ScrollIntoView(hwnd, s, index);
        Redraw(hwnd);
    } else {
        // Choosing the selected item again is no change, so the parent hears nothing.
        if (index == s.current)
            return;
        SelectSingle(hwnd, s, index);
    }
    // Sent after the state is updated, so a parent that asks for LB_GETCURSEL in its handler gets
    // the new item.
    if (Notifies(hwnd))
        NotifyParent(hwnd, LBN_SELCHANGE);
}

void Paint(HWND hwnd, const ListBoxState& s)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(hdc, &rc, ControlColor(hwnd, hdc, CTLCOLOR_LISTBOX));
    const int rows = VisibleRows(hwnd);
    const UINT format = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX |
                        ((ControlStyle(hwnd) & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0);
    for (int i = s.top; i < s.list.Count() && i < s.top + rows; ++i) {
        RECT row;
        SetRect(&row, rc.left, (i - s.top) * metrics::kCharHeight, rc.right, (i - s.top + 1) * metrics::kCharHeight);
        const std::string& text = s.list.At(i).text;
        DrawText(hdc, text.c_str(), (int)text.size(), &row, format);
        // Inverting comes after the text is drawn, so that text and background both change.
        if (s.list.At(i).selected)
            InvertRect(hdc, &row);
    }
    EndPaint(hwnd, &ps);
}

void KeyDown(HWND hwnd, ListBoxState& s, WPARAM key)
{
    const int count = s.list.Count();
    if (count == 0)
        return;
    // With nothing current, -1 makes both Up and Down land on item 0.
    const int current = s.list.Valid(s.current) ? s.current : -1;
    int to = current;
    switch (key) {
    case VK_UP: to = std::max(0, current - 1); break;
    case VK_DOWN: to = std::min(count - 1, current + 1); break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count - 1; break;
    // Pages move by one row less than is visible: with 4 rows and item 5 current, Page Up goes to
    // 2 and Page Down to 8, or to the last item if there are fewer.
    case VK_PRIOR: to = std::max(0, current - VisibleRows(hwnd) + 1); break;
    case VK_NEXT: to = std::min(count - 1, std::max(0, current) + VisibleRows(hwnd) - 1); break;
    case VK_SPACE:
        // Space toggles the caret's item in a multiple-selection list, or the first item while
        // there is no caret. Single-selection lists ignore it.
        if (IsMultiple(hwnd))
            UserSelect(hwnd, s, std::max(0, current));
        return;
    default: return;
    }
    // In a multiple-selection list the keys move the caret alone: no flag changes and no
    // LBN_SELCHANGE is sent.
    if (IsMultiple(hwnd)) {
        s.current = to;
        ScrollIntoView(hwnd, s, to);
        Redraw(hwnd);
    } else {
        UserSelect(hwnd, s, to);
    }
}

// Index -1 sets or clears every item. The caret stays where it is, and the parent is not notified.
LRESULT SetSel(HWND hwnd, ListBoxState& s, bool select, int index)
{
    if (!IsMultiple(hwnd))
        return LB_ERR;
    if (index == -1) {
        for (int i = 0; i < s.list.Count(); ++i)
            s.list.At(i).selected = select;
    } else if (s.list.Valid(index)) {
        s.list.At(index).selected = select;
    } else {
        return LB_ERR;
    }
    Redraw(hwnd);
    return LB_OKAY;
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListBoxState* s = g_listBoxes.Find(hwnd);
    if (!s && message != WM_NCCREATE)
        return DefWindowProc(hwnd, message, wParam, lParam);
    // Going through SHORT turns a 16-bit 0xFFFF into -1, the value that the messages use for
    // "none" or "from the start".
    const int index = (int)(SHORT)wParam;
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = (CREATESTRUCT*)lParam;
        ListBoxState& created = g_listBoxes.Attach(hwnd);
        created.list = StringList((cs->style & LBS_SORT) != 0);
        created.hasScrollBar = cs->style & WS_VSCROLL;
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_NCDESTROY:
        g_listBoxes.Detach(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_PAINT:
        Paint(hwnd, *s);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        s->focus = message == WM_SETFOCUS;
        Redraw(hwnd);
        NotifyParent(hwnd, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(hwnd);
        // Taking the focus runs other handlers, which may have destroyed the window, so the
        // earlier pointer is not reused.
        s = g_listBoxes.Find(hwnd);
        if (!s)
            return 0;
        const POINT pt = MAKEPOINT(lParam);
        // A point above the client area means the row before the top one. At top 0 that is -1,
        // which UserSelect rejects.
        const int clicked = s->top + (pt.y < 0 ? -1 : pt.y / metrics::kCharHeight);
        // The first press of a double click has already selected the item, so the second one just
        // notifies. Selecting again would toggle it back in a multiple-selection list.
        if (message == WM_LBUTTONDOWN)
            UserSelect(hwnd, *s, clicked);
        else if (s->list.Valid(clicked) && Notifies(hwnd))
            NotifyParent(hwnd, LBN_DBLCLK);
        return 0;
    }
    case WM_KEYDOWN:
        KeyDown(hwnd, *s, wParam);
        return 0;
    case WM_VSCROLL:
        // The scroll code is all of wParam, and the thumb position is the low word of lParam.
        Scroll(hwnd, *s, wParam, (SHORT)LOWORD(lParam));
        return 0;
    case WM_CHAR: {
        const int found = s->list.FindPrefix(s->current, std::string(1, (char)wParam));
        if (found != LB_ERR && !IsMultiple(hwnd))
            UserSelect(hwnd, *s, found);
        return 0;
    }
    case LB_ADDSTRING: {
        const int at = AddItem(s->list, s->current, ItemTextOf(lParam));
        Redraw(hwnd);
        return at;
    }
    case LB_INSERTSTRING: {
        const int at = InsertItem(s->list, s->current, index, ItemTextOf(lParam));
        Redraw(hwnd);
        return at;
    }
    case LB_DELETESTRING: {
        const int left = DeleteItem(s->list, s->current, index);
        if (left != LB_ERR) {
            // With 3 items left and top at 5, top becomes 2; with none left, the outer max gives 0
            // instead of -1.
            s->top = std::max(0, std::min(s->top, left - 1));
            Redraw(hwnd);
        }
        return left;
    }
    case LB_RESETCONTENT:
        s->list.Clear();
        s->current = LB_ERR;
        s->top = 0;
        Redraw(hwnd);
        return 0;
    case LB_GETCOUNT:
        return s->list.Count();
    case LB_SETCURSEL:
        if (IsMultiple(hwnd))
            return LB_ERR;
        SelectSingle(hwnd, *s, index);
        // Clearing the selection with -1 also returns LB_ERR, though it has worked.
        return s->current == LB_ERR ? LB_ERR : s->current;
    case LB_GETCURSEL:
        // For a multiple-selection list this is the caret, whether or not its item is selected.
        return s->current;
    case LB_SETSEL:
        return SetSel(hwnd, *s, wParam != 0, (int)(SHORT)LOWORD(lParam));
    case LB_GETSEL:
        return s->list.Valid(index) ? (s->list.At(index).selected ? 1 : 0) : LB_ERR;
    case LB_GETSELCOUNT: {
        if (!IsMultiple(hwnd))
            return LB_ERR;
        int n = 0;
        for (int i = 0; i < s->list.Count(); ++i)
            n += s->list.At(i).selected;
        return n;
    }
    case LB_GETSELITEMS: {
        if (!IsMultiple(hwnd) || !lParam)
            return LB_ERR;
        int* out = (int*)lParam;
        int n = 0;
        // wParam is the number of ints the caller's buffer holds; the loop stops there even if
        // more items are selected.
        for (int i = 0; i < s->list.Count() && n < (int)wParam; ++i)
            if (s->list.At(i).selected)
                out[n++] = i;
        return n;
    }
    case LB_GETTEXT:
        return CopyItemText(s->list, index, lParam);
    case LB_GETTEXTLEN:
        return ItemTextLength(s->list, index);
    case LB_FINDSTRING:
        return s->list.FindPrefix(index, ItemTextOf(lParam));
    case LB_FINDSTRINGEXACT:
        return s->list.FindExact(index, ItemTextOf(lParam));
    case LB_SELECTSTRING: {
        const int found = s->list.FindPrefix(index, ItemTextOf(lParam));
        // A multiple-selection list still returns the index found, but selects nothing.
        if (found != LB_ERR && !IsMultiple(hwnd))
            SelectSingle(hwnd, *s, found);
        return found;
    }
    case LB_GETITEMDATA:
        return ItemData(s->list, index);
    case LB_SETITEMDATA:
        return SetItemData(s->list, index, (DWORD)lParam);
    case LB_GETTOPINDEX:
        return s->top;
    case LB_SETTOPINDEX:
        if (!s->list.Valid(index))
            return LB_ERR;
        // Redraw may lower this: with 10 items and 4 rows, asking for 8 gives 6.
        s->top = index;
        Redraw(hwnd);
        return LB_OKAY;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// CS_DBLCLKS is what makes WM_LBUTTONDBLCLK, and with it LBN_DBLCLK, arrive.
const bool g_registered = (RegisterControlClass("ListBox", ListBoxProc, CS_DBLCLKS | CS_PARENTDC, 0), true);

}  // namespace

}  // namespace win16::controls
