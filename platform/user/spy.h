// Feeds the message spies.
#pragma once

#include <vector>

#include "desktop/spy.h"

namespace win16::user {

namespace detail {
[[gnu::visibility("hidden")]] extern std::vector<desktop::MessageSpy*> g_spies;
void Record(desktop::SpyEvent event, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
}  // namespace detail

// Every message passes here: while no spy listens it costs one test.
inline void Spy(desktop::SpyEvent event, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!detail::g_spies.empty())
        detail::Record(event, hwnd, message, wParam, lParam);
}

}  // namespace win16::user
