// The end of the Windows session: every top-level window is asked whether
// the session may end, then told whether it ends, before any task ends.
//
// The round runs in a task of its own while the host waits, answering what
// is sent to its own windows: a program that stops to ask its user (to save
// a document) holds the round, not the desktop.
#include <memory>
#include <vector>

#include "desktop/session.h"
#include "kernel/scheduler.h"
#include "session_end.h"
#include "windows.h"

namespace win16 {

namespace {

bool g_ended = false;

struct Round {
    bool done = false;
    bool ends = true;
};

// In z-order; the first refusal keeps the session, and only the windows
// already asked hear that it goes on.
void AskAndTell(Round& round)
{
    std::vector<HWND> windows;
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        windows.push_back(h);
    std::vector<HWND> asked;
    for (HWND h : windows) {
        if (!IsWindow(h))
            continue;
        asked.push_back(h);
        if (!SendMessage(h, WM_QUERYENDSESSION, 0, 0)) {
            round.ends = false;
            break;
        }
    }
    for (HWND h : asked)
        if (IsWindow(h))
            SendMessage(h, WM_ENDSESSION, (WPARAM)round.ends, 0);
    round.done = true;
}

// A round still waiting for a program's answer when the host asks again.
std::shared_ptr<Round> g_pending;

}  // namespace

void ForgetSessionEnd()
{
    g_ended = false;
    g_pending.reset();
}

}  // namespace win16

namespace desktop {

bool EndSession()
{
    using namespace win16;
    if (!IsBooted() || g_ended)
        return g_ended;
    // With no window there is nobody to ask.
    if (!g_pending && !GetWindow(GetDesktopWindow(), GW_CHILD))
        return g_ended = true;
    Scheduler* scheduler = Scheduler::Get();
    if (!g_pending) {
        g_pending = std::make_shared<Round>();
        scheduler->Start("SESSION", [round = g_pending] { AskAndTell(*round); });
    }
    const std::shared_ptr<Round> round = g_pending;
    for (;;) {
        // Answers what the round sent to the host's own windows.
        MSG msg;
        PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE | PM_NOYIELD);
        if (round->done || !scheduler->OthersReady())
            break;
        scheduler->Yield();
    }
    if (!round->done)
        return false;
    g_pending.reset();
    g_ended = round->ends;
    return g_ended;
}

}  // namespace desktop
