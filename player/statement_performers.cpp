#include "statement_performers.h"

namespace tolvex {

Performer RecordedPerformer(std::string_view name)
{
    for (auto family : {InputPerformer, MenuPerformer, ScrollPerformer, WindowPerformer}) {
        if (Performer performer = family(name))
            return performer;
    }
    return {};
}

POINT Centre(const RECT& rc) { return POINT{(SHORT)((rc.left + rc.right) / 2), (SHORT)((rc.top + rc.bottom) / 2)}; }

bool Reaches(HWND hwnd, POINT screen, int hit)
{
    if (WindowFromPoint(screen) != hwnd)
        return false;
    return (int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, (LPARAM)(DWORD)MAKELONG(screen.x, screen.y)) == hit;
}

desktop::MouseButton ButtonOf(char letter)
{
    return letter == 'r' ? desktop::MouseButton::Right : letter == 'm' ? desktop::MouseButton::Middle : desktop::MouseButton::Left;
}

}  // namespace tolvex
