#include "menu.h"

#include "recorder_state.h"
#include "statement_output.h"

// WM_MENUSELECT's flags and menu when the menu has closed.
#define MENU_CLOSED_FLAGS 0xFFFF

void TrackInitMenu(void)
{
    pendingMenuId = 0;
    menuActive = 1;
}

void TrackInitMenuPopup(void)
{
    pendingMenuId = 0;
}

void TrackMenuSelect(WPARAM item, LPARAM lParam)
{
    WORD flags = LOWORD(lParam);
    WORD menu = HIWORD(lParam);

    if (flags == MENU_CLOSED_FLAGS && menu == 0) {
        // The WM_COMMAND that follows the closing still completes the choice.
        menuActive = 0;
    } else if ((flags & MF_MOUSESELECT) && !(flags & MF_POPUP)) {
        pendingMenuId = item;
    } else {
        pendingMenuId = 0;
    }
}

void CompleteMenuCommand(HWND hwnd, WPARAM id, LPARAM lParam)
{
    char stage[STAGE_BUFFER_SIZE];

    // Accelerators and controls give a nonzero lParam.
    if ((DWORD)lParam != 0 || id != pendingMenuId)
        return;
    pendingMenuId = 0;
    wsprintf(stage, "SelectMenu{%%Fs,%d};\r\n", (int)(SHORT)id);
    EmitStatement(stage, hwnd);
}
