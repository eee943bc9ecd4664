/*
 * Checks which messages a window and its parent receive, and in what order, when a window is
 * created, destroyed or disabled. A test first brings its windows into a known state, then starts
 * a MessageSpy, performs one action and compares the delivered messages with a list of steps. The
 * spy has to start after the preparation, since messages sent before it would otherwise count as
 * part of the action. The creation test keeps its expectations in a table that names the window by
 * role, and Steps turns the roles into handles once the window exists.
 */
#include <optional>
#include <vector>

#include "user_fixture.h"
#include "user_sequence.h"

using seq::Step;
using desktop::SpyEvent;

namespace {

class WindowLife : public usertest::Desktop {};

// A step of a table below, for the window made or for its parent.
enum class Who { Self, Parent };
// The table is written before the windows exist, so a step names a role instead of a handle. The
// two defaults let a row give just the role and the message when its wParam does not matter.
struct LifeStep {
    Who who;
    UINT message;
    std::optional<WPARAM> wParam = std::nullopt;
    bool optional = false;
};

// Replaces each role by its handle and marks the step as a sent message; wParam and the optional
// flag pass through unchanged, and the order is kept.
std::vector<Step> Steps(const std::vector<LifeStep>& steps, HWND self, HWND parent)
{
    std::vector<Step> out;
    for (const LifeStep& s : steps)
        out.push_back({s.who == Who::Self ? self : parent, s.message, SpyEvent::Sent, s.wParam, s.optional});
    return out;
}

TEST_F(WindowLife, CreateSendsTheCreationMessagesInOrder)
{
    const DWORD framed = WS_CHILD | WS_CAPTION | WS_THICKFRAME;
    const struct {
        const char* name;
        DWORD style;
        bool child;
        std::vector<LifeStep> steps;
        bool visible;
    } cases[] = {
        // An overlapped window hears of its size and place only when it shows.
        {"hidden overlapped", WS_OVERLAPPEDWINDOW, false,
         {{Who::Self, WM_GETMINMAXINFO}, {Who::Self, WM_NCCREATE}, {Who::Self, WM_NCCALCSIZE}, {Who::Self, WM_CREATE}},
         false},
        {"visible overlapped", WS_OVERLAPPEDWINDOW | WS_VISIBLE, false,
         {{Who::Self, WM_GETMINMAXINFO}, {Who::Self, WM_NCCREATE}, {Who::Self, WM_NCCALCSIZE}, {Who::Self, WM_CREATE},
          {Who::Self, WM_SHOWWINDOW, TRUE}, {Who::Self, WM_WINDOWPOSCHANGING}, {Who::Parent, WM_NCACTIVATE, FALSE},
          {Who::Parent, WM_ACTIVATE, WA_INACTIVE}, {Who::Self, WM_NCACTIVATE, TRUE}, {Who::Self, WM_ACTIVATE, WA_ACTIVE},
          {Who::Parent, WM_KILLFOCUS}, {Who::Self, WM_SETFOCUS},
          {Who::Self, WM_NCPAINT}, {Who::Self, WM_WINDOWPOSCHANGED}, {Who::Self, WM_SIZE, SIZE_RESTORED},
          {Who::Self, WM_MOVE}},
         true},
        // A child's size and place come at once; its parent hears of it before it shows.
        {"visible child", WS_CHILD | WS_VISIBLE, true,
         {{Who::Self, WM_NCCREATE}, {Who::Self, WM_NCCALCSIZE}, {Who::Self, WM_CREATE},
          {Who::Self, WM_SIZE, SIZE_RESTORED}, {Who::Self, WM_MOVE}, {Who::Parent, WM_PARENTNOTIFY, WM_CREATE},
          {Who::Self, WM_SHOWWINDOW, TRUE}, {Who::Self, WM_WINDOWPOSCHANGING}, {Who::Self, WM_NCPAINT},
          {Who::Self, WM_WINDOWPOSCHANGED}},
         true},
        // Maximised at creation without WS_VISIBLE: it stays hidden, and the
        // parent hears of it after the maximise.
        {"hidden maximised child", framed | WS_MAXIMIZE, true,
         {{Who::Self, WM_GETMINMAXINFO}, {Who::Self, WM_NCCREATE}, {Who::Self, WM_NCCALCSIZE}, {Who::Self, WM_CREATE},
          {Who::Self, WM_SIZE, SIZE_RESTORED}, {Who::Self, WM_MOVE}, {Who::Self, WM_GETMINMAXINFO},
          {Who::Self, WM_WINDOWPOSCHANGING}, {Who::Self, WM_NCCALCSIZE}, {Who::Self, WM_WINDOWPOSCHANGED},
          {Who::Self, WM_MOVE}, {Who::Self, WM_SIZE, SIZE_MAXIMIZED}, {Who::Parent, WM_PARENTNOTIFY, WM_CREATE}},
         false},
    };
    // The parent is made outside the loop, before any spy, so its own creation is not recorded. It
    // is also the active window, which is why the visible overlapped case expects it to lose
    // activation and focus.
    HWND parent = Overlapped("Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new spy for each case has to exist before the window does, because WM_GETMINMAXINFO
        // and WM_NCCREATE arrive while CreateWindow is still running. The handle is known only
        // afterwards, so the filter by window comes at the comparison.
        desktop::MessageSpy spy;
        HWND hwnd = c.child ? Child(parent, 1, c.style, 10, 10, 100, 80) : Overlapped("Main", c.style);
        ASSERT_NE(hwnd, 0);
        seq::Expect(seq::Delivered(spy, {hwnd, parent}), Steps(c.steps, hwnd, parent));
        EXPECT_EQ(IsWindowVisible(hwnd), c.visible);
        char text[32];
        // The overlapped window is titled "Main", hence 4 characters; the child is expected to
        // have no text.
        EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), c.child ? 0 : 4);
        DestroyWindow(hwnd);
    }
}

TEST_F(WindowLife, DestroySendsDestroyToParentFirstAndNcDestroyToChildrenFirst)
{
    HWND top = Overlapped("Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Child(top, 7);
    desktop::MessageSpy spy;
    ASSERT_TRUE(DestroyWindow(top));
    auto got = seq::Delivered(spy, {top, child});
    // Each message becomes a number for its expected place: 1 is WM_DESTROY to top, 2 WM_DESTROY
    // to child, 3 WM_NCDESTROY to child and 4 WM_NCDESTROY to top. The right order therefore reads
    // 1, 2, 3, 4, and a missing or repeated message shows as well.
    std::vector<UINT> destroyOrder;
    for (const auto& r : got)
        if (r.message == WM_DESTROY || r.message == WM_NCDESTROY)
            destroyOrder.push_back(r.message == WM_DESTROY ? (r.hwnd == top ? 1u : 2u) : (r.hwnd == top ? 4u : 3u));
    EXPECT_EQ(destroyOrder, (std::vector<UINT>{1, 2, 3, 4}));
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
}

// The parent hears of a child's end first, before the hide and the focus move.
TEST_F(WindowLife, DestroyingAChildTellsItsParentFirst)
{
    HWND parent = Overlapped("Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Child(parent, 7);
    // The child must hold the focus before the spy starts, so that destroying it has to hand the
    // focus to the parent. In the list below, WM_KILLFOCUS carries the window that gains the focus
    // and WM_SETFOCUS the one that lost it.
    SetFocus(child);
    desktop::MessageSpy spy;
    DestroyWindow(child);
    seq::Expect(seq::Delivered(spy, {parent, child}),
                {
                    {parent, WM_PARENTNOTIFY, SpyEvent::Sent, WM_DESTROY},
                    {child, WM_SHOWWINDOW, SpyEvent::Sent, FALSE},
                    {child, WM_WINDOWPOSCHANGING},
                    {child, WM_WINDOWPOSCHANGED},
                    {parent, WM_ERASEBKGND, SpyEvent::Sent, std::nullopt, true},
                    {child, WM_KILLFOCUS, SpyEvent::Sent, parent},
                    {parent, WM_SETFOCUS, SpyEvent::Sent, child},
                    {child, WM_DESTROY},
                    {child, WM_NCDESTROY},
                });
}

// EnableWindow(FALSE) ends the window's mode first; the window loses the
// focus it holds, a child of it keeps its own.
TEST_F(WindowLife, DisablingEndsTheModeAndLeavesAChildsFocus)
{
    HWND parent = Overlapped("Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Child(parent, 7);
    SetFocus(child);
    // Focus and capture are put on different windows on purpose: disabling the parent must release
    // its capture but leave the focus with the child.
    SetCapture(parent);
    desktop::MessageSpy spy;
    // EnableWindow returns whether the window was disabled before the call, so FALSE here means
    // that the parent was enabled.
    EXPECT_FALSE(EnableWindow(parent, FALSE));
    seq::Expect(seq::Delivered(spy, {parent, child}),
                {{parent, WM_CANCELMODE}, {parent, WM_ENABLE, SpyEvent::Sent, FALSE}});
    EXPECT_EQ(GetFocus(), child);
    EXPECT_EQ(GetCapture(), 0);

    // The second half repeats the call with the focus on the parent itself. The spy is cleared
    // after the preparation, so the list holds only the second disable, now with WM_KILLFOCUS
    // between WM_CANCELMODE and WM_ENABLE.
    EnableWindow(parent, TRUE);
    SetFocus(parent);
    spy.Clear();
    EnableWindow(parent, FALSE);
    seq::Expect(seq::Delivered(spy, {parent}),
                {{parent, WM_CANCELMODE}, {parent, WM_KILLFOCUS}, {parent, WM_ENABLE, SpyEvent::Sent, FALSE}});
    EXPECT_EQ(GetFocus(), 0);
}

}  // namespace
