// Two tasks, hooks for all tasks, and window management across them: what a
// recorder installed by one task sees of another.
#include <string>
#include <vector>

#include "kernel/scheduler.h"
#include "user_fixture.h"

namespace {

// One message as a hook callback saw it. The task field holds the name of the task that was
// current while the hook ran, so it tells where the hook was called, not who called SendMessage or
// PostMessage.
struct HookCall {
    std::string task;
    UINT message;
    HWND hwnd;
    WPARAM wParam;
};
// CallWndHook fills g_sent and GetMsgHook fills g_taken. They are globals because a hook callback
// is a plain function that gets no pointer to the fixture, so SetUp has to empty them for each
// test.
std::vector<HookCall> g_sent, g_taken;
HHOOK g_getHook = 0, g_callHook = 0;

std::string TaskName() { return win16::Scheduler::Get()->NameOf(GetCurrentTask()); }

LRESULT CALLBACK GetMsgHook(int code, WPARAM wParam, LPARAM lParam)
{
    CallNextHookEx(g_getHook, code, wParam, lParam);
    const MSG* msg = (const MSG*)lParam;
    // Paint and timer messages turn up without a test posting them. Dropping them here lets a test
    // demand an exact count in g_taken.
    if (msg->message != WM_PAINT && msg->message != WM_TIMER)
        g_taken.push_back({TaskName(), msg->message, msg->hwnd, msg->wParam});
    return 0;
}

LRESULT CALLBACK CallWndHook(int code, WPARAM wParam, LPARAM lParam)
{
    CallNextHookEx(g_callHook, code, wParam, lParam);
    const CWPSTRUCT* cwp = (const CWPSTRUCT*)lParam;
    // Sent messages are many, so just these four kinds are kept. The first test can then expect
    // exactly one entry for its WM_USER, and adding a kind here can upset that count and the check
    // on the last entry in the window management test.
    switch (cwp->message) {
    case WM_CLOSE:
    case WM_SYSCOMMAND:
    case WM_WINDOWPOSCHANGED:
    case WM_USER:
        g_sent.push_back({TaskName(), cwp->message, cwp->hwnd, cwp->wParam});
        break;
    default:
        break;
    }
    return 0;
}

class TwoTasks : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_sent.clear();
        g_taken.clear();
        // The lambda is the body of the second task. It captures the fixture so that the window
        // handles it makes reach the tests, and it stays in its message loop until GetMessage
        // returns 0 for WM_QUIT; then it returns and the task ends.
        win16::Scheduler::Get()->Start("APP", [this] {
            m_frame = CreateWindow("TestWindow", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0,
                                   nullptr);
            m_child = CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 50, 50, m_frame,
                                   (HMENU)1, 0, nullptr);
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        });
        // The new task has to make its windows and come to rest in GetMessage before the hooks go
        // in, or its creation messages would land in g_sent.
        desktop::RunUntilIdle();
        // The last argument, task 0, makes a hook cover all tasks. A hook bound to the installing
        // task would record nothing of what APP does.
        g_getHook = SetWindowsHookEx(WH_GETMESSAGE, GetMsgHook, 0, 0);
        g_callHook = SetWindowsHookEx(WH_CALLWNDPROC, CallWndHook, 0, 0);
    }

    void TearDown() override
    {
        UnhookWindowsHookEx(g_getHook);
        UnhookWindowsHookEx(g_callHook);
    }

    HWND m_frame = 0;
    HWND m_child = 0;
};

TEST_F(TwoTasks, HooksSeeTheOtherTasksMessagesInItsOwnTask)
{
    ASSERT_NE(m_frame, 0);
    EXPECT_NE(GetWindowTask(m_frame), GetCurrentTask());
    PostMessage(m_frame, WM_USER + 1, 3, 0);
    // The sent message reaches CallWndHook, while the posted one waits in APP's queue until
    // GetMessage takes it during RunUntilIdle. The different wParam values, 3 and 4, show which of
    // the two was recorded.
    SendMessage(m_frame, WM_USER, 4, 0);
    desktop::RunUntilIdle();
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(g_sent[0].task, "APP");
    EXPECT_EQ(g_sent[0].wParam, 4);
    ASSERT_EQ(g_taken.size(), 1u);
    EXPECT_EQ(g_taken[0].task, "APP");
    EXPECT_EQ(g_taken[0].message, (UINT)(WM_USER + 1));
}

TEST_F(TwoTasks, WindowManagementFromTheHostRunsInTheOwningTask)
{
    SendMessage(m_frame, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(m_frame));
    SendMessage(m_frame, WM_SYSCOMMAND, SC_RESTORE, 0);
    SendMessage(m_frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(m_frame));
    SendMessage(m_frame, WM_SYSCOMMAND, SC_RESTORE, 0);
    SetWindowPos(m_frame, 0, 120, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The close is posted, so it is looked for in g_taken further down and not in g_sent.
    PostMessage(m_frame, WM_CLOSE, 0, 0);
    desktop::RunUntilIdle();
    EXPECT_FALSE(IsWindow(m_frame));
    EXPECT_FALSE(IsWindow(m_child));

    std::vector<UINT> commands;
    bool moved = false;
    for (const HookCall& call : g_sent) {
        // The host made the calls above, yet the hook must have run in APP each time, because a
        // window's messages are handled in the task that owns it.
        EXPECT_EQ(call.task, "APP");
        if (call.message == WM_SYSCOMMAND)
            commands.push_back(call.wParam);
        if (call.message == WM_WINDOWPOSCHANGED && call.hwnd == m_frame)
            moved = true;
    }
    EXPECT_EQ(commands, (std::vector<UINT>{SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE, SC_RESTORE}));
    EXPECT_TRUE(moved);
    // The last recorded sent message is a position change, so the posted WM_CLOSE did not show up
    // as a sent one at the end.
    EXPECT_EQ(g_sent.back().message, (UINT)WM_WINDOWPOSCHANGED);
    bool closeSeen = false;
    for (const HookCall& call : g_taken)
        closeSeen = closeSeen || call.message == WM_CLOSE;
    EXPECT_TRUE(closeSeen);
}

TEST_F(TwoTasks, ActivationCrossesTasksWithActivateApp)
{
    ASSERT_EQ(GetActiveWindow(), m_frame);
    desktop::MessageSpy spy;
    HWND mine = Overlapped("Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    EXPECT_EQ(GetActiveWindow(), mine);
    EXPECT_EQ(GetFocus(), mine);
    std::vector<std::pair<HWND, UINT>> got;
    for (const auto& r : spy.Records())
        if (r.event == desktop::SpyEvent::Sent &&
            (r.message == WM_ACTIVATEAPP || r.message == WM_ACTIVATE || r.message == WM_NCACTIVATE ||
             r.message == WM_KILLFOCUS || r.message == WM_SETFOCUS))
            got.push_back({r.hwnd, r.message});
    // The order is the point: the old window is deactivated and told that its application loses
    // activation before the new one hears anything, and the focus moves last.
    const std::vector<std::pair<HWND, UINT>> expected{
        {m_frame, WM_NCACTIVATE}, {m_frame, WM_ACTIVATE},    {m_frame, WM_ACTIVATEAPP}, {mine, WM_ACTIVATEAPP},
        {mine, WM_NCACTIVATE},    {mine, WM_ACTIVATE},       {m_frame, WM_KILLFOCUS},   {mine, WM_SETFOCUS},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(TwoTasks, AnEndingTaskTakesItsWindowsWithIt)
{
    // WM_QUIT goes to the task and not to a window. It ends the GetMessage loop in SetUp's lambda,
    // and the end of the task must destroy both windows, clear the active window and make a later
    // SendMessage to the old handle return 0.
    PostAppMessage(GetWindowTask(m_frame), WM_QUIT, 0, 0);
    desktop::RunUntilIdle();
    EXPECT_FALSE(IsWindow(m_frame));
    EXPECT_FALSE(IsWindow(m_child));
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(SendMessage(m_frame, WM_USER, 0, 0), 0);
}

}  // namespace
