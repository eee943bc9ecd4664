// What the recording commands leave to the end of a session.
#pragma once

#include <iosfwd>

#include "command_registry.h"

namespace tolvex {

// A recording still running when the session ends would be lost with the
// desktop: it is stopped and its statements go to err, with a word why.
void StopForgottenRecording(CommandContext& context, std::ostream& err);

}  // namespace tolvex
