// Mouse recording: button messages collected into one pending click, drag or
// double-click statement, and caption double-clicks.
#pragma once

#include <windows.h>

// A button message 513 to 521 with its point in client coordinates of hwnd.
void RecordMouseButton(HWND hwnd, UINT message, LPARAM lParam);
// Writes the pending mouse statement, if any.
void FlushMouse(void);
// Shift or Control is about to change (modifier, one of the MODIFIER_ bits).
void NoteModifierChange(WORD modifier);
