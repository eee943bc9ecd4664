// Dialog windows: the "#32770" class, DefDlgProc and creation from templates.
#include <map>
#include <memory>
#include <string>

#include "session/layers.h"
#include "user/dialog.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16 {

namespace {

std::unique_ptr<std::map<HWND, DialogState>> g_dialogs;

LRESULT CALLBACK DialogClassProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProc(hdlg, message, wParam, lParam);
}

const bool g_registered = [] {
    RegisterLayer(LayerOrder::Controls, {[] {
                                             g_dialogs = std::make_unique<std::map<HWND, DialogState>>();
                                             WNDCLASS wc{};
                                             wc.style = CS_GLOBALCLASS | CS_SAVEBITS;
                                             wc.lpfnWndProc = DialogClassProc;
                                             wc.cbWndExtra = DLGWINDOWEXTRA;
                                             wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
                                             wc.lpszClassName = metrics::kDialogClass;
                                             RegisterClass(&wc);
                                         },
                                         {}, [] { g_dialogs.reset(); }});
    return true;
}();

// Messages whose answer is what the dialog procedure returns, not DWL_MSGRESULT.
bool AnswersDirectly(UINT message)
{
    switch (message) {
    case WM_CTLCOLOR:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG: return true;
    default: return false;
    }
}

bool IsChildOf(HWND hdlg, HWND control) { return control && IsWindow(control) && IsChild(hdlg, control); }

// False when no control can take the focus.
bool RestoreFocus(HWND hdlg)
{
    DialogState* state = FindDialogState(hdlg);
    if (!state)
        return false;
    HWND to = IsChildOf(hdlg, state->focus) ? state->focus : GetNextDlgTabItem(hdlg, 0, FALSE);
    if (to)
        DialogSetFocus(hdlg, to);
    return to != 0;
}

LRESULT DefaultDialogMessage(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE: {
        if (wParam == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (DialogState* state = FindDialogState(hdlg); state && IsChildOf(hdlg, focus))
                state->focus = focus;
            return DefWindowProc(hdlg, message, wParam, lParam);
        }
        // The focus goes straight back to the control that had it; the
        // dialog itself takes it only when no control can.
        if (HIWORD(lParam) || RestoreFocus(hdlg))  // minimised: no focus
            return 0;
        return DefWindowProc(hdlg, message, wParam, lParam);
    }
    case WM_SETFOCUS:
        RestoreFocus(hdlg);
        return 0;
    case WM_ERASEBKGND: {
        // The background is the colour the dialog gives for itself.
        const WORD type = IsMessageBox(hdlg) ? CTLCOLOR_MSGBOX : CTLCOLOR_DLG;
        const HBRUSH brush = (HBRUSH)SendMessage(hdlg, WM_CTLCOLOR, wParam, MAKELPARAM(hdlg, type));
        RECT rc;
        GetClientRect(hdlg, &rc);
        FillRect((HDC)wParam, &rc, brush ? brush : (HBRUSH)(COLOR_WINDOW + 1));
        return 1;
    }
    case WM_SETFONT:
        if (DialogState* state = FindDialogState(hdlg))
            state->font = (HFONT)wParam;
        return 0;
    case WM_GETFONT: {
        const DialogState* state = FindDialogState(hdlg);
        return state ? (LRESULT)state->font : 0;
    }
    case WM_CLOSE: {
        const HWND cancel = GetDlgItem(hdlg, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) {
            MessageBeep(0);
            return 0;
        }
        PostMessage(hdlg, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, BN_CLICKED));
        return 0;
    }
    case DM_GETDEFID: {
        const WORD id = DialogDefaultId(hdlg);
        return id ? MAKELRESULT(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
        if (DialogState* state = FindDialogState(hdlg)) {
            const HWND old = GetDlgItem(hdlg, DialogDefaultId(hdlg));
            state->defId = wParam;
            state->hasDefId = true;
            if (old && (SendMessage(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
                SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            if (const HWND now = GetDlgItem(hdlg, wParam);
                now && (SendMessage(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
                SendMessage(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
        return TRUE;
    case WM_NEXTDLGCTL: {
        const HWND focus = GetFocus();
        HWND to = LOWORD(lParam) ? (HWND)wParam : GetNextDlgTabItem(hdlg, focus, wParam != 0);
        if (to && IsChildOf(hdlg, to))
            DialogSetFocus(hdlg, to);
        return 0;
    }
    case WM_NCDESTROY: {
        const LRESULT result = DefWindowProc(hdlg, message, wParam, lParam);
        if (g_dialogs)
            g_dialogs->erase(hdlg);
        return result;
    }
    default:
        return DefWindowProc(hdlg, message, wParam, lParam);
    }
}

// A template name as CreateWindow takes it.
std::string NameText(const TemplateName& name)
{
    if (name.isOrdinal)
        return "#" + std::to_string(name.ordinal);
    return name.text;
}

// Dialog units to pixels.
int UnitsX(int units) { return units * metrics::kDialogUnitX; }
int UnitsY(int units) { return units * metrics::kDialogUnitY; }

// The window rectangle of a dialog whose template gives the client area
// relative to its owner's client area (DS_ABSALIGN: to the screen): in screen
// coordinates, or in the parent's client coordinates for a child dialog.
RECT DialogWindowRect(const DialogTemplate& dlg, HWND owner, DWORD style, DWORD exStyle)
{
    RECT rc;
    SetRect(&rc, UnitsX(dlg.x), UnitsY(dlg.y), UnitsX(dlg.x + dlg.cx), UnitsY(dlg.y + dlg.cy));
    if (owner && !(dlg.style & DS_ABSALIGN) && !(style & WS_CHILD)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        OffsetRect(&rc, origin.x, origin.y);
    }
    AdjustWindowRectEx(&rc, style, !dlg.menu.Empty(), exStyle);
    // Kept on the screen, as Windows keeps a new dialog box.
    if (!(style & WS_CHILD)) {
        if (rc.right > metrics::kScreenWidth)
            OffsetRect(&rc, metrics::kScreenWidth - rc.right, 0);
        if (rc.bottom > metrics::kScreenHeight)
            OffsetRect(&rc, 0, metrics::kScreenHeight - rc.bottom);
        if (rc.left < 0)
            OffsetRect(&rc, -rc.left, 0);
        if (rc.top < 0)
            OffsetRect(&rc, 0, -rc.top);
    }
    return rc;
}

// A control's caption as the dialog manager passes it: an ordinal (an icon's
// resource number) as 0xFF and the number.
std::string ControlText(const TemplateName& text)
{
    if (!text.isOrdinal)
        return text.text;
    return std::string{(char)0xFF, (char)(text.ordinal & 0xFF), (char)(text.ordinal >> 8)};
}

bool CreateControls(HWND hdlg, const DialogTemplate& dlg, HINSTANCE instance, HFONT font)
{
    for (const DialogItemTemplate& item : dlg.items) {
        const std::string text = ControlText(item.text);
        void* creationData = item.creationData.empty() ? nullptr : (void*)item.creationData.data();
        const HWND control = CreateWindowEx(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className.c_str(), text.c_str(),
                                            item.style | WS_CHILD, UnitsX(item.x), UnitsY(item.y), UnitsX(item.cx),
                                            UnitsY(item.cy), hdlg, (HMENU)item.id, instance, creationData);
        if (!control)
            return false;
        if (font)
            SendMessage(control, WM_SETFONT, (WPARAM)font, FALSE);
    }
    return true;
}

}  // namespace

DialogState* FindDialogState(HWND hdlg)
{
    if (!g_dialogs)
        return nullptr;
    auto it = g_dialogs->find(hdlg);
    return it == g_dialogs->end() ? nullptr : &it->second;
}

WORD DialogDefaultId(HWND hdlg)
{
    DialogState* state = FindDialogState(hdlg);
    return state && state->hasDefId ? state->defId : 0;
}

void DialogShowDefaultButton(HWND hdlg, HWND focus)
{
    if (!FindDialogState(hdlg))
        return;
    const bool pushButton =
        focus && IsChild(hdlg, focus) &&
        (SendMessage(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
    const HWND defaultButton = GetDlgItem(hdlg, DialogDefaultId(hdlg));
    for (HWND h = GetWindow(hdlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        const UINT code = (UINT)SendMessage(h, WM_GETDLGCODE, 0, 0);
        if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            continue;
        const bool shouldBeDefault = pushButton ? h == focus : h == defaultButton;
        if (shouldBeDefault != bool(code & DLGC_DEFPUSHBUTTON))
            SendMessage(h, BM_SETSTYLE, shouldBeDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void DialogSetFocus(HWND hdlg, HWND control)
{
    if (DialogState* state = FindDialogState(hdlg))
        state->focus = control;
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    SetFocus(control);
}

HWND CreateDialogFromTemplate(const DialogTemplate& dlg, HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param,
                              bool modal, HWND disabledOwner)
{
    if (!g_dialogs)
        return 0;
    DWORD exStyle = dlg.exStyle;
    if (dlg.style & DS_MODALFRAME)
        exStyle |= WS_EX_DLGMODALFRAME;
    // A system-modal dialog stays above every other window.
    if (dlg.style & DS_SYSMODAL)
        exStyle |= WS_EX_TOPMOST;
    const DWORD style = dlg.style & ~(DWORD)WS_VISIBLE;
    const RECT rc = DialogWindowRect(dlg, owner, style, exStyle);
    const std::string className = dlg.className.Empty() ? metrics::kDialogClass : NameText(dlg.className);
    HMENU menu = 0;
    if (!dlg.menu.Empty()) {
        const std::string menuName = NameText(dlg.menu);
        menu = LoadMenu(instance, dlg.menu.isOrdinal ? MAKEINTRESOURCE(dlg.menu.ordinal) : menuName.c_str());
    }
    const HWND hdlg = CreateWindowEx(exStyle, className.c_str(), dlg.caption.c_str(), style, rc.left, rc.top,
                                     rc.right - rc.left, rc.bottom - rc.top, owner, menu, instance, nullptr);
    if (!hdlg) {
        if (menu)
            DestroyMenu(menu);
        return 0;
    }
    DialogState& created = (*g_dialogs)[hdlg];
    created.proc = proc;
    created.modal = modal;
    created.disabledOwner = disabledOwner;
    // The desktop has one font: a template's own font is the system font.
    const HFONT font = (dlg.style & DS_SETFONT) ? (HFONT)GetStockObject(SYSTEM_FONT) : 0;
    if (font)
        SendMessage(hdlg, WM_SETFONT, (WPARAM)font, FALSE);
    if (!IsWindow(hdlg) || !CreateControls(hdlg, dlg, instance, font)) {
        DestroyWindow(hdlg);
        return 0;
    }
    const HWND first = GetNextDlgTabItem(hdlg, 0, FALSE);
    if (DialogState* state = FindDialogState(hdlg)) {
        state->focus = first;
        // The template's default push button is the dialog's default until DM_SETDEFID.
        for (HWND h = GetWindow(hdlg, GW_CHILD); h && !state->hasDefId; h = GetWindow(h, GW_HWNDNEXT)) {
            if (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) {
                state->defId = (WORD)GetDlgCtrlID(h);
                state->hasDefId = true;
            }
        }
    }
    const LRESULT wantsFocus = SendMessage(hdlg, WM_INITDIALOG, (WPARAM)first, param);
    if (!IsWindow(hdlg))
        return 0;
    if (wantsFocus && first && IsWindow(first))
        DialogSetFocus(hdlg, first);
    const DialogState* state = FindDialogState(hdlg);
    if ((dlg.style & WS_VISIBLE) && !(state && state->ended))
        ShowWindow(hdlg, SW_SHOWNORMAL);
    return hdlg;
}

}  // namespace win16

LRESULT WINAPI DefDlgProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    win16::DialogState* state = win16::FindDialogState(hdlg);
    if (state && state->proc) {
        const BOOL handled = state->proc(hdlg, message, wParam, lParam);
        if (message == WM_NCDESTROY)  // the dialog's state goes whatever the procedure says
            return IsWindow(hdlg) ? win16::DefaultDialogMessage(hdlg, message, wParam, lParam) : 0;
        // A colour the procedure leaves is the default one.
        if (win16::AnswersDirectly(message) && (handled || message != WM_CTLCOLOR))
            return handled;
        if (handled)
            return IsWindow(hdlg) ? GetWindowLong(hdlg, DWL_MSGRESULT) : 0;
    }
    if (!IsWindow(hdlg))
        return 0;
    return win16::DefaultDialogMessage(hdlg, message, wParam, lParam);
}
