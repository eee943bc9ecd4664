// The end of the Windows session, as far as booting needs it.
#pragma once

namespace win16 {

// A new session has not ended yet.
void ForgetSessionEnd();

}  // namespace win16
