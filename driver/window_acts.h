// Window acts as the driver performs them on a program's window, for the
// session commands and the script statements alike. Every block the driver
// receives is freed; every block it passes in must come back unchanged and
// still valid; a block the program leaves behind is a failure; an act is
// sent only to a window whose act list offers it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "value_notation.h"

namespace tolvex {

// Window message names, act names among them, are atoms: at most 255
// characters, compared without regard to case.
constexpr std::size_t kLongestActName = 255;

// The act's message number, once the window's act list offers it;
// CommandFailure naming the act (and the acts offered) when it does not.
UINT OfferedAct(HWND window, const std::string& act);

// Sends message to window with a block of input (or 0): the block it gives
// back, as far as the program asked for it, or nullopt for a 0 result.
// CommandFailure when the program mishandles a block.
std::optional<Bytes> SendAct(HWND window, UINT message, const std::optional<Bytes>& input);

// A result as the commands print it: 0, or the block in the notation (hex:
// its bytes); a program leaves the pad bytes of its texts unwritten.
std::string FormatActResult(const std::optional<Bytes>& result, bool hex);

// "ActList" with the act's number (not a block) in wParam: the result and
// the help request the program made, as [file, command, keyword], printed.
std::string ActHelp(HWND window, const std::string& act);

// What a window draws, one line per row of text, each character at its cell.
std::vector<std::string> DrawnLines(HWND window);

// Starts a program (its module name and command line) and runs until idle;
// CommandFailure when it cannot be started.
HINSTANCE StartProgram(const std::string& commandLine);

}  // namespace tolvex
