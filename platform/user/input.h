// The system queue of physical input and the keyboard and mouse state.
#pragma once

#include "windows.h"

namespace win16::user {

POINT CursorPosition();
// Input from a journal playback: as the devices give it, in the playback's time.
void InjectPlayedKey(UINT vkey, bool down);
// message: WM_MOUSEMOVE or a button's press or release, at a screen point.
void InjectPlayedMouse(UINT message, POINT pt);
// Whether a press (WM_LBUTTONDOWN, ...) at this time and screen point makes a
// double-click with the last press taken from the queue.
bool ContinuesDoubleClick(HWND hwnd, UINT press, DWORD time, POINT pt);
// The head of the system queue for a task that retrieves with this filter.
bool HasInput(HTASK task, HWND hwnd, UINT first, UINT last);
bool TakeInput(HTASK task, HWND hwnd, UINT first, UINT last, bool remove, MSG* out);

}  // namespace win16::user
