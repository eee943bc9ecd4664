// The host's view of the session's dialog boxes.
#include "desktop/dialogs.h"
#include "desktop/input.h"
#include "user/dialog.h"
#include "windows.h"

namespace desktop {

std::vector<HWND> OpenDialogs()
{
    std::vector<HWND> dialogs;
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (win16::FindDialogState(h) && IsWindowVisible(h))
            dialogs.push_back(h);
    return dialogs;
}

bool SetDialogItemText(HWND dialog, int id, const std::string& text)
{
    if (!win16::FindDialogState(dialog) || !GetDlgItem(dialog, id))
        return false;
    SetDlgItemText(dialog, id, text.c_str());
    return true;
}

std::string DialogItemText(HWND dialog, int id)
{
    if (!GetDlgItem(dialog, id))
        return "";
    const int length = (int)SendDlgItemMessage(dialog, id, WM_GETTEXTLENGTH, 0, 0);
    std::string text((std::size_t)length + 1, '\0');
    GetDlgItemText(dialog, id, text.data(), length + 1);
    text.resize((std::size_t)length);
    return text;
}

bool PressDialogButton(HWND dialog, int id)
{
    const HWND button = GetDlgItem(dialog, id);
    if (!win16::FindDialogState(dialog) || !button || !IsWindowEnabled(button) ||
        !(SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
        return false;
    // A click of the mouse at the button's centre, as the user gives it: the
    // dialog's task takes it in its own time, so a box the press opens can be
    // worked in turn.
    RECT rc;
    GetWindowRect(button, &rc);
    MouseMove((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    MouseDown(MouseButton::Left);
    MouseUp(MouseButton::Left);
    return true;
}

}  // namespace desktop
