// The frame side of the multiple-document interface: DefFrameProc, the
// keyboard's Ctrl+F4 and Ctrl+F6 (TranslateMDISysAccel), and the dialog
// that "More Windows..." opens.
#include <algorithm>

#include "dialog.h"
#include "mdi.h"
#include "user/menus.h"
#include "metrics.h"

namespace win16::user {

namespace {

constexpr WORD kChooseListId = 100;
// Layout of the "Select Window" dialog, in dialog units.
constexpr SHORT kChooseWidth = 160;
constexpr SHORT kChooseHeight = 100;

DialogTemplate ChooseTemplate()
{
    DialogTemplate dlg;
    dlg.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dlg.caption = "Select Window";
    dlg.x = 40;
    dlg.y = 30;
    dlg.cx = kChooseWidth;
    dlg.cy = kChooseHeight;
    dlg.items.push_back(MakeDialogItem("ListBox", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 6, 6, 100,
                                   88, kChooseListId, ""));
    dlg.items.push_back(MakeDialogItem("Button", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 112, 6, 40, 14, IDOK, "OK"));
    dlg.items.push_back(MakeDialogItem("Button", BS_PUSHBUTTON | WS_TABSTOP, 112, 24, 40, 14, IDCANCEL, "Cancel"));
    return dlg;
}

// Ends with 1 + the chosen child's place in the list, or 0.
BOOL CALLBACK ChooseWindowProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const MdiClient* mdi = FindMdiClient((HWND)lParam);
        if (!mdi)
            return TRUE;
        int selected = 0;
        for (size_t i = 0; i < mdi->children.size(); ++i) {
            char title[metrics::kMaxWindowText + 1];
            GetWindowText(mdi->children[i], title, sizeof title);
            SendDlgItemMessage(hdlg, kChooseListId, LB_ADDSTRING, 0, (LPARAM)title);
            if (mdi->children[i] == mdi->active)
                selected = (int)i;
        }
        SendDlgItemMessage(hdlg, kChooseListId, LB_SETCURSEL, (WPARAM)selected, 0);
        DialogSetFocus(hdlg, GetDlgItem(hdlg, kChooseListId));
        return FALSE;
    }
    case WM_COMMAND: {
        const bool chosen = wParam == IDOK || (wParam == kChooseListId && HIWORD((DWORD)lParam) == LBN_DBLCLK);
        if (chosen) {
            const LRESULT index = SendDlgItemMessage(hdlg, kChooseListId, LB_GETCURSEL, 0, 0);
            EndDialog(hdlg, index == LB_ERR ? 0 : (int)index + 1);
        } else if (wParam == IDCANCEL) {
            EndDialog(hdlg, 0);
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Brings the child up as the Window menu does: an icon is restored first.
void ShowChosenChild(HWND client, HWND child)
{
    if (IsIconic(child))
        ShowWindow(child, SW_SHOWNORMAL);
    SendMessage(client, WM_MDIACTIVATE, (WPARAM)child, 0);
}

}  // namespace

void MdiChooseWindow(HWND client)
{
    const MdiClient* mdi = FindMdiClient(client);
    if (!mdi)
        return;
    const HWND frame = mdi->frame;
    const int chosen = RunDialogBox(ChooseTemplate(), 0, frame, ChooseWindowProc, (LPARAM)client).value_or(-1);
    mdi = FindMdiClient(client);
    if (mdi && chosen > 0 && (size_t)chosen <= mdi->children.size())
        ShowChosenChild(client, mdi->children[(size_t)chosen - 1]);
}

}  // namespace win16::user

using namespace win16::user;

LRESULT WINAPI DefFrameProc(HWND hwnd, HWND hwndMDIClient, UINT message, WPARAM wParam, LPARAM lParam)
{
    MdiClient* mdi = FindMdiClient(hwndMDIClient);
    if (!mdi)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (IsMoreWindowsCommand(*mdi, wParam)) {
            MdiChooseWindow(hwndMDIClient);
            return 0;
        }
        if (const HWND child = MdiChildOfCommand(*mdi, wParam)) {
            ShowChosenChild(hwndMDIClient, child);
            return 0;
        }
        // A choice from the maximised child's system menu or its restore
        // button in the frame's menu bar is the child's system command.
        if (wParam >= SC_SIZE && mdi->maximized) {
            SendMessage(mdi->maximized, WM_SYSCOMMAND, wParam, lParam);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_INITMENUPOPUP:
        // The maximised child's system menu, opened from this bar, offers
        // what the child's state allows.
        if (mdi->maximized && (HMENU)wParam == win16::SystemMenuOf(mdi->maximized))
            win16::EnableSystemItems((HMENU)wParam, (DWORD)GetWindowLong(mdi->maximized, GWL_STYLE));
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETTEXT: {
        mdi->frameTitle = lParam ? (LPCSTR)lParam : "";
        const std::string caption = MdiFrameCaption(*mdi, mdi->frameTitle);
        return DefWindowProc(hwnd, message, wParam, (LPARAM)caption.c_str());
    }
    case WM_SETFOCUS:
        SetFocus(hwndMDIClient);
        return 0;
    case WM_SIZE:
        // An icon's client area is no place for the children.
        if (wParam != SIZE_MINIMIZED)
            MoveWindow(hwndMDIClient, 0, 0, LOWORD((DWORD)lParam), HIWORD((DWORD)lParam), TRUE);
        return 0;
    case WM_NCACTIVATE:
        SendMessage(hwndMDIClient, WM_NCACTIVATE, wParam, lParam);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SYSCOMMAND:
        // Alt+- opens the active child's system menu: dropped from this
        // menu bar when the child is maximised, else at the child's box.
        if ((wParam & 0xFFF0) == SC_KEYMENU && LOWORD((DWORD)lParam) == '-' && mdi->active) {
            if (IsZoomed(mdi->active))
                return DefWindowProc(hwnd, message, wParam, lParam);
            SendMessage(mdi->active, WM_SYSCOMMAND, wParam, lParam);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

BOOL WINAPI TranslateMDISysAccel(HWND hwndClient, MSG FAR* msg)
{
    const MdiClient* mdi = FindMdiClient(hwndClient);
    if (!mdi || !msg || !mdi->active || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0)
        return FALSE;
    UINT command = 0;
    if (msg->wParam == VK_F4)
        command = SC_CLOSE;
    else if (msg->wParam == VK_F6)
        command = GetKeyState(VK_SHIFT) < 0 ? SC_PREVWINDOW : SC_NEXTWINDOW;
    else
        return FALSE;
    SendMessage(mdi->active, WM_SYSCOMMAND, command, (LPARAM)(DWORD)MAKELONG(msg->wParam, 0));
    return TRUE;
}
