// Modal loops driven by the mouse: moving, sizing, caption buttons, scroll bars.
#include <vector>

#include "kernel/scheduler.h"
#include "user_fixture.h"

using desktop::MouseButton;

namespace {

// These tests push mouse input through the modal loops of the frame, from caption drags to held
// scroll arrows, and check the notes a window procedure takes of the messages that result. In most
// of them the test itself owns the window: it queues a whole gesture first and then pumps, and the
// modal loop runs nested inside the dispatch of the press. The last test holds a button down over
// time and so gives the window to a separate task. The notes are global and outlive a test, so the
// fixture empties them for each one.
struct Note {
    UINT message;
    WPARAM wParam;
    DWORD lParam;
};
std::vector<Note> g_notes;
std::vector<MSG> g_hooked;
HHOOK g_hook = 0;

// Takes the note before passing the message on, so a command stands ahead of whatever its modal
// loop causes. The default procedure runs those loops. For WM_WINDOWPOSCHANGED lParam is a pointer
// cut to 32 bits, so such notes are good for counting only.
LRESULT CALLBACK NotingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VSCROLL || message == WM_HSCROLL || message == WM_SYSCOMMAND || message == WM_WINDOWPOSCHANGED ||
        message == WM_NCLBUTTONDBLCLK)
        g_notes.push_back({message, wParam, (DWORD)lParam});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// Keeps a copy of each release, as the MSG behind lParam belongs to the caller and may not outlast
// the call.
LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = (const MSG*)lParam;
    if (msg->message == WM_LBUTTONUP)
        g_hooked.push_back(*msg);
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

class Tracking : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_notes.clear();
        g_hooked.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = NotingProc;
        wc.lpszClassName = "Noting";
        ASSERT_NE(RegisterClass(&wc), 0);
        // 100..400 x 50..250; client 104..379 x 74..246; vertical bar 379..396.
        m_hwnd = CreateWindow("Noting", "Track", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 100, 50, 300, 200, 0, 0,
                              0, nullptr);
        Pump();
        // Creating and showing the window causes notes of its own; dropping them lets tests count
        // from zero.
        g_notes.clear();
    }

    // Returns when the queue is empty. A dispatched press may run a whole modal loop, which takes
    // further messages from the same queue before DispatchMessage returns.
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // Everything up to the release is queued before pumping. The loop started by the press runs
    // inside Pump, so a release made afterwards would come too late to end it.
    static void Drag(int x1, int y1, int x2, int y2)
    {
        desktop::MouseMove(x1, y1);
        desktop::MouseDown(MouseButton::Left);
        desktop::MouseMove(x2, y2);
        desktop::MouseUp(MouseButton::Left);
        Pump();
    }

    // Keeps the order of arrival, which the tests compare as a sequence.
    std::vector<Note> Only(UINT message) const
    {
        std::vector<Note> out;
        for (const Note& n : g_notes)
            if (n.message == message)
                out.push_back(n);
        return out;
    }

    RECT Rect() const
    {
        RECT rc;
        GetWindowRect(m_hwnd, &rc);
        return rc;
    }

    HWND m_hwnd = 0;
};

TEST_F(Tracking, ACaptionDragMovesTheWindowOnceAtTheRelease)
{
    g_hook = SetWindowsHookEx(WH_GETMESSAGE, Hook, 0, 0);
    Drag(200, 60, 220, 70);
    UnhookWindowsHookEx(g_hook);
    const auto commands = Only(WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, SC_MOVE + HTCAPTION);
    const auto moves = Only(WM_WINDOWPOSCHANGED);
    ASSERT_EQ(moves.size(), 1u);
    // The drag goes 20 right and 10 down: left 100 + 20, top 50 + 10, right 400 + 20, so the size
    // is unchanged.
    EXPECT_EQ(Rect().left, 120);
    EXPECT_EQ(Rect().top, 60);
    EXPECT_EQ(Rect().right, 420);
    // The loop took the release as a client message of the captured window.
    ASSERT_EQ(g_hooked.size(), 1u);
    EXPECT_EQ(g_hooked[0].hwnd, m_hwnd);
    // The release is at y = 70 and the client area began at 74, which gives -4; the cast to SHORT
    // restores the sign. A window already moved down by 10 would have given 70 - 84, so it had not
    // moved yet.
    EXPECT_EQ((SHORT)HIWORD(g_hooked[0].lParam), 70 - 74);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(Tracking, APressWithoutMovingMovesNothing)
{
    Drag(200, 60, 200, 60);
    // Not even a change to the same position is reported.
    EXPECT_TRUE(Only(WM_WINDOWPOSCHANGED).empty());
    EXPECT_EQ(Rect().left, 100);
}

TEST_F(Tracking, ACaptionDoubleClickMaximisesAndRestores)
{
    for (int i = 0; i < 2; ++i) {
        // The caption, before and after the window fills the screen.
        desktop::MouseMove(i == 0 ? 200 : 320, i == 0 ? 60 : 8);
        desktop::MouseDown(MouseButton::Left);
        desktop::MouseUp(MouseButton::Left);
        desktop::MouseDown(MouseButton::Left);
        desktop::MouseUp(MouseButton::Left);
        Pump();
        // Puts the clicks of the two rounds well apart in time, so they do not pair up with each
        // other.
        desktop::AdvanceClock(1000);
        EXPECT_EQ(IsZoomed(m_hwnd), i == 0 ? TRUE : FALSE);
    }
    std::vector<WPARAM> commands;
    for (const Note& n : Only(WM_SYSCOMMAND))
        commands.push_back(n.wParam);
    // The press on the maximised caption enters the move loop too, which
    // ends at once.
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MOVE + HTCAPTION, SC_MAXIMIZE, SC_MOVE + HTCAPTION, SC_RESTORE}));
}

TEST_F(Tracking, CaptionButtonsActAtTheReleaseOverThemselves)
{
    Drag(370, 60, 200, 150);  // pressed on the minimise box, released elsewhere
    EXPECT_FALSE(IsIconic(m_hwnd));
    // A move of one pixel stays on the button, so it still acts.
    Drag(390, 60, 391, 61);
    EXPECT_TRUE(IsZoomed(m_hwnd));
    Drag(630, 8, 630, 8);  // the restore box of the maximised window
    EXPECT_FALSE(IsZoomed(m_hwnd));
    Drag(370, 60, 370, 60);
    EXPECT_TRUE(IsIconic(m_hwnd));
    std::vector<WPARAM> commands;
    for (const Note& n : Only(WM_SYSCOMMAND))
        commands.push_back(n.wParam);
    // The first press, let go elsewhere, has left no command at all.
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE}));
}

TEST_F(Tracking, ABorderDragSizesWithinTheTrackingLimits)
{
    Drag(398, 248, 428, 268);
    // The edges move by the distance dragged, 30 and 20, not to the mouse itself: 400 + 30 and 250
    // + 20.
    EXPECT_EQ(Rect().right, 430);
    EXPECT_EQ(Rect().bottom, 270);
    EXPECT_EQ(Rect().left, 100);
    Drag(101, 150, 600, 150);  // the left edge cannot pass the minimum width
    // The mouse goes 499 to the right, far past the right edge at 430. The left edge stops where
    // the width is 100.
    EXPECT_EQ(Rect().right - Rect().left, 100);
    const auto commands = Only(WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 2u);
    // The low bits of SC_SIZE name the part held: 8 is the bottom right corner, 1 the left edge.
    EXPECT_EQ(commands[0].wParam, SC_SIZE + 8);
    EXPECT_EQ(commands[1].wParam, SC_SIZE + 1);
}

TEST_F(Tracking, ScrollBarArrowsPagesAndThumb)
{
    const struct {
        int x1, y1, x2, y2;
        // Nothing sets the position, so every case starts at 0 with the thumb 17..34 from the
        // bar's top at 74. A press at 150 is below it and pages down; one at 99 is 25 down and
        // holds it. Dragging 60 of the 121 pixels of travel gives 60 * 100 / 121 = 49.6, rounded
        // to 50.
        std::vector<std::pair<WPARAM, int>> scrolls;
    } cases[] = {
        {387, 80, 387, 80, {{SB_LINEUP, 0}, {SB_ENDSCROLL, 0}}},
        {387, 240, 387, 240, {{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}},
        {387, 150, 387, 150, {{SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}},
        {387, 99, 387, 159, {{SB_THUMBTRACK, 0}, {SB_THUMBTRACK, 50}, {SB_THUMBPOSITION, 50}, {SB_ENDSCROLL, 0}}},
    };
    for (const auto& c : cases) {
        g_notes.clear();
        Drag(c.x1, c.y1, c.x2, c.y2);
        std::vector<std::pair<WPARAM, int>> got;
        for (const Note& n : Only(WM_VSCROLL)) {
            // The low word is the thumb position, which the line and page codes leave at 0.
            got.push_back({n.wParam, (int)LOWORD(n.lParam)});
            EXPECT_EQ(HIWORD(n.lParam), 0) << "a window's own bar has no control";
        }
        EXPECT_EQ(got, c.scrolls) << c.y1;
    }
}

TEST_F(Tracking, TheSecondPressOfADoubleClickOnABarIsAPressThereToo)
{
    Drag(387, 240, 387, 240);
    Drag(387, 240, 387, 240);  // within the double-click time and distance
    // Only the second press arrives as a double-click message; the codes below show that it
    // scrolls just like the first.
    ASSERT_EQ(Only(WM_NCLBUTTONDBLCLK).size(), 1u);
    std::vector<WPARAM> codes;
    for (const Note& n : Only(WM_VSCROLL))
        codes.push_back(n.wParam);
    EXPECT_EQ(codes, (std::vector<WPARAM>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(Tracking, AThumbBackWhereItWasDrawnKeepsItsPosition)
{
    // Position 33 draws the thumb at 17 + 121 * 33 / 100 = 56 from the bar's
    // top, which read back alone would give 32.
    SetScrollPos(m_hwnd, SB_VERT, 33, FALSE);
    // The thumb covers 56..73 from the bar's top, so 5 further down is on it. Only x changes, and
    // 390 is still within the bar's 379..396.
    Drag(387, 74 + 56 + 5, 390, 74 + 56 + 5);  // across the bar only
    std::vector<std::pair<WPARAM, int>> got;
    for (const Note& n : Only(WM_VSCROLL))
        got.push_back({n.wParam, (int)LOWORD(n.lParam)});
    EXPECT_EQ(got, (std::vector<std::pair<WPARAM, int>>{{SB_THUMBTRACK, 33}, {SB_THUMBPOSITION, 33}, {SB_ENDSCROLL, 0}}));
}

int g_ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT, DWORD) { ++g_ticks; }

TEST_F(Tracking, AHeldArrowRepeatsOnTheClock)
{
    // The host runs no message loop here: it keeps no window that the
    // worker's activation would have to send to.
    DestroyWindow(m_hwnd);
    HWND worker = 0;
    // The button stays down while the test moves the clock, so the tracking loop must run in
    // another task; in the test's own it would never return to let go.
    win16::Scheduler::Get()->Start("WORKER", [&worker] {
        worker = CreateWindow("Noting", "Worker", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 100, 50, 300, 200, 0,
                              0, 0, nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
    });
    // Runs the worker until it waits for messages. Only then has it stored its window in the
    // captured variable.
    desktop::RunUntilIdle();
    g_notes.clear();
    // The program's own timers keep running while the bar is held.
    g_ticks = 0;
    SetTimer(worker, 7, 100, CountTick);
    desktop::MouseMove(387, 240);
    desktop::MouseDown(MouseButton::Left);
    desktop::RunUntilIdle();
    // The press itself scrolls once, before any time has passed.
    EXPECT_EQ(Only(WM_VSCROLL).size(), 1u);
    // The clock goes forward in two steps with the worker run after each, so that it can handle
    // one timer before the next falls due. Together they add two repeats to the first scroll: 1 +
    // 2 = 3.
    desktop::AdvanceClock(400);
    desktop::RunUntilIdle();
    desktop::AdvanceClock(50);
    desktop::RunUntilIdle();
    EXPECT_EQ(Only(WM_VSCROLL).size(), 3u);
    desktop::MouseUp(MouseButton::Left);
    desktop::RunUntilIdle();
    const auto scrolls = Only(WM_VSCROLL);
    ASSERT_EQ(scrolls.size(), 4u);
    EXPECT_EQ(scrolls[1].wParam, SB_LINEDOWN);
    EXPECT_EQ(scrolls[3].wParam, SB_ENDSCROLL);
    // Not an exact count, since timer messages that fall due while one is waiting are merged into
    // it.
    EXPECT_GE(g_ticks, 1);
    DestroyWindow(worker);
}

}  // namespace
