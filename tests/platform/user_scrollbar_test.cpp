/*
 * Checks the range and position kept for a window's own scroll bars and for a scroll-bar control,
 * and what they do to the window's style bits and client area. A window's bar goes away with an
 * empty range and comes back with a real one, while a control stays visible whatever its range.
 * The last test also spies on the call that adds a bar, to fix the messages it causes and their
 * order.
 */
#include "user_fixture.h"
#include "user_sequence.h"

using desktop::SpyEvent;

namespace {

class ScrollData : public usertest::Desktop {};

TEST_F(ScrollData, PositionsStayInTheirRange)
{
    HWND hwnd = Overlapped("Bars", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    // Starting at -1 shows that the call really fills both values, since 0 is an expected answer.
    int lo = -1, hi = -1;
    GetScrollRange(hwnd, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 100);
    // The rows run in order on one window, so each previous value is what earlier rows left for
    // that bar: 130 is cut to 100, which the next row gets back before -5 is raised to 0.
    const struct {
        int bar, set, previous, now;
    } cases[] = {
        {SB_VERT, 30, 0, 30}, {SB_VERT, 130, 30, 100}, {SB_VERT, -5, 100, 0}, {SB_HORZ, 7, 0, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SetScrollPos(hwnd, c.bar, c.set, FALSE), c.previous) << c.set;
        EXPECT_EQ(GetScrollPos(hwnd, c.bar), c.now) << c.set;
    }
    // The position was 7, below the new minimum, and so moves up to 10.
    SetScrollRange(hwnd, SB_HORZ, 10, 20, FALSE);
    EXPECT_EQ(GetScrollPos(hwnd, SB_HORZ), 10) << "the position follows the range";
    SetScrollRange(hwnd, SB_HORZ, 0, 40000, FALSE);
    GetScrollRange(hwnd, SB_HORZ, &lo, &hi);
    // The refused call leaves the old range of 10..20 whole, so the maximum still reads 20.
    EXPECT_EQ(hi, 20) << "a range wider than 32767 is refused";
}

TEST_F(ScrollData, AnEmptyRangeHidesAWindowsBarUntilItHasARangeAgain)
{
    HWND hwnd = Overlapped("Bars", WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    RECT before, hidden, after;
    GetClientRect(hwnd, &before);
    SetScrollRange(hwnd, SB_VERT, 0, 0, TRUE);
    GetClientRect(hwnd, &hidden);
    EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
    // Without its bar the client area gains the bar's width of 17.
    EXPECT_EQ(hidden.right, before.right + 17);
    SetScrollRange(hwnd, SB_VERT, 0, 50, TRUE);
    GetClientRect(hwnd, &after);
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(after.right, before.right);
    ShowScrollBar(hwnd, SB_BOTH, FALSE);
    EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
    ShowScrollBar(hwnd, SB_HORZ, TRUE);
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_HSCROLL);
}

TEST_F(ScrollData, AControlKeepsItsOwnBarData)
{
    HWND parent = Overlapped("Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND control = Child(parent, 4);
    SetScrollRange(control, SB_CTL, 0, 10, FALSE);
    EXPECT_EQ(SetScrollPos(control, SB_CTL, 4, TRUE), 0);
    EXPECT_EQ(GetScrollPos(control, SB_CTL), 4);
    int lo, hi;
    GetScrollRange(control, SB_CTL, &lo, &hi);
    EXPECT_EQ(hi, 10);
    // An empty range does not hide a control.
    SetScrollRange(control, SB_CTL, 3, 3, FALSE);
    EXPECT_TRUE(IsWindowVisible(control));
    ShowScrollBar(control, SB_CTL, FALSE);
    EXPECT_FALSE(IsWindowVisible(control));
    // Window 0 has no bar data and reads as 0.
    EXPECT_EQ(GetScrollPos(0, SB_VERT), 0);
}

// A window without the bar style gets the bar from the first range or
// position set, with its frame computed again and a smaller client area.
TEST_F(ScrollData, SettingARangeOrAPositionAddsTheBar)
{
    // narrower and shorter are what the client area loses: a vertical bar takes 17 from its width,
    // a horizontal one 17 from its height.
    const struct {
        const char* name;
        int bar;
        void (*set)(HWND, int);
        DWORD styleBit;
        int narrower, shorter;
    } cases[] = {
        {"range, vertical", SB_VERT, [](HWND h, int bar) { SetScrollRange(h, bar, 0, 10, TRUE); }, WS_VSCROLL, 17, 0},
        {"position, horizontal", SB_HORZ, [](HWND h, int bar) { SetScrollPos(h, bar, 5, TRUE); }, WS_HSCROLL, 0, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND hwnd = Overlapped("Bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        RECT before, after;
        GetClientRect(hwnd, &before);
        // Started after the window is made and shown, so that only the messages of adding the bar
        // are compared.
        desktop::MessageSpy spy;
        c.set(hwnd, c.bar);
        EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & c.styleBit);
        GetClientRect(hwnd, &after);
        EXPECT_EQ(after.right, before.right - c.narrower);
        EXPECT_EQ(after.bottom, before.bottom - c.shorter);
        seq::Expect(seq::Delivered(spy, {hwnd}), {
                                                     {hwnd, WM_WINDOWPOSCHANGING},
                                                     {hwnd, WM_NCCALCSIZE},
                                                     {hwnd, WM_NCPAINT},
                                                     {hwnd, WM_WINDOWPOSCHANGED},
                                                     {hwnd, WM_SIZE},
                                                 });
        // A range of 0..0 takes it away again.
        SetScrollRange(hwnd, c.bar, 0, 0, TRUE);
        EXPECT_FALSE(GetWindowLong(hwnd, GWL_STYLE) & c.styleBit);
        GetClientRect(hwnd, &after);
        // Compared with the size before the bar was added, so adding and removing it must cancel
        // out.
        EXPECT_EQ(after.right, before.right);
        EXPECT_EQ(after.bottom, before.bottom);
        DestroyWindow(hwnd);
    }
}

}  // namespace
