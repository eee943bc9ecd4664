// Working the dialog boxes of a session from the host, as a user would: not
// Windows API.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace desktop {

// The dialog boxes on the screen now (modal and modeless), topmost first.
std::vector<HWND> OpenDialogs();
// Sets the text of a dialog's control; false when the dialog has no such control.
bool SetDialogItemText(HWND dialog, int id, const std::string& text);
// The text of a dialog's control; empty when it has none.
std::string DialogItemText(HWND dialog, int id);
// Clicks a dialog's button with the mouse (the dialog's task takes the click
// when it next runs); false when the dialog has no such button or it is disabled.
bool PressDialogButton(HWND dialog, int id);

}  // namespace desktop
