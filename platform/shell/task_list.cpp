// The Task List (Ctrl+Esc, or "Switch To..." of a system menu): a dialog of
// the desktop listing the windows a user switches between, with Switch To,
// End Task and Cancel.
#include <string>
#include <vector>

#include "user/dialog.h"
#include "user/metrics.h"
#include "user/switching.h"
#include "windows.h"

namespace {

constexpr WORD kListId = 100;
constexpr WORD kSwitchToId = 101;
constexpr WORD kEndTaskId = 102;

// Layout, in dialog units.
constexpr int kWidth = 160;
constexpr int kHeight = 92;
constexpr int kButtonWidth = 46;
constexpr int kButtonHeight = 14;

win16::DialogTemplate TaskListTemplate()
{
    using win16::MakeDialogItem;
    win16::DialogTemplate dlg;
    dlg.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN;
    dlg.caption = "Task List";
    dlg.cx = kWidth;
    dlg.cy = kHeight;
    dlg.x = (SHORT)((win16::metrics::kScreenWidth / win16::metrics::kDialogUnitX - kWidth) / 2);
    dlg.y = (SHORT)((win16::metrics::kScreenHeight / win16::metrics::kDialogUnitY - kHeight) / 2);
    dlg.items.push_back(MakeDialogItem("ListBox", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 6, 6,
                                    kWidth - 12, kHeight - 18 - kButtonHeight, kListId, ""));
    const int y = kHeight - 6 - kButtonHeight;
    dlg.items.push_back(MakeDialogItem("Button", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 6, y, kButtonWidth,
                                    kButtonHeight, kSwitchToId, "&Switch To"));
    dlg.items.push_back(MakeDialogItem("Button", BS_PUSHBUTTON | WS_TABSTOP, 57, y, kButtonWidth, kButtonHeight,
                                    kEndTaskId, "&End Task"));
    dlg.items.push_back(MakeDialogItem("Button", BS_PUSHBUTTON | WS_TABSTOP, 108, y, kButtonWidth, kButtonHeight,
                                    IDCANCEL, "Cancel"));
    return dlg;
}

struct TaskListRun {
    std::vector<HWND> windows;  // the entries, in list order
};

// The dialog ends with the index of the entry chosen for Switch To, or with
// kEndTaskFlag added for End Task, or with -1 for Cancel.
constexpr int kEndTaskFlag = 0x4000;

BOOL CALLBACK TaskListProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    win16::DialogState* state = win16::FindDialogState(hdlg);
    if (!state)
        return FALSE;
    switch (message) {
    case WM_INITDIALOG: {
        auto* run = (TaskListRun*)lParam;
        state->systemData = run;
        for (HWND hwnd : run->windows) {
            char title[win16::metrics::kMaxWindowText + 1];
            GetWindowText(hwnd, title, sizeof title);
            SendDlgItemMessage(hdlg, kListId, LB_ADDSTRING, 0, (LPARAM)title);
        }
        SendDlgItemMessage(hdlg, kListId, LB_SETCURSEL, 0, 0);
        win16::DialogSetFocus(hdlg, GetDlgItem(hdlg, kListId));
        return FALSE;
    }
    case WM_COMMAND: {
        const int selected = (int)SendDlgItemMessage(hdlg, kListId, LB_GETCURSEL, 0, 0);
        const bool doubleClicked = wParam == kListId && HIWORD((DWORD)lParam) == LBN_DBLCLK;
        if (wParam == IDCANCEL)
            EndDialog(hdlg, -1);
        else if ((wParam == kSwitchToId || doubleClicked) && selected >= 0)
            EndDialog(hdlg, selected);
        else if (wParam == kEndTaskId && selected >= 0)
            EndDialog(hdlg, selected | kEndTaskFlag);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void RunTaskListDialog(HWND)
{
    TaskListRun run;
    for (HWND hwnd : win16::user::SwitchableWindows())
        if (GetWindowTextLength(hwnd) > 0)
            run.windows.push_back(hwnd);
    const int result = win16::RunDialogBox(TaskListTemplate(), 0, 0, TaskListProc, (LPARAM)&run).value_or(-1);
    if (result < 0)
        return;
    const HWND target = run.windows[(size_t)(result & ~kEndTaskFlag)];
    if (!IsWindow(target))
        return;
    // End Task asks the window to close as its system menu's Close does.
    if (result & kEndTaskFlag)
        PostMessage(target, WM_SYSCOMMAND, SC_CLOSE, 0);
    else
        win16::user::SwitchTo(target);
}

const bool g_registered = (win16::user::SetTaskListRunner(RunTaskListDialog), true);

}  // namespace
