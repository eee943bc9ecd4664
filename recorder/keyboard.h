// Keyboard recording: typing collected in the key list and written as one
// typetext statement per window.
#pragma once

#include <windows.h>

// Typing is written as soon as the key list holds more entries than this.
#define TYPING_FLUSH_THRESHOLD 48

// Key-list entries besides virtual-key codes.
#define KEY_ENTRY_SHIFT_UP (-VK_SHIFT)
#define KEY_ENTRY_CONTROL_UP (-VK_CONTROL)
#define KEY_ENTRY_ALT_UP (-VK_MENU)

// Shift+Esc: the user's stop request.
BOOL IsStopKey(UINT message, WPARAM wParam);
void RecordKeyDown(HWND hwnd, WPARAM key, DWORD keyData);
void RecordKeyUp(WPARAM key);
// Writes the pending typing, if any, as one typetext statement.
void FlushTyping(void);
// Moves the pending Shift and Control changes into the key list.
void WriteModifierChanges(void);
