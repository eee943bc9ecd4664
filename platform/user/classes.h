// Window classes: registration and look-up.
#pragma once

#include "window.h"

namespace win16::user {

// The class a window of instance h gets for name (a string or an integer
// class atom): the instance's own class first, then a global one.
WindowClass* FindClass(LPCSTR name, HINSTANCE h);

}  // namespace win16::user
