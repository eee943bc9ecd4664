// Time on the desktop's virtual clock, as the wait command and the wait
// statement let it pass.
#pragma once

namespace tolvex {

// A day of the virtual clock at most.
constexpr long kLongestWait = 24L * 60 * 60 * 1000;

// Runs the desktop until idle, then lets the time pass so that every timer
// fires, and played input arrives, as it would while the clock moved a
// millisecond at a time.
void LetTimePass(long milliseconds);

}  // namespace tolvex
