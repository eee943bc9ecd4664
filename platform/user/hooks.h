// Hook chains, one per hook type, newest first.
#pragma once

#include "windows.h"

namespace win16::user {

// Runs the chain of type for the current task; false when no hook applies.
// The first hook's answer goes to result, when given.
bool CallHookChain(int type, int code, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);
void RemoveHooksOfTask(HTASK task);
void RemoveHooksOfModule(HMODULE module);

}  // namespace win16::user
