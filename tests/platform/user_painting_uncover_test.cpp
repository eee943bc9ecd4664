// Windows that show again after another window hides, moves, sizes, changes
// its z-order, is minimised or destroyed paint what shows again.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "user_fixture.h"
#include "user_sequence.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

struct Paint {
    HWND hwnd;
    RECT rc;
};

std::vector<Paint> g_paints;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        g_paints.push_back(Paint{hwnd, ps.rcPaint});
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Describe(const std::vector<Paint>& paints, const std::vector<std::string>& names,
                     const std::vector<HWND>& windows)
{
    std::string out;
    for (const Paint& p : paints) {
        std::string name = std::to_string(p.hwnd);
        for (size_t i = 0; i < windows.size(); ++i)
            if (windows[i] == p.hwnd)
                name = names[i];
        out += name + " {" + std::to_string(p.rc.left) + "," + std::to_string(p.rc.top) + "," +
               std::to_string(p.rc.right) + "," + std::to_string(p.rc.bottom) + "} ";
    }
    return out;
}

// Three windows without frames, so that client and screen coordinates are
// easy to follow: Back at (0,0) 300x200 with Child at (150,80) 50x40 in it,
// and Front at (100,50) 200x100 above both, covering Child.
class Uncovering : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_paints.clear();
        Register("Recording", 0);
        Register("Redrawing", CS_HREDRAW | CS_VREDRAW);
        Register("Saving", CS_SAVEBITS);
        m_back = CreateWindow("Recording", "Back", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0, nullptr);
        m_child = CreateWindow("Recording", "", WS_CHILD | WS_VISIBLE, 150, 80, 50, 40, m_back, (HMENU)1, 0, nullptr);
        m_front = CreateWindow("Recording", "Front", WS_POPUP | WS_VISIBLE, 100, 50, 200, 100, 0, 0, 0, nullptr);
        Settle();
    }

    static void Register(LPCSTR name, UINT style)
    {
        WNDCLASS wc{};
        wc.style = style;
        wc.lpfnWndProc = RecordingProc;
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // The host's own message loop, until its queue is empty.
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD))
            DispatchMessage(&msg);
    }

    // Paints what is pending and forgets it.
    static void Settle()
    {
        Pump();
        g_paints.clear();
    }

    // The paints after the action, each with its background erased in BeginPaint.
    void ExpectPaints(const std::function<void()>& action, const std::vector<std::pair<HWND, RECT>>& want)
    {
        std::vector<HWND> windows{m_back, m_child, m_front};
        for (const auto& [hwnd, rc] : want)
            if (std::find(windows.begin(), windows.end(), hwnd) == windows.end())
                windows.push_back(hwnd);
        action();
        desktop::MessageSpy spy;
        Pump();
        std::vector<Paint> expected;
        std::vector<Step> steps;
        for (const auto& [hwnd, rc] : want) {
            expected.push_back(Paint{hwnd, rc});
            steps.push_back(Step{hwnd, WM_PAINT, SpyEvent::Dispatched});
            steps.push_back(Step{hwnd, WM_ERASEBKGND});
        }
        const std::vector<std::string> names{"Back", "Child", "Front"};
        bool same = g_paints.size() == expected.size();
        for (size_t i = 0; same && i < expected.size(); ++i)
            same = g_paints[i].hwnd == expected[i].hwnd && g_paints[i].rc == expected[i].rc;
        EXPECT_TRUE(same) << "painted: " << Describe(g_paints, names, windows)
                          << "\nexpected: " << Describe(expected, names, windows);
        std::vector<desktop::SpyRecord> delivered;
        for (const auto& r : seq::Delivered(spy, windows))
            if (r.message == WM_PAINT || r.message == WM_ERASEBKGND)
                delivered.push_back(r);
        seq::Expect(delivered, steps);
        g_paints.clear();
    }

    HWND m_back = 0, m_child = 0, m_front = 0;
};

constexpr UINT kQuiet = SWP_NOZORDER | SWP_NOACTIVATE;

TEST_F(Uncovering, HidingOrDestroyingAWindowRepaintsWhatItCovered)
{
    const RECT underFront{100, 50, 300, 150}, wholeChild{0, 0, 50, 40};
    ExpectPaints([&] { ShowWindow(m_front, SW_HIDE); }, {{m_back, underFront}, {m_child, wholeChild}});
    ExpectPaints([&] { ShowWindow(m_front, SW_SHOW); }, {{m_front, RECT{0, 0, 200, 100}}});
    ExpectPaints([&] { DestroyWindow(m_front); }, {{m_back, underFront}, {m_child, wholeChild}});
}

TEST_F(Uncovering, MovingAndSizingRepaintOnlyWhatShowsAgain)
{
    struct Place {
        int x, y, cx, cy;
    };
    struct Case {
        const char* what;
        Place from, to;
        std::vector<std::pair<HWND, RECT>> paints;
    };
    const Place home{100, 50, 200, 100};
    const std::vector<Case> cases = {
        // The strip it leaves; Child stays covered; Front keeps its bits.
        {"moved right", home, {150, 50, 200, 100}, {{m_back, RECT{100, 50, 150, 150}}}},
        // The L it leaves, as its bounding box, and Child's lower part.
        {"made smaller", home, {100, 50, 100, 50}, {{m_back, RECT{100, 50, 300, 150}}, {m_child, RECT{0, 20, 50, 40}}}},
        // Only the part it gains.
        {"made wider", home, {100, 50, 250, 100}, {{m_front, RECT{200, 0, 250, 100}}}},
        // What was beyond the screen's left edge, and nothing below.
        {"moved in from off the screen", {-150, 50, 200, 100}, {-50, 50, 200, 100}, {{m_front, RECT{50, 0, 150, 100}}}},
        // Moved away entirely: everything it covered.
        {"moved away", home, {320, 250, 200, 100}, {{m_back, RECT{100, 50, 300, 150}}, {m_child, RECT{0, 0, 50, 40}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowPos(m_front, 0, c.from.x, c.from.y, c.from.cx, c.from.cy, kQuiet);
        Settle();
        ExpectPaints([&] { SetWindowPos(m_front, 0, c.to.x, c.to.y, c.to.cx, c.to.cy, kQuiet); }, c.paints);
    }
}

TEST_F(Uncovering, ZOrderMinimisingAndChildrenRepaintWhatShowsAgain)
{
    const RECT underFront{100, 50, 300, 150}, wholeChild{0, 0, 50, 40};
    // Raised above Front, Back shows what Front covered; Front paints nothing.
    ExpectPaints([&] { SetWindowPos(m_back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); },
                 {{m_back, underFront}, {m_child, wholeChild}});
    // Lowered again, Front shows what Back covered of it.
    ExpectPaints([&] { SetWindowPos(m_back, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); },
                 {{m_front, RECT{0, 0, 200, 100}}});
    // A hidden child shows its parent under it; raising a window already on top paints nothing.
    ShowWindow(m_front, SW_HIDE);
    Settle();
    ExpectPaints([&] { ShowWindow(m_child, SW_HIDE); }, {{m_back, RECT{150, 80, 200, 120}}});
    ExpectPaints([&] { SetWindowPos(m_back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }, {});
    // Minimised, Front shows what it covered, and paints as an icon.
    ShowWindow(m_child, SW_SHOW);
    SetWindowPos(m_front, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Settle();
    ExpectPaints([&] { ShowWindow(m_front, SW_SHOWMINNOACTIVE); },
                 {{m_front, RECT{0, 0, 32, 32}}, {m_back, underFront}, {m_child, wholeChild}});
}

TEST_F(Uncovering, AMovedWindowKeepsItsBitsAndThoseOfItsChildren)
{
    ShowWindow(m_front, SW_HIDE);
    Settle();
    ExpectPaints([&] { SetWindowPos(m_back, 0, 20, 20, 300, 200, kQuiet); }, {});
    // What shows again below a moved window is painted even though the moved window keeps its bits.
    ShowWindow(m_front, SW_SHOWNOACTIVATE);
    Settle();
    ExpectPaints([&] { SetWindowPos(m_front, 0, 80, 30, 200, 100, kQuiet); },
                 {{m_back, RECT{80, 30, 280, 130}}, {m_child, RECT{0, 30, 50, 40}}});
    // Told to keep no bits, it paints itself whole.
    ExpectPaints([&] { SetWindowPos(m_front, 0, 90, 30, 200, 100, kQuiet | SWP_NOCOPYBITS); },
                 {{m_front, RECT{0, 0, 200, 100}}, {m_back, RECT{60, 10, 70, 110}}});
}

TEST_F(Uncovering, AWindowStillCoveredByAnotherIsNotRepainted)
{
    const HWND middle = CreateWindow("Recording", "Middle", WS_POPUP, 100, 50, 200, 100, 0, 0, 0, nullptr);
    SetWindowPos(middle, m_front, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Settle();
    ShowWindow(m_front, SW_HIDE);
    Pump();
    ASSERT_EQ(g_paints.size(), 1u);
    EXPECT_EQ(g_paints[0].hwnd, middle);
    EXPECT_TRUE(g_paints[0].rc == (RECT{0, 0, 200, 100}));
}

TEST_F(Uncovering, NoRedrawLeavesThePaintingToTheApplication)
{
    ExpectPaints(
        [&] { SetWindowPos(m_front, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | kQuiet | SWP_NOREDRAW); },
        {});
}

TEST_F(Uncovering, ARedrawClassRepaintsWhollyWhenItsSizeChangesInItsDirection)
{
    const HWND redraw = CreateWindow("Redrawing", "", WS_POPUP | WS_VISIBLE, 400, 300, 100, 100, 0, 0, 0, nullptr);
    Settle();
    SetWindowPos(redraw, 0, 400, 300, 120, 100, kQuiet);
    Pump();
    ASSERT_EQ(g_paints.size(), 1u);
    EXPECT_TRUE(g_paints[0].rc == (RECT{0, 0, 120, 100}));
    g_paints.clear();
    // Moved only, it keeps its bits.
    SetWindowPos(redraw, 0, 410, 300, 120, 100, kQuiet);
    Pump();
    EXPECT_TRUE(g_paints.empty());
}

TEST_F(Uncovering, TheDesktopPaintsWhatShowsAgainAtOnce)
{
    SetWindowPos(m_front, 0, 250, 50, 200, 100, kQuiet);
    Settle();
    const HWND desk = GetDesktopWindow();
    desktop::MessageSpy spy;
    // Front no longer covers (300,50)-(450,150): the desktop erases it inside the call.
    SetWindowPos(m_front, 0, 100, 50, 200, 100, kQuiet);
    seq::Expect(seq::Delivered(spy, {desk}), {{desk, WM_PAINT}, {desk, WM_ERASEBKGND}});
    RECT update;
    EXPECT_FALSE(GetUpdateRect(desk, &update, FALSE));
}

TEST_F(Uncovering, AWindowThatSavesBitsRepaintsNothingBelowWhileTheyHold)
{
    const auto showSaving = [] {
        return CreateWindow("Saving", "", WS_POPUP | WS_VISIBLE, 20, 20, 60, 60, 0, 0, 0, nullptr);
    };
    HWND saving = showSaving();
    Settle();
    ExpectPaints([&] { DestroyWindow(saving); }, {});
    // What lies below was painted again meanwhile: the bits are stale.
    saving = showSaving();
    Settle();
    RECT below{30, 30, 40, 40};
    InvalidateRect(m_back, &below, TRUE);
    Pump();
    g_paints.clear();
    ExpectPaints([&] { ShowWindow(saving, SW_HIDE); }, {{m_back, RECT{20, 20, 80, 80}}});
    // Moved, it keeps no bits; a window above it changing leaves them be.
    ShowWindow(saving, SW_SHOWNA);
    SetWindowPos(saving, 0, 30, 30, 60, 60, kQuiet);
    Settle();
    ExpectPaints([&] { ShowWindow(saving, SW_HIDE); }, {{m_back, RECT{30, 30, 90, 90}}});
    SetWindowPos(m_front, 0, 50, 40, 200, 100, kQuiet);
    SetWindowPos(saving, m_front, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Settle();
    ExpectPaints([&] { ShowWindow(m_front, SW_HIDE); },
                 {{saving, RECT{20, 10, 60, 60}}, {m_back, RECT{50, 40, 250, 140}}, {m_child, RECT{0, 0, 50, 40}}});
    ExpectPaints([&] { ShowWindow(saving, SW_HIDE); }, {});
}

}  // namespace
