// A booted desktop with a test window class for window-system tests.
#pragma once

#include <gtest/gtest.h>

#include "desktop.h"
#include "windows.h"

namespace usertest {

inline LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class Desktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Derived fixtures that override SetUp must call this one first, since Overlapped() and
        // Child() need the class registered here.
        WNDCLASS wc{};
        wc.lpfnWndProc = PlainProc;
        // A system colour used as a brush is given plus one, so that zero can mean no brush.
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszClassName = "TestWindow";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    HWND Overlapped(LPCSTR caption, DWORD style = WS_OVERLAPPEDWINDOW, int x = 100, int y = 50, int cx = 300,
                    int cy = 200)
    {
        return CreateWindow("TestWindow", caption, style, x, y, cx, cy, 0, 0, 0, nullptr);
    }

    // For a child window the menu parameter carries its id, hence the cast.
    HWND Child(HWND parent, int id, DWORD style = WS_CHILD | WS_VISIBLE, int x = 0, int y = 0, int cx = 50,
               int cy = 20)
    {
        return CreateWindow("TestWindow", "", style, x, y, cx, cy, parent, (HMENU)id, 0, nullptr);
    }

    desktop::Session m_session;
};

}  // namespace usertest
