// A desktop with one application task whose window takes real input from its
// queue, for gestures that run modal loops: the host injects the input and
// lets the task run until it waits again.
#pragma once

#include <functional>

#include "kernel/scheduler.h"
#include "user/metrics.h"
#include "user_fixture.h"
#include "user_sequence.h"

namespace usertest {

class Gestures : public Desktop {
protected:
    // The task builds its windows with create, then runs a message loop.
    static void StartApp(const char* name, std::function<void()> create)
    {
        win16::Scheduler::Get()->Start(name, [create] {
            create();
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        });
        desktop::RunUntilIdle();
    }

    static void Click(int x, int y)
    {
        desktop::MouseMove(x, y);
        desktop::MouseDown(desktop::MouseButton::Left);
        desktop::MouseUp(desktop::MouseButton::Left);
        desktop::RunUntilIdle();
    }

    static void Drag(int x1, int y1, int x2, int y2)
    {
        desktop::MouseMove(x1, y1);
        desktop::MouseDown(desktop::MouseButton::Left);
        desktop::RunUntilIdle();
        desktop::MouseMove(x2, y2);
        desktop::MouseUp(desktop::MouseButton::Left);
        desktop::RunUntilIdle();
    }

    static void Key(UINT vkey)
    {
        desktop::KeyDown(vkey);
        desktop::KeyUp(vkey);
        desktop::RunUntilIdle();
    }

    // A key pressed while Alt is held.
    static void AltKey(UINT vkey)
    {
        desktop::KeyDown(VK_MENU);
        desktop::RunUntilIdle();
        Key(vkey);
        desktop::KeyUp(VK_MENU);
        desktop::RunUntilIdle();
    }

    // The screen point in the middle of item index of the open menu popup.
    static POINT MenuItemPoint(int index)
    {
        RECT rc{};
        GetWindowRect(FindWindow(win16::metrics::kMenuClass, nullptr), &rc);
        return POINT{(SHORT)(rc.left + 20), (SHORT)(rc.top + win16::metrics::kBorder +
                                                   index * win16::metrics::kCharHeight +
                                                   win16::metrics::kCharHeight / 2)};
    }

    static RECT WindowRect(HWND hwnd)
    {
        RECT rc{};
        GetWindowRect(hwnd, &rc);
        return rc;
    }
};

// Items of the standard system menu, by position.
enum SystemItem { kRestore = 0, kMove, kSize, kMinimize, kMaximize, kClose = 6, kSwitchTo = 8 };

}  // namespace usertest
