// Files the user names to the driver (session files, scripts): opened for
// reading, or refused with a reason (no such file, a folder).
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace tolvex {

// The file opened in binary mode; CommandFailure (bad input) naming it as
// what (e.g. "session file") when it cannot be read.
std::ifstream OpenInputFile(const std::string& path, std::string_view what);
// Every byte of the file.
std::string ReadInputFile(const std::string& path, std::string_view what);

}  // namespace tolvex
