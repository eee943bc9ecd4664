/*
 * Checks when windows are asked to paint, what stays drawn in them, when timers fire and how the
 * whole screen looks as text. One window procedure draws a fixed word and counts paints and timer
 * messages in globals, which the fixture resets for each test. Nothing is painted through the
 * queue until a test calls Pump, so tests first pump away the paint of the newly shown window and
 * then cause their own. Time moves only by AdvanceClock, which keeps the timer checks exact.
 */
#include <string>
#include <vector>

#include "user_fixture.h"
#include "user_sequence.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

int g_paints = 0;
std::vector<UINT> g_timers;

LRESULT CALLBACK PaintingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        ++g_paints;
        PAINTSTRUCT ps;
        // BeginPaint clears the invalid region and has the background erased if that was asked
        // for. Without it the window would stay invalid, WM_PAINT would come again each time, and
        // Pump would never finish.
        HDC hdc = BeginPaint(hwnd, &ps);
        TextOut(hdc, 8, 16, "Painted", 7);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_TIMER:
        g_timers.push_back(wParam);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class Painting : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_paints = 0;
        g_timers.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = PaintingProc;
        // A system colour is given as its index plus 1, so that colour 0 is not taken for no brush
        // at all.
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszClassName = "Painting";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_hwnd = CreateWindow("Painting", "Paint", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0, nullptr);
    }

    // The host's own message loop, until its queue is empty.
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD))
            DispatchMessage(&msg);
    }

    HWND m_hwnd = 0;
};

TEST_F(Painting, AnInvalidWindowGetsOnePaintWithItsBackgroundErased)
{
    Pump();
    g_paints = 0;
    desktop::MessageSpy spy;
    InvalidateRect(m_hwnd, nullptr, TRUE);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    Pump();
    EXPECT_EQ(g_paints, 1);
    // The erase comes second because it is sent from inside BeginPaint, while the dispatched
    // WM_PAINT is being handled.
    seq::Expect(seq::Delivered(spy, {m_hwnd}), {
                                                   {m_hwnd, WM_PAINT, SpyEvent::Dispatched},
                                                   {m_hwnd, WM_ERASEBKGND},
                                               });
    const auto drawn = desktop::WindowText(m_hwnd);
    // Exactly one line: the word from the earlier paint was erased and did not pile up under the
    // new one.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "Painted");
    EXPECT_EQ(drawn[0].at.x, 8);
    EXPECT_EQ(drawn[0].at.y, 16);
}

TEST_F(Painting, UpdateWindowPaintsOnlyWhatIsInvalid)
{
    Pump();
    g_paints = 0;
    UpdateWindow(m_hwnd);
    EXPECT_EQ(g_paints, 0);
    RECT part{0, 0, 10, 10};
    InvalidateRect(m_hwnd, &part, FALSE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(m_hwnd, &update, FALSE));
    EXPECT_EQ(update.right, 10);
    // Sends the paint straight to the window procedure, so the count rises without a call to Pump.
    UpdateWindow(m_hwnd);
    EXPECT_EQ(g_paints, 1);
    EXPECT_FALSE(GetUpdateRect(m_hwnd, &update, FALSE));
    InvalidateRect(m_hwnd, nullptr, FALSE);
    // Takes back the invalidation before any paint was made from it, so the Pump below adds
    // nothing to the count.
    ValidateRect(m_hwnd, nullptr);
    Pump();
    EXPECT_EQ(g_paints, 1);
}

TEST_F(Painting, PaintingOnlyRedrawsTheInvalidPart)
{
    Pump();
    HDC hdc = GetDC(m_hwnd);
    TextOut(hdc, 0, 100, "Below", 5);
    ReleaseDC(m_hwnd, hdc);
    RECT top{0, 0, 300, 50};
    InvalidateRect(m_hwnd, &top, TRUE);
    Pump();
    std::vector<std::string> texts;
    for (const auto& line : desktop::WindowText(m_hwnd))
        texts.push_back(line.text);
    // "Below" lies at y 100, outside the invalid strip of 0 to 50, and survives though the window
    // procedure never draws it. "Painted" at y 16 is erased and drawn again, so it now comes after
    // "Below".
    EXPECT_EQ(texts, (std::vector<std::string>{"Below", "Painted"}));
}

TEST_F(Painting, ShowingAParentPaintsTheChildrenItHidIfItClipsThem)
{
    HWND parent = CreateWindow("Painting", "Parent", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 300, 200, 0, 0, 0,
                               nullptr);
    HWND child = CreateWindow("Painting", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 50, parent, (HMENU)1, 0, nullptr);
    Pump();
    g_paints = 0;
    ShowWindow(parent, SW_SHOW);
    Pump();
    // One paint for the parent and one for the child, which had the visible style but could not
    // show while its parent was hidden.
    EXPECT_EQ(g_paints, 2);
    EXPECT_EQ(desktop::WindowText(child).size(), 1u);
}

TEST_F(Painting, TimersFollowTheVirtualClock)
{
    Pump();
    const DWORD start = GetTickCount();
    ASSERT_EQ(SetTimer(m_hwnd, 7, 100, nullptr), 7u);
    Pump();
    EXPECT_TRUE(g_timers.empty());
    desktop::AdvanceClock(99);
    Pump();
    EXPECT_TRUE(g_timers.empty());
    desktop::AdvanceClock(1);
    Pump();
    EXPECT_EQ(g_timers, (std::vector<UINT>{7}));
    // However late it is taken, a timer comes once and then waits its interval again.
    desktop::AdvanceClock(350);
    Pump();
    // The 350 ms cover three intervals of 100, yet only one more message comes, making 2 in all
    // and not 4.
    EXPECT_EQ(g_timers.size(), 2u);
    EXPECT_EQ(GetTickCount(), start + 450);
    EXPECT_TRUE(KillTimer(m_hwnd, 7));
    EXPECT_FALSE(KillTimer(m_hwnd, 7));
    desktop::AdvanceClock(1000);
    Pump();
    EXPECT_EQ(g_timers.size(), 2u);
}

TEST_F(Painting, TheScreenShowsFramesCaptionsMenusAndText)
{
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 1, "&File");
    AppendMenu(menu, MF_STRING, 2, "&Help");
    SetMenu(m_hwnd, menu);
    Pump();
    const std::string screen = desktop::ScreenText();
    std::vector<std::string> rows;
    size_t start = 0;
    // Takes a row only where it finds its newline, so text after the last newline would not count
    // toward the 30 rows.
    for (size_t nl; (nl = screen.find('\n', start)) != std::string::npos; start = nl + 1)
        rows.push_back(screen.substr(start, nl - start));
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows[0].substr(0, 38), "+------------------------------------+");
    EXPECT_NE(rows[1].find("[-]"), std::string::npos);
    EXPECT_NE(rows[1].find(" Paint "), std::string::npos);
    EXPECT_NE(rows[1].find("[v][^]"), std::string::npos);
    EXPECT_NE(rows[2].find("&File &Help"), std::string::npos) << "mnemonics are marked";
    EXPECT_NE(rows[4].find("Painted"), std::string::npos) << screen;
    // Takes the menu off the window before destroying it, so the window is not left with a dead
    // handle.
    SetMenu(m_hwnd, 0);
    DestroyMenu(menu);
}

}  // namespace
