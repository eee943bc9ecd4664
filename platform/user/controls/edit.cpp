// The "Edit" control: text that the user types into, with a selection that
// typing replaces.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "user/controls/control_state.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::controls {

namespace {

// Windows 3.1's default limit of what the user may type.
constexpr std::size_t kDefaultLimit = 30000;
// The limit in force after EM_LIMITTEXT is sent with 0.
constexpr std::size_t kLargestLimit = 0xFFFF;
// The WORD form of -1 in EM_SETSEL: as the start it drops the selection, as the end it stands for
// the end of the text.
constexpr WORD kToEnd = 0xFFFF;

// EditProc finds this state by window and hands it to the helpers. Typing, Delete, WM_CLEAR and
// EM_REPLACESEL meet in ReplaceSelection, which edits the text and sets the caret; Changed then
// marks the edit modified, repaints and tells the parent. Offsets count bytes from the start of
// the text, CR and LF included. selStart may lie after selEnd, so code that needs an ordered range
// goes through SelectionLow and SelectionHigh. Lines are not stored: LineStarts derives them from
// the text each time.
struct EditState {
    std::string text;
    std::size_t selStart = 0;  // the anchor
    std::size_t selEnd = 0;    // the caret
    // Binds what the user types; WM_SETTEXT and EM_REPLACESEL may go past it.
    std::size_t limit = kDefaultLimit;
    bool modified = false;
    bool focus = false;
    std::size_t firstShown = 0;  // a single line scrolled sideways shows from here
};

ControlStates<EditState> g_edits;

bool IsMultiLine(HWND hwnd) { return ControlStyle(hwnd) & ES_MULTILINE; }

std::size_t SelectionLow(const EditState& s) { return std::min(s.selStart, s.selEnd); }
std::size_t SelectionHigh(const EditState& s) { return std::max(s.selStart, s.selEnd); }

// How many characters a single line shows.
std::size_t Columns(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return (std::size_t)std::max(0, (rc.right - rc.left) / metrics::kCharWidth);
}

// A single line scrolls sideways to keep the caret in view.
void Redraw(HWND hwnd)
{
    if (EditState* s = g_edits.Find(hwnd); s && !IsMultiLine(hwnd)) {
        // At least one column, so that columns - 1 below cannot wrap around. With 10 columns,
        // firstShown 0 and the caret at 10, firstShown becomes 10 - 9 = 1 and the caret stands in
        // the last column.
        const std::size_t columns = std::max<std::size_t>(Columns(hwnd), 1);
        if (s->selEnd < s->firstShown)
            s->firstShown = s->selEnd;
        else if (s->selEnd > s->firstShown + columns - 1)
            s->firstShown = s->selEnd - (columns - 1);
        // Paint calls substr with this offset, which throws when it lies past the end of the text.
        s->firstShown = std::min(s->firstShown, s->text.size());
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

// The window record keeps a copy, so that the window tree shows the text.
void MirrorText(HWND hwnd, const EditState& s) { DefWindowProc(hwnd, WM_SETTEXT, 0, (LPARAM)s.text.c_str()); }

// Finishes an edit that ReplaceSelection has made. The parent is told last, when text, selection
// and window copy already agree, because it may answer a notification by sending messages back to
// this control.
void Changed(HWND hwnd)
{
    EditState* s = g_edits.Find(hwnd);
    if (!s)
        return;
    s->modified = true;
    // This goes straight to DefWindowProc; sending WM_SETTEXT to the control itself would reset
    // the selection and the modified mark.
    MirrorText(hwnd, *s);
    Redraw(hwnd);
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
}

// Works on its own copy of the text. ES_UPPERCASE wins when both style bits are set.
std::string Cased(HWND hwnd, std::string text)
{
    const DWORD style = ControlStyle(hwnd);
    if (style & ES_UPPERCASE)
        AnsiUpper(text.data());
    else if (style & ES_LOWERCASE)
        AnsiLower(text.data());
    return text;
}

// Replaces the selection; false when the text would pass the limit.
bool ReplaceSelection(HWND hwnd, EditState& s, const std::string& with, bool byUser)
{
    const std::size_t low = SelectionLow(s);
    const std::size_t high = SelectionHigh(s);
    std::string inserted = Cased(hwnd, with);
    if (!IsMultiLine(hwnd)) {
        // A single line keeps no line breaks.
        inserted.erase(std::remove_if(inserted.begin(), inserted.end(), [](char c) { return c == '\r' || c == '\n'; }),
                       inserted.end());
    }
    // For 10 characters with 2 to 5 selected and one typed, 10 - 3 + 1 = 8. The selection lies
    // within the text, so the subtraction cannot go below zero.
    const std::size_t newLength = s.text.size() - (high - low) + inserted.size();
    // Without ES_AUTOHSCROLL a single line takes no more than it can show.
    const bool pastWidth = !IsMultiLine(hwnd) && !(ControlStyle(hwnd) & ES_AUTOHSCROLL) && newLength > Columns(hwnd);
    // Text that does not fit is refused whole, before anything is changed. Calls made for the
    // program (byUser false) skip both checks.
    if (byUser && (newLength > s.limit || pastWidth)) {
        NotifyParent(hwnd, EN_MAXTEXT);
        return false;
    }
    s.text.replace(low, high - low, inserted);
    // Both ends move behind the new text, so the next character is inserted there and replaces
    // nothing.
    s.selStart = s.selEnd = low + inserted.size();
    return true;
}

// Handles one WM_CHAR. A refused Enter, tab or printable character returns before Changed, so it
// neither sets the modified mark nor sends EN_CHANGE.
void Type(HWND hwnd, EditState& s, char ch)
{
    if (ControlStyle(hwnd) & ES_READONLY) {
        MessageBeep(0);
        return;
    }
    // Where char is signed, codes from 0x80 up would be negative and fail the test against 0x20.
    const BYTE c = (BYTE)ch;
    if (c == VK_BACK) {
        if (s.selStart == s.selEnd) {
            if (s.selEnd == 0)
                return;
            // Backspace without a selection selects what it will remove, and a CR LF pair goes as
            // one. In "ab\r\nc" with the caret at 4, from is 3, then 2, so offsets 2 to 4 are
            // removed.
            std::size_t from = s.selEnd - 1;
            if (from > 0 && s.text[from] == '\n' && s.text[from - 1] == '\r')
                --from;
            s.selStart = from;
        }
        ReplaceSelection(hwnd, s, "", true);
    } else if (c == '\r' || c == '\t') {
        if (!IsMultiLine(hwnd))
            return;
        // Enter is stored as CR LF, the pair that LineStarts looks for.
        if (!ReplaceSelection(hwnd, s, c == '\r' ? "\r\n" : "\t", true))
            return;
    } else if (c >= 0x20) {
        if (!ReplaceSelection(hwnd, s, std::string(1, ch), true)) {
            MessageBeep(0);
            return;
        }
    } else {
        return;
    }
    Changed(hwnd);
}

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
// negative.
bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

// With Shift down the anchor stays and the selection grows or shrinks; without it the anchor
// follows and the selection is gone. Callers may pass an offset past the end, as it is cut to the
// text length here.
void MoveCaret(HWND hwnd, EditState& s, std::size_t to)
{
    s.selEnd = std::min(to, s.text.size());
    if (!ShiftDown())
        s.selStart = s.selEnd;
    Redraw(hwnd);
}

// The combo box whose edit field this is; 0 for other edits.
HWND ComboBoxOf(HWND hwnd)
{
    const HWND parent = GetParent(hwnd);
    char className[16] = "";
    // A class name too long for the buffer arrives cut short, but still longer than "ComboBox", so
    // it cannot match by mistake.
    if (!parent || IsMultiLine(hwnd) || !GetClassName(parent, className, sizeof className) ||
        lstrcmpi(className, "ComboBox") != 0)
        return 0;
    return parent;
}

bool ComboBoxDropped(HWND hwnd)
{
    const HWND combo = ComboBoxOf(hwnd);
    return combo && SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0);
}

// The edit field of a combo box hands the list's keys to its combo box (and
// Enter and Escape while the list is down).
bool ForComboBox(HWND hwnd, WPARAM key)
{
    // Up, Down and F4 go to the combo box whether or not its list is down. Enter and Escape go
    // there only while it is down; otherwise KeyDown carries on with them.
    const bool listKey = key == VK_UP || key == VK_DOWN || key == VK_F4;
    const bool closingKey = key == VK_RETURN || key == VK_ESCAPE;
    const HWND combo = ComboBoxOf(hwnd);
    if (!combo || !(listKey || (closingKey && ComboBoxDropped(hwnd))))
        return false;
    SendMessage(combo, WM_KEYDOWN, key, 0);
    return true;
}

void KeyDown(HWND hwnd, EditState& s, WPARAM key)
{
    // Asked first: a key that the combo box takes must not act on the text as well.
    if (ForComboBox(hwnd, key))
        return;
    switch (key) {
    // At offset 0 the subtraction would wrap to a huge value, which MoveCaret would cut to the end
    // of the text.
    case VK_LEFT: MoveCaret(hwnd, s, s.selEnd ? s.selEnd - 1 : 0); break;
    case VK_RIGHT: MoveCaret(hwnd, s, s.selEnd + 1); break;
    case VK_HOME: MoveCaret(hwnd, s, 0); break;
    case VK_END: MoveCaret(hwnd, s, s.text.size()); break;
    case VK_DELETE:
        if (ControlStyle(hwnd) & ES_READONLY)
            break;
        // Without a selection the caret end moves over the next character, so that
        // ReplaceSelection has a range to remove. At the end of the text there is none, and
        // leaving here avoids a false EN_CHANGE.
        if (s.selStart == s.selEnd) {
            if (s.selEnd >= s.text.size())
                break;
            s.selEnd = s.selEnd + 1;
        }
        ReplaceSelection(hwnd, s, "", true);
        Changed(hwnd);
        break;
    default: break;
    }
}

// Where each line starts: after each CR LF.
std::vector<std::size_t> LineStarts(const std::string& text)
{
    // The leading 0 means that even empty text has one line, which LineOf and the click handling
    // rely on. "ab\r\nc" gives {0, 4}; text ending in CR LF gets a last, empty line that starts at
    // the text's length.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n')
            starts.push_back(i + 2);
    return starts;
}

std::size_t LineLength(const std::string& text, const std::vector<std::size_t>& starts, std::size_t line)
{
    const std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 2 : text.size();
    return end - starts[line];
}

std::size_t LineOf(const std::vector<std::size_t>& starts, std::size_t offset)
{
    return (std::size_t)(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
}

// The caret stands before the character at the selection's moving end.
void PlaceCaret(HWND hwnd, const EditState& s)
{
    const auto starts = LineStarts(s.text);
    const std::size_t line = LineOf(starts, s.selEnd);
    const std::size_t first = IsMultiLine(hwnd) ? starts[line] : s.firstShown;
    // The min keeps the unsigned subtraction from wrapping when the caret lies left of the first
    // shown character.
    SetCaretPos((int)(s.selEnd - std::min(first, s.selEnd)) * metrics::kCharWidth, (int)line * metrics::kCharHeight);
}

void Paint(HWND hwnd, const EditState& s)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    const DWORD style = ControlStyle(hwnd);
    FillRect(hdc, &rc, ControlColor(hwnd, hdc, CTLCOLOR_EDIT));
    const std::size_t first = IsMultiLine(hwnd) ? 0 : s.firstShown;
    std::string shown = s.text.substr(first);
    // The stars go into the copy, one for each character, so caret and selection columns still
    // fit.
    if ((style & ES_PASSWORD) && !IsMultiLine(hwnd))
        std::fill(shown.begin(), shown.end(), '*');
    // Comes after ControlColor, so the grey replaces a text colour set on hdc during that call.
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    const UINT format = DT_NOPREFIX | DT_EXPANDTABS | (IsMultiLine(hwnd) ? 0 : DT_SINGLELINE);
    DrawText(hdc, shown.c_str(), (int)shown.size(), &rc, format);
    // The caret is shared by all windows, so an edit without the focus must not move it.
    if (s.focus)
        PlaceCaret(hwnd, s);
    // The selection shows only while the control has the focus (or with ES_NOHIDESEL).
    if (s.selStart != s.selEnd && (s.focus || (style & ES_NOHIDESEL))) {
        const auto starts = LineStarts(s.text);
        const std::size_t low = SelectionLow(s), high = SelectionHigh(s);
        for (std::size_t line = LineOf(starts, low); line < starts.size() && starts[line] <= high; ++line) {
            // On a scrolled single line the band begins at the first shown character: with
            // firstShown 3 and 1 to 6 selected, from is 3 and the band covers columns 0 to 2.
            const std::size_t from = std::max({low, starts[line], starts[line] + first});
            const std::size_t to = std::min(high, starts[line] + LineLength(s.text, starts, line));
            if (to <= from)
                continue;
            const std::size_t lineStart = starts[line] + first;
            RECT band;
            SetRect(&band, (int)((from - lineStart) * metrics::kCharWidth), (int)(line * metrics::kCharHeight),
                    (int)((to - lineStart) * metrics::kCharWidth), (int)((line + 1) * metrics::kCharHeight));
            InvertRect(hdc, &band);
        }
    }
    EndPaint(hwnd, &ps);
}

// Offsets past the end are cut to the text length, so 0 and -1 select everything. A start after
// the end is kept as given, with the caret at the end offset.
void SetSelection(HWND hwnd, EditState& s, WORD start, WORD end)
{
    const std::size_t length = s.text.size();
    if (start == kToEnd) {
        // No selection: the caret stays where it is.
        s.selStart = s.selEnd;
    } else {
        s.selStart = std::min<std::size_t>(start, length);
        s.selEnd = end == kToEnd ? length : std::min<std::size_t>(end, length);
    }
    Redraw(hwnd);
}

LRESULT CopyText(const std::string& text, WPARAM cb, LPARAM buffer)
{
    char* out = (char*)buffer;
    if (!out || cb == 0)
        return 0;
    // One byte is kept for the terminator, which the result does not count: 5 characters into a
    // buffer of 4 copy 3 and return 3. The test for cb == 0 above keeps cb - 1 from wrapping.
    const std::size_t copied = std::min<std::size_t>(text.size(), cb - 1);
    std::memcpy(out, text.data(), copied);
    out[copied] = '\0';
    return (LRESULT)copied;
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    EditState* s = g_edits.Find(hwnd);
    // Messages that arrive before WM_NCCREATE or after WM_NCDESTROY find no state and get the
    // default handling.
    if (!s && message != WM_NCCREATE)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCCREATE: {
        EditState& created = g_edits.Attach(hwnd);
        auto* cs = (CREATESTRUCT*)lParam;
        if (cs->lpszName)
            created.text = cs->lpszName;
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_NCDESTROY:
        g_edits.Detach(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_PAINT:
        Paint(hwnd, *s);
        return 0;
    case WM_GETDLGCODE:
        // Asking for all keys keeps a dialog from acting on Enter and Escape itself: a multi-line
        // edit needs Enter for a new line, and a dropped combo box needs both for its list.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
               ((IsMultiLine(hwnd) || ComboBoxDropped(hwnd)) ? DLGC_WANTALLKEYS : 0);
    case WM_SETTEXT: {
        // A null lParam empties the text. The limit is not applied here.
        s->text = Cased(hwnd, lParam ? (const char*)lParam : "");
        s->selStart = s->selEnd = 0;
        s->modified = false;
        MirrorText(hwnd, *s);
        Redraw(hwnd);
        if (!IsMultiLine(hwnd)) {
            NotifyParent(hwnd, EN_UPDATE);
            NotifyParent(hwnd, EN_CHANGE);
        }
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyText(s->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return (LRESULT)s->text.size();
    case WM_CHAR:
        Type(hwnd, *s, (char)wParam);
        return 0;
    case WM_KEYDOWN:
        KeyDown(hwnd, *s, wParam);
        return 0;
    case WM_LBUTTONDOWN: {
        SetFocus(hwnd);
        // SetFocus sends messages whose handlers may do anything, even destroy this window, so the
        // state is looked up again instead of using s.
        if (EditState* e = g_edits.Find(hwnd)) {
            const POINT pt = MAKEPOINT(lParam);
            const auto starts = LineStarts(e->text);
            const std::size_t line =
                std::min<std::size_t>(pt.y < 0 ? 0 : pt.y / metrics::kCharHeight, starts.size() - 1);
            // Half a character is added so that a click goes to the nearer gap. If characters were
            // 8 wide, x = 11 would give column 1 and x = 12 column 2. A click beyond the line's
            // end lands at its end.
            const std::size_t shownFrom = IsMultiLine(hwnd) ? 0 : e->firstShown;
            const std::size_t column = std::min<std::size_t>(
                shownFrom + (pt.x < 0 ? 0 : (pt.x + metrics::kCharWidth / 2) / metrics::kCharWidth),
                LineLength(e->text, starts, line));
            e->selStart = e->selEnd = starts[line] + column;
            Redraw(hwnd);
        }
        return 0;
    }
    case WM_SETFOCUS:
        s->focus = true;
        // The caret has to exist before it can be placed, and a new one stays hidden until
        // ShowCaret.
        CreateCaret(hwnd, 0, 1, metrics::kCharHeight);
        PlaceCaret(hwnd, *s);
        ShowCaret(hwnd);
        Redraw(hwnd);
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focus = false;
        DestroyCaret();
        Redraw(hwnd);
        NotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        Redraw(hwnd);
        return 0;
    case WM_CLEAR:
        if (s->selStart != s->selEnd && !(ControlStyle(hwnd) & ES_READONLY)) {
            ReplaceSelection(hwnd, *s, "", false);
            Changed(hwnd);
        }
        return 0;
    case EM_GETSEL:
        return MAKELRESULT(SelectionLow(*s), SelectionHigh(*s));
    case EM_SETSEL:
        SetSelection(hwnd, *s, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case EM_REPLACESEL:
        // Neither the limit nor ES_READONLY stops the program's own replacement.
        ReplaceSelection(hwnd, *s, lParam ? (const char*)lParam : "", false);
        Changed(hwnd);
        return 0;
    case EM_LIMITTEXT:
        s->limit = wParam ? wParam : kLargestLimit;
        return 0;
    case EM_GETMODIFY:
        return s->modified;
    case EM_SETMODIFY:
        s->modified = wParam != 0;
        return 0;
    case EM_SETREADONLY: {
        const LONG style = GetWindowLong(hwnd, GWL_STYLE);
        // Read-only is kept as a style bit alone; Type, KeyDown and WM_CLEAR test it on each use.
        SetWindowLong(hwnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
        return TRUE;
    }
    case EM_GETLINECOUNT:
        return (LRESULT)LineStarts(s->text).size();
    case EM_LINEINDEX: {
        const auto starts = LineStarts(s->text);
        // -1 asks for the line with the caret; a line past the last gives -1.
        const std::size_t line = wParam == (WPARAM)-1 ? LineOf(starts, s->selEnd) : wParam;
        return line < starts.size() ? (LRESULT)starts[line] : -1;
    }
    case EM_LINELENGTH: {
        const auto starts = LineStarts(s->text);
        // wParam is a character offset, not a line number. An offset past the end counts as the
        // last line.
        const std::size_t at = wParam == (WPARAM)-1 ? s->selEnd : wParam;
        return (LRESULT)LineLength(s->text, starts, LineOf(starts, std::min(at, s->text.size())));
    }
    case EM_GETLINE: {
        // The buffer's first word holds its size; the line is copied without a terminator.
        const auto starts = LineStarts(s->text);
        char* buffer = (char*)lParam;
        if (!buffer || wParam >= starts.size())
            return 0;
        // Read before the copy, which overwrites these two bytes. The low byte comes first: 0x50,
        // 0x00 means 80.
        const WORD size = (WORD)((BYTE)buffer[0] | ((BYTE)buffer[1] << 8));
        const std::size_t copied = std::min<std::size_t>(LineLength(s->text, starts, wParam), size);
        std::memcpy(buffer, s->text.data() + starts[wParam], copied);
        return (LRESULT)copied;
    }
    case EM_CANUNDO:
    case EM_UNDO:
        return FALSE;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const bool g_registered = (RegisterControlClass("Edit", EditProc, CS_DBLCLKS | CS_PARENTDC, 0), true);

}  // namespace

}  // namespace win16::controls
