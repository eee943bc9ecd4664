// The screen as a PNG file, for `screen --png FILE` and `tolvex --png FILE`.
#pragma once

#include <string>

namespace tolvex {

// Writes the screen as it is now to path; false, with the reason in error,
// when the file cannot be written.
bool WriteScreenPicture(const std::string& path, std::string& error);

} // namespace tolvex
