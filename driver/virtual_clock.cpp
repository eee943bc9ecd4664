/*
 * Hands a wait to the desktop, which takes its milliseconds as a DWORD.
 */
#include "virtual_clock.h"

#include "desktop.h"

namespace tolvex {

void LetTimePass(long milliseconds) { desktop::LetTimePass((DWORD)milliseconds); }

}  // namespace tolvex
