#include "scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace win16 {

namespace {
std::unique_ptr<Scheduler> g_scheduler;
}

Scheduler* Scheduler::Get() { return g_scheduler.get(); }

void Scheduler::Boot(std::string hostName)
{
    g_scheduler.reset(new Scheduler());
    auto host = std::make_unique<Task>();
    host->name = std::move(hostName);
    host->ready = [] { return true; };
    Task* raw = host.get();
    raw->id = g_scheduler->m_tasks.Add(std::move(host));
    g_scheduler->m_order.push_back(raw->id);
    g_scheduler->m_host = raw->id;
    g_scheduler->m_running = raw->id;
}

void Scheduler::Destroy() { g_scheduler.reset(); }

void Scheduler::EndOtherTasks()
{
    for (;;) {
        bool anyAlive = false;
        for (HTASK id : m_order) {
            Task* task = Find(id);
            if (task && id != m_host && !task->finished) {
                anyAlive = true;
                task->abort = true;
            }
        }
        if (!anyAlive)
            break;
        Switch([] { return true; });
    }
    for (HTASK id : m_order) {
        Task* task = Find(id);
        if (task && task->thread.joinable())
            task->thread.join();
    }
}

Scheduler::Task* Scheduler::Find(HTASK task) const { return m_tasks.Find(task); }

bool Scheduler::IsTask(HTASK task) const
{
    const Task* found = Find(task);
    return found && !found->finished;
}

std::string Scheduler::NameOf(HTASK task) const
{
    const Task* found = Find(task);
    return found ? found->name : std::string();
}

std::vector<HTASK> Scheduler::Tasks() const
{
    std::vector<HTASK> live;
    for (HTASK id : m_order)
        if (IsTask(id))
            live.push_back(id);
    return live;
}

HTASK Scheduler::Start(std::string name, Body body)
{
    auto record = std::make_unique<Task>();
    record->name = std::move(name);
    record->ready = [] { return true; };
    Task* task = record.get();
    const HTASK id = m_tasks.Add(std::move(record));
    if (!id)
        return 0;
    task->id = id;
    m_order.push_back(id);
    task->thread = std::thread([this, task, body = std::move(body)]() mutable { Run(task, std::move(body)); });
    return task->id;
}

void Scheduler::Run(Task* self, Body body)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        WaitForBaton(self, lock);
    }
    if (!self->abort) {
        try {
            body();
        } catch (const TaskAbort&) {
        }
    }
    // Exit handlers may send messages and so wait; a task being ended at
    // shutdown must not be unwound a second time from inside them.
    self->abort = false;
    for (auto it = m_exitHandlers.rbegin(); it != m_exitHandlers.rend(); ++it) {
        try {
            (*it)(self->id);
        } catch (const TaskAbort&) {
        }
    }
    self->finished = true;
    Task* next = PickNext(self, false);
    std::unique_lock<std::mutex> lock(m_mutex);
    HandTo(next);
}

Scheduler::Task* Scheduler::PickNext(const Task* from, bool includeFrom) const
{
    auto at = std::find(m_order.begin(), m_order.end(), from->id);
    const std::size_t start = (std::size_t)(at - m_order.begin());
    const std::size_t count = m_order.size();
    for (std::size_t step = 1; step <= count; ++step) {
        Task* candidate = Find(m_order[(start + step) % count]);
        if (!candidate || candidate->finished)
            continue;
        if (candidate == from && !includeFrom)
            continue;
        if (candidate->abort || candidate->ready())
            return candidate;
    }
    std::fprintf(stderr, "desktop: every task waits and none can run (last ran: %s)\n", from->name.c_str());
    std::abort();
}

void Scheduler::HandTo(Task* next)
{
    m_running = next->id;
    next->wake.notify_one();
}

void Scheduler::WaitForBaton(Task* self, std::unique_lock<std::mutex>& lock)
{
    self->wake.wait(lock, [&] { return m_running == self->id; });
}

void Scheduler::Switch(ReadyCheck ready)
{
    Task* self = Find(m_running);
    self->ready = std::move(ready);
    Task* next = PickNext(self, true);
    if (next != self) {
        std::unique_lock<std::mutex> lock(m_mutex);
        HandTo(next);
        WaitForBaton(self, lock);
    }
    if (self->abort && !self->finished && self->id != m_host)
        throw TaskAbort{};
}

void Scheduler::WaitUntil(ReadyCheck ready)
{
    if (ready())
        return;
    Switch(std::move(ready));
}

void Scheduler::Yield() { Switch([] { return true; }); }

bool Scheduler::OthersReady() const
{
    for (HTASK id : m_order) {
        const Task* task = Find(id);
        if (task && id != m_running && !task->finished && (task->abort || task->ready()))
            return true;
    }
    return false;
}

void Scheduler::RunUntilIdle()
{
    while (OthersReady())
        Yield();
}

void Scheduler::AddExitHandler(ExitHandler handler) { m_exitHandlers.push_back(std::move(handler)); }

}  // namespace win16
