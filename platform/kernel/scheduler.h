// Cooperative tasks: one thread per task and one baton, so exactly one task
// runs at a time. A task gives the baton away only where Windows 3.1 switches
// (waiting for a message, Yield, a SendMessage to another task, task exit).
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

    // The scheduler of the running desktop; null when none is booted.
    static Scheduler* Get();

    // The calling thread becomes the first task, the host.
    static void Boot(std::string hostName);
    // Host only: ends every other task and joins its thread.
    void EndOtherTasks();
    // Host only, after EndOtherTasks: the desktop has no scheduler any more.
    static void Destroy();

    // A new task, runnable at once; the caller keeps the baton.
    HTASK Start(std::string name, Body body);

    HTASK Current() const { return m_running; }
    HTASK Host() const { return m_host; }
    bool IsTask(HTASK task) const;
    std::string NameOf(HTASK task) const;
    std::vector<HTASK> Tasks() const;

    // Returns at once when ready() holds; otherwise lets the other tasks run
    // until it does. ready() is called by whichever task holds the baton.
    void WaitUntil(ReadyCheck ready);
    // Lets every other runnable task run once, in task order.
    void Yield();
    // True when a task other than the current one could run now.
    bool OthersReady() const;
    // Host: runs the other tasks until every one of them waits.
    void RunUntilIdle();

    // Called in the ending task, baton held, newest handler first.
    void AddExitHandler(ExitHandler handler);

private:
    struct Task {
        HTASK id = 0;
        std::string name;
        std::thread thread;
        ReadyCheck ready;
        bool finished = false;
        bool abort = false;
        std::condition_variable wake;
    };

    Scheduler() = default;
    Task* Find(HTASK task) const;
    Task* PickNext(const Task* from, bool includeFrom) const;
    void HandTo(Task* next);
    void WaitForBaton(Task* self, std::unique_lock<std::mutex>& lock);
    void Switch(ReadyCheck ready);
    void Run(Task* self, Body body);

    mutable std::mutex m_mutex;
    HandleTable<Task> m_tasks{0x0100, 8};
    std::vector<HTASK> m_order;
    std::vector<ExitHandler> m_exitHandlers;
    HTASK m_running = 0;
    HTASK m_host = 0;
};

}  // namespace win16
