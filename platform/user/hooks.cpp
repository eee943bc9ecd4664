#include "hooks.h"

#include <algorithm>

#include "kernel/module_registry.h"
#include "kernel/scheduler.h"
#include "user_state.h"

namespace win16::user {

namespace {

bool Applies(const Hook& hook, int type, HTASK task)
{
    return !hook.removed && hook.type == type && (hook.task == 0 || hook.task == task);
}

// The newest applicable hook older than position 'below' (an index into the
// oldest-first list; hooks.size() to start at the newest).
const Hook* NextHook(const UserState& state, int type, size_t below)
{
    const HTASK task = CurrentTask();
    for (size_t i = below; i-- > 0;)
        if (Applies(state.hooks[i], type, task))
            return &state.hooks[i];
    return nullptr;
}

// Removed hooks stay in the list while a hook runs, so that a chain walk
// that reached them can still find its place.
void Purge()
{
    UserState* state = State();
    if (state->hookCallDepth == 0 && state->hooksRemoved) {
        std::erase_if(state->hooks, [](const Hook& h) { return h.removed; });
        state->hooksRemoved = false;
    }
}

void MarkRemoved(UserState& state, Hook& hook)
{
    hook.removed = true;
    state.hooksRemoved = true;
}

LRESULT Run(const Hook* hook, int code, WPARAM wParam, LPARAM lParam)
{
    UserState* state = State();
    const HOOKPROC proc = hook->proc;
    ++state->hookCallDepth;
    const LRESULT result = proc(code, wParam, lParam);
    --state->hookCallDepth;
    Purge();
    return result;
}

// Ids grow with each hook and the list keeps that order.
Hook* FindHook(UserState& state, HHOOK id)
{
    auto at = std::lower_bound(state.hooks.begin(), state.hooks.end(), id,
                               [](const Hook& h, HHOOK wanted) { return h.id < wanted; });
    return at != state.hooks.end() && at->id == id ? &*at : nullptr;
}

bool Supported(int type) { return type == WH_GETMESSAGE || type == WH_CALLWNDPROC; }

}  // namespace

bool CallHookChain(int type, int code, WPARAM wParam, LPARAM lParam)
{
    UserState* state = State();
    if (!state)
        return false;
    const Hook* first = NextHook(*state, type, state->hooks.size());
    if (!first)
        return false;
    Run(first, code, wParam, lParam);
    return true;
}

void RemoveHooksOfTask(HTASK task)
{
    UserState* state = State();
    for (Hook& hook : state->hooks)
        if (hook.installer == task || hook.task == task)
            MarkRemoved(*state, hook);
    Purge();
}

void RemoveHooksOfModule(HMODULE module)
{
    UserState* state = State();
    if (!state || !module)
        return;
    for (Hook& hook : state->hooks)
        if (hook.module == module)
            MarkRemoved(*state, hook);
    Purge();
}

}  // namespace win16::user

using namespace win16::user;

HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE h, HTASK task)
{
    UserState* state = State();
    if (!state || !proc || !Supported(idHook))
        return 0;
    if (task != 0 && !win16::Scheduler::Get()->IsTask(task))
        return 0;
    Hook hook;
    hook.id = state->nextHookId++;
    hook.type = idHook;
    hook.proc = proc;
    hook.instance = h;
    hook.installer = CurrentTask();
    hook.task = task;
    hook.module = win16::ModuleFromAddress((const void*)proc);
    state->hooks.push_back(hook);
    return hook.id;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hook)
{
    UserState* state = State();
    if (!state)
        return FALSE;
    Hook* found = FindHook(*state, hook);
    if (!found || found->removed)
        return FALSE;
    MarkRemoved(*state, *found);
    Purge();
    return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    UserState* state = State();
    if (!state)
        return 0;
    const Hook* current = FindHook(*state, hook);
    if (!current)
        return 0;
    const Hook* next = NextHook(*state, current->type, (size_t)(current - state->hooks.data()));
    return next ? Run(next, code, wParam, lParam) : 0;
}
