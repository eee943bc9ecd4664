/*
 * Checks how messages travel between tasks and through hook chains: sent, posted, broadcast,
 * filtered, answered early or changed on the way. Window procedures and hooks get no context
 * argument, so they write what they see to globals, which the tests then compare with expected
 * lists. Most tests start a second task with its own window and message loop; a send makes that
 * task run at once, while a post waits until the test lets it run with RunUntilIdle. Each hook
 * passes its own handle to CallNextHookEx, so the handle must be stored in the global that the
 * hook reads before a message can reach it.
 */
#include <string>
#include <vector>

#include "kernel/scheduler.h"
#include "user_fixture.h"
#include "user_sequence.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

struct Seen {
    HTASK task;
    UINT message;
    WPARAM wParam;
};

// RecordingProc fills this with the task it ran in, which is how a test tells that a message was
// handled in the worker and not in its own task.
std::vector<Seen> g_procSeen;
std::vector<std::string> g_hookTrace;
HHOOK g_first = 0, g_second = 0;

HWND g_hostWindow = 0;
UINT g_registered = 0;

// Messages WM_USER + 6 to + 9 trigger an action and return before the recording step, so they
// never show up in g_procSeen. Other messages from WM_USER up are recorded, with WM_NULL and
// WM_KEYDOWN for the test that turns one into the other.
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 6)  // asks back the sender's window, while the sender waits
        return SendMessage(g_hostWindow, WM_USER + 7, 0, 0) + 1;
    if (message == WM_USER + 7)
        return InSendMessage() ? 100 : 0;
    if (message == WM_USER + 8) {
        // The sender gets 5 from here, and the 6 returned afterwards is lost.
        ReplyMessage(5);
        return 6;
    }
    if (message == WM_USER + 9) {
        g_registered = RegisterWindowMessage("SharedName");
        return 0;
    }
    if (message >= WM_USER || message == WM_NULL || message == WM_KEYDOWN)
        g_procSeen.push_back({GetCurrentTask(), message, wParam});
    if (message == WM_USER + 1)
        return 42;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Notes only messages from WM_USER up, as an offset from it, so that the system's own traffic does
// not disturb the trace. WM_USER + 1 handled in the worker becomes "first 1 in WORKER".
LRESULT CALLBACK CallWndFirst(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* cwp = (const CWPSTRUCT*)lParam;
    if (cwp->message >= WM_USER)
        g_hookTrace.push_back("first " + std::to_string(cwp->message - WM_USER) + " in " +
                              win16::Scheduler::Get()->NameOf(GetCurrentTask()));
    return CallNextHookEx(g_first, code, wParam, lParam);
}

LRESULT CALLBACK CallWndSecond(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* cwp = (const CWPSTRUCT*)lParam;
    if (cwp->message >= WM_USER)
        g_hookTrace.push_back("second " + std::to_string(cwp->message - WM_USER));
    return CallNextHookEx(g_second, code, wParam, lParam);
}

// Edits the MSG in place, so the loop that called GetMessage receives the changed message. Only
// the message number changes; wParam stays VK_ESCAPE.
LRESULT CALLBACK EscapeToNull(int code, WPARAM wParam, LPARAM lParam)
{
    MSG* msg = (MSG*)lParam;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
        msg->message = WM_NULL;
    return CallNextHookEx(g_first, code, wParam, lParam);
}

LRESULT CALLBACK UnhookSelf(int code, WPARAM wParam, LPARAM lParam)
{
    g_hookTrace.push_back("self");
    // Passing on has to come before the unhooking: CallNextHookEx finds the older hooks from
    // g_second, and with the handle of a removed hook it answers 0 without calling them.
    LRESULT r = CallNextHookEx(g_second, code, wParam, lParam);
    UnhookWindowsHookEx(g_second);
    return r;
}

// A chain of hooks that say who they are; the one at kUnhooker unhooks the
// one at kUnhooked the first time it runs, before it passes the message on.
HHOOK g_chain[5];
constexpr int kUnhooker = 4, kUnhooked = 3;
bool g_unhookedOnce = false;

// A hook procedure is given no data of its own, so the template argument tells each instance its
// number and its slot in g_chain. Traced<N> must therefore be installed into g_chain[N]; in
// another slot it would pass the message on from the wrong place.
template <int N>
LRESULT CALLBACK Traced(int code, WPARAM wParam, LPARAM lParam)
{
    g_hookTrace.push_back(std::to_string(N));
    if (N == kUnhooker && !g_unhookedOnce) {
        g_unhookedOnce = true;
        UnhookWindowsHookEx(g_chain[kUnhooked]);
    }
    return CallNextHookEx(g_chain[N], code, wParam, lParam);
}

class Messages : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_procSeen.clear();
        g_hookTrace.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "Recording";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // A second task with one window and an ordinary message loop.
    HWND StartWorker()
    {
        // Written by the worker through the reference while RunUntilIdle runs below, so this local
        // is still alive at that time; the message loop never touches it again. Without that run
        // the function would return 0 before the window was made.
        HWND made = 0;
        win16::Scheduler::Get()->Start("WORKER", [&made] {
            made = CreateWindow("Recording", "Worker", WS_OVERLAPPED, 0, 0, 100, 100, 0, 0, 0, nullptr);
            MSG msg;
            // Ends only on WM_QUIT, and the task ends with it.
            while (GetMessage(&msg, 0, 0, 0)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        });
        desktop::RunUntilIdle();
        return made;
    }
};

TEST_F(Messages, SendToAnotherTaskRunsThereWithTheHookInTheReceivingTask)
{
    const HWND worker = StartWorker();
    ASSERT_NE(worker, 0);
    g_first = SetWindowsHookEx(WH_CALLWNDPROC, CallWndFirst, 0, 0);
    g_second = SetWindowsHookEx(WH_CALLWNDPROC, CallWndSecond, 0, 0);
    // 42 is what RecordingProc returns for WM_USER + 1, so the answer crossed back from the
    // worker's task.
    EXPECT_EQ(SendMessage(worker, WM_USER + 1, 5, 0), 42);
    ASSERT_EQ(g_procSeen.size(), 1u);
    EXPECT_EQ(g_procSeen[0].task, GetWindowTask(worker));
    EXPECT_NE(g_procSeen[0].task, GetCurrentTask());
    // Newest hook first; both run in the receiving task.
    EXPECT_EQ(g_hookTrace, (std::vector<std::string>{"second 1", "first 1 in WORKER"}));
    UnhookWindowsHookEx(g_first);
    UnhookWindowsHookEx(g_second);
}

TEST_F(Messages, PostedMessagesArriveInOrderThroughTheQueue)
{
    const HWND worker = StartWorker();
    // Made after the worker has started, so that the messages of creating its window are not in
    // the sequence.
    desktop::MessageSpy spy;
    PostMessage(worker, WM_USER + 2, 1, 0);
    PostMessage(worker, WM_USER + 3, 2, 0);
    desktop::RunUntilIdle();
    seq::Expect(seq::Delivered(spy, {worker}), {
                                                   {worker, WM_USER + 2, SpyEvent::Dispatched, 1},
                                                   {worker, WM_USER + 3, SpyEvent::Dispatched, 2},
                                               });
}

TEST_F(Messages, GetMessageHookTurnsAKeyIntoNull)
{
    const HWND worker = StartWorker();
    g_first = SetWindowsHookEx(WH_GETMESSAGE, EscapeToNull, 0, 0);
    PostMessage(worker, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessage(worker, WM_KEYDOWN, 'A', 0);
    desktop::RunUntilIdle();
    // TranslateMessage may add a WM_CHAR for the 'A', but RecordingProc does not record that, so
    // two entries remain: the escape as WM_NULL and the 'A' untouched.
    ASSERT_EQ(g_procSeen.size(), 2u);
    EXPECT_EQ(g_procSeen[0].message, (UINT)WM_NULL);
    EXPECT_EQ(g_procSeen[1].message, (UINT)WM_KEYDOWN);
    UnhookWindowsHookEx(g_first);
}

int g_peeksHooked = 0;

LRESULT CALLBACK CountingGetHook(int code, WPARAM wParam, LPARAM lParam)
{
    ++g_peeksHooked;
    return CallNextHookEx(g_first, code, wParam, lParam);
}

// Follows one message through a peek that leaves it and a peek that takes it. The hook count goes
// from 0 to 1 only with the removal, and the empty queue afterwards shows that the first peek made
// no second copy.
TEST_F(Messages, PeekingWithoutRemovingLeavesTheMessageAndPassesNoHook)
{
    const HWND mine = CreateWindow("Recording", "Mine", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    g_peeksHooked = 0;
    g_first = SetWindowsHookEx(WH_GETMESSAGE, CountingGetHook, 0, 0);
    desktop::AdvanceClock(40);
    PostMessage(mine, WM_USER + 20, 1, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE | PM_NOYIELD));
    EXPECT_EQ(msg.message, (UINT)(WM_USER + 20));
    EXPECT_EQ(g_peeksHooked, 0);
    ASSERT_TRUE(PeekMessage(&msg, mine, WM_USER + 20, WM_USER + 20, PM_REMOVE | PM_NOYIELD));
    EXPECT_EQ(g_peeksHooked, 1);
    // The clock stands still between the post and this check, so the time stamped on the message
    // equals the present time.
    EXPECT_EQ((DWORD)GetMessageTime(), desktop::ClockNow());
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
    // A filter passes over what it does not ask for, which stays queued.
    PostMessage(mine, WM_USER + 21, 0, 0);
    PostMessage(mine, WM_USER + 22, 0, 0);
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_USER + 22, WM_USER + 22, PM_REMOVE | PM_NOYIELD));
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, (UINT)(WM_USER + 21));
    PostQuitMessage(3);
    // GetMessage answers FALSE for WM_QUIT alone, and the exit code given to PostQuitMessage
    // arrives in wParam.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, (UINT)WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
    UnhookWindowsHookEx(g_first);
}

TEST_F(Messages, AHookMayUnhookItselfWhileTheChainRuns)
{
    const HWND worker = StartWorker();
    g_first = SetWindowsHookEx(WH_CALLWNDPROC, CallWndFirst, 0, 0);
    g_second = SetWindowsHookEx(WH_CALLWNDPROC, UnhookSelf, 0, 0);
    SendMessage(worker, WM_USER + 4, 0, 0);
    SendMessage(worker, WM_USER + 5, 0, 0);
    // "self" appears once: the first send still reaches the older hook after it, and the second
    // send finds only that older hook.
    EXPECT_EQ(g_hookTrace, (std::vector<std::string>{"self", "first 4 in WORKER", "first 5 in WORKER"}));
    UnhookWindowsHookEx(g_first);
}

// A kind's chain holds only that kind's hooks, newest first: a hook for
// another task is passed over, and one unhooked while the chain runs is not
// called.
TEST_F(Messages, AChainRunsTheHooksOfItsKindForThisTaskNewestFirst)
{
    const HWND worker = StartWorker();
    // Made before the hooks are set, because Traced notes every message it sees, those of creating
    // a window included.
    const HWND mine = CreateWindow("Recording", "Mine", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    g_unhookedOnce = false;
    g_chain[0] = SetWindowsHookEx(WH_CALLWNDPROC, Traced<0>, 0, 0);
    g_chain[1] = SetWindowsHookEx(WH_GETMESSAGE, Traced<1>, 0, 0);
    g_chain[2] = SetWindowsHookEx(WH_CALLWNDPROC, Traced<2>, 0, GetWindowTask(worker));
    g_chain[3] = SetWindowsHookEx(WH_CALLWNDPROC, Traced<3>, 0, 0);
    g_chain[4] = SetWindowsHookEx(WH_CALLWNDPROC, Traced<4>, 0, 0);
    for (const char* round : {"while unhooking", "after"}) {
        g_hookTrace.clear();
        SendMessage(mine, WM_USER + 20, 0, 0);
        // Hook 4 runs first and removes 3, 2 belongs to the worker's task and 1 is of another
        // kind, which leaves 0. In the second round 3 is missing from the start, and the trace is
        // the same.
        EXPECT_EQ(g_hookTrace, (std::vector<std::string>{"4", "0"})) << round;
    }
    EXPECT_FALSE(UnhookWindowsHookEx(g_chain[kUnhooked])) << "already gone";
    EXPECT_EQ(CallNextHookEx(0, HC_ACTION, 0, 0), 0);
    EXPECT_EQ(CallNextHookEx(0x7FFF0000, HC_ACTION, 0, 0), 0);
    for (int i : {0, 1, 2, 4})
        EXPECT_TRUE(UnhookWindowsHookEx(g_chain[i])) << i;
    g_hookTrace.clear();
    SendMessage(mine, WM_USER + 21, 0, 0);
    EXPECT_TRUE(g_hookTrace.empty());
}

// The receiver's answer hands control straight back: the sender runs on
// before the receiver takes anything more from its queue.
TEST_F(Messages, AnAnsweredSenderRunsOnBeforeTheReceiverTakesItsNextMessage)
{
    const HWND worker = StartWorker();
    // Posted before the send but handled after it, since a sent message does not wait behind the
    // queue.
    PostMessage(worker, WM_USER + 2, 1, 0);
    EXPECT_EQ(SendMessage(worker, WM_USER + 1, 5, 0), 42);
    ASSERT_EQ(g_procSeen.size(), 1u) << "the posted message waits until the sender lets the worker run";
    EXPECT_EQ(g_procSeen[0].message, (UINT)(WM_USER + 1));
    desktop::RunUntilIdle();
    ASSERT_EQ(g_procSeen.size(), 2u);
    EXPECT_EQ(g_procSeen[1].message, (UINT)(WM_USER + 2));
}

TEST_F(Messages, AWaitingSenderAnswersWhatIsSentToIt)
{
    const HWND worker = StartWorker();
    g_hostWindow = CreateWindow("Recording", "Host", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    // The worker answers WM_USER + 6 by sending WM_USER + 7 to the host window, whose task is
    // itself waiting in this call. The waiting task has to handle it, or neither would go on.
    // There InSendMessage is true, so the host answers 100, and the worker adds 1.
    EXPECT_EQ(SendMessage(worker, WM_USER + 6, 0, 0), 101);
    EXPECT_FALSE(InSendMessage());
    EXPECT_EQ(SendMessage(worker, WM_USER + 8, 0, 0), 5) << "the reply given early is the result";
}

TEST_F(Messages, RegisteredMessagesAreTheSameInEveryTask)
{
    const HWND worker = StartWorker();
    const UINT here = RegisterWindowMessage("SharedName");
    EXPECT_GE(here, 0xC000u);
    // Names are matched without regard to case.
    EXPECT_EQ(RegisterWindowMessage("sharedname"), here);
    SendMessage(worker, WM_USER + 9, 0, 0);
    EXPECT_EQ(g_registered, here);
    // As an atom name, "#12" would stand for the number 12 itself.
    EXPECT_NE(RegisterWindowMessage("#12"), 12u) << "a number-like name is a name";
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST_F(Messages, AHookForOneTaskSeesOnlyThatTaskAndEndsWithIt)
{
    const HWND worker = StartWorker();
    const HWND mine = CreateWindow("Recording", "Mine", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    g_first = SetWindowsHookEx(WH_CALLWNDPROC, CallWndFirst, 0, GetWindowTask(worker));
    ASSERT_NE(g_first, 0u);
    SendMessage(mine, WM_USER + 12, 0, 0);
    SendMessage(worker, WM_USER + 13, 0, 0);
    // The message to the test's own window, WM_USER + 12, leaves no entry, because the hook was
    // set for the worker's task only.
    EXPECT_EQ(g_hookTrace, (std::vector<std::string>{"first 13 in WORKER"}));
    EXPECT_EQ(SetWindowsHookEx(WH_CALLWNDPROC, CallWndFirst, 0, 0x7777), 0u) << "no such task";
    EXPECT_EQ(SetWindowsHookEx(WH_HARDWARE, CallWndFirst, 0, 0), 0u) << "a kind of hook the desktop does not keep";
    EXPECT_EQ(SetWindowsHookEx(WH_JOURNALRECORD, CallWndFirst, 0, GetWindowTask(worker)), 0u)
        << "a journal is the whole system's";
    // The task ends, and its hook with it.
    PostAppMessage(GetWindowTask(worker), WM_QUIT, 0, 0);
    // Lets the worker take the WM_QUIT and leave its loop; until then its hook is still in the
    // chain.
    desktop::RunUntilIdle();
    EXPECT_FALSE(UnhookWindowsHookEx(g_first));
}

TEST_F(Messages, BroadcastsReachEveryTopLevelWindow)
{
    const HWND worker = StartWorker();
    const HWND mine = CreateWindow("Recording", "Mine", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    const HWND child = CreateWindow("Recording", "", WS_CHILD, 0, 0, 5, 5, mine, (HMENU)1, 0, nullptr);
    SendMessage((HWND)0xFFFF, WM_USER + 10, 1, 0);
    PostMessage((HWND)0xFFFF, WM_USER + 11, 2, 0);
    desktop::RunUntilIdle();
    MSG msg;
    // The copy posted to this task's own window waits in this task's queue, so the test has to
    // take it out itself. RunUntilIdle has already let the worker handle its copy.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD))
        DispatchMessage(&msg);
    int sent = 0, posted = 0;
    for (const Seen& s : g_procSeen) {
        sent += s.message == WM_USER + 10;
        posted += s.message == WM_USER + 11;
    }
    // One for each top-level window of the class; a broadcast that reached the child would make it
    // 3.
    EXPECT_EQ(sent, 2) << "the worker's window and mine, not the child";
    EXPECT_EQ(posted, 2);
    (void)worker;
    (void)child;
}

// What a WH_CALLWNDPROC hook does to the message on its way: the window
// procedure gets the message as the hook left it, from the window it names.
struct Retarget {
    const char* what;
    bool toOther;        // the record names the other window
    bool changeMessage;  // and another message
    bool destroyTarget;
    bool destroyBystander;
};
Retarget g_retarget;
HWND g_target, g_other, g_bystander;
std::vector<std::pair<HWND, UINT>> g_delivered;

LRESULT CALLBACK DeliveredProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER)
        g_delivered.push_back({hwnd, message});
    // 9 is an answer DefWindowProc is not involved in, so the sender can tell a delivered message
    // from one that was dropped, which gives 0.
    return message >= WM_USER ? 9 : DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK RetargetingHook(int code, WPARAM wParam, LPARAM lParam)
{
    CWPSTRUCT* cwp = (CWPSTRUCT*)lParam;
    // Creating and destroying windows also sends messages through this hook, even from inside the
    // calls below. Acting on this one message only keeps them unchanged and keeps the hook from
    // repeating its work.
    if (cwp->message == WM_USER + 30) {
        if (g_retarget.destroyBystander)
            DestroyWindow(g_bystander);
        if (g_retarget.destroyTarget)
            DestroyWindow(g_target);
        if (g_retarget.toOther)
            cwp->hwnd = g_other;
        if (g_retarget.changeMessage)
            cwp->message = WM_USER + 31;
    }
    return CallNextHookEx(g_first, code, wParam, lParam);
}

TEST_F(Messages, ACallWndProcHookMaySendTheMessageElsewhereOrDestroyItsWindow)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = DeliveredProc;
    wc.lpszClassName = "Delivered";
    ASSERT_NE(RegisterClass(&wc), 0);
    const Retarget cases[] = {
        {"passed on", false, false, false, false},
        {"changed", false, true, false, false},
        {"to the other window", true, true, false, false},
        {"a bystander destroyed", false, false, false, true},
        {"target destroyed", false, false, true, false},
        {"target destroyed, to the other window", true, false, true, false},
    };
    g_first = SetWindowsHookEx(WH_CALLWNDPROC, RetargetingHook, 0, 0);
    for (const Retarget& c : cases) {
        g_target = CreateWindow("Delivered", "Target", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
        g_other = CreateWindow("Delivered", "Other", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
        g_bystander = CreateWindow("Delivered", "Bystander", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
        g_retarget = c;
        g_delivered.clear();
        const LRESULT answer = SendMessage(g_target, WM_USER + 30, 0, 0);
        const HWND to = c.toOther ? g_other : g_target;
        // A destroyed target stops the message only if the record still names it. With
        // destroyTarget and toOther both set, g_other gets the message and the answer is 9; with
        // destroyTarget alone nothing is delivered and the answer is 0.
        const bool reaches = c.toOther || !c.destroyTarget;
        EXPECT_EQ(answer, reaches ? 9 : 0) << c.what;
        EXPECT_EQ(g_delivered, (reaches ? std::vector<std::pair<HWND, UINT>>{{to, c.changeMessage ? WM_USER + 31
                                                                                                    : WM_USER + 30}}
                                        : std::vector<std::pair<HWND, UINT>>{}))
            << c.what;
        // Some cases have already destroyed one of the windows, hence the IsWindow test. The rest
        // must go before the next round overwrites the handles.
        for (HWND hwnd : {g_target, g_other, g_bystander})
            if (IsWindow(hwnd))
                DestroyWindow(hwnd);
    }
    UnhookWindowsHookEx(g_first);
}

// Message filters that pass the message on and answer what the older ones
// answered, times ten, plus their own number: the chain's answer spells the
// hooks it ran through, oldest first.
HHOOK g_filters[5];

// A lone filter 0 gets 0 from the end of the chain and answers 0 * 10 + 1 = 1; filter 1 above it
// makes that 1 * 10 + 2 = 12. As with Traced, instance N must sit in g_filters[N].
template <int N>
LRESULT CALLBACK NumberedFilter(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(g_filters[N], code, wParam, lParam) * 10 + N + 1;
}

// The newest filter's answer, read by a filter of its own at the head (what
// CallMsgFilter tells is only whether it is 0).
HHOOK g_answerReader;
LRESULT g_chainAnswer;

LRESULT CALLBACK AnswerReader(int code, WPARAM wParam, LPARAM lParam)
{
    g_chainAnswer = CallNextHookEx(g_answerReader, code, wParam, lParam);
    return 0;
}

// Puts the reader at the head of the chain for one call and takes it off again, so the numbered
// filters are the same before and after. A filter installed later than the reader would run ahead
// of it and be missing from the answer.
LRESULT ChainAnswer()
{
    MSG msg{};
    g_answerReader = SetWindowsHookEx(WH_MSGFILTER, AnswerReader, 0, 0);
    CallMsgFilter(&msg, MSGF_DIALOGBOX);
    UnhookWindowsHookEx(g_answerReader);
    return g_chainAnswer;
}

TEST_F(Messages, EachHookPassesOnToTheHooksOlderThanItAsTheChainChanges)
{
    g_filters[0] = SetWindowsHookEx(WH_MSGFILTER, NumberedFilter<0>, 0, 0);
    EXPECT_EQ(ChainAnswer(), 1);
    EXPECT_EQ(ChainAnswer(), 1) << "again, from the same oldest hook";
    g_filters[1] = SetWindowsHookEx(WH_MSGFILTER, NumberedFilter<1>, 0, 0);
    g_filters[2] = SetWindowsHookEx(WH_MSGFILTER, NumberedFilter<2>, 0, 0);
    g_filters[3] = SetWindowsHookEx(WH_MSGFILTER, NumberedFilter<3>, 0, 0);
    g_filters[4] = SetWindowsHookEx(WH_MSGFILTER, NumberedFilter<4>, 0, 0);
    EXPECT_EQ(ChainAnswer(), 12345);
    UnhookWindowsHookEx(g_filters[0]);
    EXPECT_EQ(ChainAnswer(), 2345) << "the oldest gone, the next is the end of the chain";
    EXPECT_EQ(ChainAnswer(), 2345);
    UnhookWindowsHookEx(g_filters[2]);
    // The digit 3 belongs to g_filters[2], so removing a hook from the middle takes out just that
    // digit and joins its neighbours.
    EXPECT_EQ(ChainAnswer(), 245);
    EXPECT_EQ(CallNextHookEx(g_filters[0], HC_ACTION, 0, 0), 0) << "a hook that is gone";
    // Of the hooks older than g_filters[3] only g_filters[1] is left, and it answers 0 * 10 + 2.
    EXPECT_EQ(CallNextHookEx(g_filters[3], HC_ACTION, 0, 0), 2) << "from outside its call too";
    for (int i : {1, 3, 4})
        UnhookWindowsHookEx(g_filters[i]);
}

TEST_F(Messages, CloseFromAnotherTaskDestroysTheWindow)
{
    const HWND worker = StartWorker();
    // RecordingProc leaves WM_CLOSE to DefWindowProc, which destroys the window in the task that
    // owns it.
    PostMessage(worker, WM_CLOSE, 0, 0);
    desktop::RunUntilIdle();
    EXPECT_FALSE(IsWindow(worker));
}

}  // namespace
