#include "hooks.h"

#include "kernel/module_registry.h"
#include "kernel/scheduler.h"
#include "user_state.h"

namespace win16::user {

namespace {

bool KnownType(int type) { return type >= HookChains::kFirstType && type <= HookChains::kLastType; }

Hook*& Newest(HookChains& chains, int type) { return chains.newest[(size_t)(type - HookChains::kFirstType)]; }

Hook* FindHook(HookChains& chains, HHOOK id)
{
    if (id < HookChains::kFirstId || id - HookChains::kFirstId >= chains.byId.size())
        return nullptr;
    return chains.byId[id - HookChains::kFirstId].get();
}

void Unlink(HookChains& chains, Hook& hook)
{
    if (hook.newer)
        hook.newer->older = hook.older;
    else
        Newest(chains, hook.type) = hook.older;
    if (hook.older)
        hook.older->newer = hook.newer;
}

void MarkRemoved(HookChains& chains, Hook& hook)
{
    if (hook.removed)
        return;
    hook.removed = true;
    hook.runsForEveryTask = false;
    chains.removed.push_back(&hook);
}

// Out of line, so that the common call of CallNextHookEx, by the oldest hook
// of a chain, returns without setting up for a call.
[[gnu::noinline]] LRESULT CallOlder(HookChains& chains, const Hook& current, int code, WPARAM wParam, LPARAM lParam)
{
    const Hook* next = detail::FirstApplying(current.older);
    return next ? detail::RunHook(chains, *next, code, wParam, lParam) : 0;
}

template <typename Match>
void RemoveHooksWhere(Match match)
{
    UserState* state = State();
    if (!state)
        return;
    HookChains& chains = state->hooks;
    for (Hook*& newest : chains.newest)
        for (Hook* hook = newest; hook; hook = hook->older)
            if (match(*hook))
                MarkRemoved(chains, *hook);
    detail::Purge(chains);
}

bool Supported(int type)
{
    switch (type) {
    case WH_MSGFILTER: case WH_JOURNALRECORD: case WH_JOURNALPLAYBACK: case WH_KEYBOARD: case WH_GETMESSAGE:
    case WH_CALLWNDPROC: case WH_CBT: case WH_SYSMSGFILTER: case WH_MOUSE:
        return true;
    default:
        return false;
    }
}

// These see the whole system's input: they cannot be one task's.
bool SystemOnly(int type) { return type == WH_SYSMSGFILTER || type == WH_JOURNALRECORD || type == WH_JOURNALPLAYBACK; }

}  // namespace

// A system-wide hook applies to every task: the current one is asked for
// only past a hook of one task.
Hook* detail::FirstApplying(Hook* from)
{
    HTASK task = 0;
    for (; from; from = from->older) {
        if (from->removed)
            continue;
        if (from->task == 0)
            return from;
        if (!task)
            task = CurrentTask();
        if (from->task == task)
            return from;
    }
    return nullptr;
}

void detail::Purge(HookChains& chains)
{
    if (chains.callDepth != 0 || chains.removed.empty())
        return;
    for (Hook* hook : chains.removed) {
        Unlink(chains, *hook);
        chains.byId[hook->id - HookChains::kFirstId].reset();
    }
    chains.removed.clear();
}

bool CbtPrevents(int code, WPARAM wParam, LPARAM lParam)
{
    LRESULT answer = 0;
    return CallHookChain(WH_CBT, code, wParam, lParam, &answer) && answer;
}

bool HasHook(int type)
{
    UserState* state = State();
    return state && KnownType(type) && detail::FirstApplying(Newest(state->hooks, type)) != nullptr;
}

void RemoveHooksOfTask(HTASK task)
{
    RemoveHooksWhere([task](const Hook& hook) { return hook.installer == task || hook.task == task; });
}

void RemoveHooksOfModule(HMODULE module)
{
    if (module)
        RemoveHooksWhere([module](const Hook& hook) { return hook.module == module; });
}

}  // namespace win16::user

using namespace win16::user;

HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE h, HTASK task)
{
    UserState* state = State();
    if (!state || !proc || !Supported(idHook))
        return 0;
    if (task != 0 && (SystemOnly(idHook) || !win16::Scheduler::Get()->IsTask(task)))
        return 0;
    HookChains& chains = state->hooks;
    auto hook = std::make_unique<Hook>();
    hook->id = chains.nextId++;
    hook->type = idHook;
    hook->proc = proc;
    hook->instance = h;
    hook->installer = CurrentTask();
    hook->task = task;
    hook->runsForEveryTask = task == 0;
    hook->module = win16::ModuleFromAddress((const void*)proc);
    Hook*& newest = Newest(chains, idHook);
    hook->older = newest;
    if (newest)
        newest->newer = hook.get();
    newest = hook.get();
    chains.byId.push_back(std::move(hook));
    return newest->id;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hook)
{
    UserState* state = State();
    if (!state)
        return FALSE;
    Hook* found = FindHook(state->hooks, hook);
    if (!found || found->removed)
        return FALSE;
    MarkRemoved(state->hooks, *found);
    detail::Purge(state->hooks);
    return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    UserState* state = State();
    if (!state)
        return 0;
    HookChains& chains = state->hooks;
    HHOOK& known = chains.knownOldest[hook % chains.knownOldest.size()];
    if (known == hook) [[likely]]
        return 0;
    const Hook* current = FindHook(chains, hook);
    if (!current)
        return 0;
    if (!current->older) {
        known = hook;
        return 0;
    }
    return CallOlder(chains, *current, code, wParam, lParam);
}

BOOL WINAPI CallMsgFilter(MSG FAR* msg, int code)
{
    if (!msg)
        return FALSE;
    LRESULT handled = 0;
    if (CallHookChain(WH_SYSMSGFILTER, code, 0, (LPARAM)msg, &handled) && handled)
        return TRUE;
    CallHookChain(WH_MSGFILTER, code, 0, (LPARAM)msg, &handled);
    return handled ? TRUE : FALSE;
}
