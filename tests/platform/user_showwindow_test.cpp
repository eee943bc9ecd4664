/*
 * Checks what showing, hiding, minimising, maximising, restoring and closing do to a window's
 * state, its rectangle, the activation and the messages it gets. Where messages matter, a test
 * makes its windows first, then starts a spy, acts and compares what was delivered with an ordered
 * table, so creation traffic stays out. The second fixture builds on the first and registers a
 * class whose procedure keeps the flags of the latest WM_WINDOWPOSCHANGING in a global, which
 * tests read straight after the call.
 */
#include "user_fixture.h"
#include "user_sequence.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

class ShowState : public usertest::Desktop {
protected:
    static RECT Rect(HWND hwnd)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        return rc;
    }
};

TEST_F(ShowState, ShowingTheFirstWindowActivatesIt)
{
    HWND hwnd = Overlapped("Main");
    desktop::MessageSpy spy;
    // ShowWindow returns the visibility before the call, so FALSE also confirms that the window
    // began hidden.
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
    // The activation falls between WM_WINDOWPOSCHANGING and WM_NCPAINT, so the frame is first
    // drawn when the window is already active. Steps without a wParam accept any value.
    seq::Expect(seq::Delivered(spy, {hwnd}), {
                                                 {hwnd, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                                                 {hwnd, WM_WINDOWPOSCHANGING},
                                                 {hwnd, WM_ACTIVATEAPP, SpyEvent::Sent, TRUE},
                                                 {hwnd, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                                                 {hwnd, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                                                 {hwnd, WM_SETFOCUS},
                                                 {hwnd, WM_NCPAINT},
                                                 {hwnd, WM_WINDOWPOSCHANGED},
                                                 // Size and place, not sent at creation, come at the first show.
                                                 {hwnd, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
                                                 {hwnd, WM_MOVE},
                                             });
    EXPECT_EQ(GetActiveWindow(), hwnd);
    EXPECT_EQ(GetFocus(), hwnd);
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(ShowState, MaximiseFillsTheScreenAndRestoreComesBack)
{
    HWND hwnd = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    desktop::MessageSpy spy;
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    seq::Expect(seq::Delivered(spy, {hwnd}), {
                                                 {hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MAXIMIZE},
                                                 {hwnd, WM_GETMINMAXINFO},
                                                 {hwnd, WM_WINDOWPOSCHANGING},
                                                 {hwnd, WM_NCCALCSIZE},
                                                 {hwnd, WM_NCPAINT},
                                                 {hwnd, WM_WINDOWPOSCHANGED},
                                                 {hwnd, WM_MOVE},
                                                 {hwnd, WM_SIZE, SpyEvent::Sent, SIZE_MAXIMIZED},
                                             });
    EXPECT_TRUE(IsZoomed(hwnd));
    const RECT full = Rect(hwnd);
    // The frame of 4 pixels lies outside the 640x480 screen on each side: -4 to 640 + 4 = 644
    // across and -4 to 480 + 4 = 484 down.
    EXPECT_EQ(full.left, -4);
    EXPECT_EQ(full.top, -4);
    EXPECT_EQ(full.right, 644);
    EXPECT_EQ(full.bottom, 484);

    spy.Clear();
    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsZoomed(hwnd));
    const RECT normal = Rect(hwnd);
    // The rectangle from before maximising: 300x200 at (100,50), which ends at (400,250).
    EXPECT_EQ(normal.left, 100);
    EXPECT_EQ(normal.top, 50);
    EXPECT_EQ(normal.right, 400);
    EXPECT_EQ(normal.bottom, 250);
    // Only the WM_SIZE that reports the restore is looked for here; the rest of the sequence is
    // left open.
    bool restoredSize = false;
    for (const auto& r : seq::Delivered(spy, {hwnd}))
        restoredSize = restoredSize || (r.message == WM_SIZE && r.wParam == SIZE_RESTORED);
    EXPECT_TRUE(restoredSize);
}

TEST_F(ShowState, MinimiseMakesAnIconWithItsTitleWindow)
{
    HWND other = Overlapped("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND hwnd = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // The window made last must hold the activation, or the check that minimising hands it to the
    // other one would prove nothing.
    ASSERT_EQ(GetActiveWindow(), hwnd);
    desktop::MessageSpy spy;
    SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_EQ(GetActiveWindow(), other);
    bool sizedMinimized = false;
    for (const auto& r : seq::Delivered(spy, {hwnd}))
        sizedMinimized = sizedMinimized || (r.message == WM_SIZE && r.wParam == SIZE_MINIMIZED);
    EXPECT_TRUE(sizedMinimized);
    const RECT icon = Rect(hwnd);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_EQ(icon.bottom - icon.top, 32);

    HWND title = 0;
    // The icon's title is a top-level window owned by the minimised one, not its child, so it has
    // to be found by class among the desktop's children.
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        char name[16];
        GetClassName(w, name, sizeof name);
        if (lstrcmp(name, "#32772") == 0)
            title = w;
    }
    // Ends the test if no title was found, since the checks below need a real handle.
    ASSERT_NE(title, 0);
    EXPECT_EQ(GetWindow(title, GW_OWNER), hwnd);
    EXPECT_TRUE(IsWindowVisible(title));
    char text[16];
    GetWindowText(title, text, sizeof text);
    EXPECT_STREQ(text, "Main");

    SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(hwnd));
    // The title window lives only as long as the icon: restoring destroys it rather than hiding
    // it.
    EXPECT_FALSE(IsWindow(title));
    EXPECT_EQ(Rect(hwnd).left, 100);
}

// The maximised state is remembered while the window is an icon, though IsZoomed denies it
// meanwhile. The first restore therefore brings back the maximised window, and only the second one
// the normal rectangle.
TEST_F(ShowState, AnIconOfAMaximisedWindowRestoresToMaximised)
{
    HWND hwnd = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_FALSE(IsZoomed(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(hwnd));
    EXPECT_EQ(Rect(hwnd).left, 100);
}

// The placement names the rectangle a restore brings back, whatever the
// window shows now, and whether an icon opens maximised.
TEST_F(ShowState, ThePlacementKeepsTheNormalRectangle)
{
    HWND hwnd = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Moved away from where it was created, so that the placement must follow the window and not
    // its creation values. 300x200 at (120,60) ends at (420,260).
    SetWindowPos(hwnd, 0, 120, 60, 300, 200, SWP_NOZORDER);
    // The rows are one continuous story on the same window and cannot be reordered. Minimising
    // after maximising sets WPF_RESTORETOMAXIMIZED, the next restore uses it up and gives a
    // maximised window, the one after a normal window, and minimising from there leaves the flags
    // at 0.
    const struct {
        int show;
        UINT showCmd, flags;
    } steps[] = {
        {SW_SHOWNORMAL, SW_SHOWNORMAL, 0},
        {SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED, 0},
        {SW_MINIMIZE, SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED},
        {SW_RESTORE, SW_SHOWMAXIMIZED, 0},
        {SW_RESTORE, SW_SHOWNORMAL, 0},
        {SW_MINIMIZE, SW_SHOWMINIMIZED, 0},
    };
    for (const auto& step : steps) {
        ShowWindow(hwnd, step.show);
        WINDOWPLACEMENT placement{};
        ASSERT_TRUE(GetWindowPlacement(hwnd, &placement));
        EXPECT_EQ(placement.showCmd, step.showCmd) << step.show;
        EXPECT_EQ(placement.flags, step.flags) << step.show;
        const RECT& normal = placement.rcNormalPosition;
        EXPECT_EQ(normal.left, 120);
        EXPECT_EQ(normal.top, 60);
        EXPECT_EQ(normal.right, 420);
        EXPECT_EQ(normal.bottom, 260);
    }
    // A handle that names no window is refused, even with no placement to fill.
    EXPECT_FALSE(GetWindowPlacement((HWND)0x7FF0, nullptr));
}

TEST_F(ShowState, AMaximisedChildFillsItsParentsClientArea)
{
    HWND parent = Overlapped("Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Child(parent, 1, WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME, 10, 10, 50, 50);
    ShowWindow(child, SW_SHOWMAXIMIZED);
    RECT client;
    // A client rectangle starts at (0,0), so its right and bottom are the width and height. The
    // origin is converted because the child's rectangle is read in screen coordinates.
    GetClientRect(parent, &client);
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    const RECT rc = Rect(child);
    EXPECT_EQ(rc.left, origin.x - 4);
    EXPECT_EQ(rc.top, origin.y - 4);
    // The child's frame of 4 pixels hangs over on both sides, hence 8 more than the client area in
    // each direction.
    EXPECT_EQ(rc.right - rc.left, client.right + 8);
    EXPECT_EQ(rc.bottom - rc.top, client.bottom + 8);
}

TEST_F(ShowState, CloseCommandSendsCloseAndDestroys)
{
    HWND hwnd = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    desktop::MessageSpy spy;
    SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    const auto got = seq::Delivered(spy, {hwnd});
    // Only the first two messages and the last are fixed; what comes between them may vary. The
    // size is checked first because the elements are then read by index.
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0].message, (UINT)WM_SYSCOMMAND);
    EXPECT_EQ(got[1].message, (UINT)WM_CLOSE);
    EXPECT_EQ(got.back().message, (UINT)WM_NCDESTROY);
    EXPECT_EQ(GetActiveWindow(), 0);
}

TEST_F(ShowState, HidingReturnsThePreviousVisibility)
{
    HWND hwnd = Overlapped("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
    // Hiding a hidden window reports FALSE, since the result is the earlier state and not success.
    EXPECT_FALSE(ShowWindow(hwnd, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetActiveWindow(), 0);
    // SW_SHOWNA shows the window without activating it, so the active window is still 0
    // afterwards.
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOWNA));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetActiveWindow(), 0);
}

}  // namespace

namespace {

// Overwritten by each WM_WINDOWPOSCHANGING to any window of FlagsWindow and not reset between
// tests, so it means something only right after a call known to send that message.
UINT g_changingFlags = 0;

LRESULT CALLBACK FlagsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGING)
        g_changingFlags = ((const WINDOWPOS*)lParam)->flags;
    // The message still goes on to DefWindowProc, so recording the flags does not change how the
    // window behaves.
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class ShowCalls : public ShowState {
protected:
    void SetUp() override
    {
        // The base must set up the desktop before a class can be registered on it.
        ShowState::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = FlagsProc;
        wc.lpszClassName = "FlagsWindow";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    static HWND Make(LPCSTR caption, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE)
    {
        return CreateWindow("FlagsWindow", caption, style, 100, 50, 300, 200, 0, 0, 0, nullptr);
    }
};

// The active window hidden or destroyed: its WM_WINDOWPOSCHANGED first,
// then the deactivation, the application's last, then the focus.
TEST_F(ShowCalls, HidingOrDestroyingTheActiveWindowDeactivatesAfterTheHide)
{
    // The window is left as 0 because each case makes its own; the loop below fills it in.
    const std::vector<Step> deactivation = {
        {0, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
        {0, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
        {0, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE},
        {0, WM_KILLFOCUS, SpyEvent::Sent, 0},
    };
    // before and after hold what differs around the shared deactivation. Hiding sends
    // WM_SHOWWINDOW first, which destroying does not, and destroying ends with WM_DESTROY and
    // WM_NCDESTROY once the focus is gone.
    const struct {
        const char* name;
        void (*act)(HWND);
        std::vector<Step> before, after;
    } cases[] = {
        {"SW_HIDE", [](HWND h) { ShowWindow(h, SW_HIDE); },
         {{0, WM_SHOWWINDOW, SpyEvent::Sent, FALSE}, {0, WM_WINDOWPOSCHANGING}, {0, WM_WINDOWPOSCHANGED}}, {}},
        {"DestroyWindow", [](HWND h) { DestroyWindow(h); }, {{0, WM_WINDOWPOSCHANGING}, {0, WM_WINDOWPOSCHANGED}},
         {{0, WM_DESTROY}, {0, WM_NCDESTROY}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND hwnd = Make("Main");
        ASSERT_EQ(GetActiveWindow(), hwnd);
        desktop::MessageSpy spy;
        c.act(hwnd);
        std::vector<Step> want;
        // Joins the three parts in the order they must arrive. Each step is copied, because the
        // tables are const and the handle is new for every case.
        for (const auto* part : {&c.before, &deactivation, &c.after})
            for (Step step : *part) {
                step.hwnd = hwnd;
                want.push_back(step);
            }
        seq::Expect(seq::Delivered(spy, {hwnd}), want);
        EXPECT_EQ(GetActiveWindow(), 0);
        EXPECT_EQ(GetFocus(), 0);
        // Removes the window that SW_HIDE left behind before the next case makes its own; after
        // the DestroyWindow case the handle is already dead.
        DestroyWindow(hwnd);
    }

    // The hide inside DestroyWindow leaves the activation to DestroyWindow.
    HWND other = Make("Other");
    // Made last, so it is the active window, with a visible one beside it that can take over the
    // activation.
    HWND hwnd = Make("Main");
    DestroyWindow(hwnd);
    EXPECT_TRUE(g_changingFlags & SWP_NOACTIVATE);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetFocus(), other);
}

// SetWindowPos deactivates the active window it hides, and activates no other.
TEST_F(ShowCalls, SetWindowPosHidesWithoutHandingTheActivationOn)
{
    HWND other = Make("Other");
    HWND hwnd = Make("Main");
    desktop::MessageSpy spy;
    // The zero position and size are ignored because of SWP_NOMOVE and SWP_NOSIZE. SWP_NOACTIVATE
    // is not given, and still the other visible window does not become active.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    seq::Expect(seq::Delivered(spy, {hwnd, other}), {
                                                        {hwnd, WM_WINDOWPOSCHANGING},
                                                        {hwnd, WM_WINDOWPOSCHANGED},
                                                        {hwnd, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                                                        {hwnd, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
                                                        // Every window of the application that lost it.
                                                        {hwnd, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE},
                                                        {other, WM_ACTIVATEAPP, SpyEvent::Sent, FALSE},
                                                        {hwnd, WM_KILLFOCUS, SpyEvent::Sent, 0},
                                                    });
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

// Showing a window already shown: ShowWindow does nothing at all;
// SetWindowPos keeps the flag in its records.
TEST_F(ShowCalls, ShowingAVisibleWindowAgain)
{
    HWND hwnd = Make("Main");
    HWND other = Make("Other");
    // The window shown again below must be visible but not active; otherwise the test could not
    // tell that SW_SHOW leaves the activation alone.
    ASSERT_EQ(GetActiveWindow(), other);
    desktop::MessageSpy spy;
    EXPECT_TRUE(ShowWindow(hwnd, SW_SHOW));
    EXPECT_TRUE(seq::Delivered(spy, {hwnd, other}).empty());
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetFocus(), other);

    SetWindowPos(other, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(g_changingFlags & SWP_SHOWWINDOW);
    // The spy needs no clearing first: it was just found empty for both windows, so these two
    // records come from SetWindowPos alone.
    seq::Expect(seq::Delivered(spy, {other}), {{other, WM_WINDOWPOSCHANGING}, {other, WM_WINDOWPOSCHANGED}});
}

TEST_F(ShowCalls, ShowCommandsSendWhatWindowsSends)
{
    // Maximised while shown: no WM_SHOWWINDOW, the limits asked first.
    HWND hwnd = Make("Main");
    desktop::MessageSpy spy;
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    seq::Expect(seq::Delivered(spy, {hwnd}), {
                                                 {hwnd, WM_GETMINMAXINFO},
                                                 {hwnd, WM_WINDOWPOSCHANGING},
                                                 {hwnd, WM_NCCALCSIZE},
                                                 {hwnd, WM_NCPAINT},
                                                 {hwnd, WM_WINDOWPOSCHANGED},
                                                 {hwnd, WM_MOVE},
                                                 {hwnd, WM_SIZE, SpyEvent::Sent, SIZE_MAXIMIZED},
                                             });
    EXPECT_TRUE(g_changingFlags & SWP_NOZORDER) << "the top window stays where it is";

    // Minimised while shown: the whole change, without WM_SHOWWINDOW.
    spy.Clear();
    // The window is still maximised from the step before.
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
    // The focus is lost before the position changes. The table has no WM_NCACTIVATE or
    // WM_ACTIVATE, so sending either one here would fail the test.
    seq::Expect(seq::Delivered(spy, {hwnd}), {
                                                 {hwnd, WM_KILLFOCUS},
                                                 {hwnd, WM_WINDOWPOSCHANGING},
                                                 {hwnd, WM_NCCALCSIZE},
                                                 {hwnd, WM_NCPAINT},
                                                 {hwnd, WM_WINDOWPOSCHANGED},
                                                 {hwnd, WM_MOVE},
                                                 {hwnd, WM_SIZE, SpyEvent::Sent, SIZE_MINIMIZED},
                                             });
    EXPECT_TRUE(IsIconic(hwnd));
    DestroyWindow(hwnd);
}

// SW_SHOWNA brings a top-level window to the top without activating it,
// its frame drawn as it shows.
TEST_F(ShowCalls, ShowNoActivateComesToTheTop)
{
    HWND bottom = Make("Bottom", WS_OVERLAPPEDWINDOW);
    HWND top = Make("Top");
    // Puts the hidden window below the other one, so that coming to the top is a real change of
    // z-order.
    SetWindowPos(bottom, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_EQ(GetWindow(top, GW_HWNDNEXT), bottom);
    desktop::MessageSpy spy;
    ShowWindow(bottom, SW_SHOWNA);
    // Both windows are watched: the active one must get no message at all, and the one shown no
    // activation or focus message. WM_SIZE and WM_MOVE come because this is its first show.
    seq::Expect(seq::Delivered(spy, {bottom, top}), {
                                                        {bottom, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                                                        {bottom, WM_WINDOWPOSCHANGING},
                                                        {bottom, WM_NCPAINT},
                                                        {bottom, WM_WINDOWPOSCHANGED},
                                                        {bottom, WM_SIZE},
                                                        {bottom, WM_MOVE},
                                                    });
    EXPECT_FALSE(g_changingFlags & SWP_NOZORDER);
    // The desktop's first child is the topmost top-level window.
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), bottom);
    EXPECT_EQ(GetActiveWindow(), top);
}

}  // namespace
