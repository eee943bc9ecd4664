// The end of the Windows session: every top-level window is asked whether
// the session may end, then told whether it ends, before any task ends.
#include <vector>

#include "desktop/session.h"
#include "session_end.h"
#include "windows.h"

namespace win16 {

namespace {

bool g_ended = false;

}  // namespace

void ForgetSessionEnd() { g_ended = false; }

}  // namespace win16

namespace desktop {

bool EndSession()
{
    if (!IsBooted() || win16::g_ended)
        return win16::g_ended;
    std::vector<HWND> windows;
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        windows.push_back(h);
    // In z-order; the first refusal keeps the session, and only the windows
    // already asked hear that it goes on.
    std::vector<HWND> asked;
    bool ends = true;
    for (HWND h : windows) {
        if (!IsWindow(h))
            continue;
        asked.push_back(h);
        if (!SendMessage(h, WM_QUERYENDSESSION, 0, 0)) {
            ends = false;
            break;
        }
    }
    for (HWND h : asked)
        if (IsWindow(h))
            SendMessage(h, WM_ENDSESSION, (WPARAM)ends, 0);
    win16::g_ended = ends;
    return ends;
}

}  // namespace desktop
