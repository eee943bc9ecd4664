// A window's menu bar: which menu it shows and the room it takes.
#include "user_state.h"

using namespace win16;
using namespace win16::user;

BOOL WINAPI SetMenu(HWND hwnd, HMENU menu)
{
    Window* w = FindWindowRecord(hwnd);
    if (!w || (w->style & WS_CHILD))
        return FALSE;
    w->idOrMenu = menu;
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

HMENU WINAPI GetMenu(HWND hwnd)
{
    const Window* w = FindWindowRecord(hwnd);
    return w ? w->idOrMenu : 0;
}

void WINAPI DrawMenuBar(HWND hwnd)
{
    // The screen is drawn from the menu itself; a redraw only needs a live window.
    (void)FindWindowRecord(hwnd);
}
