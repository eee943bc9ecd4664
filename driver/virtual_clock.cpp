#include "virtual_clock.h"

#include "desktop.h"

namespace tolvex {

void LetTimePass(long milliseconds)
{
    desktop::RunUntilIdle();
    for (long elapsed = 0; elapsed < milliseconds; ++elapsed) {
        desktop::AdvanceClock(1);
        desktop::RunUntilIdle();
    }
}

}  // namespace tolvex
