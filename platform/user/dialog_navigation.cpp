// Moving about a dialog with the keyboard: tab stops, groups, Enter, Escape
// and mnemonics, as IsDialogMessage does them.
#include <cctype>
#include <string>
#include <vector>

#include "user/controls/button.h"
#include "user/dialog.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16 {

namespace {

std::vector<HWND> Controls(HWND hdlg)
{
    std::vector<HWND> controls;
    for (HWND h = GetWindow(hdlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        controls.push_back(h);
    return controls;
}

// By the control's own style: the dialog itself may not be showing yet.
bool Reachable(HWND h)
{
    const LONG style = GetWindowLong(h, GWL_STYLE);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

LONG Style(HWND h) { return GetWindowLong(h, GWL_STYLE); }

// The next (or previous) control after from, wrapping round, that passes;
// from itself when none does.
template <typename Pass>
HWND Step(const std::vector<HWND>& controls, std::size_t from, bool previous, Pass&& pass)
{
    const std::size_t n = controls.size();
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = previous ? (from + n - k) % n : (from + k) % n;
        if (pass(controls[i]))
            return controls[i];
    }
    return 0;
}

std::size_t IndexOf(const std::vector<HWND>& controls, HWND h)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == h)
            return i;
    return controls.size();
}

UINT DialogCode(HWND h, MSG* msg) { return (UINT)SendMessage(h, WM_GETDLGCODE, 0, (LPARAM)msg); }

// The control a key message goes to: the focus, when it is in the dialog.
HWND FocusIn(HWND hdlg)
{
    const HWND focus = GetFocus();
    return focus && IsChild(hdlg, focus) ? focus : 0;
}

// The dialog hears of its button id as if it were clicked; a disabled
// button only beeps.
void PressButton(HWND hdlg, WORD id)
{
    const HWND button = GetDlgItem(hdlg, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(hdlg, WM_COMMAND, id, MAKELPARAM(button, BN_CLICKED));
}

void PressDefault(HWND hdlg)
{
    const HWND focus = FocusIn(hdlg);
    // A focused push button is pressed itself; otherwise the dialog's default.
    if (focus && (DialogCode(focus, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        if (IsWindowEnabled(focus))
            SendMessage(hdlg, WM_COMMAND, (WPARAM)GetDlgCtrlID(focus), MAKELPARAM(focus, BN_CLICKED));
        return;
    }
    const LRESULT defId = SendMessage(hdlg, DM_GETDEFID, 0, 0);
    PressButton(hdlg, HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : (WORD)IDOK);
}

// The character after the '&' of a control's text, lower-cased; 0 for none.
char Mnemonic(HWND h)
{
    char text[metrics::kMaxWindowText + 1];
    GetWindowText(h, text, sizeof text);
    for (const char* p = text; *p; ++p) {
        if (*p != '&')
            continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        return (char)std::tolower((unsigned char)p[1]);
    }
    return 0;
}

// Alt+letter, or a letter the focus does not take: the control it underlines
// gets the focus; a button is pressed, a label hands on to the control after it.
bool GoToMnemonic(HWND hdlg, char ch)
{
    const auto controls = Controls(hdlg);
    if (controls.empty())
        return false;
    const char wanted = (char)std::tolower((unsigned char)ch);
    const std::size_t from = IndexOf(controls, FocusIn(hdlg));
    const HWND target = Step(controls, from == controls.size() ? controls.size() - 1 : from, false,
                             [&](HWND h) { return Reachable(h) && Mnemonic(h) == wanted; });
    if (!target)
        return false;
    const UINT code = DialogCode(target, nullptr);
    if (code & DLGC_STATIC) {
        const HWND next = Step(controls, IndexOf(controls, target), false, [](HWND h) {
            return Reachable(h) && !(DialogCode(h, nullptr) & DLGC_STATIC);
        });
        if (next)
            DialogSetFocus(hdlg, next);
    } else if (code & DLGC_BUTTON) {
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
            SendMessage(hdlg, WM_COMMAND, (WPARAM)GetDlgCtrlID(target), MAKELPARAM(target, BN_CLICKED));
        } else {
            DialogSetFocus(hdlg, target);
            controls::ClickButton(target);
        }
    } else {
        DialogSetFocus(hdlg, target);
    }
    return true;
}

bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

bool KeyDown(HWND hdlg, MSG* msg, UINT code)
{
    switch (msg->wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB)
            return false;
        if (const HWND next = GetNextDlgTabItem(hdlg, FocusIn(hdlg), ShiftDown()))
            DialogSetFocus(hdlg, next);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (code & DLGC_WANTARROWS)
            return false;
        const bool previous = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
        const HWND next = GetNextDlgGroupItem(hdlg, FocusIn(hdlg), previous);
        if (next) {
            DialogSetFocus(hdlg, next);
            // Moving onto an automatic radio button checks it.
            if ((DialogCode(next, nullptr) & DLGC_RADIOBUTTON) && (Style(next) & 0x0F) == BS_AUTORADIOBUTTON)
                controls::ClickButton(next);
        }
        return true;
    }
    case VK_RETURN:
        PressDefault(hdlg);
        return true;
    case VK_ESCAPE:
    case VK_CANCEL:
        PressButton(hdlg, IDCANCEL);
        return true;
    default:
        return false;
    }
}

bool Character(HWND hdlg, MSG* msg, UINT code)
{
    const char ch = (char)msg->wParam;
    // The characters of the keys handled at WM_KEYDOWN go no further.
    if (ch == '\t')
        return !(code & DLGC_WANTTAB);
    if (ch == '\r' || ch == 0x1B)
        return true;
    if (code & DLGC_WANTCHARS)
        return false;
    if (!GoToMnemonic(hdlg, ch))
        MessageBeep(0);
    return true;
}

}  // namespace

}  // namespace win16

HWND WINAPI GetNextDlgTabItem(HWND hdlg, HWND ctl, BOOL previous)
{
    const auto controls = win16::Controls(hdlg);
    if (controls.empty())
        return 0;
    std::size_t from = win16::IndexOf(controls, ctl);
    if (from == controls.size())
        from = previous ? 0 : controls.size() - 1;  // from the edge: the first (or last) tab stop
    const HWND found = win16::Step(controls, from, previous, [](HWND h) {
        return win16::Reachable(h) && (win16::Style(h) & WS_TABSTOP);
    });
    return found ? found : ctl;
}

HWND WINAPI GetNextDlgGroupItem(HWND hdlg, HWND ctl, BOOL previous)
{
    const auto controls = win16::Controls(hdlg);
    std::size_t at = win16::IndexOf(controls, ctl);
    if (at == controls.size())
        return 0;
    // The group runs from the control with WS_GROUP at or before ctl to the next WS_GROUP.
    std::size_t first = at;
    while (first > 0 && !(win16::Style(controls[first]) & WS_GROUP))
        --first;
    std::size_t end = at + 1;
    while (end < controls.size() && !(win16::Style(controls[end]) & WS_GROUP))
        ++end;
    const std::vector<HWND> group(controls.begin() + (std::ptrdiff_t)first, controls.begin() + (std::ptrdiff_t)end);
    const HWND found = win16::Step(group, at - first, previous, win16::Reachable);
    return found ? found : ctl;
}

BOOL WINAPI IsDialogMessage(HWND hdlg, MSG FAR* msg)
{
    if (!msg || !hdlg || (msg->hwnd != hdlg && !IsChild(hdlg, msg->hwnd)))
        return FALSE;
    bool handled = false;
    if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) {
        const UINT code = win16::DialogCode(msg->hwnd, msg);
        if (!(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)))
            handled = msg->message == WM_KEYDOWN ? win16::KeyDown(hdlg, msg, code) : win16::Character(hdlg, msg, code);
    } else if (msg->message == WM_SYSCHAR) {
        handled = win16::GoToMnemonic(hdlg, (char)msg->wParam);
    }
    if (!handled) {
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    return TRUE;
}
