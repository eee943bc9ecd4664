// Cooperative tasks: every task is a fiber with its own stack in the
// desktop's one thread, so exactly one task runs at a time. A task switches
// away only where Windows 3.1 switches (waiting for a message, Yield, a
// SendMessage to another task, task exit).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "handle_table.h"
#include "win16/types.h"

namespace win16 {

// Unwinds a task that the desktop ends at shutdown. It is not an error and no
// module code should catch it.
struct TaskAbort {};

class Scheduler {
public:
    using Body = std::function<void()>;
    using ReadyCheck = std::function<bool()>;
    using ExitHandler = std::function<void(HTASK)>;

    ~Scheduler();

    // The scheduler of the running desktop; null when none is booted.
    static Scheduler* Get();

    // The calling thread becomes the first task, the host.
    static void Boot(std::string hostName);
    // Host only: ends every other task and lets each unwind on its own stack.
    void EndOtherTasks();
    // Host only, after EndOtherTasks: the desktop has no scheduler any more.
    static void Destroy();

    // A new task, runnable at once; the caller goes on running.
    HTASK Start(std::string name, Body body);

    HTASK Current() const { return m_running; }
    HTASK Host() const { return m_host; }
    bool IsTask(HTASK task) const;
    std::string NameOf(HTASK task) const;
    std::vector<HTASK> Tasks() const;
    // Where a task stands among every task handle there can be, from 0 up,
    // for tables kept per task; Slots() for a handle that is no task's. An
    // ended task's slot and handle go to a later task, the handle only once
    // every other one has been handed out: what is kept per task must go
    // with it (an exit handler).
    std::size_t SlotOf(HTASK task) const { return std::min(m_tasks.IndexOf(task), m_tasks.Capacity()); }
    std::size_t Slots() const { return m_tasks.Capacity(); }

    // Returns at once when ready() holds; otherwise lets the other tasks run
    // until it does. ready() is called by whichever task is running.
    void WaitUntil(ReadyCheck ready);
    // Lets every other runnable task run once, in task order.
    void Yield();
    // Lets task run first when it can (a sender whose message was just
    // answered), the current task staying ready; returns when it is picked again.
    void YieldTo(HTASK task);
    // True when a task other than the current one could run now.
    bool OthersReady() const;
    // Host: runs the other tasks until every one of them waits.
    void RunUntilIdle();

    // Called in the ending task, newest handler first.
    void AddExitHandler(ExitHandler handler);

    struct Task;

private:
    friend struct TaskFiber;

    Scheduler();
    Task* Find(HTASK task) const;
    // The first task after from, in task order, that can run; null for none.
    Task* NextReady(const Task* from, bool includeFrom) const;
    // As NextReady, but some task must be able to run.
    Task* PickNext(const Task* from, bool includeFrom) const;
    void Resume(Task* self, Task* next);
    void Arrived(Task* from, void* context);
    void Switch(ReadyCheck ready);
    // Runs next (unless it is self) and returns when self runs again.
    void SwitchTo(Task* self, Task* next);
    // Back in a task that shutdown ends: throws TaskAbort to unwind it.
    void UnwindIfEnded(const Task* self) const;
    [[noreturn]] void Run(Task* self) noexcept;

    HandleTable<Task> m_tasks;
    std::vector<HTASK> m_order;
    std::vector<ExitHandler> m_exitHandlers;
    HTASK m_running = 0;
    HTASK m_host = 0;
};

namespace detail {
extern Scheduler* g_scheduler;
}

// Every message and readiness check asks for the scheduler: inline.
inline Scheduler* Scheduler::Get() { return detail::g_scheduler; }

}  // namespace win16
