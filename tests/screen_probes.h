// Probes of the screen's pixels for tests.
#pragma once

#include "desktop.h"
#include "windows.h"

namespace screentest {

// How many pixels of rc have the colour.
inline int Count(const desktop::ScreenPicture& picture, const RECT& rc, COLORREF color)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += picture.At(x, y) == color;
    return n;
}

}  // namespace screentest
