// Menu recording: the command item last highlighted with the mouse becomes a
// SelectMenu statement when its WM_COMMAND follows.
#pragma once

#include <windows.h>

void TrackInitMenu(void);
void TrackInitMenuPopup(void);
void TrackMenuSelect(WPARAM item, LPARAM lParam);
// Either hook, for a WM_COMMAND to hwnd.
void CompleteMenuCommand(HWND hwnd, WPARAM id, LPARAM lParam);
