// Reports of a played script for tools: JUnit XML for CI, and one JSON
// object a line per statement. The script's bytes are read as Latin-1 (the
// ANSI texts of Windows 3.1 captions) and written as UTF-8.
#pragma once

#include <iosfwd>
#include <string>

#include "player.h"

namespace tolvex {

// One test suite, named script, holding one test case, the script's file
// name in the class of its folder: a failure per statement that did not
// play (its line and why), an error per statement that did not read.
void WriteJUnit(const PlayResult& result, const std::string& script, std::ostream& out);

// One object a line, for every statement in script order:
//   {"line":3,"statement":"checkact{...};","outcome":"failed","detail":"..."}
// outcome is "played" (detail: what it did that was no gesture, or ""),
// "failed" (detail: why) or, for a script that does not read, "unreadable"
// with the column and no statement.
void WriteJsonLines(const PlayResult& result, std::ostream& out);

}  // namespace tolvex
