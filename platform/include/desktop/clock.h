// The virtual clock: it moves only when the host advances it (and by one
// step per input event). GetTickCount, message times and timers read it.
// Not Windows API.
#pragma once

#include "win16/types.h"

namespace desktop {

void AdvanceClock(DWORD milliseconds);
DWORD ClockNow();
// How far each input event moves the clock (10 ms unless a session sets it).
void SetInputClockStep(DWORD milliseconds);

}  // namespace desktop
