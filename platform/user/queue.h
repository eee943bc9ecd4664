// Message retrieval shared by GetMessage, PeekMessage and the modal loops.
#pragma once

#include "user_state.h"

namespace win16::user {

// Answers every message other tasks have sent to the current task.
void DeliverSentMessages();
// Posts into a task's queue, stamped with the time and cursor position.
void PostToTask(HTASK task, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win16::user
