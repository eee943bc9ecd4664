#include "switching.h"

#include "metrics.h"
#include "tracking.h"
#include "user_state.h"

namespace win16::user {

namespace {

TaskListRunner g_taskList = nullptr;

bool IsKeyDown(const MSG& msg, WPARAM vkey)
{
    return (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.wParam == vkey;
}

}  // namespace

std::vector<HWND> SwitchableWindows()
{
    std::vector<HWND> out;
    for (HWND h : FindWindowRecord(DesktopHandle())->children) {
        const Window* w = FindWindowRecord(h);
        if ((w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) && !w->owner &&
            w->cls->name != metrics::kIconTitleClass && w->cls->name != metrics::kMenuClass)
            out.push_back(h);
    }
    return out;
}

void SwitchTo(HWND hwnd)
{
    if (IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    if (IsWindow(hwnd))
        SetActiveWindow(hwnd);
}

void SwitchToNextWindow(HWND active, bool previous)
{
    const std::vector<HWND> windows = SwitchableWindows();
    if (windows.size() < 2)
        return;
    if (previous) {
        SetActiveWindow(windows.back());
        return;
    }
    const HWND next = windows[0] == active ? windows[1] : windows[0];
    SetActiveWindow(next);
    if (IsWindow(active))
        SetWindowPos(active, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TrackAltTab(HWND hwnd)
{
    const std::vector<HWND> windows = SwitchableWindows();
    if (windows.size() < 2 || GetActiveWindow() != windows[0]) {
        if (windows.size() == 1)
            SwitchTo(windows[0]);
        return;
    }
    const size_t count = windows.size();
    auto step = [count](size_t at) { return (at + (GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1)) % count; };
    size_t chosen = step(0);
    MSG msg;
    while (IsWindow(hwnd) && NextLoopMessage(&msg, MSGF_NEXTWINDOW)) {
        if (IsKeyDown(msg, VK_TAB))
            chosen = step(chosen);
        else if (IsKeyDown(msg, VK_ESCAPE))
            return;
        else if ((msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) && msg.wParam == VK_MENU)
            break;
    }
    if (IsWindow(windows[chosen]))
        SwitchTo(windows[chosen]);
}

void SetTaskListRunner(TaskListRunner runner) { g_taskList = runner; }

void RunTaskList(HWND from)
{
    if (g_taskList)
        g_taskList(from);
}

}  // namespace win16::user
