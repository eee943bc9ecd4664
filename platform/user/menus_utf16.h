// Resource text as the resource compiler writes it (UTF-16, little-endian),
// read into the ANSI code page 1252 that Windows 3.1 programs see.
#pragma once

#include <cstddef>
#include <string>

#include "win16/types.h"

namespace win16 {

// Reads a NUL-terminated UTF-16 string starting at data[offset] (never past
// size). Returns false when the terminator is missing. On success offset is
// just past the terminator.
bool ReadUtf16String(const BYTE* data, std::size_t size, std::size_t& offset, std::string& out);

}  // namespace win16
