// WinHelp: the help system is not part of the desktop, so each request is
// recorded for a test or the driver to see.
#include <memory>

#include "desktop/help.h"
#include "session/layers.h"
#include "windows.h"

namespace {

std::unique_ptr<std::vector<desktop::HelpRequest>> g_requests;

const bool g_registered = [] {
    win16::RegisterLayer(win16::LayerOrder::Shell,
                         {[] { g_requests = std::make_unique<std::vector<desktop::HelpRequest>>(); }, {},
                          [] { g_requests.reset(); }});
    return true;
}();

bool PassesKeyword(UINT command)
{
    return command == HELP_KEY || command == HELP_PARTIALKEY || command == HELP_COMMAND;
}

}  // namespace

BOOL WINAPI WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, ULONG_PTR data)
{
    if (!g_requests)
        return FALSE;
    desktop::HelpRequest request;
    request.window = hwnd;
    request.file = helpFile ? helpFile : "";
    request.command = command;
    if (PassesKeyword(command)) {
        const char* keyword = reinterpret_cast<const char*>(data);
        request.keyword = keyword ? keyword : "";
    } else {
        request.data = (DWORD)data;
    }
    g_requests->push_back(std::move(request));
    return TRUE;
}

namespace desktop {

std::vector<HelpRequest> HelpRequests() { return g_requests ? *g_requests : std::vector<HelpRequest>{}; }

void ClearHelpRequests()
{
    if (g_requests)
        g_requests->clear();
}

}  // namespace desktop
