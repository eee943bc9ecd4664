// The help requests programs made with WinHelp, as a test or the driver sees
// them. Not Windows API.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace desktop {

struct HelpRequest {
    HWND window = 0;
    std::string file;      // the help file as named; empty for none
    UINT command = 0;      // HELP_ command
    DWORD data = 0;        // the command's number; 0 for the commands that pass a keyword
    std::string keyword;   // HELP_KEY, HELP_PARTIALKEY, HELP_COMMAND: the text, copied at the call
};

// Every request since the desktop booted (or since the last ClearHelpRequests), oldest first.
std::vector<HelpRequest> HelpRequests();
void ClearHelpRequests();

}  // namespace desktop
