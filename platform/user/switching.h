// Switching between top-level windows from the keyboard and from the Task
// List: which windows take part, and how one is switched to.
#pragma once

#include <vector>

#include "win16/user.h"

namespace win16::user {

// The windows a user switches between, in z-order from the top: visible,
// enabled top-level windows that no other window owns, without the
// system's own (menus, icon titles, the Alt+Tab box).
std::vector<HWND> SwitchableWindows();

// Makes hwnd the active window, raised to the top; an icon is restored first.
void SwitchTo(HWND hwnd);

// SC_NEXTWINDOW (Alt+Esc): the next window below the active one is
// activated and the active one goes to the bottom. SC_PREVWINDOW
// (Alt+Shift+Esc): the bottom window is activated. Icons stay icons.
void SwitchToNextWindow(HWND active, bool previous);

// Alt+Tab: while Alt is held each Tab (Shift+Tab back) moves on through the
// switchable windows, a box in the middle of the screen showing the title of
// the one reached, which is switched to when Alt is released; Escape ends
// the switch where it was.
void TrackAltTab(HWND hwnd);

// SC_TASKLIST: the Task List lives in the shell, above the window system,
// and registers itself here.
using TaskListRunner = void (*)(HWND from);
void SetTaskListRunner(TaskListRunner runner);
void RunTaskList(HWND from);

}  // namespace win16::user
