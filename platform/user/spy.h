// Feeds the message spies.
#pragma once

#include "desktop/spy.h"

namespace win16::user {

void Spy(desktop::SpyEvent event, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win16::user
