// The virtual clock: it moves only when the host advances it (and by one
// step per input event). GetTickCount, message times and timers read it.
// Not Windows API.
#pragma once

#include "win16/types.h"

namespace desktop {

void AdvanceClock(DWORD milliseconds);
// Runs every task until all wait, then lets milliseconds pass: the clock
// jumps from one timer's due time to the next, and to the time a journal
// playback's next event is due, every task running until all wait at each,
// so timers fire and played input arrives when they would if it moved a
// millisecond at a time.
void LetTimePass(DWORD milliseconds);
DWORD ClockNow();
// How far each input event moves the clock (10 ms unless a session sets it).
void SetInputClockStep(DWORD milliseconds);

}  // namespace desktop
