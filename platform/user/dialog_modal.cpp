// Modal dialogs: DialogBox and its kin, EndDialog, and the modal loop.
#include <limits>
#include <optional>
#include <utility>

#include "kernel/module_registry.h"
#include "user/dialog.h"
#include "user/window_ops.h"
#include "windows.h"

namespace win16 {

namespace {

// The owner a modal dialog disables: the top-level window above the one given.
HWND TopLevelOwner(HWND owner)
{
    while (owner && (GetWindowLong(owner, GWL_STYLE) & WS_CHILD))
        owner = GetParent(owner);
    return owner;
}

std::optional<DialogTemplate> TemplateFromResource(HINSTANCE instance, LPCSTR name)
{
    ResourceData resource;
    if (!FindResourceData(instance, RT_DIALOG, name, &resource))
        return std::nullopt;
    return ReadDialogTemplate(resource.data, resource.size);
}

std::optional<DialogTemplate> TemplateFromMemory(HGLOBAL templ)
{
    const BYTE* data = (const BYTE*)GlobalLock(templ);
    if (!data)
        return std::nullopt;
    auto dlg = ReadDialogTemplate(data, GlobalSize(templ));
    GlobalUnlock(templ);
    return dlg;
}

int RunTemplate(const std::optional<DialogTemplate>& dlg, HINSTANCE instance, HWND owner, DLGPROC proc,
                LPARAM param)
{
    return dlg ? RunDialogBox(*dlg, instance, owner, proc, param).value_or(-1) : -1;
}

// Waits for the dialog's next message; the owner hears first that the
// dialog is idle when nothing waits (unless the template says DS_NOIDLEMSG).
// False when the dialog ended meanwhile or WM_QUIT came.
bool NextMessage(HWND hdlg, HWND owner, MSG* msg)
{
    if (owner && !(GetWindowLong(hdlg, GWL_STYLE) & DS_NOIDLEMSG) &&
        !PeekMessage(msg, 0, 0, 0, PM_NOREMOVE | PM_NOYIELD)) {
        SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)hdlg);
        const DialogState* state = FindDialogState(hdlg);
        if (!state || state->ended)
            return false;
    }
    if (DialogState* s = FindDialogState(hdlg))
        s->waitingForInput = true;
    const BOOL got = GetMessage(msg, 0, 0, 0);
    if (DialogState* s = FindDialogState(hdlg))
        s->waitingForInput = false;
    if (!got) {
        // WM_QUIT ends the dialog and goes on to the application's own loop.
        PostQuitMessage((int)msg->wParam);
        return false;
    }
    return true;
}

}  // namespace

std::optional<int> RunDialogBox(const DialogTemplate& dlg, HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param)
{
    owner = TopLevelOwner(owner);
    // The owner waits for the dialog: disabled before the dialog is made.
    const HWND disabled = owner && IsWindowEnabled(owner) ? owner : 0;
    if (disabled)
        EnableWindow(disabled, FALSE);
    const HWND hdlg = CreateDialogFromTemplate(dlg, instance, owner, proc, param, true, disabled);
    if (!hdlg) {
        if (disabled && IsWindow(disabled))
            EnableWindow(disabled, TRUE);
        return std::nullopt;
    }
    // A template without WS_VISIBLE shows when its loop starts (unless
    // WM_INITDIALOG already ended it).
    if (const DialogState* state = FindDialogState(hdlg); state && !state->ended && !IsWindowVisible(hdlg))
        ShowWindow(hdlg, SW_SHOWNORMAL);
    for (;;) {
        const DialogState* state = FindDialogState(hdlg);
        MSG msg;
        if (!state || state->ended || !NextMessage(hdlg, owner, &msg))
            break;
        if (CallMsgFilter(&msg, MSGF_DIALOGBOX))
            continue;
        if (!IsWindow(hdlg) || !IsDialogMessage(hdlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    DialogState* state = FindDialogState(hdlg);
    const int result = state ? state->result : -1;
    // Not ended by EndDialog (WM_QUIT, or the dialog destroyed): the owner
    // is enabled here.
    const HWND stillDisabled = state ? std::exchange(state->disabledOwner, 0) : disabled;
    if (stillDisabled && IsWindow(stillDisabled) && !IsWindowEnabled(stillDisabled))
        EnableWindow(stillDisabled, TRUE);
    if (IsWindow(hdlg))
        DestroyWindow(hdlg);
    return result;
}

}  // namespace win16

int WINAPI DialogBox(HINSTANCE h, LPCSTR templ, HWND owner, DLGPROC proc)
{
    return DialogBoxParam(h, templ, owner, proc, 0);
}

int WINAPI DialogBoxParam(HINSTANCE h, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param)
{
    return win16::RunTemplate(win16::TemplateFromResource(h, templ), h, owner, proc, param);
}

int WINAPI DialogBoxIndirectParam(HINSTANCE h, HGLOBAL templ, HWND owner, DLGPROC proc, LPARAM param)
{
    return win16::RunTemplate(win16::TemplateFromMemory(templ), h, owner, proc, param);
}

int WINAPI DialogBoxIndirect(HINSTANCE h, HGLOBAL templ, HWND owner, DLGPROC proc)
{
    return DialogBoxIndirectParam(h, templ, owner, proc, 0);
}

HWND WINAPI CreateDialog(HINSTANCE h, LPCSTR templ, HWND owner, DLGPROC proc)
{
    return CreateDialogParam(h, templ, owner, proc, 0);
}

HWND WINAPI CreateDialogParam(HINSTANCE h, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param)
{
    auto dlg = win16::TemplateFromResource(h, templ);
    return dlg ? win16::CreateDialogFromTemplate(*dlg, h, owner, proc, param) : 0;
}

void WINAPI EndDialog(HWND hdlg, int result)
{
    win16::DialogState* state = win16::FindDialogState(hdlg);
    if (!state)
        return;
    state->ended = true;
    state->result = result;
    if (!state->modal) {
        ShowWindow(hdlg, SW_HIDE);
        return;
    }
    // Ended from a message sent while the loop waits: wake the loop.
    if (state->waitingForInput)
        PostMessage(hdlg, WM_NULL, 0, 0);
    // The owner is enabled first, so that it takes the activation as the
    // dialog hides; the dialog goes when its loop ends.
    if (const HWND owner = std::exchange(state->disabledOwner, 0); owner && IsWindow(owner))
        EnableWindow(owner, TRUE);
    if (!IsWindowVisible(hdlg))
        return;
    SetWindowPos(hdlg, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (GetActiveWindow() == hdlg)
        win16::user::ActivateOtherWindow(hdlg);
}

HWND WINAPI CreateDialogIndirect(HINSTANCE h, const void FAR* templ, HWND owner, DLGPROC proc)
{
    return CreateDialogIndirectParam(h, templ, owner, proc, 0);
}

HWND WINAPI CreateDialogIndirectParam(HINSTANCE h, const void FAR* templ, HWND owner, DLGPROC proc, LPARAM param)
{
    // A template in memory carries no size: like Windows, trust it as far as it says.
    auto dlg = win16::ReadDialogTemplate((const BYTE*)templ, std::numeric_limits<std::size_t>::max());
    return dlg ? win16::CreateDialogFromTemplate(*dlg, h, owner, proc, param) : 0;
}
