// The driver's own statements, written in the recorder's style beside the
// recorded ones and played by play:
//   act{W,"NAME",VALUE};               performs a window act (VALUE none: no block)
//   checkact{W,"NAME",VALUE,EXPECTED}; performs it and compares the result (0 for a 0 result)
//   checktext{W,"TEXT"};               W draws TEXT on one of its lines
//   checkwindow(W);                    W exists (waited for as play waits)
//   checknowindow(W);                  W does not, once the desktop is idle
//   wait(MS);                          lets MS ms of the virtual clock pass
// Values are in the value notation; a failed check fails its statement and
// the script goes on.
#pragma once

#include <optional>
#include <string>

#include "value_notation.h"

namespace tolvex {

// act and checkact.
struct ActStatement {
    std::string act;
    std::optional<Bytes> value;     // nullopt: none, no block
    std::optional<Bytes> expected;  // checkact's
};

// checktext.
struct TextStatement {
    std::string text;
};

// wait.
struct WaitStatement {
    long milliseconds = 0;
};

}  // namespace tolvex
