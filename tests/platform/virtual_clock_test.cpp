// Time on the virtual clock: letting time pass fires every timer exactly as
// moving the clock a millisecond at a time does, however long the time.
#include <gtest/gtest.h>

#include <iterator>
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

// A journal playback gives its events after these waits, each counted from
// when the hook is asked for it.
struct PlayedEvent {
    UINT message;
    UINT paramL;
    UINT paramH;
    LONG wait;
};
const PlayedEvent kPlayed[] = {{WM_MOUSEMOVE, 40, 50, 250}, {WM_KEYDOWN, 'A', 0, 0},  {WM_KEYUP, 'A', 0, 1000},
                               {WM_MOUSEMOVE, 60, 70, 37},  {WM_KEYDOWN, 'B', 0, 1}, {WM_KEYUP, 'B', 0, 5000}};
size_t g_played = 0;
HHOOK g_playback = 0;
DWORD g_playStart = 0;

LRESULT CALLBACK Playback(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_SKIP && ++g_played == std::size(kPlayed)) {
        UnhookWindowsHookEx(g_playback);
        g_playback = 0;
    }
    if (code == HC_GETNEXT) {
        const PlayedEvent& next = kPlayed[g_played];
        *(EVENTMSG*)lParam = EVENTMSG{next.message, next.paramL, next.paramH, 0};
        return next.wait;
    }
    return code < 0 ? CallNextHookEx(g_playback, code, wParam, lParam) : 0;
}

// What a window with the focus and a timer took, with each message's time,
// while the journal played and the time passed.
std::vector<std::string> PlayedWhile(void (*pass)(DWORD), DWORD milliseconds)
{
    g_fired.clear();
    g_played = 0;
    desktop::Session session;
    win16::Scheduler::Get()->Start("PLAYED", [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "Played";
        RegisterClass(&wc);
        HWND hwnd = CreateWindow("Played", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, 0, 0, 0, nullptr);
        SetFocus(hwnd);
        SetTimer(0, 0, 400, Fired);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_MOUSEMOVE)
                g_fired.push_back(std::to_string(msg.message) + ":" + std::to_string(msg.wParam) + "," +
                                  std::to_string(msg.lParam) + "@" + std::to_string(msg.time - g_playStart));
            DispatchMessage(&msg);
        }
    });
    desktop::RunUntilIdle();
    g_playStart = desktop::ClockNow();
    g_playback = SetWindowsHookEx(WH_JOURNALPLAYBACK, Playback, 0, 0);
    pass(milliseconds);
    EXPECT_EQ(g_playback, 0u) << "played to the end";
    return g_fired;
}

// Played input waiting for its time is reached by jumping to that time, as
// stepping reaches it; the clock does not move past it to the next timer.
TEST(VirtualClock, LettingTimePassPlaysJournalInputWhenItIsDue)
{
    const std::vector<std::string> jumped = PlayedWhile(desktop::LetTimePass, 7000);
    EXPECT_EQ(jumped, PlayedWhile(StepByStep, 7000));
    const auto at = [&](const std::string& prefix) {
        for (const std::string& line : jumped)
            if (line.rfind(prefix, 0) == 0)
                return line.substr(line.find('@') + 1);
        return std::string("none");
    };
    EXPECT_EQ(at(std::to_string(WM_MOUSEMOVE) + ":"), "250");
    EXPECT_EQ(at(std::to_string(WM_KEYDOWN) + ":66"), std::to_string(250 + 1000 + 37 + 1));
    EXPECT_EQ(at(std::to_string(WM_KEYUP) + ":66"), std::to_string(250 + 1000 + 37 + 1 + 5000));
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
