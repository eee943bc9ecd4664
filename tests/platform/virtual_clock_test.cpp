// Time on the virtual clock: letting time pass fires every timer exactly as
// moving the clock a millisecond at a time does, however long the time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "windows.h"

namespace {

std::vector<std::string> g_fired;

void CALLBACK Fired(HWND, UINT, UINT id, DWORD time)
{
    g_fired.push_back(std::to_string(id) + "@" + std::to_string(time));
}

// A task with timers of these periods and an ordinary message loop.
void StartTimerTask(std::vector<UINT> periods)
{
    win16::Scheduler::Get()->Start("TIMERS", [periods] {
        for (UINT period : periods)
            SetTimer(0, 0, period, Fired);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
    });
    desktop::RunUntilIdle();
}

std::vector<std::string> FiredWhile(void (*pass)(DWORD), DWORD milliseconds)
{
    g_fired.clear();
    desktop::Session session;
    StartTimerTask({30, 70, 1000});
    pass(milliseconds);
    return g_fired;
}

void StepByStep(DWORD milliseconds)
{
    desktop::RunUntilIdle();
    for (DWORD elapsed = 0; elapsed < milliseconds; ++elapsed) {
        desktop::AdvanceClock(1);
        desktop::RunUntilIdle();
    }
}

TEST(VirtualClock, LettingTimePassFiresTimersAsStepByStepDoes)
{
    const std::vector<std::string> jumped = FiredWhile(desktop::LetTimePass, 2100);
    EXPECT_EQ(jumped, FiredWhile(StepByStep, 2100));
    ASSERT_GE(jumped.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(jumped.begin(), jumped.begin() + 10),
              (std::vector<std::string>{"1@30", "1@60", "2@70", "1@90", "1@120", "2@140", "1@150", "1@180", "1@210",
                                        "2@210"}));
}

TEST(VirtualClock, ADayPassesWithoutStepping)
{
    g_fired.clear();
    desktop::Session session;
    StartTimerTask({60000});
    const DWORD start = desktop::ClockNow();
    desktop::LetTimePass(24u * 60 * 60 * 1000);
    EXPECT_EQ(desktop::ClockNow() - start, 24u * 60 * 60 * 1000);
    EXPECT_EQ(g_fired.size(), 24u * 60);
}

// A window's timer set again with no time between firings fires once a
// millisecond, as a new one does, instead of over and over at one time.
TEST(VirtualClock, ATimerSetAgainWithoutElapseFiresEveryMillisecond)
{
    g_fired.clear();
    desktop::Session session;
    win16::Scheduler::Get()->Start("TIMERS", [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "Timed";
        RegisterClass(&wc);
        HWND hwnd = CreateWindow("Timed", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
        SetTimer(hwnd, 5, 50, Fired);
        SetTimer(hwnd, 5, 0, Fired);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
    });
    desktop::LetTimePass(4);
    EXPECT_EQ(g_fired.size(), 4u);
}

}  // namespace
