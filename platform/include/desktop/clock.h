// The virtual clock: it moves only when the host advances it (and by one
// step per input event). GetTickCount, message times and timers read it.
// Not Windows API.
#pragma once

#include "win16/types.h"

namespace desktop {

void AdvanceClock(DWORD milliseconds);
DWORD ClockNow();

}  // namespace desktop
