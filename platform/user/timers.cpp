// The virtual clock and timers on it.
#include <algorithm>

#include "desktop/clock.h"
#include "desktop/session.h"
#include "journal.h"
#include "user_state.h"
#include "window_ops.h"

using namespace win16;
using namespace win16::user;

namespace win16::user {

// Matches on the window alone, so its timers go whatever their ids.
void KillWindowTimers(HWND hwnd)
{
    if (UserState* state = State())
        std::erase_if(state->timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace win16::user

namespace desktop {

// Moves the clock in one jump and runs no task, unlike LetTimePass.
void AdvanceClock(DWORD milliseconds)
{
    if (UserState* state = State())
        state->tick += milliseconds;
}

// Goes from one due time to the next and lets the tasks run at each. From tick 100, with 100 to
// pass and timers due at 130 and 160, it stops at 130, 160 and 200; timers set along the way are
// seen, as each round searches again.
void LetTimePass(DWORD milliseconds)
{
    RunUntilIdle();
    UserState* state = State();
    if (!state)
        return;
    const DWORD end = state->tick + milliseconds;
    // The state is fetched anew each round because the tasks just run may have ended it.
    while ((state = State()) && state->tick != end) {
        DWORD next = end;
        // Times not after the current tick are passed over; stopping at one would keep the clock
        // from moving.
        for (const Timer& timer : state->timers)
            if (timer.due > state->tick && timer.due < next)
                next = timer.due;
        if (const std::optional<DWORD> input = PlaybackDue(); input && *input > state->tick && *input < next)
            next = *input;
        state->tick = next;
        RunUntilIdle();
    }
}

DWORD ClockNow() { return State() ? State()->tick : 0; }

void SetInputClockStep(DWORD milliseconds)
{
    if (UserState* state = State())
        state->inputClockStep = milliseconds;
}

}  // namespace desktop

DWORD WINAPI GetTickCount(void) { return desktop::ClockNow(); }

DWORD WINAPI GetCurrentTime(void) { return desktop::ClockNow(); }

UINT WINAPI SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc)
{
    UserState* state = State();
    if (!state || (hwnd && !FindWindowRecord(hwnd)))
        return 0;
    // A window's timer belongs to the window's task, whoever calls; EndTask removes timers by this
    // field.
    const HTASK task = hwnd ? FindWindowRecord(hwnd)->task : CurrentTask();
    if (!hwnd) {
        // A timer without a window gets a number of its own.
        id = state->nextTimerId++;
        // The counter has wrapped: 0 is skipped because SetTimer returns it for failure.
        if (id == 0)
            id = state->nextTimerId++;
    }
    // A timer fires a millisecond apart at the most often.
    elapse = std::max<UINT>(elapse, 1);
    const DWORD due = state->tick + elapse;
    for (Timer& timer : state->timers) {
        // Setting a window's timer again restarts it in place, so no second one is added.
        if (timer.hwnd == hwnd && timer.id == id && hwnd) {
            timer.elapse = elapse;
            timer.proc = proc;
            timer.due = due;
            return id;
        }
    }
    state->timers.push_back(Timer{hwnd, id, task, elapse, proc, due});
    return hwnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT id)
{
    UserState* state = State();
    if (!state)
        return FALSE;
    // The change in size tells whether a timer was found.
    const auto before = state->timers.size();
    std::erase_if(state->timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return state->timers.size() != before;
}
