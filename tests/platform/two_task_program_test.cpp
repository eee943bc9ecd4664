// The two-task program: a Windows 3.1 program in two tasks, written against
// <windows.h>. The host (this task) loads HOOKLIB, which hooks every task's
// retrieved and sent messages, creates its windows and starts PEERAPP with
// WinExec. It then talks to the peer's windows by sent and posted messages,
// and moves, minimises, maximises, restores, shows and closes them. Each step
// checks the messages, the hook calls and the window states against what
// Windows 3.1 gives, in its order. The desktop's message spy supplies the
// sequences; HOOKLIB's log supplies what the hooks and the window procedures
// themselves saw, in which task.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "desktop.h"
#include "platform/modules/hooklib.h"
#include "platform/modules/peerapp.h"
#include "user_sequence.h"

namespace {

using desktop::SpyEvent;

#define HOST_CLASS "HostWindow"

/* The host program's globals, as a Windows program keeps them. */
HINSTANCE hHookLib;
LOGMESSAGEPROC lpfnLogMessage;
HWND hwndHost;
HWND hwndHostChild;
BOOL bInSendAtCallback;

template <typename Proc> Proc ExportAs(FARPROC proc)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(proc));
}

LRESULT CALLBACK HostWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (lpfnLogMessage)
        lpfnLogMessage(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PEER_CALLBACK:
        bInSendAtCallback = InSendMessage();
        return (LRESULT)wParam * 100;
    case WM_PEER_PONG:
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

/* The host's share of the message loop: lets the peer run, answers what it
   sends, takes what it posts and the input for the host's windows, until
   both tasks wait on empty queues. */
void RunBothTasks()
{
    MSG msg;
    for (;;) {
        desktop::RunUntilIdle();
        if (!HIWORD(GetQueueStatus(QS_SENDMESSAGE | QS_POSTMESSAGE)) && !GetInputState())
            return;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

struct LogStep {
    WORD kind;
    HTASK task;
    HWND hwnd;
    UINT message;
    WPARAM wParam;
};

std::string Describe(const LogStep& s)
{
    static const char* const kKinds[] = { "?", "getmessage hook", "callwndproc hook", "window procedure" };
    char text[96];
    std::snprintf(text, sizeof text, "%s in task %04X: %04X 0x%04X wParam=0x%04X", kKinds[s.kind < 4 ? s.kind : 0],
        s.task, s.hwnd, s.message, s.wParam);
    return text;
}

void ExpectLog(const std::vector<LogStep>& got, const std::vector<LogStep>& want)
{
    std::string gotText, wantText;
    for (const LogStep& s : got)
        gotText += "  " + Describe(s) + "\n";
    for (const LogStep& s : want)
        wantText += "  " + Describe(s) + "\n";
    EXPECT_EQ(gotText, wantText);
}

// Painting, which the tables leave aside: when it comes depends on when each
// task next looks at its queue, not on the step that made it due.
bool IsPainting(UINT message)
{
    return message == WM_PAINT || message == WM_NCPAINT || message == WM_ERASEBKGND || message == WM_PAINTICON
        || message == WM_ICONERASEBKGND;
}

// The records of the given windows from a position of the spy on, painting
// left aside: what their window procedures got, or with deliveredOnly false
// every event.
std::vector<desktop::SpyRecord> Events(
    const desktop::MessageSpy& spy, size_t from, std::initializer_list<HWND> windows, bool deliveredOnly = true)
{
    std::vector<desktop::SpyRecord> out;
    for (size_t i = from; i < spy.Records().size(); ++i) {
        const desktop::SpyRecord& r = spy.Records()[i];
        if (deliveredOnly && r.event != SpyEvent::Sent && r.event != SpyEvent::Dispatched)
            continue;
        if (IsPainting(r.message))
            continue;
        for (HWND hwnd : windows)
            if (r.hwnd == hwnd)
                out.push_back(r);
    }
    return out;
}

// The records among these of the messages given.
std::vector<desktop::SpyRecord> Only(
    const std::vector<desktop::SpyRecord>& records, std::initializer_list<UINT> messages)
{
    std::vector<desktop::SpyRecord> out;
    for (const auto& r : records)
        for (UINT m : messages)
            if (r.message == m)
                out.push_back(r);
    return out;
}

// The activation and focus messages, which the tables below follow apart
// from painting.
const std::initializer_list<UINT> kActivation
    = { WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS };

// Position of the first record of hwnd and message (with wParam when given).
long IndexOf(const std::vector<desktop::SpyRecord>& records, HWND hwnd, UINT message, long wParam = -1)
{
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].hwnd == hwnd && records[i].message == message && (wParam < 0 || records[i].wParam == wParam))
            return (long)i;
    return -1;
}

const desktop::SpyRecord* Find(const std::vector<desktop::SpyRecord>& records, HWND hwnd, UINT message)
{
    const long i = IndexOf(records, hwnd, message);
    return i < 0 ? nullptr : &records[(size_t)i];
}

class TwoTaskProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS wc;

        hHookLib = LoadLibrary("HOOKLIB");
        ASSERT_GE(hHookLib, HINSTANCE_ERROR);
        lpfnLogMessage = ExportAs<LOGMESSAGEPROC>(GetProcAddress(hHookLib, "LOGMESSAGE"));
        m_getLog = ExportAs<GETHOOKLOGPROC>(GetProcAddress(hHookLib, "GETHOOKLOG"));
        m_clearLog = ExportAs<CLEARHOOKLOGPROC>(GetProcAddress(hHookLib, "CLEARHOOKLOG"));
        m_removeHooks = ExportAs<REMOVEHOOKSPROC>(GetProcAddress(hHookLib, MAKEINTRESOURCE(4)));
        ASSERT_TRUE(lpfnLogMessage && m_getLog && m_clearLog && m_removeHooks);
        ASSERT_TRUE(ExportAs<INSTALLHOOKSPROC>(GetProcAddress(hHookLib, "INSTALLHOOKS"))());

        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = HostWndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = 0;
        wc.hIcon = LoadIcon(0, IDI_APPLICATION);
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszMenuName = NULL;
        wc.lpszClassName = HOST_CLASS;
        ASSERT_NE(RegisterClass(&wc), 0);
        hwndHost = CreateWindow(HOST_CLASS, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, 0, 0, 0, NULL);
        hwndHostChild = CreateWindow(
            HOST_CLASS, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 50, hwndHost, (HMENU)1, 0, NULL);
        ASSERT_NE(hwndHost, 0);
        ASSERT_NE(hwndHostChild, 0);
        UpdateWindow(hwndHost);
        m_hostTask = GetCurrentTask();
        wmPeerCommand = RegisterWindowMessage(PEER_COMMAND_MESSAGE);

        m_peerStart = m_spy.Records().size();
        ASSERT_GE(WinExec("PEERAPP", SW_SHOWNORMAL), 32u);
        RunBothTasks();
        hwndPeer = FindWindow(PEER_CLASS, PEER_MAIN_CAPTION);
        hwndTool = FindWindow(PEER_CLASS, PEER_TOOL_CAPTION);
        ASSERT_NE(hwndPeer, 0);
        ASSERT_NE(hwndTool, 0);
        m_peerTask = GetWindowTask(hwndPeer);
    }

    void TearDown() override
    {
        if (m_removeHooks)
            m_removeHooks();
        if (IsWindow(hwndPeer)) {
            PostMessage(hwndPeer, WM_CLOSE, 0, 0);
            RunBothTasks();
        }
        DestroyWindow(hwndHost);
        lpfnLogMessage = NULL;
        if (hHookLib >= HINSTANCE_ERROR)
            FreeLibrary(hHookLib);
    }

    // Starts a new chapter of the log and of the spy.
    void ClearLog()
    {
        m_clearLog();
        m_mark = m_spy.Records().size();
    }

    // The log's entries, with only the messages given (all when none are).
    std::vector<LogStep> Log(std::initializer_list<UINT> messages = {}) const
    {
        std::vector<LogStep> out;
        const HOOKLOG FAR* lpLog = m_getLog();
        EXPECT_EQ(lpLog->nDropped, 0);
        for (int i = 0; i < lpLog->nEntries; ++i) {
            const HOOKLOGENTRY& e = lpLog->entries[i];
            bool listed = messages.size() == 0;
            for (UINT m : messages)
                listed = listed || e.message == m;
            if (listed)
                out.push_back({ e.wKind, e.hTask, e.hwnd, e.message, e.wParam });
        }
        return out;
    }

    // The hooks saw every message sent to the program's windows just before
    // their window procedures, and every message retrieved for them, in the
    // same task: the log agrees with the spy from the last ClearLog on.
    void ExpectHooksSawWhatTheWindowsGot() const
    {
        std::vector<LogStep> want;
        for (size_t i = m_mark; i < m_spy.Records().size(); ++i) {
            const desktop::SpyRecord& r = m_spy.Records()[i];
            if (!IsProgramWindow(r.hwnd))
                continue;
            switch (r.event) {
            case SpyEvent::Sent:
                want.push_back({ HL_CALLWNDPROC, r.task, r.hwnd, r.message, r.wParam });
                want.push_back({ HL_WNDPROC, r.task, r.hwnd, r.message, r.wParam });
                break;
            case SpyEvent::Retrieved:
                want.push_back({ HL_GETMESSAGE, r.task, r.hwnd, r.message, r.wParam });
                break;
            case SpyEvent::Dispatched:
                want.push_back({ HL_WNDPROC, r.task, r.hwnd, r.message, r.wParam });
                break;
            case SpyEvent::Posted:
                break;
            }
        }
        std::vector<LogStep> got;
        for (const LogStep& s : Log())
            if (IsProgramWindow(s.hwnd))
                got.push_back(s);
        ExpectLog(got, want);
    }

    bool IsProgramWindow(HWND hwnd) const
    {
        return hwnd && (hwnd == hwndHost || hwnd == hwndHostChild || hwnd == hwndPeer || hwnd == hwndTool);
    }

    // A left click on the host's window, in its client area clear of its
    // child and of the peer's window.
    void ClickOnTheHostsWindow()
    {
        desktop::MouseMove(50, 150);
        desktop::MouseDown(desktop::MouseButton::Left);
        desktop::MouseUp(desktop::MouseButton::Left);
        RunBothTasks();
    }

    // The windows whose procedures got the message, in handle order.
    std::vector<HWND> WindowsThatGot(UINT message) const
    {
        std::vector<HWND> windows;
        for (const LogStep& s : Log({ message }))
            if (s.kind == HL_WNDPROC)
                windows.push_back(s.hwnd);
        std::sort(windows.begin(), windows.end());
        return windows;
    }

    // The icon title window ("#32772") that a minimised window owns.
    static HWND IconTitleOf(HWND hwndIcon)
    {
        char szClass[16];
        for (HWND hwnd = GetWindow(GetDesktopWindow(), GW_CHILD); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
            GetClassName(hwnd, szClass, sizeof(szClass));
            if (lstrcmp(szClass, "#32772") == 0 && GetWindow(hwnd, GW_OWNER) == hwndIcon)
                return hwnd;
        }
        return 0;
    }

    static RECT WindowRect(HWND hwnd)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        return rc;
    }

    static void ExpectRect(HWND hwnd, int left, int top, int right, int bottom)
    {
        const RECT rc = WindowRect(hwnd);
        EXPECT_EQ(rc.left, left);
        EXPECT_EQ(rc.top, top);
        EXPECT_EQ(rc.right, right);
        EXPECT_EQ(rc.bottom, bottom);
    }

    // What the last WM_MOVE and WM_SIZE of a window told: its client origin
    // on the screen and its client size.
    void ExpectMoveAndSizeTellTheClientArea(const std::vector<desktop::SpyRecord>& records, HWND hwnd) const
    {
        const desktop::SpyRecord *move = nullptr, *size = nullptr;
        for (const auto& r : records) {
            if (r.hwnd == hwnd && r.message == WM_MOVE)
                move = &r;
            if (r.hwnd == hwnd && r.message == WM_SIZE)
                size = &r;
        }
        ASSERT_TRUE(move && size);
        POINT origin = { 0, 0 };
        RECT client;
        ClientToScreen(hwnd, &origin);
        GetClientRect(hwnd, &client);
        EXPECT_EQ((SHORT)LOWORD(move->lParam), origin.x);
        EXPECT_EQ((SHORT)HIWORD(move->lParam), origin.y);
        EXPECT_EQ(LOWORD(size->lParam), (WORD)client.right);
        EXPECT_EQ(HIWORD(size->lParam), (WORD)client.bottom);
    }

    desktop::Session m_session;
    desktop::MessageSpy m_spy;
    GETHOOKLOGPROC m_getLog = nullptr;
    CLEARHOOKLOGPROC m_clearLog = nullptr;
    REMOVEHOOKSPROC m_removeHooks = nullptr;
    HTASK m_hostTask = 0;
    HTASK m_peerTask = 0;
    UINT wmPeerCommand = 0;
    HWND hwndPeer = 0;
    HWND hwndTool = 0;
    size_t m_peerStart = 0;
    size_t m_mark = 0;
};

TEST_F(TwoTaskProgram, TheHostsWindowsAreCreatedShownAndActivated)
{
    const auto got = Events(m_spy, 0, { hwndHost, hwndHostChild });
    // Created with WS_VISIBLE: created, then shown and activated as the
    // first window of the session; the child, after telling its parent,
    // shown without activation.
    seq::Expect(got,
        {
            { hwndHost, WM_GETMINMAXINFO },
            { hwndHost, WM_NCCREATE },
            { hwndHost, WM_NCCALCSIZE },
            { hwndHost, WM_CREATE },
            { hwndHost, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true },
            { hwndHost, WM_MOVE, SpyEvent::Sent, std::nullopt, true },
            { hwndHost, WM_SHOWWINDOW, SpyEvent::Sent, TRUE },
            { hwndHost, WM_WINDOWPOSCHANGING },
            { hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE },
            { hwndHost, WM_NCACTIVATE, SpyEvent::Sent, TRUE },
            { hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE },
            { hwndHost, WM_SETFOCUS },
            { hwndHost, WM_WINDOWPOSCHANGED },
            { hwndHost, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true },
            { hwndHost, WM_MOVE, SpyEvent::Sent, std::nullopt, true },
            { hwndHostChild, WM_NCCREATE },
            { hwndHostChild, WM_NCCALCSIZE },
            { hwndHostChild, WM_CREATE },
            { hwndHostChild, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED },
            { hwndHostChild, WM_MOVE },
            { hwndHost, WM_PARENTNOTIFY, SpyEvent::Sent, WM_CREATE },
            { hwndHostChild, WM_SHOWWINDOW, SpyEvent::Sent, TRUE },
            { hwndHostChild, WM_WINDOWPOSCHANGING },
            { hwndHostChild, WM_WINDOWPOSCHANGED },
            // Up to here the host runs alone; then PEERAPP deactivates it.
            { hwndHost, WM_NCACTIVATE, SpyEvent::Sent, FALSE },
            { hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE },
            { hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE },
            { hwndHost, WM_KILLFOCUS },
        });
    // A window knows its size and place before it first paints.
    const long firstPaint = IndexOf(m_spy.Records(), hwndHost, WM_PAINT);
    const long firstSize = IndexOf(m_spy.Records(), hwndHost, WM_SIZE);
    const long firstMove = IndexOf(m_spy.Records(), hwndHost, WM_MOVE);
    EXPECT_GE(firstSize, 0);
    EXPECT_GE(firstMove, 0);
    EXPECT_LT(firstSize, firstPaint);
    EXPECT_LT(firstMove, firstPaint);
    // The parent hears of its child with the child's handle and id.
    const desktop::SpyRecord* notify = Find(got, hwndHost, WM_PARENTNOTIFY);
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(LOWORD(notify->lParam), hwndHostChild);
    EXPECT_EQ(HIWORD(notify->lParam), 1);

    EXPECT_EQ(GetParent(hwndHostChild), hwndHost);
    EXPECT_EQ(GetWindow(hwndHost, GW_CHILD), hwndHostChild);
    EXPECT_EQ(GetWindowTask(hwndHostChild), m_hostTask);
    EXPECT_TRUE(IsWindowVisible(hwndHostChild));
    EXPECT_EQ(GetWindowLong(hwndHost, GWL_STYLE) & (WS_VISIBLE | WS_CAPTION | WS_THICKFRAME),
        WS_VISIBLE | WS_CAPTION | WS_THICKFRAME);
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, StartingThePeerActivatesItsWindowAcrossTasks)
{
    EXPECT_NE(m_peerTask, m_hostTask);
    EXPECT_TRUE(IsTask(m_peerTask));
    EXPECT_EQ(GetWindowTask(hwndTool), m_peerTask);
    EXPECT_EQ(GetWindow(hwndTool, GW_OWNER), hwndPeer);
    EXPECT_TRUE(IsWindowVisible(hwndPeer));
    EXPECT_FALSE(IsWindowVisible(hwndTool));
    // Activation and focus are the system's, seen alike from every task.
    EXPECT_EQ(GetActiveWindow(), hwndPeer);
    EXPECT_EQ(GetFocus(), hwndPeer);

    const auto got = Events(m_spy, m_peerStart, { hwndPeer, hwndTool });
    seq::Expect(got,
        {
            { hwndPeer, WM_GETMINMAXINFO },
            { hwndPeer, WM_NCCREATE },
            { hwndPeer, WM_NCCALCSIZE },
            { hwndPeer, WM_CREATE },
            { hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true },
            { hwndPeer, WM_MOVE, SpyEvent::Sent, std::nullopt, true },
            // A pop-up without a sizing frame is not asked for its limits.
            { hwndTool, WM_NCCREATE },
            { hwndTool, WM_NCCALCSIZE },
            { hwndTool, WM_CREATE },
            { hwndTool, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true },
            { hwndTool, WM_MOVE, SpyEvent::Sent, std::nullopt, true },
            { hwndPeer, WM_SHOWWINDOW, SpyEvent::Sent, TRUE },
            { hwndPeer, WM_WINDOWPOSCHANGING },
            // Every top-level window of the newly active task hears of it.
            { hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE },
            { hwndTool, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE },
            { hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, TRUE },
            { hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE },
            { hwndPeer, WM_SETFOCUS },
            { hwndPeer, WM_WINDOWPOSCHANGED },
            { hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true },
            { hwndPeer, WM_MOVE, SpyEvent::Sent, std::nullopt, true },
        });

    // The deactivated side first, the activated side after; the parameters
    // name the other window and the other task.
    const auto both = Only(Events(m_spy, m_peerStart, { hwndHost, hwndPeer }), kActivation);
    seq::Expect(both,
        {
            { hwndHost, WM_NCACTIVATE, SpyEvent::Sent, FALSE },
            { hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE },
            { hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE },
            { hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE },
            { hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, TRUE },
            { hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE },
            { hwndHost, WM_KILLFOCUS, SpyEvent::Sent, hwndPeer },
            { hwndPeer, WM_SETFOCUS, SpyEvent::Sent, hwndHost },
        });
    for (const auto& r : both) {
        SCOPED_TRACE(seq::Describe(r.hwnd, r.message, r.event, r.wParam));
        // Each window procedure ran in its own task.
        EXPECT_EQ(r.task, r.hwnd == hwndHost ? m_hostTask : m_peerTask);
        if (r.message == WM_ACTIVATE) {
            EXPECT_EQ(r.lParam, (LPARAM)(r.hwnd == hwndHost ? hwndPeer : hwndHost));
        }
        if (r.message == WM_ACTIVATEAPP) {
            EXPECT_EQ(LOWORD(r.lParam), r.hwnd == hwndHost ? m_peerTask : m_hostTask);
        }
    }
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, SentMessagesRunInTheReceivingTask)
{
    ClearLog();
    // The peer registered the same name and got the same number.
    EXPECT_EQ(SendMessage(hwndPeer, wmPeerCommand, PC_TASK, 0), (LRESULT)m_peerTask);
    EXPECT_EQ(SendMessage(hwndPeer, wmPeerCommand, PC_INSEND, 0), TRUE);
    EXPECT_FALSE(InSendMessage());
    // The peer sends back while the host waits: the waiting host answers.
    bInSendAtCallback = FALSE;
    EXPECT_EQ(SendMessage(hwndPeer, wmPeerCommand, PC_CALLBACK, (LPARAM)hwndHost), 701);
    EXPECT_TRUE(bInSendAtCallback);

    ExpectLog(Log(),
        {
            { HL_CALLWNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_TASK },
            { HL_WNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_TASK },
            { HL_CALLWNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_INSEND },
            { HL_WNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_INSEND },
            { HL_CALLWNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_CALLBACK },
            { HL_WNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_CALLBACK },
            { HL_CALLWNDPROC, m_hostTask, hwndHost, WM_PEER_CALLBACK, 7 },
            { HL_WNDPROC, m_hostTask, hwndHost, WM_PEER_CALLBACK, 7 },
        });
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, PostedMessagesPassTheGetMessageHookOfTheReceivingTask)
{
    ClearLog();
    EXPECT_TRUE(PostMessage(hwndPeer, WM_PEER_PING, 1, (LPARAM)hwndHost));
    EXPECT_TRUE(PostMessage(hwndPeer, WM_PEER_PINGBACK, 2, (LPARAM)hwndHost));
    // Posting switches no task: nothing has run yet.
    EXPECT_TRUE(Log().empty());
    RunBothTasks();

    const std::initializer_list<UINT> ping = { WM_PEER_PING, WM_PEER_PINGBACK, WM_PEER_PONG };
    ExpectLog(Log(ping),
        {
            { HL_GETMESSAGE, m_peerTask, hwndPeer, WM_PEER_PING, 1 },
            { HL_WNDPROC, m_peerTask, hwndPeer, WM_PEER_PING, 1 },
            { HL_GETMESSAGE, m_peerTask, hwndPeer, WM_PEER_PINGBACK, 2 },
            { HL_WNDPROC, m_peerTask, hwndPeer, WM_PEER_PINGBACK, 2 },
            { HL_GETMESSAGE, m_hostTask, hwndHost, WM_PEER_PONG, 20 },
            { HL_WNDPROC, m_hostTask, hwndHost, WM_PEER_PONG, 20 },
        });
    const auto got = Only(Events(m_spy, m_mark, { hwndPeer, hwndHost }, false), ping);
    seq::Expect(got,
        {
            { hwndPeer, WM_PEER_PING, SpyEvent::Posted, 1 },
            { hwndPeer, WM_PEER_PINGBACK, SpyEvent::Posted, 2 },
            { hwndPeer, WM_PEER_PING, SpyEvent::Retrieved, 1 },
            { hwndPeer, WM_PEER_PING, SpyEvent::Dispatched, 1 },
            { hwndPeer, WM_PEER_PINGBACK, SpyEvent::Retrieved, 2 },
            { hwndPeer, WM_PEER_PINGBACK, SpyEvent::Dispatched, 2 },
            { hwndHost, WM_PEER_PONG, SpyEvent::Posted, 20 },
            { hwndHost, WM_PEER_PONG, SpyEvent::Retrieved, 20 },
            { hwndHost, WM_PEER_PONG, SpyEvent::Dispatched, 20 },
        });
    // Posted from the other task, retrieved and dispatched in the window's own.
    for (const auto& r : got) {
        const HTASK own = r.hwnd == hwndPeer ? m_peerTask : m_hostTask;
        const HTASK other = r.hwnd == hwndPeer ? m_hostTask : m_peerTask;
        EXPECT_EQ(r.task, r.event == SpyEvent::Posted ? other : own)
            << seq::Describe(r.hwnd, r.message, r.event, r.wParam);
    }
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, TheHostMovesMinimisesMaximisesAndRestoresThePeer)
{
    ClearLog();
    size_t mark = m_mark;
    HWND hwndIconTitle = 0;
    {
        SCOPED_TRACE("MoveWindow from the host");
        EXPECT_TRUE(MoveWindow(hwndPeer, 150, 120, 320, 220, TRUE));
        const auto got = Events(m_spy, mark, { hwndPeer, hwndHost });
        seq::Expect(got,
            {
                { hwndPeer, WM_WINDOWPOSCHANGING },
                { hwndPeer, WM_GETMINMAXINFO },
                { hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE },
                { hwndPeer, WM_WINDOWPOSCHANGED },
                { hwndPeer, WM_MOVE },
                { hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED },
            });
        for (const auto& r : got)
            EXPECT_EQ(r.task, m_peerTask);
        ExpectRect(hwndPeer, 150, 120, 470, 340);
        ExpectMoveAndSizeTellTheClientArea(got, hwndPeer);
        EXPECT_EQ(GetActiveWindow(), hwndPeer);
    }
    mark = m_spy.Records().size();
    {
        SCOPED_TRACE("SC_MINIMIZE posted to the peer");
        PostMessage(hwndPeer, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        RunBothTasks();
        EXPECT_TRUE(IsIconic(hwndPeer));
        EXPECT_FALSE(IsZoomed(hwndPeer));
        const RECT icon = WindowRect(hwndPeer);
        EXPECT_EQ(icon.right - icon.left, 32);
        EXPECT_EQ(icon.bottom - icon.top, 32);
        // A minimised window hands the activation on to the next top-level
        // window: the host's.
        EXPECT_EQ(GetActiveWindow(), hwndHost);
        EXPECT_EQ(GetFocus(), hwndHost);
        seq::Expect(Events(m_spy, mark, { hwndPeer }),
            {
                { hwndPeer, WM_SYSCOMMAND, SpyEvent::Dispatched, SC_MINIMIZE },
                // The focus leaves the icon, before it becomes one or when
                // the host's window takes the focus.
                { hwndPeer, WM_KILLFOCUS, SpyEvent::Sent, std::nullopt, true },
                { hwndPeer, WM_WINDOWPOSCHANGING },
                { hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE },
                { hwndPeer, WM_WINDOWPOSCHANGED },
                { hwndPeer, WM_MOVE },
                { hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_MINIMIZED },
                { hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, FALSE },
                { hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE },
                { hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE },
                { hwndPeer, WM_KILLFOCUS, SpyEvent::Sent, std::nullopt, true },
            });
        EXPECT_EQ(Only(Events(m_spy, mark, { hwndPeer }), { WM_KILLFOCUS }).size(), 1u);
        seq::Expect(Only(Events(m_spy, mark, { hwndHost }), kActivation),
            {
                { hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE },
                { hwndHost, WM_NCACTIVATE, SpyEvent::Sent, TRUE },
                { hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE },
                { hwndHost, WM_SETFOCUS },
            });
        // The icon has its title below it, in a window of its own.
        hwndIconTitle = IconTitleOf(hwndPeer);
        ASSERT_NE(hwndIconTitle, 0);
        EXPECT_TRUE(IsWindowVisible(hwndIconTitle));
        char szTitle[16];
        GetWindowText(hwndIconTitle, szTitle, sizeof(szTitle));
        EXPECT_STREQ(szTitle, PEER_MAIN_CAPTION);
        EXPECT_EQ(WindowRect(hwndIconTitle).top, icon.bottom);
        // The deactivated icon is told that it is minimised.
        const auto peerGot = Events(m_spy, mark, { hwndPeer });
        const desktop::SpyRecord* deactivate = Find(peerGot, hwndPeer, WM_ACTIVATE);
        ASSERT_NE(deactivate, nullptr);
        EXPECT_EQ(deactivate->lParam, (LPARAM)MAKELONG(hwndHost, 1));
    }
    mark = m_spy.Records().size();
    {
        SCOPED_TRACE("SC_MAXIMIZE posted to the icon");
        PostMessage(hwndPeer, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        RunBothTasks();
        EXPECT_TRUE(IsZoomed(hwndPeer));
        EXPECT_FALSE(IsIconic(hwndPeer));
        // The sizing frame lies just off the screen.
        ExpectRect(hwndPeer, -4, -4, 644, 484);
        EXPECT_FALSE(IsWindow(hwndIconTitle));
        EXPECT_EQ(IconTitleOf(hwndPeer), 0);
        EXPECT_EQ(GetActiveWindow(), hwndPeer);
        EXPECT_EQ(GetFocus(), hwndPeer);
        const auto got = Events(m_spy, mark, { hwndPeer });
        seq::Expect(got,
            {
                { hwndPeer, WM_SYSCOMMAND, SpyEvent::Dispatched, SC_MAXIMIZE },
                { hwndPeer, WM_QUERYOPEN, SpyEvent::Sent, std::nullopt, true },
                { hwndPeer, WM_GETMINMAXINFO },
                { hwndPeer, WM_WINDOWPOSCHANGING },
                { hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE },
                { hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE },
                { hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, TRUE },
                { hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE },
                { hwndPeer, WM_SETFOCUS, SpyEvent::Sent, hwndHost },
                { hwndPeer, WM_WINDOWPOSCHANGED },
                { hwndPeer, WM_MOVE },
                { hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_MAXIMIZED },
            });
        ExpectMoveAndSizeTellTheClientArea(got, hwndPeer);
        seq::Expect(Only(Events(m_spy, mark, { hwndHost }), kActivation),
            {
                { hwndHost, WM_NCACTIVATE, SpyEvent::Sent, FALSE },
                { hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE },
                { hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE },
                { hwndHost, WM_KILLFOCUS, SpyEvent::Sent, hwndPeer },
            });
    }
    mark = m_spy.Records().size();
    {
        SCOPED_TRACE("SC_RESTORE sent from the host");
        SendMessage(hwndPeer, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_FALSE(IsZoomed(hwndPeer));
        EXPECT_FALSE(IsIconic(hwndPeer));
        // Back where MoveWindow put it.
        ExpectRect(hwndPeer, 150, 120, 470, 340);
        EXPECT_EQ(GetActiveWindow(), hwndPeer);
        const auto got = Events(m_spy, mark, { hwndPeer, hwndHost });
        seq::Expect(got,
            {
                { hwndPeer, WM_SYSCOMMAND, SpyEvent::Sent, SC_RESTORE },
                { hwndPeer, WM_WINDOWPOSCHANGING },
                { hwndPeer, WM_GETMINMAXINFO },
                { hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE },
                { hwndPeer, WM_WINDOWPOSCHANGED },
                { hwndPeer, WM_MOVE },
                { hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED },
            });
        for (const auto& r : got)
            EXPECT_EQ(r.task, m_peerTask);
        ExpectMoveAndSizeTellTheClientArea(got, hwndPeer);
    }
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, ShowingTheToolWindowLeavesTheActivation)
{
    ClearLog();
    EXPECT_FALSE(ShowWindow(hwndTool, SW_SHOWNOACTIVATE));
    EXPECT_TRUE(IsWindowVisible(hwndTool));
    EXPECT_EQ(GetActiveWindow(), hwndPeer);
    EXPECT_EQ(GetFocus(), hwndPeer);
    seq::Expect(Events(m_spy, m_mark, { hwndPeer, hwndTool, hwndHost }),
        {
            { hwndTool, WM_SHOWWINDOW, SpyEvent::Sent, TRUE },
            { hwndTool, WM_WINDOWPOSCHANGING },
            { hwndTool, WM_WINDOWPOSCHANGED },
        });
    // Shown again, it says it was visible.
    EXPECT_TRUE(ShowWindow(hwndTool, SW_SHOWNA));
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, ClosingThePeerEndsItsTask)
{
    ClearLog();
    PostMessage(hwndPeer, WM_CLOSE, 0, 0);
    RunBothTasks();
    EXPECT_FALSE(IsWindow(hwndPeer));
    EXPECT_FALSE(IsWindow(hwndTool));
    EXPECT_FALSE(IsTask(m_peerTask));
    EXPECT_EQ(GetActiveWindow(), hwndHost);
    EXPECT_EQ(GetFocus(), hwndHost);
    // The owned window goes before its owner; each gets WM_DESTROY, then
    // WM_NCDESTROY as its last message.
    seq::Expect(Only(Events(m_spy, m_mark, { hwndPeer, hwndTool }), { WM_CLOSE, WM_DESTROY, WM_NCDESTROY }),
        {
            { hwndPeer, WM_CLOSE, SpyEvent::Dispatched },
            { hwndTool, WM_DESTROY },
            { hwndTool, WM_NCDESTROY },
            { hwndPeer, WM_DESTROY },
            { hwndPeer, WM_NCDESTROY },
        });
    const auto peerGot = Events(m_spy, m_mark, { hwndPeer });
    ASSERT_FALSE(peerGot.empty());
    EXPECT_EQ(peerGot.back().message, (UINT)WM_NCDESTROY);
    // The host's window takes the activation back from the ended task.
    seq::Expect(Only(Events(m_spy, m_mark, { hwndHost }), kActivation),
        {
            { hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE },
            { hwndHost, WM_NCACTIVATE, SpyEvent::Sent, TRUE },
            { hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE },
            { hwndHost, WM_SETFOCUS },
        });
    // The peer's GetMessage returned FALSE on WM_QUIT, which its hook saw too.
    bool quitSeen = false;
    for (const LogStep& s : Log({ WM_QUIT }))
        quitSeen = quitSeen || (s.kind == HL_GETMESSAGE && s.task == m_peerTask);
    EXPECT_TRUE(quitSeen);
    ExpectHooksSawWhatTheWindowsGot();
}

// A task's own blocks go when the task ends; a shareable block belongs to
// the module that allocated it and goes when the module does.
TEST_F(TwoTaskProgram, TheEndedPeersBlocksAreFreed)
{
    const HGLOBAL hOwn = (HGLOBAL)SendMessage(hwndPeer, wmPeerCommand, PC_ALLOC, GMEM_MOVEABLE);
    const HGLOBAL hShared = (HGLOBAL)SendMessage(hwndPeer, wmPeerCommand, PC_ALLOC, GMEM_MOVEABLE | GMEM_DDESHARE);
    ASSERT_NE(hOwn, 0);
    ASSERT_NE(hShared, 0);
    EXPECT_EQ(GlobalSize(hOwn), 128u);
    EXPECT_EQ(GlobalSize(hShared), 128u);
    PostMessage(hwndPeer, WM_CLOSE, 0, 0);
    RunBothTasks();
    ASSERT_FALSE(IsTask(m_peerTask));
    EXPECT_EQ(GlobalSize(hOwn), 0u);
    EXPECT_EQ(GlobalLock(hOwn), nullptr);
    EXPECT_EQ(GetModuleHandle("PEERAPP"), 0);
    EXPECT_EQ(GlobalSize(hShared), 0u);
}

// HWND_BROADCAST reaches every top-level window of every task, but no child
// window.
TEST_F(TwoTaskProgram, APostedBroadcastReachesEveryTopLevelWindow)
{
    ShowWindow(hwndTool, SW_SHOWNOACTIVATE);
    ClearLog();
    EXPECT_TRUE(PostMessage(HWND_BROADCAST, WM_PEER_PING, 5, 0));
    RunBothTasks();
    EXPECT_EQ(WindowsThatGot(WM_PEER_PING), (std::vector<HWND> { hwndHost, hwndPeer, hwndTool }));
}

TEST_F(TwoTaskProgram, ASentBroadcastReachesEveryTopLevelWindow)
{
    ShowWindow(hwndTool, SW_SHOWNOACTIVATE);
    ClearLog();
    SendMessage(HWND_BROADCAST, WM_PEER_PING, 6, 0);
    EXPECT_EQ(WindowsThatGot(WM_PEER_PING), (std::vector<HWND> { hwndHost, hwndPeer, hwndTool }));
}

TEST_F(TwoTaskProgram, UnhookingStopsBothHooksInEveryTask)
{
    ASSERT_TRUE(m_removeHooks());
    EXPECT_FALSE(m_removeHooks());
    ClearLog();
    SendMessage(hwndPeer, wmPeerCommand, PC_TASK, 0);
    PostMessage(hwndPeer, WM_PEER_PING, 3, 0);
    SendMessage(hwndHost, WM_PEER_CALLBACK, 1, 0);
    RunBothTasks();
    ExpectLog(Log({ wmPeerCommand, WM_PEER_PING, WM_PEER_CALLBACK }),
        {
            { HL_WNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_TASK },
            { HL_WNDPROC, m_hostTask, hwndHost, WM_PEER_CALLBACK, 1 },
            { HL_WNDPROC, m_peerTask, hwndPeer, WM_PEER_PING, 3 },
        });
}

// A key typed goes to the focus window's queue and through the hook of its
// task only; TranslateMessage posts WM_CHAR, which comes before the key's
// release.
TEST_F(TwoTaskProgram, KeysGoToTheFocusWindowsTask)
{
    ClearLog();
    desktop::KeyDown('A');
    // The key's physical state is the system's: the host sees it down
    // before any task has taken the key.
    EXPECT_TRUE(GetAsyncKeyState('A') & 0x8000);
    desktop::KeyUp('A');
    EXPECT_FALSE(GetAsyncKeyState('A') & 0x8000);
    RunBothTasks();
    ExpectLog(Log(),
        {
            { HL_GETMESSAGE, m_peerTask, hwndPeer, WM_KEYDOWN, 'A' },
            { HL_WNDPROC, m_peerTask, hwndPeer, WM_KEYDOWN, 'A' },
            { HL_GETMESSAGE, m_peerTask, hwndPeer, WM_CHAR, 'a' },
            { HL_WNDPROC, m_peerTask, hwndPeer, WM_CHAR, 'a' },
            { HL_GETMESSAGE, m_peerTask, hwndPeer, WM_KEYUP, 'A' },
            { HL_WNDPROC, m_peerTask, hwndPeer, WM_KEYUP, 'A' },
        });
    const auto got = Events(m_spy, m_mark, { hwndPeer }, false);
    seq::Expect(got,
        {
            { hwndPeer, WM_KEYDOWN, SpyEvent::Retrieved, 'A' },
            { hwndPeer, WM_CHAR, SpyEvent::Posted, 'a' },
            { hwndPeer, WM_KEYDOWN, SpyEvent::Dispatched, 'A' },
            { hwndPeer, WM_CHAR, SpyEvent::Retrieved, 'a' },
            { hwndPeer, WM_CHAR, SpyEvent::Dispatched, 'a' },
            { hwndPeer, WM_KEYUP, SpyEvent::Retrieved, 'A' },
            { hwndPeer, WM_KEYUP, SpyEvent::Dispatched, 'A' },
        });
    // Key data: one repeat, the key's scan code; a release has the
    // previous-state and transition bits set.
    ASSERT_EQ(got.size(), 7u);
    const DWORD down = (DWORD)got[0].lParam;
    EXPECT_EQ(LOWORD(down), 1);
    EXPECT_EQ(HIWORD(down) & 0xC000, 0);
    EXPECT_EQ((DWORD)got[1].lParam, down);
    EXPECT_EQ((DWORD)got.back().lParam, down | 0xC0000000UL);
    ExpectHooksSawWhatTheWindowsGot();
}

// A click on the host's inactive window, with the peer active: the window
// under the mouse is hit-tested and asked whether to activate, the
// activation crosses back to the host's task, and the button messages go
// through the host's queue and its hook.
TEST_F(TwoTaskProgram, AClickActivatesTheHostsWindowFromThePeer)
{
    ClearLog();
    ClickOnTheHostsWindow();
    EXPECT_EQ(GetActiveWindow(), hwndHost);
    EXPECT_EQ(GetFocus(), hwndHost);
    const auto got = Events(m_spy, m_mark, { hwndHost });
    seq::Expect(got,
        {
            { hwndHost, WM_NCHITTEST },
            { hwndHost, WM_SETCURSOR, SpyEvent::Sent, hwndHost },
            { hwndHost, WM_MOUSEMOVE, SpyEvent::Dispatched, 0 },
            { hwndHost, WM_NCHITTEST },
            { hwndHost, WM_MOUSEACTIVATE, SpyEvent::Sent, hwndHost },
            { hwndHost, WM_WINDOWPOSCHANGING, SpyEvent::Sent, std::nullopt, true },
            { hwndHost, WM_WINDOWPOSCHANGED, SpyEvent::Sent, std::nullopt, true },
            { hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE },
            { hwndHost, WM_NCACTIVATE, SpyEvent::Sent, TRUE },
            { hwndHost, WM_ACTIVATE },
            { hwndHost, WM_SETFOCUS, SpyEvent::Sent, hwndPeer },
            { hwndHost, WM_SETCURSOR, SpyEvent::Sent, hwndHost },
            { hwndHost, WM_LBUTTONDOWN, SpyEvent::Dispatched, MK_LBUTTON },
            { hwndHost, WM_NCHITTEST },
            { hwndHost, WM_SETCURSOR, SpyEvent::Sent, hwndHost },
            { hwndHost, WM_LBUTTONUP, SpyEvent::Dispatched, 0 },
        });
    const desktop::SpyRecord* activate = Find(got, hwndHost, WM_MOUSEACTIVATE);
    ASSERT_NE(activate, nullptr);
    EXPECT_EQ(activate->lParam, (LPARAM)MAKELONG(HTCLIENT, WM_LBUTTONDOWN));
    // The button messages carry the point in client coordinates.
    const desktop::SpyRecord* down = Find(got, hwndHost, WM_LBUTTONDOWN);
    ASSERT_NE(down, nullptr);
    POINT pt = { 50, 150 };
    ScreenToClient(hwndHost, &pt);
    EXPECT_EQ(down->lParam, (LPARAM)MAKELONG(pt.x, pt.y));

    seq::Expect(Only(Events(m_spy, m_mark, { hwndPeer }), kActivation),
        {
            { hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, FALSE },
            { hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE },
            { hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE },
            { hwndPeer, WM_KILLFOCUS, SpyEvent::Sent, hwndHost },
        });
    for (const LogStep& s : Log({ WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP }))
        EXPECT_EQ(s.task, m_hostTask) << Describe(s);
    ExpectHooksSawWhatTheWindowsGot();
}

// What a hook library asks of a window in another task: its text and the
// hit-test code of a point are answered by the peer's window procedure, in
// the peer's task; its class, style and rectangle need no message.
TEST_F(TwoTaskProgram, AnotherTasksWindowAnswersQuestions)
{
    ClearLog();
    char szText[32];
    EXPECT_EQ(GetWindowText(hwndPeer, szText, sizeof(szText)), 4);
    EXPECT_STREQ(szText, PEER_MAIN_CAPTION);
    EXPECT_EQ(GetWindowText(hwndPeer, szText, 3), 2);
    EXPECT_STREQ(szText, "Pe");
    EXPECT_EQ(GetClassName(hwndPeer, szText, sizeof(szText)), 10);
    EXPECT_STREQ(szText, PEER_CLASS);
    EXPECT_EQ((DWORD)GetWindowLong(hwndPeer, GWL_STYLE) & ~WS_CLIPSIBLINGS, (DWORD)(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    EXPECT_EQ(
        (DWORD)GetWindowLong(hwndTool, GWL_STYLE) & ~WS_CLIPSIBLINGS, (DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU));
    ExpectRect(hwndPeer, 200, 100, 500, 300);

    struct HitCase {
        int x, y;
        LRESULT code;
    };
    const HitCase cases[] = {
        { 350, 112, HTCAPTION },
        { 210, 112, HTSYSMENU },
        { 469, 112, HTMINBUTTON },
        { 487, 112, HTMAXBUTTON },
        { 350, 200, HTCLIENT },
        { 201, 200, HTLEFT },
        { 498, 200, HTRIGHT },
        { 350, 101, HTTOP },
        { 350, 298, HTBOTTOM },
        { 201, 101, HTTOPLEFT },
        { 498, 298, HTBOTTOMRIGHT },
        { 10, 400, HTNOWHERE },
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(SendMessage(hwndPeer, WM_NCHITTEST, 0, MAKELONG(c.x, c.y)), c.code) << c.x << "," << c.y;

    std::vector<LogStep> want;
    for (int n = 0; n < 2; ++n) {
        want.push_back({ HL_CALLWNDPROC, m_peerTask, hwndPeer, WM_GETTEXT, (WPARAM)(n == 0 ? sizeof(szText) : 3) });
        want.push_back({ HL_WNDPROC, m_peerTask, hwndPeer, WM_GETTEXT, (WPARAM)(n == 0 ? sizeof(szText) : 3) });
    }
    for (size_t n = 0; n < sizeof(cases) / sizeof(cases[0]); ++n) {
        want.push_back({ HL_CALLWNDPROC, m_peerTask, hwndPeer, WM_NCHITTEST, 0 });
        want.push_back({ HL_WNDPROC, m_peerTask, hwndPeer, WM_NCHITTEST, 0 });
    }
    ExpectLog(Log(), want);
}

// Text and enabled state set from the host are messages the peer's window
// procedure answers in the peer's task.
TEST_F(TwoTaskProgram, TheHostRenamesAndDisablesThePeersWindow)
{
    ClearLog();
    char szText[16];
    SetWindowText(hwndPeer, "Renamed");
    GetWindowText(hwndPeer, szText, sizeof(szText));
    EXPECT_STREQ(szText, "Renamed");
    EXPECT_EQ(FindWindow(PEER_CLASS, "Renamed"), hwndPeer);
    EXPECT_FALSE(EnableWindow(hwndPeer, FALSE));
    EXPECT_FALSE(IsWindowEnabled(hwndPeer));
    // A disabled window cannot keep the focus.
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_TRUE(EnableWindow(hwndPeer, TRUE));
    EXPECT_TRUE(IsWindowEnabled(hwndPeer));
    const auto got = Events(m_spy, m_mark, { hwndPeer });
    seq::Expect(got,
        {
            { hwndPeer, WM_SETTEXT },
            { hwndPeer, WM_GETTEXT, SpyEvent::Sent, sizeof(szText) },
            // Its mode ends first, then the focus goes.
            { hwndPeer, WM_CANCELMODE },
            { hwndPeer, WM_KILLFOCUS, SpyEvent::Sent, 0 },
            { hwndPeer, WM_ENABLE, SpyEvent::Sent, FALSE },
            { hwndPeer, WM_ENABLE, SpyEvent::Sent, TRUE },
        });
    EXPECT_EQ(Only(got, { WM_KILLFOCUS }).size(), 1u);
    for (const LogStep& s : Log({ WM_SETTEXT, WM_GETTEXT, WM_ENABLE }))
        EXPECT_EQ(s.task, m_peerTask) << Describe(s);
    ExpectHooksSawWhatTheWindowsGot();
}

// Activated by a mouse click, a window is told so with WA_CLICKACTIVE.
TEST_F(TwoTaskProgram, AClickActivationSaysItWasAClick)
{
    ClearLog();
    ClickOnTheHostsWindow();
    seq::Expect(Only(Events(m_spy, m_mark, { hwndHost }), { WM_ACTIVATE }),
        {
            { hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_CLICKACTIVE },
        });
}

// A WH_CALLWNDPROC hook's wParam tells whether the current task sent the
// message: nonzero for a send within the task, 0 for one from another task.
TEST_F(TwoTaskProgram, TheCallWndProcHookTellsWhetherTheReceivingTaskSent)
{
    ClearLog();
    SendMessage(hwndHost, WM_PEER_CALLBACK, 1, 0);
    SendMessage(hwndPeer, wmPeerCommand, PC_TASK, 0);
    std::vector<WPARAM> hookParams;
    const HOOKLOG FAR* lpLog = m_getLog();
    for (int i = 0; i < lpLog->nEntries; ++i)
        if (lpLog->entries[i].wKind == HL_CALLWNDPROC)
            hookParams.push_back(lpLog->entries[i].wHookParam != 0);
    EXPECT_EQ(hookParams, (std::vector<WPARAM> { TRUE, FALSE }));
}

// For a window with WS_OVERLAPPED or WS_THICKFRAME, DefWindowProc answers
// WM_WINDOWPOSCHANGING of a new size by asking the window for its limits.
TEST_F(TwoTaskProgram, SizingAsksAnOverlappedWindowForItsLimits)
{
    ClearLog();
    MoveWindow(hwndPeer, 150, 120, 320, 220, TRUE);
    seq::Expect(Events(m_spy, m_mark, { hwndPeer }),
        {
            { hwndPeer, WM_WINDOWPOSCHANGING },
            { hwndPeer, WM_GETMINMAXINFO },
            { hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE },
            { hwndPeer, WM_WINDOWPOSCHANGED },
            { hwndPeer, WM_MOVE },
            { hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED },
        });
}

// An icon has no frame: its client area is the whole icon, which WM_SIZE
// and WM_MOVE report.
TEST_F(TwoTaskProgram, AnIconsClientAreaIsTheWholeIcon)
{
    ClearLog();
    ShowWindow(hwndPeer, SW_MINIMIZE);
    RunBothTasks();
    ASSERT_TRUE(IsIconic(hwndPeer));
    const RECT icon = WindowRect(hwndPeer);
    RECT client;
    GetClientRect(hwndPeer, &client);
    EXPECT_EQ(client.right, icon.right - icon.left);
    EXPECT_EQ(client.bottom, icon.bottom - icon.top);
    POINT origin = { 0, 0 };
    ClientToScreen(hwndPeer, &origin);
    EXPECT_EQ(origin.x, icon.left);
    EXPECT_EQ(origin.y, icon.top);
    ExpectMoveAndSizeTellTheClientArea(Events(m_spy, m_mark, { hwndPeer }), hwndPeer);
}

// An owned window is always above its owner in the z-order: activating the
// owner brings its owned windows along.
TEST_F(TwoTaskProgram, AnOwnedWindowStaysAboveItsOwner)
{
    ShowWindow(hwndTool, SW_SHOWNOACTIVATE);
    SetActiveWindow(hwndHost);
    RunBothTasks();
    SetActiveWindow(hwndPeer);
    RunBothTasks();
    int toolAt = -1, peerAt = -1, n = 0;
    for (HWND hwnd = GetWindow(hwndPeer, GW_HWNDFIRST); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT), ++n) {
        if (hwnd == hwndTool)
            toolAt = n;
        if (hwnd == hwndPeer)
            peerAt = n;
    }
    EXPECT_GE(toolAt, 0);
    EXPECT_LT(toolAt, peerAt);
}

} // namespace
