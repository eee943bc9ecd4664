/*
 * Builds small window trees, moves, reparents or destroys windows in them, and compares the whole
 * sibling list after a step with the one expected. Order gives that list from the top down;
 * ReverseOrder follows the opposite links, so a link updated in one direction alone shows up as a
 * mismatch. Expected lists mostly start from the order the step before left, so steps cannot be
 * swapped or dropped without working out the later lists again. The last test also records the
 * WINDOWPOS messages its windows receive in two global vectors, which it clears before the step it
 * is about to examine.
 */
#include <vector>

#include "user_fixture.h"

namespace {

class ZOrder : public usertest::Desktop {
protected:
    // Children of parent from the top of the z-order, by GW_CHILD/GW_HWNDNEXT.
    static std::vector<HWND> Order(HWND parent)
    {
        std::vector<HWND> out;
        // The walk ends at the null handle after the last sibling, so a parent without children
        // gives an empty list.
        for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
            out.push_back(w);
        return out;
    }

    // The same walked backwards from GW_HWNDLAST, reversed: must agree.
    static std::vector<HWND> ReverseOrder(HWND parent)
    {
        std::vector<HWND> out;
        // GW_HWNDLAST is asked of a sibling, not of the parent, so one child has to be found
        // first.
        HWND first = GetWindow(parent, GW_CHILD);
        if (!first)
            return out;
        // Inserting at the front undoes the backward walk: visiting c, b, a yields {a, b, c},
        // directly comparable with Order.
        for (HWND w = GetWindow(first, GW_HWNDLAST); w; w = GetWindow(w, GW_HWNDPREV))
            out.insert(out.begin(), w);
        return out;
    }
};

TEST_F(ZOrder, ChildrenStackInCreationOrderTopLevelWindowsOnTop)
{
    HWND parent = Overlapped("Parent");
    HWND a = Child(parent, 1), b = Child(parent, 2), c = Child(parent, 3);
    // A new child goes below its siblings, so the first one made stays on top.
    EXPECT_EQ(Order(parent), (std::vector<HWND>{a, b, c}));
    EXPECT_EQ(ReverseOrder(parent), Order(parent));
    EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
    EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), 0);
    EXPECT_EQ(GetWindow(a, GW_HWNDPREV), 0);
    EXPECT_EQ(GetWindow(a, GW_CHILD), 0);

    HWND second = Overlapped("Second");
    // Top-level windows stack the other way, the newest on top. The exact match also requires that
    // nothing else is on the desktop.
    EXPECT_EQ(Order(GetDesktopWindow()), (std::vector<HWND>{second, parent}));
}

TEST_F(ZOrder, TreeLinks)
{
    HWND top = Overlapped("Top");
    HWND child = Child(top, 5);
    HWND owned = CreateWindow("TestWindow", "Popup", WS_POPUP, 0, 0, 10, 10, child, 0, 0, nullptr);
    const struct {
        HWND hwnd;
        HWND parent;
        HWND owner;
        BOOL isChildOfTop;
    } cases[] = {
        {top, 0, 0, FALSE},
        {child, top, 0, TRUE},
        // A top-level window's owner is the top-level window of the one given.
        {owned, top, top, FALSE},
    };
    // GetParent answers with the owner for an owned popup, while IsChild follows parentage alone.
    // That is why the third row has top as its parent and still FALSE.
    for (const auto& c : cases) {
        EXPECT_EQ(GetParent(c.hwnd), c.parent) << c.hwnd;
        EXPECT_EQ(GetWindow(c.hwnd, GW_OWNER), c.owner) << c.hwnd;
        EXPECT_EQ(IsChild(top, c.hwnd), c.isChildOfTop) << c.hwnd;
    }
    EXPECT_EQ(GetWindowWord(child, GWW_ID), 5);
    char name[16];
    // The length returned leaves out the terminating NUL: "#32769" is 6 characters.
    EXPECT_EQ(GetClassName(GetDesktopWindow(), name, sizeof name), 6);
    EXPECT_STREQ(name, "#32769");
    EXPECT_TRUE(IsWindow(GetDesktopWindow()));
    EXPECT_FALSE(DestroyWindow(GetDesktopWindow()));
}

// A walk by GW_CHILD/GW_HWNDNEXT sees every move between parents, and a
// window that is gone (or its children) leads nowhere.
TEST_F(ZOrder, TheWalkFollowsReparentingAndDestruction)
{
    HWND first = Overlapped("First");
    HWND a = Child(first, 1), b = Child(first, 2), c = Child(first, 3);
    HWND second = Overlapped("Second");
    HWND grandchild = Child(b, 4);

    // b takes its own child along, while a and c close up behind it in the first parent.
    SetParent(b, second);
    EXPECT_EQ(Order(first), (std::vector<HWND>{a, c}));
    EXPECT_EQ(ReverseOrder(first), Order(first));
    EXPECT_EQ(Order(second), (std::vector<HWND>{b}));
    EXPECT_EQ(Order(b), (std::vector<HWND>{grandchild}));

    // Destroying a window takes its present children, here a and c. b now belongs to second and
    // survives.
    DestroyWindow(first);
    EXPECT_EQ(Order(GetDesktopWindow()), (std::vector<HWND>{second}));
    for (HWND gone : {first, a, c}) {
        EXPECT_EQ(GetWindow(gone, GW_CHILD), 0) << gone;
        EXPECT_EQ(GetWindow(gone, GW_HWNDNEXT), 0) << gone;
    }
    // grandchild goes with b, so its handle must lead nowhere below as well.
    DestroyWindow(b);
    EXPECT_EQ(GetWindow(second, GW_CHILD), 0);
    EXPECT_EQ(GetWindow(b, GW_CHILD), 0);
    EXPECT_EQ(GetWindow(grandchild, GW_HWNDNEXT), 0);
    // Not a window handle at all: nothing either.
    EXPECT_EQ(GetWindow(1, GW_CHILD), 0);
    EXPECT_EQ(GetWindow(0xFFFF, GW_HWNDNEXT), 0);
}

TEST_F(ZOrder, SetWindowPosMovesAmongSiblings)
{
    HWND parent = Overlapped("Parent");
    HWND a = Child(parent, 1), b = Child(parent, 2), c = Child(parent, 3);
    // The position and size passed are all zero; without SWP_NOMOVE and SWP_NOSIZE they would be
    // applied to the window.
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    const struct {
        HWND hwnd;
        HWND after;
        std::vector<HWND> order;
    } steps[] = {
        {a, HWND_BOTTOM, {b, c, a}},
        {a, HWND_TOP, {a, b, c}},
        {a, b, {b, a, c}},
        {c, b, {b, c, a}},
        // A child cannot be topmost: it goes to the top.
        {a, HWND_TOPMOST, {a, b, c}},
    };
    // Each row starts from the order the row above left. The window given as after ends up
    // directly above the one moved: from {a, b, c}, placing a after b gives {b, a, c}.
    for (const auto& s : steps) {
        SetWindowPos(s.hwnd, s.after, 0, 0, 0, 0, flags);
        EXPECT_EQ(Order(parent), s.order);
    }
    EXPECT_FALSE(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(ZOrder, TopmostWindowsStayAboveTheOthers)
{
    HWND a = Overlapped("A"), b = Overlapped("B"), c = Overlapped("C");
    const HWND desk = GetDesktopWindow();
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    EXPECT_EQ(Order(desk), (std::vector<HWND>{c, b, a}));
    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, flags);
    EXPECT_EQ(Order(desk), (std::vector<HWND>{a, c, b}));
    EXPECT_TRUE(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // HWND_TOP puts a normal window at the top of the normal ones.
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, flags);
    EXPECT_EQ(Order(desk), (std::vector<HWND>{a, b, c}));
    // A new window goes to the top of the normal ones; a new topmost one above all.
    HWND d = Overlapped("D");
    HWND e = CreateWindowEx(WS_EX_TOPMOST, "TestWindow", "E", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
    EXPECT_EQ(Order(desk), (std::vector<HWND>{e, a, d, b, c}));
    // HWND_BOTTOM takes a topmost window to the bottom of its group.
    SetWindowPos(e, HWND_BOTTOM, 0, 0, 0, 0, flags);
    EXPECT_EQ(Order(desk), (std::vector<HWND>{a, e, d, b, c}));
    // Losing topmost puts a at the top of the normal group, not at the bottom: {a, e | d, b, c}
    // becomes {e | a, d, b, c}.
    SetWindowPos(a, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
    EXPECT_EQ(Order(desk), (std::vector<HWND>{e, a, d, b, c}));
    EXPECT_FALSE(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Placed after a topmost window, a window joins the topmost group.
    SetWindowPos(c, e, 0, 0, 0, 0, flags);
    EXPECT_EQ(Order(desk), (std::vector<HWND>{e, c, a, d, b}));
    EXPECT_TRUE(GetWindowLong(c, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(ZOrder, VisibleOwnedWindowsComeAlongWithTheirOwner)
{
    HWND owner = Overlapped("Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND tool = CreateWindow("TestWindow", "Tool", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, owner, 0, 0, nullptr);
    HWND hidden = CreateWindow("TestWindow", "Hidden", WS_POPUP, 0, 0, 10, 10, owner, 0, 0, nullptr);
    HWND other = Overlapped("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND desk = GetDesktopWindow();
    EXPECT_EQ(Order(desk), (std::vector<HWND>{other, hidden, tool, owner}));
    SetActiveWindow(owner);
    // tool is raised with its owner and stays above it; hidden is not visible, so it keeps its
    // place below other.
    EXPECT_EQ(Order(desk), (std::vector<HWND>{tool, owner, other, hidden}));
    // SWP_NOOWNERZORDER moves the owner alone, which lets it pass above its own popup.
    SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
    EXPECT_EQ(Order(desk), (std::vector<HWND>{owner, tool, other, hidden}));
    // A window that owns no popup is its own last active popup.
    EXPECT_EQ(GetLastActivePopup(other), other);
    SetActiveWindow(tool);
    EXPECT_EQ(GetLastActivePopup(owner), tool);
    SetActiveWindow(owner);
    // The owner still remembers tool after being activated itself.
    EXPECT_EQ(GetLastActivePopup(owner), tool);
    // Closing the owner hands the activation past what it owns.
    DestroyWindow(owner);
    // tool and hidden are destroyed with their owner, which leaves other to take the activation.
    EXPECT_EQ(GetActiveWindow(), other);
}

}  // namespace

namespace {

// Held as copies, because the structure lParam points to is only good while the message is being
// handled.
std::vector<WINDOWPOS> g_changing, g_changed;

// Records the flags as they arrive, before DefWindowProc acts on the message. Every window of the
// class writes to the same two vectors.
LRESULT CALLBACK RecordPosProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGING)
        g_changing.push_back(*(const WINDOWPOS*)lParam);
    if (message == WM_WINDOWPOSCHANGED)
        g_changed.push_back(*(const WINDOWPOS*)lParam);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A change that would leave the z-order as it is carries SWP_NOZORDER in
// both records; a real change does not, and the window moves.
TEST_F(ZOrder, AChangeThatMovesNothingInTheZOrderCarriesNoZOrder)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordPosProc;
    wc.lpszClassName = "PosRecord";
    ASSERT_NE(RegisterClass(&wc), 0);
    auto make = [](LPCSTR name, DWORD exStyle = 0) {
        return CreateWindowEx(exStyle, "PosRecord", name, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0,
                              nullptr);
    };
    HWND topmost = make("Topmost", WS_EX_TOPMOST);
    HWND bottom = make("Bottom");
    HWND top = make("Top");
    // The table relies on this start: topmost alone in its group, then top above bottom among the
    // normal windows.
    ASSERT_EQ(Order(GetDesktopWindow()), (std::vector<HWND>{topmost, top, bottom}));
    const UINT still = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    const struct {
        const char* name;
        HWND hwnd;
        HWND after;
        bool folded;
    } cases[] = {
        {"HWND_TOP for the first of its group", top, HWND_TOP, true},
        {"after the window already above it", bottom, top, true},
        {"HWND_TOPMOST for the first topmost window", topmost, HWND_TOPMOST, true},
        {"HWND_BOTTOM for the last window", bottom, HWND_BOTTOM, true},
        {"HWND_TOP for a window below another", bottom, HWND_TOP, false},
        {"HWND_TOPMOST for a window not topmost", top, HWND_TOPMOST, false},
    };
    // The four folded cases come first and leave the order alone. The fifth then gives {topmost,
    // bottom, top} and the sixth {top, topmost, bottom}, so before is read afresh for each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<HWND> before = Order(GetDesktopWindow());
        g_changing.clear();
        g_changed.clear();
        ASSERT_TRUE(SetWindowPos(c.hwnd, c.after, 0, 0, 0, 0, still));
        // Exactly one record of each kind is required, which also makes the index 0 below valid.
        ASSERT_EQ(g_changing.size(), 1u);
        ASSERT_EQ(g_changed.size(), 1u);
        EXPECT_EQ((g_changing[0].flags & SWP_NOZORDER) != 0, c.folded);
        EXPECT_EQ((g_changed[0].flags & SWP_NOZORDER) != 0, c.folded);
        // The order must stay equal exactly when the flag was set, so a flag set on a real move
        // fails too.
        EXPECT_EQ(Order(GetDesktopWindow()) == before, c.folded);
    }

    // A new popup is on top already when it shows.
    g_changed.clear();
    HWND popup = CreateWindow("PosRecord", "Popup", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, 0, 0, 0, nullptr);
    ASSERT_FALSE(g_changed.empty());
    EXPECT_TRUE(g_changed[0].flags & SWP_NOZORDER);
    DestroyWindow(popup);

    // Maximising and restoring the top window change no z-order.
    HWND first = GetWindow(GetDesktopWindow(), GW_CHILD);
    // The sixth case left top first and topmost itself, so the window at the head is no longer the
    // one created topmost.
    ASSERT_NE(first, topmost);
    // Maximising has to come first, so that there is something to restore. SendMessage returns
    // after the command is handled, so the records are there to check.
    for (WPARAM command : {SC_MAXIMIZE, SC_RESTORE}) {
        g_changed.clear();
        SendMessage(first, WM_SYSCOMMAND, command, 0);
        ASSERT_FALSE(g_changed.empty());
        EXPECT_TRUE(g_changed[0].flags & SWP_NOZORDER) << std::hex << command;
    }
}

}  // namespace
