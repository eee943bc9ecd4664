#include "menu.h"

#include "recorder_state.h"
#include "statement_output.h"

// WM_MENUSELECT's flags and menu when the menu has closed.
#define MENU_CLOSED_FLAGS 0xFFFF
// WM_COMMAND's lParam for a command from an accelerator.
#define ACCELERATOR_COMMAND 0x00010000UL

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

    // Translating an accelerator sends WM_INITMENU but closes no menu: its
    // command says that no menu is being tracked, or clicks would go
    // unrecorded from here on.
    if ((DWORD)lParam == ACCELERATOR_COMMAND)
        menuActive = 0;
    // Accelerators and controls give a nonzero lParam.
    if ((DWORD)lParam != 0 || id != pendingMenuId)
        return;
    pendingMenuId = 0;
    wsprintf(stage, "SelectMenu{%%Fs,%d};\r\n", (int)(SHORT)id);
    EmitStatement(stage, hwnd);
}
