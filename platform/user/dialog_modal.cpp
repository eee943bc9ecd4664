// Modal dialogs: DialogBox and its kin, EndDialog, and the modal loop.
#include <limits>
#include <optional>

#include "kernel/module_registry.h"
#include "user/dialog.h"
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
    if (!dlg)
        return -1;
    owner = TopLevelOwner(owner);
    const HWND hdlg = CreateDialogFromTemplate(*dlg, instance, owner, proc, param);
    return hdlg ? RunModalDialog(hdlg, owner) : -1;
}

}  // namespace

int RunModalDialog(HWND hdlg, HWND owner)
{
    DialogState* state = FindDialogState(hdlg);
    if (!state)
        return -1;
    state->modal = true;
    const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled)
        EnableWindow(owner, FALSE);
    // A template without WS_VISIBLE shows when its loop starts.
    if (!IsWindowVisible(hdlg))
        ShowWindow(hdlg, SW_SHOWNORMAL);
    for (;;) {
        state = FindDialogState(hdlg);
        if (!state || state->ended)
            break;
        MSG msg;
        if (DialogState* s = FindDialogState(hdlg))
            s->waitingForInput = true;
        const BOOL got = GetMessage(&msg, 0, 0, 0);
        if (DialogState* s = FindDialogState(hdlg))
            s->waitingForInput = false;
        if (!got) {
            // WM_QUIT ends the dialog and goes on to the application's own loop.
            PostQuitMessage((int)msg.wParam);
            break;
        }
        if (!IsWindow(hdlg) || !IsDialogMessage(hdlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    state = FindDialogState(hdlg);
    const int result = state ? state->result : -1;
    // The owner is enabled first, so that it becomes active when the dialog goes.
    if (ownerWasEnabled)
        EnableWindow(owner, TRUE);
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
