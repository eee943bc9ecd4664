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

bool CallHookChain(int type, int code, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    UserState* state = State();
    if (result)
        *result = 0;
    if (!state)
        return false;
    const Hook* first = NextHook(*state, type, state->hooks.size());
    if (!first)
        return false;
    const LRESULT answer = Run(first, code, wParam, lParam);
    if (result)
        *result = answer;
    return true;
}

bool HasHook(int type)
{
    UserState* state = State();
    return state && NextHook(*state, type, state->hooks.size()) != nullptr;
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
    if (task != 0 && (SystemOnly(idHook) || !win16::Scheduler::Get()->IsTask(task)))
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
