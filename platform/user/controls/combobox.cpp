// The "ComboBox" control: a list of strings with a selection field, an edit
// field (CBS_SIMPLE, CBS_DROPDOWN) or a fixed one (CBS_DROPDOWNLIST).
#include <algorithm>
#include <string>

#include "user/controls/control_state.h"
#include "user/controls/string_list.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::controls {

namespace {

// The edit field a combo box makes, by Windows' id for it.
constexpr int kEditId = 1001;
// The selection field: one text row and a frame round it.
constexpr int kFieldHeight = metrics::kCharHeight + 6;
constexpr int kButtonWidth = metrics::kScrollBarWidth;
// What the dropped list tells its combo box: the row chosen, in wParam.
constexpr UINT kChooseRow = WM_USER + 0x0300;
constexpr const char* kListClass = "ComboLBox";
// WM_MOUSEACTIVATE's MA_NOACTIVATE: a click in the list leaves the activation where it is.
constexpr LRESULT kNoActivate = 3;

// What a combo box keeps between messages. The field's text follows current through ShowSelection,
// so code that changes the selected string goes through Select instead of setting current alone.
// Moving current along with a shifted string needs no new text.
struct ComboState {
    StringList list;
    int current = CB_ERR;
    bool dropped = false;
    HWND edit = 0;
    // Cleared before Drop destroys the popup, and by the popup's own WM_NCDESTROY when something
    // else destroys it.
    HWND droppedList = 0;   // the popup that shows the list while dropped
    int droppedHeight = 0;  // the height the template asked for, list included
};

ControlStates<ComboState> g_combos;

DWORD Kind(HWND hwnd) { return ControlStyle(hwnd) & 0x03; }

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

std::string TextOf(LPARAM lParam) { return lParam ? (const char*)lParam : ""; }

// The field shows the selected string.
void ShowSelection(HWND hwnd, ComboState& s)
{
    const std::string text = s.list.Valid(s.current) ? s.list.At(s.current).text : std::string();
    // Without an edit field the text is the window's own. It goes straight to DefWindowProc
    // because ComboBoxProc refuses WM_SETTEXT for such a combo box.
    if (s.edit)
        SetWindowText(s.edit, text.c_str());
    else
        DefWindowProc(hwnd, WM_SETTEXT, 0, (LPARAM)text.c_str());
    Redraw(hwnd);
}

// Selects for the program: an index out of range clears the selection, and the parent gets no
// CBN_SELCHANGE.
void Select(HWND hwnd, ComboState& s, int index)
{
    s.current = s.list.Valid(index) ? index : CB_ERR;
    ShowSelection(hwnd, s);
}

// Selects for the user, by key or mouse: the parent hears of it, but only when the selection
// really changes.
void UserSelect(HWND hwnd, ComboState& s, int index)
{
    if (!s.list.Valid(index) || index == s.current)
        return;
    Select(hwnd, s, index);
    // Setting the edit field's text can send notifications to the parent, whose handler may
    // destroy the combo box, so the state is fetched again.
    if (ComboState* now = g_combos.Find(hwnd); now && now->droppedList)
        InvalidateRect(now->droppedList, nullptr, TRUE);
    NotifyParent(hwnd, CBN_SELCHANGE);
}

// The dropped list: a popup below the field, as high as the template asked
// (or as the strings need), that takes no activation.
HWND MakeDroppedList(HWND hwnd, const ComboState& s)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    // An empty list still gets one blank row.
    const int rows = std::max(1, s.list.Count());
    const int wanted = rows * metrics::kCharHeight + 2 * metrics::kBorder;
    // With a character height of 16 and a border of 1, ten strings want 162 pixels; a template
    // height of 100 less the field's 22 leaves 78, so the popup is 78 high. It never gets lower
    // than one row and its borders, 18 here.
    const int height = std::max(metrics::kCharHeight + 2 * metrics::kBorder,
                                std::min(wanted, s.droppedHeight - kFieldHeight));
    // The last argument hands the combo box to DroppedListProc, which stores it at WM_NCCREATE.
    const HWND list = CreateWindow(kListClass, "", WS_POPUP | WS_BORDER, rc.left, rc.bottom, rc.right - rc.left,
                                   height, hwnd, 0, (HINSTANCE)GetWindowWord(hwnd, GWW_HINSTANCE),
                                   (void*)(std::uintptr_t)hwnd);
    // SW_SHOWNA shows the popup without activating it, so the combo box's window stays the active
    // one.
    if (list)
        ShowWindow(list, SW_SHOWNA);
    return list;
}

// Opens or closes the list, doing nothing for a simple combo box or when the state is already as
// asked. The parent is told before an opening and after a closing, and either handler may change
// or destroy the combo box.
void Drop(HWND hwnd, ComboState& s, bool drop)
{
    if (Kind(hwnd) == CBS_SIMPLE || s.dropped == drop)
        return;
    // Sent before the popup is made, so that strings the parent adds now count towards its height.
    if (drop)
        NotifyParent(hwnd, CBN_DROPDOWN);
    // The handler of CBN_DROPDOWN may have destroyed the combo box, which leaves s dangling.
    ComboState* now = g_combos.Find(hwnd);
    if (!now)
        return;
    now->dropped = drop;
    if (drop) {
        now->droppedList = MakeDroppedList(hwnd, *now);
    } else if (now->droppedList) {
        const HWND list = now->droppedList;
        // Cleared before the window goes, so that nothing run during DestroyWindow finds a popup
        // that is on its way out.
        now->droppedList = 0;
        DestroyWindow(list);
    }
    Redraw(hwnd);
    // Comes last, when the state is settled, and nothing here touches the combo box afterwards.
    if (!drop)
        NotifyParent(hwnd, CBN_CLOSEUP);
}

// The list keeps its combo box in its window word (its owner is the combo
// box's top-level window).
constexpr int kComboWord = 0;

LRESULT CALLBACK DroppedListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The link must be stored before it is read just below, and the creation parameter is at hand
    // only in this message.
    if (message == WM_NCCREATE)
        SetWindowWord(hwnd, kComboWord, (WORD)(std::uintptr_t)((CREATESTRUCT*)lParam)->lpCreateParams);
    const HWND combo = GetWindowWord(hwnd, kComboWord);
    // Null when the combo box has no state any more, so each use below tests it.
    ComboState* s = g_combos.Find(combo);
    switch (message) {
    case WM_MOUSEACTIVATE:
        return kNoActivate;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        RECT rc;
        GetClientRect(hwnd, &rc);
        // Row i takes the pixels from i times the character height. A row cut by the lower edge is
        // still drawn; the first one wholly below it ends the loop.
        for (int i = 0; s && i < s->list.Count(); ++i) {
            RECT row;
            SetRect(&row, rc.left, i * metrics::kCharHeight, rc.right, (i + 1) * metrics::kCharHeight);
            if (row.top >= rc.bottom)
                break;
            const std::string& text = s->list.At(i).text;
            DrawText(hdc, text.c_str(), (int)text.size(), &row, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            if (i == s->current)
                InvertRect(hdc, &row);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_LBUTTONUP: {
        const POINT pt = MAKEPOINT(lParam);
        // With a character height of 16, a release at y = 35 chooses row 2. The combo box closes
        // the list while it handles this message, so this window may be gone when SendMessage
        // returns and isn't touched again.
        if (s && pt.y >= 0)
            SendMessage(combo, kChooseRow, (WPARAM)(pt.y / metrics::kCharHeight), 0);
        return 0;
    }
    case WM_NCDESTROY:
        // The combo box may already have let go of this popup, or hold another one, which must
        // stay.
        if (s && s->droppedList == hwnd)
            s->droppedList = 0;
        return DefWindowProc(hwnd, message, wParam, lParam);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void Paint(HWND hwnd, const ComboState& s)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    RECT field;
    SetRect(&field, rc.left, rc.top, rc.right, std::min<int>(rc.bottom, kFieldHeight));
    if (Kind(hwnd) != CBS_SIMPLE) {
        RECT button = field;
        button.left = (SHORT)std::max<int>(field.left, field.right - kButtonWidth);
        FrameRect(hdc, &button, (HBRUSH)GetStockObject(BLACK_BRUSH));
        DrawText(hdc, "v", 1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // The button takes its width off the field, so the frame and text below stop at its left
        // edge.
        field.right = button.left;
    }
    // A combo box with an edit field leaves the text to that child window.
    if (!s.edit) {
        FrameRect(hdc, &field, (HBRUSH)GetStockObject(BLACK_BRUSH));
        RECT text = field;
        InflateRect(&text, -3, -3);
        const std::string shown = s.list.Valid(s.current) ? s.list.At(s.current).text : std::string();
        DrawText(hdc, shown.c_str(), (int)shown.size(), &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The list of a simple combo box is always shown, below the field.
    if (Kind(hwnd) == CBS_SIMPLE) {
        for (int i = 0; i < s.list.Count(); ++i) {
            RECT row;
            SetRect(&row, rc.left, kFieldHeight + i * metrics::kCharHeight, rc.right,
                    kFieldHeight + (i + 1) * metrics::kCharHeight);
            if (row.top >= rc.bottom)
                break;
            DrawText(hdc, s.list.At(i).text.c_str(), (int)s.list.At(i).text.size(), &row,
                     DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            if (i == s.current)
                InvertRect(hdc, &row);
        }
    }
    EndPaint(hwnd, &ps);
}

void Create(HWND hwnd, ComboState& s, const CREATESTRUCT& cs)
{
    // Kept now, because a drop-down combo box shrinks to its field below and the height would be
    // lost for the list.
    s.droppedHeight = cs.cy;
    const DWORD kind = cs.style & 0x03;
    if (kind != CBS_DROPDOWNLIST) {
        // Leaves the drop-down button uncovered; a simple combo box has none, so its edit field
        // takes the whole width.
        const int editWidth = kind == CBS_SIMPLE ? cs.cx : std::max(0, cs.cx - kButtonWidth);
        s.edit = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0, 0, editWidth,
                              kFieldHeight, hwnd, (HMENU)kEditId, cs.hInstance, nullptr);
    }
    // A drop-down combo box is as high as its field; its list drops below it.
    if (kind != CBS_SIMPLE)
        SetWindowPos(hwnd, 0, 0, 0, cs.cx, kFieldHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

// Translates the edit field's notifications, so that the parent hears them as coming from the
// combo box. Other codes are dropped.
LRESULT FromEdit(HWND hwnd, WORD code)
{
    switch (code) {
    case EN_UPDATE: NotifyParent(hwnd, CBN_EDITUPDATE); break;
    case EN_CHANGE: NotifyParent(hwnd, CBN_EDITCHANGE); break;
    case EN_SETFOCUS: NotifyParent(hwnd, CBN_SETFOCUS); break;
    case EN_KILLFOCUS: NotifyParent(hwnd, CBN_KILLFOCUS); break;
    default: break;
    }
    return 0;
}

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ComboState* s = g_combos.Find(hwnd);
    if (!s && message != WM_NCCREATE)
        return DefWindowProc(hwnd, message, wParam, lParam);
    // Taken as signed 16 bits, so that a wParam of 0xFFFF becomes -1.
    const int index = (int)(SHORT)wParam;
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = (CREATESTRUCT*)lParam;
        // The sort style is fixed here, before any string can be added; changing the window's
        // style later doesn't reach the list.
        g_combos.Attach(hwnd).list = StringList((cs->style & CBS_SORT) != 0);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_CREATE:
        Create(hwnd, *s, *(CREATESTRUCT*)lParam);
        return 0;
    case WM_NCDESTROY:
        g_combos.Detach(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_PAINT:
        Paint(hwnd, *s);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        // The focus moves on to the edit field, whose EN_SETFOCUS then becomes CBN_SETFOCUS in
        // FromEdit. Sending it here as well would notify the parent twice.
        if (s->edit) {
            SetFocus(s->edit);
            // A start of 0 and an end of 0xFFFF select the whole text.
            SendMessage(s->edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        } else {
            NotifyParent(hwnd, CBN_SETFOCUS);
        }
        return 0;
    case WM_KILLFOCUS:
        if (!s->edit)
            NotifyParent(hwnd, CBN_KILLFOCUS);
        Drop(hwnd, *s, false);
        return 0;
    case WM_COMMAND:
        // Only the combo box's own edit field is listened to.
        if (s->edit && (HWND)LOWORD(lParam) == s->edit)
            return FromEdit(hwnd, HIWORD(lParam));
        return 0;
    case WM_SETTEXT:
        if (s->edit)
            return SendMessage(s->edit, WM_SETTEXT, wParam, lParam);
        return CB_ERR;  // the field of a drop-down list shows only its selection
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        if (s->edit)
            return SendMessage(s->edit, message, wParam, lParam);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        // The change of focus sends messages that may end the combo box, so its state is looked up
        // after it.
        if (ComboState* now = g_combos.Find(hwnd))
            Drop(hwnd, *now, !now->dropped);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_F4) {
            Drop(hwnd, *s, !s->dropped);
        } else if ((wParam == VK_UP || wParam == VK_DOWN) && s->list.Count() > 0) {
            const int step = wParam == VK_UP ? -1 : 1;
            // With nothing selected, the start lies just outside the list: for five strings, Down
            // goes from -1 to 0 and Up from 5 to 4. The clamp keeps the first and last row in
            // place, and UserSelect then sends nothing.
            const int from = s->list.Valid(s->current) ? s->current : (step > 0 ? -1 : s->list.Count());
            UserSelect(hwnd, *s, std::clamp(from + step, 0, s->list.Count() - 1));
        } else if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            Drop(hwnd, *s, false);
        }
        return 0;
    case WM_CHAR:
        if (!s->edit) {
            const int found = s->list.FindPrefix(s->current, std::string(1, (char)wParam));
            if (found != CB_ERR)
                UserSelect(hwnd, *s, found);
        }
        return 0;
    case kChooseRow:
        // A click below the last string gives a row that isn't there: the selection stays, and the
        // list still closes.
        if (s->list.Valid((int)wParam))
            UserSelect(hwnd, *s, (int)wParam);
        // CBN_SELCHANGE has run the parent's code by now, so s may be dangling.
        if (ComboState* now = g_combos.Find(hwnd))
            Drop(hwnd, *now, false);
        return 0;
    case CB_ADDSTRING: {
        const int at = s->list.Add(TextOf(lParam));
        // The selection stays with its string: with row 2 selected, a string that lands at row 1
        // or 2 moves it to 3.
        if (s->current != CB_ERR && at <= s->current)
            ++s->current;
        Redraw(hwnd);
        return at;
    }
    case CB_INSERTSTRING: {
        const int at = s->list.Insert(index, TextOf(lParam));
        // A failed insert must be ruled out first, because CB_ERR is negative and would pass as a
        // row above the selection.
        if (at != CB_ERR && s->current != CB_ERR && at <= s->current)
            ++s->current;
        Redraw(hwnd);
        return at;
    }
    case CB_DELETESTRING: {
        const int left = s->list.Delete(index);
        if (left != CB_ERR) {
            // Deleting the selected string clears the selection and the field; deleting one above
            // it moves the index up, from 4 to 3.
            if (index == s->current)
                Select(hwnd, *s, CB_ERR);
            else if (index < s->current)
                --s->current;
            Redraw(hwnd);
        }
        return left;
    }
    case CB_RESETCONTENT:
        s->list.Clear();
        // Clearing the list leaves current pointing at nothing, so it is reset and the field
        // blanked.
        Select(hwnd, *s, CB_ERR);
        return 0;
    case CB_GETCOUNT:
        return s->list.Count();
    case CB_GETCURSEL:
        return s->current;
    case CB_SETCURSEL:
        Select(hwnd, *s, index);
        // Answers CB_ERR for an index out of range, which Select has turned into no selection.
        return s->current;
    case CB_GETLBTEXT:
        return CopyItemText(s->list, index, lParam);
    case CB_GETLBTEXTLEN:
        return s->list.Valid(index) ? (LRESULT)s->list.At(index).text.size() : CB_ERR;
    case CB_FINDSTRING:
        return s->list.FindPrefix(index, TextOf(lParam));
    case CB_FINDSTRINGEXACT:
        return s->list.FindExact(index, TextOf(lParam));
    case CB_SELECTSTRING: {
        const int found = s->list.FindPrefix(index, TextOf(lParam));
        // Uses Select, not UserSelect, as the program asked for it and gets the row as the answer.
        if (found != CB_ERR)
            Select(hwnd, *s, found);
        return found;
    }
    case CB_GETITEMDATA:
        return s->list.Valid(index) ? (LRESULT)s->list.At(index).data : CB_ERR;
    case CB_SETITEMDATA:
        if (!s->list.Valid(index))
            return CB_ERR;
        s->list.At(index).data = (DWORD)lParam;
        return CB_OKAY;
    case CB_SHOWDROPDOWN:
        Drop(hwnd, *s, wParam != 0);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s->dropped;
    case CB_GETDROPPEDCONTROLRECT: {
        RECT* out = (RECT*)lParam;
        if (!out)
            return CB_ERR;
        GetWindowRect(hwnd, out);
        // Works with the list closed too, since it uses the template's height: a top of 50 and a
        // height of 100 give a bottom of 150.
        out->bottom = (SHORT)(out->top + s->droppedHeight);
        return CB_OKAY;
    }
    case CB_LIMITTEXT:
        return s->edit ? SendMessage(s->edit, EM_LIMITTEXT, wParam, 0) : CB_ERR;
    case CB_GETEDITSEL:
        return s->edit ? SendMessage(s->edit, EM_GETSEL, 0, 0) : CB_ERR;
    case CB_SETEDITSEL:
        return s->edit ? SendMessage(s->edit, EM_SETSEL, 0, lParam) : CB_ERR;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The list class reserves one WORD per window, the place kComboWord names; without it the popup
// couldn't find its combo box.
const bool g_registered = (RegisterControlClass("ComboBox", ComboBoxProc, CS_DBLCLKS | CS_PARENTDC, 0),
                           RegisterControlClass(kListClass, DroppedListProc, CS_SAVEBITS, sizeof(WORD)), true);

}  // namespace

}  // namespace win16::controls
