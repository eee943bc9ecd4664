// Hook chains, one per hook type, newest first.
#pragma once

#include "user_state.h"
#include "windows.h"

namespace win16::user {

namespace detail {
// The first hook from 'from' on, towards the oldest, that applies to the
// current task; null when none does.
Hook* FirstApplying(Hook* from);
// Takes the hooks removed meanwhile out of their chains once no hook runs.
void Purge(HookChains& chains);

inline LRESULT RunHook(HookChains& chains, const Hook& hook, int code, WPARAM wParam, LPARAM lParam)
{
    ++chains.callDepth;
    const LRESULT result = hook.proc(code, wParam, lParam);
    --chains.callDepth;
    if (!chains.removed.empty() && chains.callDepth == 0) [[unlikely]]
        Purge(chains);
    return result;
}
}  // namespace detail

// The hook the chain of type starts with for the current task; null when
// none applies. Every message passes here: an empty chain costs a test, and
// a newest hook that is system-wide is taken without a search.
inline Hook* FirstHook(int type)
{
    UserState* state = State();
    if (!state || type < HookChains::kFirstType || type > HookChains::kLastType)
        return nullptr;
    Hook* first = state->hooks.newest[(size_t)(type - HookChains::kFirstType)];
    if (first && !first->runsForEveryTask) [[unlikely]]
        first = detail::FirstApplying(first);
    return first;
}
// Runs a chain from its FirstHook.
inline LRESULT RunHookChain(const Hook& first, int code, WPARAM wParam, LPARAM lParam)
{
    return detail::RunHook(State()->hooks, first, code, wParam, lParam);
}
// Runs the chain of type for the current task; false when no hook applies.
// result, when given, receives what the chain answered (0 without a hook).
inline bool CallHookChain(int type, int code, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr)
{
    if (result)
        *result = 0;
    const Hook* first = FirstHook(type);
    if (!first)
        return false;
    const LRESULT answer = RunHookChain(*first, code, wParam, lParam);
    if (result)
        *result = answer;
    return true;
}
// Whether a hook of type applies to the current task.
bool HasHook(int type);
// A WH_CBT hook hears of an action first: true when it prevents it.
bool CbtPrevents(int code, WPARAM wParam, LPARAM lParam);
void RemoveHooksOfTask(HTASK task);
void RemoveHooksOfModule(HMODULE module);

}  // namespace win16::user
