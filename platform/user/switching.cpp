/*
 * Picks the windows that take part in keyboard switching and activates one, either at once for a
 * next or previous command or when a modal Alt+Tab loop ends. Both ways work on a snapshot from
 * SwitchableWindows, so indexes stay stable while messages run, though a window in it may be gone
 * by the time it is chosen. The loop shows its choice in a popup that lives only as long as the
 * loop. Task List requests go to a registered function.
 */
#include "switching.h"

#include "metrics.h"
#include "tracking.h"
#include "user_state.h"

namespace win16::user {

namespace {

// Null until SetTaskListRunner is called; RunTaskList does nothing until then.
TaskListRunner g_taskList = nullptr;

// Keys pressed while Alt is down arrive as WM_SYSKEYDOWN, so both messages count.
bool IsKeyDown(const MSG& msg, WPARAM vkey)
{
    return (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.wParam == vkey;
}

LRESULT CALLBACK SwitchBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        char text[metrics::kMaxWindowText + 1];
        GetWindowText(hwnd, text, sizeof text);
        RECT rc;
        GetClientRect(hwnd, &rc);
        // DT_NOPREFIX draws an ampersand in a title as it is instead of underlining the next
        // letter.
        DrawText(hdc, text, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (message == WM_MOUSEACTIVATE)
        return 3;  // MA_NOACTIVATE
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The box that shows, while Alt is held, which window its release picks.
class SwitchBox {
public:
    SwitchBox()
    {
        WNDCLASS wc{};
        // The class is global and looked up first, so later boxes reuse it. If registering fails,
        // m_hwnd stays 0 and Show does nothing.
        if (!GetClassInfo(0, metrics::kSwitchClass, &wc)) {
            wc.style = CS_GLOBALCLASS | CS_SAVEBITS;
            wc.lpfnWndProc = SwitchBoxProc;
            wc.hbrBackground = COLOR_WINDOW + 1;
            wc.lpszClassName = metrics::kSwitchClass;
            if (!RegisterClass(&wc))
                return;
        }
        // Created without WS_VISIBLE: nothing appears until Show has set a title.
        m_hwnd = CreateWindowEx(WS_EX_TOPMOST, metrics::kSwitchClass, "", WS_POPUP | WS_BORDER,
                                (metrics::kScreenWidth - metrics::kSwitchBoxWidth) / 2,
                                (metrics::kScreenHeight - metrics::kSwitchBoxHeight) / 2, metrics::kSwitchBoxWidth,
                                metrics::kSwitchBoxHeight, 0, 0, 0, nullptr);
    }
    ~SwitchBox()
    {
        if (IsWindow(m_hwnd))
            DestroyWindow(m_hwnd);
    }
    // A copy would destroy the same window a second time.
    SwitchBox(const SwitchBox&) = delete;
    SwitchBox& operator=(const SwitchBox&) = delete;

    void Show(HWND chosen)
    {
        if (!IsWindow(m_hwnd))
            return;
        char title[metrics::kMaxWindowText + 1] = "";
        GetWindowText(chosen, title, sizeof title);
        SetWindowText(m_hwnd, title);
        InvalidateRect(m_hwnd, nullptr, TRUE);
        ShowWindow(m_hwnd, SW_SHOWNA);
        // Paints now, not when a WM_PAINT gets its turn in the loop.
        UpdateWindow(m_hwnd);
    }

private:
    HWND m_hwnd = 0;
};

}  // namespace

std::vector<HWND> SwitchableWindows()
{
    std::vector<HWND> out;
    for (HWND h : FindWindowRecord(DesktopHandle())->children) {
        const Window* w = FindWindowRecord(h);
        if ((w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) && !w->owner &&
            w->cls->name != metrics::kIconTitleClass && w->cls->name != metrics::kMenuClass &&
            w->cls->name != metrics::kSwitchClass)
            out.push_back(h);
    }
    return out;
}

void SwitchTo(HWND hwnd)
{
    if (IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    // Restoring runs window procedures, which may destroy the window, so it is checked again.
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
    // With A, B, C from the top and A active, B is activated and A sinks, leaving B, C, A.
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
    // Shift adds count - 1 rather than subtracting 1, which would wrap the unsigned index: of
    // three windows, 0 goes to 2.
    auto step = [count](size_t at) { return (at + (GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1)) % count; };
    size_t chosen = step(0);
    bool cancelled = false;
    {
        // The inner scope destroys the box before the chosen window is activated.
        SwitchBox box;
        box.Show(windows[chosen]);
        MSG msg;
        while (IsWindow(hwnd) && NextLoopMessage(&msg, MSGF_NEXTWINDOW)) {
            if (IsKeyDown(msg, VK_TAB)) {
                chosen = step(chosen);
                box.Show(windows[chosen]);
            } else if (IsKeyDown(msg, VK_ESCAPE)) {
                cancelled = true;
                break;
            } else if ((msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) && msg.wParam == VK_MENU) {
                break;
            }
        }
    }
    if (!cancelled && IsWindow(windows[chosen]))
        SwitchTo(windows[chosen]);
}

void SetTaskListRunner(TaskListRunner runner) { g_taskList = runner; }

void RunTaskList(HWND from)
{
    if (g_taskList)
        g_taskList(from);
}

}  // namespace win16::user
