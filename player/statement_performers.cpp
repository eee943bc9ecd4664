#include "statement_performers.h"

#include "input.h"
#include "player.h"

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

bool WriteWhatWaits(PlayContext& context)
{
    const HWND active = GetActiveWindow();
    const RECT box = desktop::FrameLayoutOf(active).sysMenu;
    if (!active || IsIconic(active) || IsRectEmpty(&box) || !Reaches(active, Centre(box), HTSYSMENU))
        return false;
    Input& input = context.Gestures();
    // The press is a system command, which writes what waits; the second
    // click, on the box again, closes the menu it opened.
    input.Shadow().FlushAll();
    input.Click(desktop::MouseButton::Left, Centre(box));
    input.Click(desktop::MouseButton::Left, Centre(box));
    return true;
}

desktop::MouseButton ButtonOf(char letter)
{
    return letter == 'r' ? desktop::MouseButton::Right : letter == 'm' ? desktop::MouseButton::Middle : desktop::MouseButton::Left;
}

}  // namespace tolvex
