/*
 * Checks how windows are placed, sized, stacked and framed, and which messages report it. The
 * fixture makes a visible window whose procedure copies the WINDOWPOS of each position change into
 * a global list, so a test can compare the flags and rectangle the system settled on with those it
 * asked for. A MessageSpy supplies the message order next to that list, and both are emptied or
 * begun just before the action. Expected coordinates follow from the fixture's starting rectangle
 * and from fixed frame, caption, menu and scroll bar sizes. Several tables run on one window, so
 * their rows depend on the rows before them.
 */
#include <vector>

#include "user_fixture.h"
#include "user_sequence.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

// Holds copies, because the structure behind lParam can be relied on only while the message is
// being handled.
std::vector<WINDOWPOS> g_changed;

LRESULT CALLBACK PosProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGED)
        g_changed.push_back(*(const WINDOWPOS*)lParam);
    // The message has to go on to DefWindowProc, which answers WM_WINDOWPOSCHANGED by sending
    // WM_MOVE and WM_SIZE; without it the sequences below would lack them.
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class WindowPos : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_changed.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = PosProc;
        wc.lpszClassName = "PosWindow";
        ASSERT_NE(RegisterClass(&wc), 0);
        // Other tests compute from this rectangle: left 100, top 50, 300 wide and 200 high.
        m_hwnd = CreateWindow("PosWindow", "Pos", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0,
                              nullptr);
        // Showing the window during creation already records a position change, so the list is
        // emptied again before the test starts.
        g_changed.clear();
    }

    HWND m_hwnd = 0;
};

TEST_F(WindowPos, MovesAndSizesSendTheirMessagesInOrder)
{
    // Leaves stacking and activation out of each call, so that the messages come from the move or
    // the size alone.
    const UINT quiet = SWP_NOZORDER | SWP_NOACTIVATE;
    // The rows run in order on the same window and start from where the last one left it.
    // "unchanged" works only because "both" has just set 10, 20, 200, 100, so rows cannot be
    // reordered freely.
    const struct {
        const char* name;
        int x, y, cx, cy;
        UINT flags;
        std::vector<UINT> messages;
        UINT changedFlags;
    } cases[] = {
        {"move", 120, 60, 0, 0, SWP_NOSIZE, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}, SWP_NOSIZE},
        // A new size draws the frame again.
        {"size", 0, 0, 320, 210, SWP_NOMOVE,
         {WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_NCPAINT, WM_WINDOWPOSCHANGED, WM_SIZE}, SWP_NOMOVE},
        {"both", 10, 20, 200, 100, 0,
         {WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_NCPAINT, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}, 0},
        // The same place and size again: Windows adds both flags.
        {"unchanged", 10, 20, 200, 100, 0, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}, SWP_NOMOVE | SWP_NOSIZE},
        // A size below the least a sizable window may have is raised to it.
        {"too small", 10, 20, 50, 10, SWP_NOMOVE,
         {WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, WM_NCCALCSIZE, WM_NCPAINT, WM_WINDOWPOSCHANGED, WM_SIZE}, SWP_NOMOVE},
    };
    for (const auto& c : cases) {
        desktop::MessageSpy spy;
        g_changed.clear();
        ASSERT_TRUE(SetWindowPos(m_hwnd, 0, c.x, c.y, c.cx, c.cy, c.flags | quiet)) << c.name;
        std::vector<UINT> got;
        for (const auto& r : seq::Delivered(spy, {m_hwnd}))
            got.push_back(r.message);
        EXPECT_EQ(got, c.messages) << c.name;
        ASSERT_EQ(g_changed.size(), 1u) << c.name;
        EXPECT_EQ(g_changed[0].hwnd, m_hwnd);
        // Only the two flags under test are compared; the system may set others in the record.
        EXPECT_EQ(g_changed[0].flags & (SWP_NOMOVE | SWP_NOSIZE), c.changedFlags) << c.name;
    }
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(rc.left, 10);
    EXPECT_EQ(rc.top, 20);
    // The last row asked for 50 by 10 and got the least size, 100 by 28, so the edges are 10 + 100
    // = 110 and 20 + 28 = 48.
    EXPECT_EQ(rc.right, 110);
    EXPECT_EQ(rc.bottom, 48);
}

TEST_F(WindowPos, TheRecordCarriesTheNewRectangleAndInsertAfter)
{
    // The newer window opens in front of the fixture's, so raising m_hwnd below is a real change
    // of z-order.
    HWND other = CreateWindow("PosWindow", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50, 50, 0, 0, 0, nullptr);
    g_changed.clear();
    SetWindowPos(m_hwnd, HWND_TOP, 120, 60, 300, 200, SWP_NOACTIVATE);
    ASSERT_EQ(g_changed.size(), 1u);
    const WINDOWPOS& pos = g_changed[0];
    EXPECT_EQ(pos.hwndInsertAfter, HWND_TOP);
    EXPECT_EQ(pos.x, 120);
    EXPECT_EQ(pos.y, 60);
    EXPECT_EQ(pos.cx, 300);
    EXPECT_EQ(pos.cy, 200);
    // The size asked for, 300 by 200, is the one the window already has, so SWP_NOSIZE is added.
    // The position and the z-order do change, so their two flags must be absent.
    EXPECT_EQ(pos.flags & (SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER), (UINT)SWP_NOSIZE);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), m_hwnd);

    // A place behind the window it is already behind changes no z-order.
    g_changed.clear();
    // m_hwnd was just brought to the top, which leaves the other window directly behind it. The
    // call does not pass SWP_NOZORDER, so finding it in the record shows that the system added it.
    SetWindowPos(other, m_hwnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_EQ(g_changed.size(), 1u);
    EXPECT_EQ(g_changed[0].hwnd, other);
    EXPECT_TRUE(g_changed[0].flags & SWP_NOZORDER);
}

TEST_F(WindowPos, ClientAreaFollowsTheStyle)
{
    // Each window is 300 by 200 at 100, 50. A thin border takes 1 pixel a side and a sizing or
    // dialog frame 4, a caption takes 20 more at the top, a menu bar 18, and a scroll bar 17 at
    // the right or bottom. For WS_OVERLAPPEDWINDOW the width is 300 - 8 = 292, the height 200 - 8
    // - 20 = 172, and the client starts at 104, 50 + 4 + 20 = 74. With the menu that becomes 154
    // high, starting at 92.
    const struct {
        DWORD style;
        DWORD exStyle;
        bool menu;
        int clientWidth, clientHeight, clientX, clientY;
    } cases[] = {
        {WS_POPUP, 0, false, 300, 200, 100, 50},
        {WS_POPUP | WS_BORDER, 0, false, 298, 198, 101, 51},
        {WS_OVERLAPPED | WS_CAPTION, 0, false, 298, 178, 101, 71},
        {WS_OVERLAPPEDWINDOW, 0, false, 292, 172, 104, 74},
        {WS_OVERLAPPEDWINDOW, 0, true, 292, 154, 104, 92},
        {WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0, false, 275, 155, 104, 74},
        {WS_POPUP | WS_DLGFRAME, 0, false, 292, 192, 104, 54},
        {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, false, 292, 172, 104, 74},
    };
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 1, "Item");
    for (const auto& c : cases) {
        HWND hwnd = CreateWindowEx(c.exStyle, "TestWindow", "", c.style, 100, 50, 300, 200, 0, c.menu ? menu : 0, 0,
                                   nullptr);
        RECT client;
        GetClientRect(hwnd, &client);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        EXPECT_EQ(client.right, c.clientWidth) << std::hex << c.style;
        EXPECT_EQ(client.bottom, c.clientHeight) << std::hex << c.style;
        EXPECT_EQ(origin.x, c.clientX) << std::hex << c.style;
        EXPECT_EQ(origin.y, c.clientY) << std::hex << c.style;
        RECT adjusted{0, 0, (SHORT)c.clientWidth, (SHORT)c.clientHeight};
        // The way back: from the client size, AdjustWindowRectEx must arrive at 300 by 200 again.
        // Rows with scroll bars are left out because that function does not allow for them.
        if (!(c.style & (WS_VSCROLL | WS_HSCROLL))) {
            AdjustWindowRectEx(&adjusted, (LONG)c.style, c.menu, c.exStyle);
            EXPECT_EQ(adjusted.right - adjusted.left, 300) << std::hex << c.style;
            EXPECT_EQ(adjusted.bottom - adjusted.top, 200) << std::hex << c.style;
        }
        // Destroying a window destroys the menu attached to it. Taking the menu off first keeps it
        // valid for the loop and for the single DestroyMenu at the end.
        SetMenu(hwnd, 0);
        DestroyWindow(hwnd);
    }
    DestroyMenu(menu);
}

TEST_F(WindowPos, ChildCoordinatesAreInTheParentsClientArea)
{
    HWND child = CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 10, 20, 50, 30, m_hwnd, (HMENU)1, 0, nullptr);
    RECT rc;
    GetWindowRect(child, &rc);
    // The client area of the fixture's window starts at 100 + 4 = 104 across and 50 + 4 + 20 = 74
    // down, and the child's position counts from there.
    EXPECT_EQ(rc.left, 104 + 10);
    EXPECT_EQ(rc.top, 74 + 20);
    POINT pt{0, 0};
    ClientToScreen(child, &pt);
    EXPECT_EQ(pt.x, 114);
    ScreenToClient(m_hwnd, &pt);
    EXPECT_EQ(pt.x, 10);
    EXPECT_EQ(pt.y, 20);
    POINT pts[1] = {{1, 2}};
    // The child lies at 10, 20 in its parent, so the point 1, 2 becomes 11, 22.
    MapWindowPoints(child, m_hwnd, pts, 1);
    EXPECT_EQ(pts[0].x, 11);
    EXPECT_EQ(pts[0].y, 22);
    // Moving the parent moves the child with it.
    MoveWindow(m_hwnd, 0, 0, 300, 200, TRUE);
    GetWindowRect(child, &rc);
    EXPECT_EQ(rc.left, 4 + 10);
}

TEST_F(WindowPos, DefaultPlacementStepsForEachNewWindow)
{
    // The fixture's own window was placed with explicit coordinates and takes no step of the
    // cascade, so this first default window is expected at the left edge.
    HWND a = CreateWindow("TestWindow", "A", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0, 0, nullptr);
    HWND b = CreateWindow("TestWindow", "B", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0, 0, nullptr);
    RECT ra, rb;
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    EXPECT_EQ(ra.left, 0);
    EXPECT_EQ(ra.right - ra.left, 480);
    EXPECT_EQ(ra.bottom - ra.top, 360);
    EXPECT_EQ(rb.left, 20);
    EXPECT_EQ(rb.top, 20);

    // The cascade starts again before a window of the default size would leave the screen.
    RECT rc{};
    // Two default windows exist, so n counts from the third one, placed at 20 * n. At n = 6 the
    // bottom is 120 + 360 = 480 and still fits; at n = 7 it would be 500, so that window goes back
    // to 0, 0. rc keeps the last rectangle for the checks after the loop.
    for (int n = 2; n <= 7; ++n) {
        HWND w = CreateWindow("TestWindow", "N", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0, 0,
                              nullptr);
        GetWindowRect(w, &rc);
        EXPECT_LE(rc.bottom, 480) << n;
        EXPECT_LE(rc.right, 640) << n;
    }
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
}

// A child shown by SetWindowPos is told it is activated; minimised under
// a hidden parent it still goes through the whole change.
TEST_F(WindowPos, ChildrenShownMinimisedAndMovedToAnotherParent)
{
    HWND child = CreateWindow("TestWindow", "", WS_CHILD | WS_CAPTION | WS_MINIMIZEBOX, 10, 20, 80, 60, m_hwnd,
                              (HMENU)1, 0, nullptr);
    desktop::MessageSpy spy;
    // With move, size and z-order all switched off, showing the child is the only thing this call
    // does.
    SetWindowPos(child, 0, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    seq::Expect(seq::Delivered(spy, {child}), {
                                                  {child, WM_WINDOWPOSCHANGING},
                                                  {child, WM_CHILDACTIVATE},
                                                  {child, WM_NCPAINT},
                                                  {child, WM_WINDOWPOSCHANGED},
                                              });

    // With the parent hidden the child cannot be seen, so the list below has no WM_NCPAINT, yet
    // the child must still become iconic.
    ShowWindow(m_hwnd, SW_HIDE);
    spy.Clear();
    ShowWindow(child, SW_MINIMIZE);
    seq::Expect(seq::Delivered(spy, {child}), {
                                                  {child, WM_WINDOWPOSCHANGING},
                                                  {child, WM_NCCALCSIZE},
                                                  {child, WM_WINDOWPOSCHANGED},
                                                  {child, WM_MOVE},
                                                  {child, WM_SIZE, SpyEvent::Sent, SIZE_MINIMIZED},
                                              });
    EXPECT_TRUE(IsIconic(child));
}

TEST_F(WindowPos, SetParentMovesAShownChildIntoItsNewParent)
{
    HWND other = CreateWindow("PosWindow", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 300, 200, 0, 0, 0,
                              nullptr);
    HWND child = CreateWindow("TestWindow", "", WS_CHILD | WS_VISIBLE, 10, 20, 50, 30, m_hwnd, (HMENU)1, 0, nullptr);
    // Paints what is still pending before the spy starts, so that the WM_PAINT expected later can
    // come only from the area the child uncovers.
    UpdateWindow(m_hwnd);
    desktop::MessageSpy spy;
    // SetParent returns the former parent. The child keeps its 10, 20, but these now count from
    // the client area of the new parent, as the checks at the end confirm.
    EXPECT_EQ(SetParent(child, other), m_hwnd);
    UpdateWindow(m_hwnd);
    seq::Expect(seq::Delivered(spy, {child, m_hwnd}), {
                                                          {child, WM_WINDOWPOSCHANGING},
                                                          {child, WM_CHILDACTIVATE},
                                                          {child, WM_WINDOWPOSCHANGED},
                                                          {child, WM_MOVE},
                                                          // The old parent shows again where the child was.
                                                          {m_hwnd, WM_PAINT},
                                                          {m_hwnd, WM_ERASEBKGND},
                                                      });
    EXPECT_EQ(GetParent(child), other);
    RECT rc;
    GetWindowRect(child, &rc);
    POINT origin{0, 0};
    ClientToScreen(other, &origin);
    EXPECT_EQ(rc.left, origin.x + 10);
    EXPECT_EQ(rc.top, origin.y + 20);
}

}  // namespace

namespace {

// SetMenu computes the frame again (the client area moves down under the
// bar); DrawMenuBar draws the frame again and changes nothing.
TEST_F(WindowPos, MenuBarChangesRedrawTheFrame)
{
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 1, "Item");
    const std::vector<UINT> withMove = {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_NCPAINT, WM_WINDOWPOSCHANGED, WM_MOVE,
                                        WM_SIZE};
    const std::vector<UINT> hiddenMove = {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE};
    const std::vector<UINT> redraw = {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_NCPAINT, WM_WINDOWPOSCHANGED};
    // The rows build on each other: the first attaches the menu, the second redraws with it in
    // place and the third takes it off. The client area therefore moves down by the 18 pixels of
    // the bar, stays, and moves back up.
    const struct {
        const char* name;
        bool visible;
        // A plain function pointer is enough because the lambdas capture nothing; window and menu
        // come in as arguments.
        void (*act)(HWND, HMENU);
        std::vector<UINT> messages;
        int clientMovedBy;
    } cases[] = {
        {"SetMenu, shown", true, [](HWND h, HMENU m) { SetMenu(h, m); }, withMove, 18},
        {"DrawMenuBar", true, [](HWND h, HMENU) { DrawMenuBar(h); }, redraw, 0},
        {"SetMenu 0, hidden", false, [](HWND h, HMENU) { SetMenu(h, 0); }, hiddenMove, -18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing or hiding sends position messages of its own, so it has to happen before the
        // list is cleared and the spy starts. SW_SHOWNA shows the window without activating it.
        ShowWindow(m_hwnd, c.visible ? SW_SHOWNA : SW_HIDE);
        POINT before{0, 0};
        ClientToScreen(m_hwnd, &before);
        g_changed.clear();
        desktop::MessageSpy spy;
        c.act(m_hwnd, menu);
        std::vector<UINT> got;
        for (const auto& r : seq::Delivered(spy, {m_hwnd}))
            got.push_back(r.message);
        EXPECT_EQ(got, c.messages);
        ASSERT_EQ(g_changed.size(), 1u);
        EXPECT_TRUE(g_changed[0].flags & SWP_FRAMECHANGED);
        // A hidden window has nothing to draw, so SWP_NOREDRAW must be set exactly when the row
        // hides it; this matches the missing WM_NCPAINT in hiddenMove.
        EXPECT_EQ((g_changed[0].flags & SWP_NOREDRAW) != 0, !c.visible);
        POINT after{0, 0};
        ClientToScreen(m_hwnd, &after);
        EXPECT_EQ(after.y - before.y, c.clientMovedBy);
    }
    // The last row detached the menu, so the window will not destroy it and the test has to.
    DestroyMenu(menu);
}

}  // namespace
