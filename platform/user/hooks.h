// Hook chains: WH_GETMESSAGE and WH_CALLWNDPROC, newest first.
#pragma once

#include "windows.h"

namespace win16::user {

// Runs the chain of type for the current task; false when no hook applies.
bool CallHookChain(int type, int code, WPARAM wParam, LPARAM lParam);
void RemoveHooksOfTask(HTASK task);
void RemoveHooksOfModule(HMODULE module);

}  // namespace win16::user
