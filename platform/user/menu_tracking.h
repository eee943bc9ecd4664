// The menu loop: the menu bar, the system menu and TrackPopupMenu, by mouse
// and keyboard. It takes its input with GetMessage and PeekMessage like any
// application, so the hooks see what it takes.
#pragma once

#include "win16/user.h"

namespace win16::user {

// A press on the menu bar (HTMENU) or the system-menu box (HTSYSMENU).
void TrackMenuWithMouse(HWND hwnd, int hit, POINT start);
// SC_KEYMENU: key 0 highlights the first bar item; a character opens the
// bar item it is the mnemonic of.
void TrackMenuWithKeyboard(HWND hwnd, char key);

}  // namespace win16::user
