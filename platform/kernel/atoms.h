// The desktop's global atom table: names compared without regard to case
// (the letters of code page 1252), up to 255 characters, with reference
// counts. String atoms are numbered from 0xC000 in a fixed order; an atom is
// reused only after the whole range has been handed out.
#pragma once

#include <string_view>

#include "win16/types.h"

namespace win16 {

// Adds a reference to the string atom of name, whatever its form: unlike
// GlobalAddAtom, "#123" here is a name like any other. USER numbers its
// registered window messages this way, so they always lie from 0xC000 and
// are the same in every task. 0 for an empty or over-long name or a full table.
ATOM AddStringAtom(std::string_view name);

// The string atom of name, without adding a reference; 0 when there is none.
ATOM FindStringAtom(std::string_view name);

}  // namespace win16
