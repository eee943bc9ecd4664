// Hook chains, one per hook type, newest first.
#pragma once

#include "windows.h"

namespace win16::user {

// Runs the chain of type for the current task; false when no hook applies.
// result, when given, receives what the chain answered (0 without a hook).
bool CallHookChain(int type, int code, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);
// Whether a hook of type applies to the current task.
bool HasHook(int type);
// A WH_CBT hook hears of an action first: true when it prevents it.
bool CbtPrevents(int code, WPARAM wParam, LPARAM lParam);
void RemoveHooksOfTask(HTASK task);
void RemoveHooksOfModule(HMODULE module);

}  // namespace win16::user
