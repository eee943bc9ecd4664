// Sending, posting, retrieving and dispatching messages.
#include <algorithm>

#include "hooks.h"
#include "input.h"
#include "kernel/atoms.h"
#include "kernel/scheduler.h"
#include "queue.h"
#include "spy.h"
#include "window_ops.h"

namespace win16::user {

namespace {

// A zero hwnd accepts every window, and first and last both zero accept every message. Otherwise
// the range is inclusive and the window must match exactly: children of hwnd do not pass.
struct Filter {
    HWND hwnd = 0;
    UINT first = 0;
    UINT last = 0;

    bool Matches(HWND target, UINT message) const
    {
        if (hwnd && target != hwnd)
            return false;
        return (first == 0 && last == 0) || (message >= first && message <= last);
    }
};

// Answers the oldest message sent by another task; false means that the inbox was empty.
bool DeliverOne(MessageQueue& queue)
{
    if (queue.inbox.empty())
        return false;
    // Shared ownership keeps the record alive here even if the sender stops waiting and lets go of
    // its reference.
    std::shared_ptr<SentMessage> sent = queue.inbox.front();
    queue.inbox.pop_front();
    // Works as a stack: if the procedure sends and meanwhile answers another task, the inner
    // message lies on top, where ReplyMessage looks for it.
    queue.answering.push_back(sent);
    const LRESULT result = CallWindowProcedure(sent->hwnd, sent->message, sent->wParam, sent->lParam, false);
    std::erase(queue.answering, sent);
    // ReplyMessage may already have answered; its result stands and the procedure's return value
    // is dropped.
    if (!sent->done) {
        sent->result = result;
        sent->done = true;
    }
    // The answer goes back to the sender at once: it runs on before this
    // task takes anything more from its queue.
    Scheduler::Get()->YieldTo(sent->sender);
    return true;
}

// The first window below root (root itself first, then its children from the
// top of the z-order) of task that needs WM_PAINT.
HWND FindPaintWindow(const Window& root, HTASK task, const Filter& filter)
{
    // A hidden window hides its whole subtree, so children with a pending update are passed over
    // as well.
    if (!(root.style & WS_VISIBLE))
        return 0;
    if (root.task == task && root.updatePending && filter.Matches(root.hwnd, WM_PAINT))
        return root.hwnd;
    for (HWND child : root.children)
        if (HWND found = FindPaintWindow(*FindWindowRecord(child), task, filter))
            return found;
    return 0;
}

// The window of task that WM_PAINT goes to next, if any.
HWND PaintWindowOf(HTASK task, const Filter& filter)
{
    const MessageQueue* queue = FindQueue(task);
    // The count spares a walk through the window tree when nothing waits for painting.
    if (!queue || queue->windowsToPaint == 0)
        return 0;
    return FindPaintWindow(*FindWindowRecord(State()->desktop), task, filter);
}

// Every message carries the time and the cursor position of when it was queued.
void Stamp(MSG& msg)
{
    msg.time = State()->tick;
    msg.pt = CursorPosition();
}

// Takes the oldest match; messages that fail the filter keep their place and order. Without
// remove, the caller gets a copy and the queue stays unchanged.
bool TakePosted(MessageQueue& queue, const Filter& filter, bool remove, MSG* out)
{
    for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
        if (!filter.Matches(it->hwnd, it->message))
            continue;
        *out = *it;
        if (remove)
            queue.posted.erase(it);
        return true;
    }
    return false;
}

// A timer is a due time, not a queued message. Taking it restarts the interval from now, so missed
// periods do not pile up: with elapse 100, due at 1000 and taken at tick 1350, it is next due at
// 1450. A look without remove leaves it due.
bool TakeTimer(HTASK task, const Filter& filter, bool remove, MSG* out)
{
    UserState* state = State();
    for (Timer& timer : state->timers) {
        if (timer.task != task || timer.due > state->tick || !filter.Matches(timer.hwnd, WM_TIMER))
            continue;
        *out = MSG{timer.hwnd, WM_TIMER, (WPARAM)timer.id, (LPARAM)timer.proc, 0, {}};
        if (remove)
            timer.due = state->tick + timer.elapse;
        return true;
    }
    return false;
}

// Windows 3.1's order: sent messages (answered at once), posted messages,
// WM_QUIT, input, WM_PAINT, WM_TIMER.
bool FindMessage(const Filter& filter, bool remove, MSG* out)
{
    const HTASK task = CurrentTask();
    // Runs whatever the filter says, so a task that asks only for certain messages still answers
    // its senders.
    DeliverSentMessages();
    MessageQueue& queue = QueueOf(task);
    if (TakePosted(queue, filter, remove, out))
        return true;
    // WM_QUIT belongs to no window, so a call that filters on a window leaves the flag set for a
    // later call.
    if (queue.quit && filter.Matches(0, WM_QUIT) && !filter.hwnd) {
        *out = MSG{0, WM_QUIT, (WPARAM)queue.quitCode, 0, 0, {}};
        Stamp(*out);
        if (remove)
            queue.quit = false;
        return true;
    }
    if (TakeInput(task, filter.hwnd, filter.first, filter.last, remove, out))
        return true;
    // WM_PAINT is made up from the window's pending update. Nothing here clears that state, even
    // when removing, so the message keeps coming until the window is updated.
    if (HWND hwnd = PaintWindowOf(task, filter)) {
        *out = MSG{hwnd, WM_PAINT, 0, 0, 0, {}};
        Stamp(*out);
        return true;
    }
    if (TakeTimer(task, filter, remove, out)) {
        Stamp(*out);
        return true;
    }
    return false;
}

// Used as a wake-up test: looks at the same sources as FindMessage but takes and delivers nothing.
bool HasMessage(HTASK task, const Filter& filter)
{
    UserState* state = State();
    // Without the state no message can come; true ends the wait, and the caller then checks
    // State() itself.
    if (!state)
        return true;
    if (const MessageQueue* found = FindQueue(task)) {
        const MessageQueue& queue = *found;
        // A sent message counts whatever the filter, because the waiting task must wake to answer
        // it.
        if (!queue.inbox.empty() || queue.quit)
            return true;
        for (const MSG& m : queue.posted)
            if (filter.Matches(m.hwnd, m.message))
                return true;
    }
    if (HasInput(task, filter.hwnd, filter.first, filter.last))
        return true;
    if (PaintWindowOf(task, filter))
        return true;
    for (const Timer& timer : state->timers)
        if (timer.task == task && timer.due <= state->tick && filter.Matches(timer.hwnd, WM_TIMER))
            return true;
    return false;
}

// What the application receives: the record after the WH_GETMESSAGE hooks.
void Retrieved(MSG* msg)
{
    // The hooks get the caller's own record and may change it, so the time and position saved
    // below are read after them.
    CallHookChain(WH_GETMESSAGE, HC_ACTION, 0, (LPARAM)msg);
    MessageQueue& queue = QueueOf(CurrentTask());
    queue.lastTime = msg->time;
    queue.lastPos = (DWORD)MAKELONG(msg->pt.x, msg->pt.y);
    Spy(desktop::SpyEvent::Retrieved, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

}  // namespace

// Goes on until the inbox is empty, including messages that arrive while an earlier one is being
// answered.
void DeliverSentMessages()
{
    if (!State())
        return;
    while (DeliverOne(QueueOf(CurrentTask()))) {
    }
}

void PostToTask(HTASK task, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageQueue& queue = QueueOf(task);
    MSG msg{hwnd, message, wParam, lParam, 0, {}};
    // Stamped when posted, so GetMessageTime later reports when the message was queued and not
    // when it was read.
    Stamp(msg);
    queue.posted.push_back(msg);
    Spy(desktop::SpyEvent::Posted, hwnd, message, wParam, lParam);
}

// Common path for messages sent within a task and between tasks; returns 0 when the window does
// not exist.
LRESULT CallWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool sentByThisTask)
{
    const Window* w = FindWindowRecord(hwnd);
    if (!w)
        return 0;
    // A WH_CALLWNDPROC hook sees the message first and may change it (or
    // destroy windows); its wParam tells whether the receiving task itself
    // sent it. The record is looked up again only if a window was freed
    // meanwhile or the hook sent the message elsewhere.
    CWPSTRUCT record{lParam, wParam, message, hwnd};
    if (const Hook* first = FirstHook(WH_CALLWNDPROC)) {
        const std::uint32_t freed = State()->windowsFreed;
        RunHookChain(*first, HC_ACTION, sentByThisTask ? 1 : 0, (LPARAM)&record);
        const UserState* state = State();
        if (!state || state->windowsFreed != freed || record.hwnd != w->hwnd) [[unlikely]] {
            w = FindWindowRecord(record.hwnd);
            if (!w)
                return 0;
        }
    }
    Spy(desktop::SpyEvent::Sent, record.hwnd, record.message, record.wParam, record.lParam);
    // Passes on the record and not the parameters, so that what the hook changed takes effect.
    return w->proc(record.hwnd, record.message, record.wParam, record.lParam);
}

}  // namespace win16::user

using namespace win16;
using namespace win16::user;

namespace {

// The top-level windows a broadcast goes to, in z-order.
std::vector<HWND> BroadcastTargets() { return FindWindowRecord(DesktopHandle())->children; }

}  // namespace

// Within a task this is a plain call of the window procedure. Between tasks the message goes into
// the receiver's inbox and the sender waits for the result.
LRESULT WINAPI SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UserState* state = State();
    if (state && hwnd == HWND_BROADCAST) {
        // The targets are a copy of the desktop's child list, so handlers may create or destroy
        // windows during the loop; each handle is looked up again before its turn.
        for (HWND top : BroadcastTargets())
            if (FindWindowRecord(top))
                SendMessage(top, message, wParam, lParam);
        return 0;
    }
    const Window* w = FindWindowRecord(hwnd);
    if (!state || !w)
        return 0;
    const HTASK self = CurrentTask();
    const HTASK receiver = w->task;
    // A window that belongs to no task has no queue to answer from, so its procedure is called
    // directly.
    if (receiver == 0 || receiver == self)
        return CallWindowProcedure(hwnd, message, wParam, lParam, true);
    Scheduler* scheduler = Scheduler::Get();
    // A task that no longer exists would never answer, and the wait below would not end.
    if (!scheduler->IsTask(receiver))
        return 0;
    auto sent = std::make_shared<SentMessage>();
    *sent = SentMessage{hwnd, message, wParam, lParam, self, false, 0};
    QueueOf(receiver).inbox.push_back(sent);
    // While it waits, the sender answers what others send to it.
    while (!sent->done) {
        // Waking for the inbox prevents a deadlock: if A sends to B and B's procedure sends back
        // to A, A answers from inside this loop, B finishes, and A's own result arrives.
        scheduler->WaitUntil([sent, self] {
            if (sent->done || !State())
                return true;
            const MessageQueue* queue = FindQueue(self);
            return queue && !queue->inbox.empty();
        });
        if (!State())
            return 0;
        DeliverSentMessages();
    }
    return sent->result;
}

// Queues the message and returns without waiting. A single window must exist and belong to a live
// task; a broadcast returns TRUE however many windows it reached.
BOOL WINAPI PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UserState* state = State();
    if (!state)
        return FALSE;
    if (hwnd == HWND_BROADCAST) {
        // Every top-level window hears a broadcast.
        for (HWND top : BroadcastTargets())
            if (Scheduler::Get()->IsTask(FindWindowRecord(top)->task))
                PostToTask(FindWindowRecord(top)->task, top, message, wParam, lParam);
        return TRUE;
    }
    const Window* w = FindWindowRecord(hwnd);
    if (!w || !Scheduler::Get()->IsTask(w->task))
        return FALSE;
    PostToTask(w->task, hwnd, message, wParam, lParam);
    return TRUE;
}

// The message carries window 0, so only a GetMessage or PeekMessage call without a window filter
// retrieves it.
BOOL WINAPI PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!State() || !Scheduler::Get()->IsTask(task))
        return FALSE;
    PostToTask(task, 0, message, wParam, lParam);
    return TRUE;
}

void WINAPI PostQuitMessage(int exitCode)
{
    if (!State())
        return;
    MessageQueue& queue = QueueOf(CurrentTask());
    // A flag and not a queued message: matching posted messages are still retrieved first, and a
    // second call before then just replaces the exit code.
    queue.quit = true;
    queue.quitCode = exitCode;
}

BOOL WINAPI GetMessage(MSG FAR* msg, HWND hwnd, UINT first, UINT last)
{
    if (!msg || !State())
        return FALSE;
    const Filter filter{hwnd, first, last};
    const HTASK self = CurrentTask();
    // Waking does not promise a message: the task may have been woken only to answer a sent one,
    // so the search runs again.
    while (!FindMessage(filter, true, msg)) {
        Scheduler::Get()->WaitUntil([self, filter] { return HasMessage(self, filter); });
        if (!State())
            return FALSE;
    }
    Retrieved(msg);
    // Judged after the hooks have run, so a hook that changes the message also decides whether the
    // program's loop ends.
    return msg->message != WM_QUIT;
}

BOOL WINAPI PeekMessage(MSG FAR* msg, HWND hwnd, UINT first, UINT last, UINT remove)
{
    if (!msg || !State())
        return FALSE;
    const Filter filter{hwnd, first, last};
    const bool removing = (remove & PM_REMOVE) != 0;
    bool found = FindMessage(filter, removing, msg);
    // Lets other tasks run once, then looks again, since they may have posted something meanwhile.
    // PM_NOYIELD skips both steps.
    if (!found && !(remove & PM_NOYIELD)) {
        Scheduler::Get()->Yield();
        if (!State())
            return FALSE;
        found = FindMessage(filter, removing, msg);
    }
    if (!found)
        return FALSE;
    // The hooks see what is taken from the queue; a look that leaves the
    // message in place is not a retrieval.
    if (removing)
        Retrieved(msg);
    return TRUE;
}

void WINAPI WaitMessage(void)
{
    if (!State())
        return;
    const HTASK self = CurrentTask();
    DeliverSentMessages();
    Scheduler::Get()->WaitUntil([self] { return HasMessage(self, Filter{}); });
    // A sent message also ends the wait and is answered here, so the caller may find nothing to
    // retrieve afterwards.
    DeliverSentMessages();
}

LRESULT WINAPI DispatchMessage(const MSG FAR* msg)
{
    if (!msg || !State())
        return 0;
    // TakeTimer puts the timer's callback in lParam. With one set, the callback is called in place
    // of the window procedure and the result is 0.
    if (msg->message == WM_TIMER && msg->lParam) {
        const TIMERPROC proc = (TIMERPROC)msg->lParam;
        proc(msg->hwnd, WM_TIMER, msg->wParam, State()->tick);
        return 0;
    }
    const Window* w = FindWindowRecord(msg->hwnd);
    if (!w)
        return 0;
    Spy(desktop::SpyEvent::Dispatched, msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // Calls the procedure directly: WH_CALLWNDPROC hooks see sent messages, not dispatched ones.
    return w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Time and position come from the last message passed through Retrieved; a PeekMessage that leaves
// its message queued does not change them.
LONG WINAPI GetMessageTime(void) { return State() ? (LONG)QueueOf(CurrentTask()).lastTime : 0; }

DWORD WINAPI GetMessagePos(void) { return State() ? QueueOf(CurrentTask()).lastPos : 0; }

// True only while answering another task, since a send within the task never enters the answering
// list. It stays true after ReplyMessage, until the procedure returns.
BOOL WINAPI InSendMessage(void)
{
    return State() && !QueueOf(CurrentTask()).answering.empty() ? TRUE : FALSE;
}

BOOL WINAPI ReplyMessage(LRESULT result)
{
    if (!State())
        return FALSE;
    MessageQueue& queue = QueueOf(CurrentTask());
    // Fails outside a sent message and on a second reply to the same one.
    if (queue.answering.empty() || queue.answering.back()->done)
        return FALSE;
    queue.answering.back()->result = result;
    // Releases the sender while this procedure is still running; DeliverOne sees the mark and
    // keeps this result.
    queue.answering.back()->done = true;
    return TRUE;
}

UINT WINAPI RegisterWindowMessage(LPCSTR name)
{
    if (!name || IS_INTRESOURCE(name))
        return 0;
    // Every name, "#123" too, is a string atom: the same number in every task.
    return AddStringAtom(name);
}

LRESULT WINAPI CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The procedure may be a value read with GetWindowLong(GWL_WNDPROC).
    const WNDPROC native = ProcFromValue((std::intptr_t)proc);
    return native ? native(hwnd, message, wParam, lParam) : 0;
}

DWORD WINAPI GetQueueStatus(UINT flags)
{
    UserState* state = State();
    if (!state)
        return 0;
    const HTASK task = CurrentTask();
    const MessageQueue& queue = QueueOf(task);
    UINT now = 0;
    if (!queue.posted.empty())
        now |= QS_POSTMESSAGE;
    if (!queue.inbox.empty())
        now |= QS_SENDMESSAGE;
    if (HasInput(task, 0, WM_KEYFIRST, WM_KEYLAST))
        now |= QS_KEY;
    if (HasInput(task, 0, WM_MOUSEMOVE, WM_MOUSEMOVE))
        now |= QS_MOUSEMOVE;
    // The range starts just after WM_MOUSEMOVE, so movement alone does not count as a button
    // event.
    if (HasInput(task, 0, WM_LBUTTONDOWN, WM_MOUSELAST))
        now |= QS_MOUSEBUTTON;
    if (PaintWindowOf(task, Filter{}))
        now |= QS_PAINT;
    for (const Timer& timer : state->timers)
        if (timer.task == task && timer.due <= state->tick)
            now |= QS_TIMER;
    // What is there now; nothing is kept of what was there at an earlier call.
    now &= flags;
    // Both halves hold the same bits: with only a paint pending and QS_PAINT asked for, the result
    // is 0x00200020.
    return (DWORD)MAKELONG(now, now);
}

BOOL WINAPI GetInputState(void) { return State() && HasInput(CurrentTask(), 0, 0, 0) ? TRUE : FALSE; }
