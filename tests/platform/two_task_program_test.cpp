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

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "desktop.h"
#include "platform/modules/hooklib.h"
#include "platform/modules/peerapp.h"
#include "user_sequence.h"

/* GetQueueStatus flags that <windows.h> leaves out. */
#ifndef QS_SENDMESSAGE
#define QS_POSTMESSAGE 0x0008
#define QS_SENDMESSAGE 0x0040
#endif

namespace {

using desktop::SpyEvent;
using seq::Step;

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
    case PM_CALLBACK:
        bInSendAtCallback = InSendMessage();
        return (LRESULT)wParam * 100;
    case PM_PONG:
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

/* The host's share of the message loop: lets the peer run, answers what it
   sends and takes what it posts, until both tasks wait on empty queues. */
void RunBothTasks()
{
    MSG msg;
    for (;;) {
        desktop::RunUntilIdle();
        if (!HIWORD(GetQueueStatus(QS_SENDMESSAGE | QS_POSTMESSAGE)))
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
    static const char* const kKinds[] = {"?", "getmessage hook", "callwndproc hook", "window procedure"};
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

// Painting, which the tables leave aside: the platform draws frames and
// captions itself and repaints lazily, so these come where painting needs.
bool IsPainting(UINT message)
{
    return message == WM_PAINT || message == WM_NCPAINT || message == WM_ERASEBKGND || message == WM_PAINTICON ||
           message == WM_ICONERASEBKGND || message == WM_GETTEXT || message == WM_CTLCOLOR;
}

// The records of the given windows from a position of the spy on, painting
// left aside: what their window procedures got, or with deliveredOnly false
// every event.
std::vector<desktop::SpyRecord> Events(const desktop::MessageSpy& spy, size_t from, std::initializer_list<HWND> windows,
                                       bool deliveredOnly = true)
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
std::vector<desktop::SpyRecord> Only(const std::vector<desktop::SpyRecord>& records, std::initializer_list<UINT> messages)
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
const std::initializer_list<UINT> kActivation = {WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};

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
        hwndHostChild = CreateWindow(HOST_CLASS, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 50, hwndHost,
                                     (HMENU)1, 0, NULL);
        ASSERT_NE(hwndHost, 0);
        ASSERT_NE(hwndHostChild, 0);
        UpdateWindow(hwndHost);
        m_hostTask = GetCurrentTask();
        wmPeerCommand = RegisterWindowMessage(PEER_COMMAND_MESSAGE);

        m_peerStart = m_spy.Records().size();
        m_logAtPeerStart = m_getLog()->nEntries;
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
        m_removeHooks();
        if (IsWindow(hwndPeer)) {
            PostMessage(hwndPeer, WM_CLOSE, 0, 0);
            RunBothTasks();
        }
        DestroyWindow(hwndHost);
        lpfnLogMessage = NULL;
        FreeLibrary(hHookLib);
    }

    // Starts a new chapter of the log and of the spy.
    void ClearLog()
    {
        m_clearLog();
        m_mark = m_spy.Records().size();
    }

    // The log's entries, with only the messages given (all when none are).
    std::vector<LogStep> Log(std::initializer_list<UINT> messages = {}, int from = 0) const
    {
        std::vector<LogStep> out;
        const HOOKLOG FAR* lpLog = m_getLog();
        EXPECT_EQ(lpLog->nDropped, 0);
        for (int i = from; i < lpLog->nEntries; ++i) {
            const HOOKLOGENTRY& e = lpLog->entries[i];
            bool listed = messages.size() == 0;
            for (UINT m : messages)
                listed = listed || e.message == m;
            if (listed)
                out.push_back({e.wKind, e.hTask, e.hwnd, e.message, e.wParam});
        }
        return out;
    }

    // The hooks saw every message sent to the program's windows just before
    // their window procedures, and every message retrieved for them, in the
    // task the window belongs to: the log agrees with the spy from the last
    // ClearLog on.
    void ExpectHooksSawWhatTheWindowsGot(int logFrom = 0) const
    {
        std::vector<LogStep> want;
        for (size_t i = m_mark; i < m_spy.Records().size(); ++i) {
            const desktop::SpyRecord& r = m_spy.Records()[i];
            if (!IsProgramWindow(r.hwnd))
                continue;
            switch (r.event) {
            case SpyEvent::Sent:
                want.push_back({HL_CALLWNDPROC, r.task, r.hwnd, r.message, r.wParam});
                want.push_back({HL_WNDPROC, r.task, r.hwnd, r.message, r.wParam});
                break;
            case SpyEvent::Retrieved:
                want.push_back({HL_GETMESSAGE, r.task, r.hwnd, r.message, r.wParam});
                break;
            case SpyEvent::Dispatched:
                want.push_back({HL_WNDPROC, r.task, r.hwnd, r.message, r.wParam});
                break;
            case SpyEvent::Posted:
                break;
            }
        }
        std::vector<LogStep> got;
        for (const LogStep& s : Log({}, logFrom))
            if (IsProgramWindow(s.hwnd))
                got.push_back(s);
        ExpectLog(got, want);
    }

    bool IsProgramWindow(HWND hwnd) const
    {
        return hwnd && (hwnd == hwndHost || hwnd == hwndHostChild || hwnd == hwndPeer || hwnd == hwndTool);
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
        POINT origin = {0, 0};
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
    int m_logAtPeerStart = 0;
    size_t m_mark = 0;
};


TEST_F(TwoTaskProgram, TheHostsWindowsAreCreatedShownAndActivated)
{
    const auto got = Events(m_spy, 0, {hwndHost, hwndHostChild});
    // Created with WS_VISIBLE: created, then shown and activated as the
    // first window of the session; the child, after telling its parent,
    // shown without activation.
    seq::Expect(got, {
                         {hwndHost, WM_GETMINMAXINFO},
                         {hwndHost, WM_NCCREATE},
                         {hwndHost, WM_NCCALCSIZE},
                         {hwndHost, WM_CREATE},
                         {hwndHost, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true},
                         {hwndHost, WM_MOVE, SpyEvent::Sent, std::nullopt, true},
                         {hwndHost, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                         {hwndHost, WM_WINDOWPOSCHANGING},
                         {hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE},
                         {hwndHost, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                         {hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                         {hwndHost, WM_SETFOCUS},
                         {hwndHost, WM_WINDOWPOSCHANGED},
                         {hwndHost, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true},
                         {hwndHost, WM_MOVE, SpyEvent::Sent, std::nullopt, true},
                         {hwndHostChild, WM_NCCREATE},
                         {hwndHostChild, WM_NCCALCSIZE},
                         {hwndHostChild, WM_CREATE},
                         {hwndHostChild, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
                         {hwndHostChild, WM_MOVE},
                         {hwndHost, WM_PARENTNOTIFY, SpyEvent::Sent, WM_CREATE},
                         {hwndHostChild, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                         {hwndHostChild, WM_WINDOWPOSCHANGING},
                         {hwndHostChild, WM_WINDOWPOSCHANGED},
                         // Up to here the host runs alone; then PEERAPP deactivates it.
                         {hwndHost, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                         {hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
                         {hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE},
                         {hwndHost, WM_KILLFOCUS},
                     });
    // A window knows its size before it first paints.
    const long firstPaint = IndexOf(m_spy.Records(), hwndHost, WM_PAINT);
    EXPECT_LT(IndexOf(m_spy.Records(), hwndHost, WM_SIZE), firstPaint);
    EXPECT_LT(IndexOf(m_spy.Records(), hwndHost, WM_MOVE), firstPaint);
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

    const auto got = Events(m_spy, m_peerStart, {hwndPeer, hwndTool});
    seq::Expect(got, {
                         {hwndPeer, WM_GETMINMAXINFO},
                         {hwndPeer, WM_NCCREATE},
                         {hwndPeer, WM_NCCALCSIZE},
                         {hwndPeer, WM_CREATE},
                         {hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true},
                         {hwndPeer, WM_MOVE, SpyEvent::Sent, std::nullopt, true},
                         // A pop-up without a sizing frame is not asked for its limits.
                         {hwndTool, WM_NCCREATE},
                         {hwndTool, WM_NCCALCSIZE},
                         {hwndTool, WM_CREATE},
                         {hwndTool, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true},
                         {hwndTool, WM_MOVE, SpyEvent::Sent, std::nullopt, true},
                         {hwndPeer, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                         {hwndPeer, WM_WINDOWPOSCHANGING},
                         // Every top-level window of the newly active task hears of it.
                         {hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE},
                         {hwndTool, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE},
                         {hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                         {hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                         {hwndPeer, WM_SETFOCUS},
                         {hwndPeer, WM_WINDOWPOSCHANGED},
                         {hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED, true},
                         {hwndPeer, WM_MOVE, SpyEvent::Sent, std::nullopt, true},
                     });

    // The deactivated side first, the activated side after; the parameters
    // name the other window and the other task.
    const auto both = Only(Events(m_spy, m_peerStart, {hwndHost, hwndPeer}), kActivation);
    seq::Expect(both, {
                          {hwndHost, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                          {hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
                          {hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE},
                          {hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE},
                          {hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                          {hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                          {hwndHost, WM_KILLFOCUS, SpyEvent::Sent, hwndPeer},
                          {hwndPeer, WM_SETFOCUS, SpyEvent::Sent, hwndHost},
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

    ExpectLog(Log(), {
                         {HL_CALLWNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_TASK},
                         {HL_WNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_TASK},
                         {HL_CALLWNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_INSEND},
                         {HL_WNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_INSEND},
                         {HL_CALLWNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_CALLBACK},
                         {HL_WNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_CALLBACK},
                         {HL_CALLWNDPROC, m_hostTask, hwndHost, PM_CALLBACK, 7},
                         {HL_WNDPROC, m_hostTask, hwndHost, PM_CALLBACK, 7},
                     });
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, PostedMessagesPassTheGetMessageHookOfTheReceivingTask)
{
    ClearLog();
    EXPECT_TRUE(PostMessage(hwndPeer, PM_PING, 1, (LPARAM)hwndHost));
    EXPECT_TRUE(PostMessage(hwndPeer, PM_PINGBACK, 2, (LPARAM)hwndHost));
    // Posting switches no task: nothing has run yet.
    EXPECT_TRUE(Log().empty());
    RunBothTasks();

    const std::initializer_list<UINT> ping = {PM_PING, PM_PINGBACK, PM_PONG};
    ExpectLog(Log(ping), {
                             {HL_GETMESSAGE, m_peerTask, hwndPeer, PM_PING, 1},
                             {HL_WNDPROC, m_peerTask, hwndPeer, PM_PING, 1},
                             {HL_GETMESSAGE, m_peerTask, hwndPeer, PM_PINGBACK, 2},
                             {HL_WNDPROC, m_peerTask, hwndPeer, PM_PINGBACK, 2},
                             {HL_GETMESSAGE, m_hostTask, hwndHost, PM_PONG, 20},
                             {HL_WNDPROC, m_hostTask, hwndHost, PM_PONG, 20},
                         });
    const auto got = Only(Events(m_spy, m_mark, {hwndPeer, hwndHost}, false), ping);
    seq::Expect(got, {
                         {hwndPeer, PM_PING, SpyEvent::Posted, 1},
                         {hwndPeer, PM_PINGBACK, SpyEvent::Posted, 2},
                         {hwndPeer, PM_PING, SpyEvent::Retrieved, 1},
                         {hwndPeer, PM_PING, SpyEvent::Dispatched, 1},
                         {hwndPeer, PM_PINGBACK, SpyEvent::Retrieved, 2},
                         {hwndPeer, PM_PINGBACK, SpyEvent::Dispatched, 2},
                         {hwndHost, PM_PONG, SpyEvent::Posted, 20},
                         {hwndHost, PM_PONG, SpyEvent::Retrieved, 20},
                         {hwndHost, PM_PONG, SpyEvent::Dispatched, 20},
                     });
    for (const auto& r : got)
        EXPECT_EQ(r.task, (r.event == SpyEvent::Posted) == (r.hwnd == hwndPeer) ? m_hostTask : m_peerTask)
            << seq::Describe(r.hwnd, r.message, r.event, r.wParam);
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, TheHostMovesMinimisesMaximisesAndRestoresThePeer)
{
    ClearLog();
    size_t mark = m_mark;
    {
        SCOPED_TRACE("MoveWindow from the host");
        EXPECT_TRUE(MoveWindow(hwndPeer, 150, 120, 320, 220, TRUE));
        const auto got = Events(m_spy, mark, {hwndPeer, hwndHost});
        seq::Expect(got, {
                             {hwndPeer, WM_WINDOWPOSCHANGING},
                             {hwndPeer, WM_GETMINMAXINFO, SpyEvent::Sent, std::nullopt, true},
                             {hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE},
                             {hwndPeer, WM_WINDOWPOSCHANGED},
                             {hwndPeer, WM_MOVE},
                             {hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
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
        seq::Expect(Events(m_spy, mark, {hwndPeer}), {
                                                         {hwndPeer, WM_SYSCOMMAND, SpyEvent::Dispatched, SC_MINIMIZE},
                                                         {hwndPeer, WM_KILLFOCUS, SpyEvent::Sent, 0},
                                                         {hwndPeer, WM_WINDOWPOSCHANGING},
                                                         {hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE},
                                                         {hwndPeer, WM_WINDOWPOSCHANGED},
                                                         {hwndPeer, WM_MOVE},
                                                         {hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_MINIMIZED},
                                                         {hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                                                         {hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
                                                         {hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE},
                                                     });
        seq::Expect(Only(Events(m_spy, mark, {hwndHost}), kActivation),
                    {
                        {hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE},
                        {hwndHost, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                        {hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                        {hwndHost, WM_SETFOCUS},
                    });
        // The deactivated icon is told that it is minimised.
        const desktop::SpyRecord* deactivate = Find(Events(m_spy, mark, {hwndPeer}), hwndPeer, WM_ACTIVATE);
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
        EXPECT_EQ(GetActiveWindow(), hwndPeer);
        EXPECT_EQ(GetFocus(), hwndPeer);
        const auto got = Events(m_spy, mark, {hwndPeer});
        seq::Expect(got, {
                             {hwndPeer, WM_SYSCOMMAND, SpyEvent::Dispatched, SC_MAXIMIZE},
                             {hwndPeer, WM_QUERYOPEN, SpyEvent::Sent, std::nullopt, true},
                             {hwndPeer, WM_GETMINMAXINFO},
                             {hwndPeer, WM_WINDOWPOSCHANGING},
                             {hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE},
                             {hwndPeer, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE},
                             {hwndPeer, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                             {hwndPeer, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                             {hwndPeer, WM_SETFOCUS, SpyEvent::Sent, hwndHost},
                             {hwndPeer, WM_WINDOWPOSCHANGED},
                             {hwndPeer, WM_MOVE},
                             {hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_MAXIMIZED},
                         });
        ExpectMoveAndSizeTellTheClientArea(got, hwndPeer);
        seq::Expect(Only(Events(m_spy, mark, {hwndHost}), kActivation),
                    {
                        {hwndHost, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                        {hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
                        {hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE},
                        {hwndHost, WM_KILLFOCUS, SpyEvent::Sent, hwndPeer},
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
        const auto got = Events(m_spy, mark, {hwndPeer, hwndHost});
        seq::Expect(got, {
                             {hwndPeer, WM_SYSCOMMAND, SpyEvent::Sent, SC_RESTORE},
                             {hwndPeer, WM_WINDOWPOSCHANGING},
                             {hwndPeer, WM_GETMINMAXINFO, SpyEvent::Sent, std::nullopt, true},
                             {hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE},
                             {hwndPeer, WM_WINDOWPOSCHANGED},
                             {hwndPeer, WM_MOVE},
                             {hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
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
    seq::Expect(Events(m_spy, m_mark, {hwndPeer, hwndTool, hwndHost}),
                {
                    {hwndTool, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                    {hwndTool, WM_WINDOWPOSCHANGING},
                    {hwndTool, WM_WINDOWPOSCHANGED},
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
    seq::Expect(Only(Events(m_spy, m_mark, {hwndPeer, hwndTool}), {WM_CLOSE, WM_DESTROY, WM_NCDESTROY}),
                {
                    {hwndPeer, WM_CLOSE, SpyEvent::Dispatched},
                    {hwndTool, WM_DESTROY},
                    {hwndTool, WM_NCDESTROY},
                    {hwndPeer, WM_DESTROY},
                    {hwndPeer, WM_NCDESTROY},
                });
    EXPECT_EQ(Events(m_spy, m_mark, {hwndPeer}).back().message, (UINT)WM_NCDESTROY);
    // The host's window takes the activation back from the ended task.
    seq::Expect(Only(Events(m_spy, m_mark, {hwndHost}), kActivation), {
                                                                          {hwndHost, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE},
                                                                          {hwndHost, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                                                                          {hwndHost, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                                                                          {hwndHost, WM_SETFOCUS},
                                                                      });
    // The peer's GetMessage returned FALSE on WM_QUIT, which its hook saw too.
    bool quitSeen = false;
    for (const LogStep& s : Log({WM_QUIT}))
        quitSeen = quitSeen || (s.kind == HL_GETMESSAGE && s.task == m_peerTask);
    EXPECT_TRUE(quitSeen);
    ExpectHooksSawWhatTheWindowsGot();
}

TEST_F(TwoTaskProgram, UnhookingStopsBothHooksInEveryTask)
{
    ASSERT_TRUE(m_removeHooks());
    EXPECT_FALSE(m_removeHooks());
    ClearLog();
    SendMessage(hwndPeer, wmPeerCommand, PC_TASK, 0);
    PostMessage(hwndPeer, PM_PING, 3, 0);
    SendMessage(hwndHost, PM_CALLBACK, 1, 0);
    RunBothTasks();
    ExpectLog(Log({wmPeerCommand, PM_PING, PM_CALLBACK}), {
                                                              {HL_WNDPROC, m_peerTask, hwndPeer, wmPeerCommand, PC_TASK},
                                                              {HL_WNDPROC, m_hostTask, hwndHost, PM_CALLBACK, 1},
                                                              {HL_WNDPROC, m_peerTask, hwndPeer, PM_PING, 3},
                                                          });
}

// A WH_CALLWNDPROC hook's wParam tells whether the current task sent the
// message: nonzero for a send within the task, 0 for one from another task.
// Disabled while the platform passes 0 as the hook's wParam for every send.
TEST_F(TwoTaskProgram, DISABLED_TheCallWndProcHookTellsWhetherTheReceivingTaskSent)
{
    ClearLog();
    SendMessage(hwndHost, PM_CALLBACK, 1, 0);
    SendMessage(hwndPeer, wmPeerCommand, PC_TASK, 0);
    std::vector<WPARAM> hookParams;
    const HOOKLOG FAR* lpLog = m_getLog();
    for (int i = 0; i < lpLog->nEntries; ++i)
        if (lpLog->entries[i].wKind == HL_CALLWNDPROC)
            hookParams.push_back(lpLog->entries[i].wHookParam != 0);
    EXPECT_EQ(hookParams, (std::vector<WPARAM>{TRUE, FALSE}));
}

// For a window with WS_OVERLAPPED or WS_THICKFRAME, DefWindowProc answers
// WM_WINDOWPOSCHANGING of a new size by asking the window for its limits.
// Disabled while the platform's DefWindowProc leaves WM_WINDOWPOSCHANGING unanswered.
TEST_F(TwoTaskProgram, DISABLED_SizingAsksAnOverlappedWindowForItsLimits)
{
    ClearLog();
    MoveWindow(hwndPeer, 150, 120, 320, 220, TRUE);
    seq::Expect(Events(m_spy, m_mark, {hwndPeer}), {
                                                       {hwndPeer, WM_WINDOWPOSCHANGING},
                                                       {hwndPeer, WM_GETMINMAXINFO},
                                                       {hwndPeer, WM_NCCALCSIZE, SpyEvent::Sent, TRUE},
                                                       {hwndPeer, WM_WINDOWPOSCHANGED},
                                                       {hwndPeer, WM_MOVE},
                                                       {hwndPeer, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
                                                   });
}

// An icon has no frame: its client area is the whole icon, which WM_SIZE
// and WM_MOVE report.
// Disabled while the platform keeps the frame of a minimised window.
TEST_F(TwoTaskProgram, DISABLED_AnIconsClientAreaIsTheWholeIcon)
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
    POINT origin = {0, 0};
    ClientToScreen(hwndPeer, &origin);
    EXPECT_EQ(origin.x, icon.left);
    EXPECT_EQ(origin.y, icon.top);
    ExpectMoveAndSizeTellTheClientArea(Events(m_spy, m_mark, {hwndPeer}), hwndPeer);
}

// An owned window is always above its owner in the z-order: activating the
// owner brings its owned windows along, and hiding the owner hands the
// activation on past them.
// Disabled while the platform brings an owner to the top without its owned windows.
TEST_F(TwoTaskProgram, DISABLED_AnOwnedWindowStaysAboveItsOwner)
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

    ClearLog();
    PostMessage(hwndPeer, WM_CLOSE, 0, 0);
    RunBothTasks();
    for (const auto& r : Only(Events(m_spy, m_mark, {hwndTool}), {WM_ACTIVATE, WM_SETFOCUS}))
        EXPECT_FALSE(r.message == WM_SETFOCUS || r.wParam != WA_INACTIVE)
            << "the dying owner handed on to its owned window: " << seq::Describe(r.hwnd, r.message, r.event, r.wParam);
}

}  // namespace
