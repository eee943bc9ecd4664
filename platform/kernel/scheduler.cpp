#include "scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <boost/context/detail/fcontext.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>

#if defined(__SANITIZE_ADDRESS__)
#define WIN16_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WIN16_ASAN 1
#endif
#endif
#ifdef WIN16_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace win16 {

namespace fiber = boost::context::detail;

namespace {

std::unique_ptr<Scheduler> g_owned;

// As much as a thread had: the framework's dialogs and sends between tasks
// nest deeply. Only the pages a task touches are ever committed; the page
// below the stack is a guard, so an overflow faults instead of writing on.
constexpr std::size_t kStackSize = 8u << 20;

boost::context::protected_fixedsize_stack StackAllocator() { return boost::context::protected_fixedsize_stack(kStackSize); }

// Gives back a task's stack. The address sanitizer still marks the frames
// that were on it: whatever is mapped there next (a module's image) must
// not inherit those marks.
void ReleaseStack(boost::context::stack_context& stack)
{
#ifdef WIN16_ASAN
    __asan_unpoison_memory_region(static_cast<char*>(stack.sp) - stack.size, stack.size);
#endif
    StackAllocator().deallocate(stack);
    stack = {};
}

// The C++ runtime keeps the exceptions being handled per thread. Every task
// keeps its own, as it did when each task had a thread, so a task that
// switches inside a catch block finds its exception again when it resumes.
struct ExceptionState {
    void* caught = nullptr;
    unsigned int uncaught = 0;
};

}  // namespace
}  // namespace win16

namespace __cxxabiv1 {
struct __cxa_eh_globals;
extern "C" __cxa_eh_globals* __cxa_get_globals() noexcept;
}  // namespace __cxxabiv1

namespace win16 {
namespace {

ExceptionState* ThreadExceptions() { return reinterpret_cast<ExceptionState*>(__cxxabiv1::__cxa_get_globals()); }

}  // namespace

struct Scheduler::Task {
    HTASK id = 0;
    std::string name;
    ReadyCheck ready;
    Body body;
    bool ending = false;  // running its exit handlers
    bool finished = false;
    bool abort = false;
    // Where the task goes on while another task runs; null while it runs.
    fiber::fcontext_t context = nullptr;
    // The task's own stack; the host runs on the thread's.
    boost::context::stack_context stack;
    // What the address sanitizer needs to follow the switches.
    const void* stackBottom = nullptr;
    std::size_t stackSize = 0;
    void* fakeStack = nullptr;

    ~Task()
    {
        if (stack.sp)
            ReleaseStack(stack);
    }
};

struct TaskFiber {
    static void Main(fiber::transfer_t from) noexcept
    {
        Scheduler* scheduler = Scheduler::Get();
        Scheduler::Task* self = scheduler->Find(scheduler->m_running);
#ifdef WIN16_ASAN
        __sanitizer_finish_switch_fiber(nullptr, &static_cast<Scheduler::Task*>(from.data)->stackBottom,
                                        &static_cast<Scheduler::Task*>(from.data)->stackSize);
#endif
        scheduler->Arrived(static_cast<Scheduler::Task*>(from.data), from.fctx);
        scheduler->Run(self);
    }
};

Scheduler::Scheduler()
    : m_tasks(0x0100, 8)
{
}

Scheduler::~Scheduler() = default;

Scheduler* detail::g_scheduler = nullptr;

void Scheduler::Boot(std::string hostName)
{
    Scheduler* fresh = new Scheduler();
    detail::g_scheduler = fresh;
    g_owned.reset(fresh);
    auto host = std::make_unique<Task>();
    host->name = std::move(hostName);
    host->ready = [] { return true; };
    Task* raw = host.get();
    raw->id = g_owned->m_tasks.Add(std::move(host));
    g_owned->m_order.push_back(raw->id);
    g_owned->m_host = raw->id;
    g_owned->m_running = raw->id;
}

void Scheduler::Destroy()
{
    detail::g_scheduler = nullptr;
    g_owned.reset();
}

void Scheduler::EndOtherTasks()
{
    for (;;) {
        std::vector<Task*> alive;
        for (HTASK id : m_order) {
            Task* task = Find(id);
            if (task && id != m_host && !task->finished)
                alive.push_back(task);
        }
        if (alive.empty())
            break;
        // A task already in its exit handlers is let finish them: unwinding
        // it again would leave its windows and its program's data half torn
        // down. Only when none of them can go on are they unwound too.
        for (Task* task : alive)
            if (!task->ending)
                task->abort = true;
        if (!OthersReady())
            for (Task* task : alive)
                task->abort = true;
        Switch([] { return true; });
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
    record->body = std::move(body);
    Task* task = record.get();
    const HTASK id = m_tasks.Add(std::move(record));
    if (!id)
        return 0;
    task->id = id;
    m_order.push_back(id);
    task->stack = StackAllocator().allocate();
    task->stackSize = task->stack.size;
    task->stackBottom = static_cast<char*>(task->stack.sp) - task->stack.size;
    task->context = fiber::make_fcontext(task->stack.sp, task->stack.size, &TaskFiber::Main);
    return task->id;
}

void Scheduler::Run(Task* self) noexcept
{
    if (!self->abort) {
        Body body = std::move(self->body);
        try {
            body();
        } catch (const TaskAbort&) {
        }
    }
    self->body = nullptr;
    // Exit handlers may send messages and so wait; a task being ended at
    // shutdown is not unwound a second time from inside them.
    self->ending = true;
    for (auto it = m_exitHandlers.rbegin(); it != m_exitHandlers.rend(); ++it) {
        self->abort = false;
        try {
            (*it)(self->id);
        } catch (const TaskAbort&) {
        }
    }
    self->finished = true;
    Resume(self, PickNext(self, false));
    std::abort();  // a finished task is never resumed
}

Scheduler::Task* Scheduler::NextReady(const Task* from, bool includeFrom) const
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
    return nullptr;
}

Scheduler::Task* Scheduler::PickNext(const Task* from, bool includeFrom) const
{
    if (Task* next = NextReady(from, includeFrom))
        return next;
    std::fprintf(stderr, "desktop: every task waits and none can run (last ran: %s)\n", from->name.c_str());
    std::abort();
}

// Switches from the running task to next and returns when a task switches
// back. A finished task switches away for good: whoever runs next frees its
// stack and its slot.
void Scheduler::Resume(Task* self, Task* next)
{
    ExceptionState* exceptions = ThreadExceptions();
    const ExceptionState mine = *exceptions;
    *exceptions = ExceptionState{};
    m_running = next->id;
    const fiber::fcontext_t target = next->context;
    next->context = nullptr;
#ifdef WIN16_ASAN
    __sanitizer_start_switch_fiber(self->finished ? nullptr : &self->fakeStack, next->stackBottom, next->stackSize);
#endif
    const fiber::transfer_t from = fiber::jump_fcontext(target, self);
    Task* previous = static_cast<Task*>(from.data);
#ifdef WIN16_ASAN
    __sanitizer_finish_switch_fiber(self->fakeStack, &previous->stackBottom, &previous->stackSize);
#endif
    Arrived(previous, from.fctx);
    *exceptions = mine;
}

void Scheduler::Arrived(Task* from, void* context)
{
    if (!from->finished) {
        from->context = context;
        return;
    }
    // The task is over and off its stack: its slot goes to a later task, and
    // its handle too, but only once every other handle has been handed out.
    ReleaseStack(from->stack);
    std::erase(m_order, from->id);
    m_tasks.Remove(from->id);
}

void Scheduler::Switch(ReadyCheck ready)
{
    Task* self = Find(m_running);
    self->ready = std::move(ready);
    SwitchTo(self, PickNext(self, true));
}

void Scheduler::SwitchTo(Task* self, Task* next)
{
    if (next != self)
        Resume(self, next);
    UnwindIfEnded(self);
}

void Scheduler::UnwindIfEnded(const Task* self) const
{
    // A task being unwound waits in its destructors (a dialog destroyed on
    // the way out sends to another task) without being unwound again: a
    // second exception there would end the process.
    if (self->abort && !self->finished && self->id != m_host && std::uncaught_exceptions() == 0)
        throw TaskAbort{};
}

void Scheduler::WaitUntil(ReadyCheck ready)
{
    if (ready())
        return;
    Switch(std::move(ready));
}

void Scheduler::Yield() { Switch([] { return true; }); }

void Scheduler::YieldTo(HTASK task)
{
    Task* self = Find(m_running);
    Task* next = Find(task);
    if (!next || next == self || next->finished || !(next->abort || next->ready()))
        return;
    self->ready = [] { return true; };
    Resume(self, next);
    UnwindIfEnded(self);
}

bool Scheduler::OthersReady() const
{
    for (HTASK id : m_order) {
        const Task* task = Find(id);
        if (task && id != m_running && !task->finished && (task->abort || task->ready()))
            return true;
    }
    return false;
}

// As Yield while OthersReady holds, with each round asking every task once
// whether it can run: the task found is the one Yield would run.
void Scheduler::RunUntilIdle()
{
    Task* self = Find(m_running);
    while (Task* next = NextReady(self, false)) {
        self->ready = [] { return true; };
        SwitchTo(self, next);
    }
}

void Scheduler::AddExitHandler(ExitHandler handler) { m_exitHandlers.push_back(std::move(handler)); }

}  // namespace win16
