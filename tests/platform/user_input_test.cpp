/*
 * Queues simulated mouse and key events and checks which window messages they turn into. The
 * desktop calls queue the events; Pump then takes the messages, logs those of interest in g_got
 * and dispatches them. Messages that a modal loop takes while Pump is dispatching do not reach
 * g_got. Tests that care about sent messages use a MessageSpy instead. The log is shared by the
 * tests, so SetUp clears it, and some tests clear it again between gestures they judge apart.
 */
#include <vector>

#include "user_fixture.h"
#include "user_sequence.h"

using desktop::MouseButton;
using desktop::SpyEvent;

namespace {

struct Got {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    DWORD lParam;
};
std::vector<Got> g_got;

// WM_MOUSEFIRST is WM_MOUSEMOVE, so the + 1 leaves client moves out, and the non-client range
// starts just past WM_NCMOUSEMOVE. That way a Click logs its press and release but not its move.
// The key range takes in WM_CHAR and the system keys.
bool Interesting(UINT m)
{
    return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST + 1 && m <= WM_MOUSELAST) ||
           (m >= WM_NCLBUTTONDOWN && m <= WM_NCMBUTTONDBLCLK);
}

class Input : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = usertest::PlainProc;
        wc.lpszClassName = "Clicks";
        ASSERT_NE(RegisterClass(&wc), 0);
        // 100..400 x 50..250, client from (104, 74).
        m_hwnd = CreateWindow("Clicks", "Input", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0, nullptr);
        Pump();
        g_got.clear();
    }

    // The host's message loop, keeping the input messages it takes.
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            if (Interesting(msg.message))
                g_got.push_back({msg.hwnd, msg.message, msg.wParam, (DWORD)msg.lParam});
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    static void Click(int x, int y)
    {
        desktop::MouseMove(x, y);
        desktop::MouseDown(MouseButton::Left);
        desktop::MouseUp(MouseButton::Left);
    }

    HWND m_hwnd = 0;
};

TEST_F(Input, ButtonsBecomeClientOrNonClientMessages)
{
    Click(114, 84);
    Click(250, 60);
    Pump();
    // The caption press starts the move loop, which takes its release.
    ASSERT_EQ(g_got.size(), 3u);
    // (114, 84) less the client origin (104, 74) gives (10, 10). Client messages carry client
    // coordinates and the held buttons; non-client ones carry screen coordinates and the hit code,
    // so the caption press keeps (250, 60).
    EXPECT_EQ(g_got[0].message, (UINT)WM_LBUTTONDOWN);
    EXPECT_EQ(g_got[0].wParam, MK_LBUTTON);
    EXPECT_EQ(g_got[0].lParam, (DWORD)MAKELONG(10, 10));
    EXPECT_EQ(g_got[1].message, (UINT)WM_LBUTTONUP);
    EXPECT_EQ(g_got[1].wParam, 0);
    EXPECT_EQ(g_got[2].message, (UINT)WM_NCLBUTTONDOWN);
    EXPECT_EQ(g_got[2].wParam, HTCAPTION);
    EXPECT_EQ(g_got[2].lParam, (DWORD)MAKELONG(250, 60));

    g_got.clear();
    HWND bordered = Overlapped("Bordered", WS_POPUP | WS_BORDER | WS_VISIBLE, 450, 300, 100, 100);
    Pump();
    g_got.clear();
    // x 450 is the window's one-pixel left border. A plain border starts no move or size loop, so
    // unlike the caption press this one leaves its release to be logged.
    Click(450, 320);
    Pump();
    ASSERT_EQ(g_got.size(), 2u);
    EXPECT_EQ(g_got[0].hwnd, bordered);
    EXPECT_EQ(g_got[0].message, (UINT)WM_NCLBUTTONDOWN);
    EXPECT_EQ(g_got[0].wParam, HTBORDER);
    EXPECT_EQ(g_got[1].message, (UINT)WM_NCLBUTTONUP);
}

TEST_F(Input, DoubleClicksNeedTheClassStyleTimeAndPlace)
{
    // The second press is 2 right and 1 down of the first and soon after it, which is near enough.
    // A double-click uses up the pair, so the third press starts afresh; with the clock moved on
    // by 600, the fourth comes too late to join it.
    Click(150, 150);
    Click(152, 151);  // second press: a double-click
    Click(152, 151);  // third: a press again
    desktop::AdvanceClock(600);
    Click(152, 151);  // too late after the last press
    Pump();
    std::vector<UINT> downs;
    for (const Got& g : g_got)
        if (g.message != WM_LBUTTONUP)
            downs.push_back(g.message);
    EXPECT_EQ(downs, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, WM_LBUTTONDOWN}));

    g_got.clear();
    HWND plain = Overlapped("Plain", WS_POPUP | WS_VISIBLE, 450, 300, 100, 100);
    Pump();
    g_got.clear();
    Click(460, 310);
    Click(460, 310);
    Pump();
    ASSERT_EQ(g_got.size(), 4u);
    EXPECT_EQ(g_got[2].message, (UINT)WM_LBUTTONDOWN);
    EXPECT_EQ(g_got[2].hwnd, plain);
}

TEST_F(Input, CaptureMakesEveryButtonAClientMessage)
{
    SetCapture(m_hwnd);
    desktop::MouseMove(250, 60);
    desktop::MouseUp(MouseButton::Left);
    Pump();
    ReleaseCapture();
    ASSERT_EQ(g_got.size(), 1u);
    EXPECT_EQ(g_got[0].message, (UINT)WM_LBUTTONUP);
    // The point lies above the client area, so y is 60 - 74 = -14. HIWORD is unsigned and gives
    // 65522, which the cast to SHORT turns back into -14.
    EXPECT_EQ((SHORT)HIWORD(g_got[0].lParam), 60 - 74);
}

TEST_F(Input, KeysGoToTheFocusWithTheirCharacters)
{
    ASSERT_EQ(GetFocus(), m_hwnd);
    desktop::TypeText("Ab");
    Pump();
    // Shift down, then A's press, character and release with Shift's release behind them, then
    // press, character and release for b. Each WM_CHAR is posted by TranslateMessage and comes
    // ahead of the release that is already queued.
    const std::vector<UINT> expected{WM_KEYDOWN, WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_KEYUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP};
    std::vector<UINT> got;
    for (const Got& g : g_got)
        got.push_back(g.message);
    ASSERT_EQ(got, expected);
    EXPECT_EQ(g_got[0].wParam, VK_SHIFT);
    EXPECT_EQ(g_got[2].wParam, 'A');
    EXPECT_EQ(g_got[6].wParam, 'b');
    // Key data: repeat 1, scan code, then the previous-state and transition bits.
    EXPECT_EQ(g_got[1].lParam, 0x001E0001u);
    // 0x1E is A's scan code in bits 16 to 23, and the low word is the repeat count. The leading
    // 0xC sets bit 30, the key was down, and bit 31, it is going up.
    EXPECT_EQ(g_got[3].lParam, 0xC01E0001u);
}

TEST_F(Input, AHeldKeyRepeatsWithThePreviousStateBit)
{
    desktop::KeyDown('X');
    desktop::KeyDown('X');
    // Read before Pump: this state follows the events, not the messages taken. A negative value
    // means the high bit is set, so the key is down.
    EXPECT_LT(GetAsyncKeyState('X'), 0);
    desktop::KeyUp('X');
    EXPECT_EQ(GetAsyncKeyState('X'), 0);
    Pump();
    ASSERT_GE(g_got.size(), 3u);
    // The log runs press, character, press, so index 2 is the repeat. Bit 30 is clear on the first
    // press and set on the repeat, as the key was already down.
    EXPECT_EQ(g_got[0].lParam & 0x40000000u, 0u);
    EXPECT_EQ(g_got[2].message, (UINT)WM_KEYDOWN);
    EXPECT_NE(g_got[2].lParam & 0x40000000u, 0u);
}

TEST_F(Input, AltMakesSystemKeys)
{
    desktop::KeyDown(VK_MENU);
    desktop::KeyDown('X');
    desktop::KeyUp('X');
    desktop::KeyUp(VK_MENU);
    Pump();
    std::vector<UINT> got;
    for (const Got& g : g_got)
        got.push_back(g.message);
    // With X pressed in between, Alt's own release is WM_KEYUP and not WM_SYSKEYUP. Bit 29, tested
    // next, says that Alt was down.
    EXPECT_EQ(got, (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_KEYUP}));
    EXPECT_NE(g_got[1].lParam & 0x20000000u, 0u);

    // Alt alone is released as a system key (and enters the menu, left with Escape).
    g_got.clear();
    desktop::KeyDown(VK_MENU);
    desktop::KeyUp(VK_MENU);
    desktop::KeyDown(VK_ESCAPE);
    desktop::KeyUp(VK_ESCAPE);
    Pump();
    ASSERT_EQ(g_got.size(), 3u);
    EXPECT_EQ(g_got[1].message, (UINT)WM_SYSKEYUP);
    EXPECT_EQ(g_got[2].message, (UINT)WM_KEYUP) << "the menu took the Escape; its release is the window's";
    // 0x38 is Alt's scan code; bits 30 and 31 are set as for A's release above, but bit 29 is
    // clear because Alt is no longer down.
    EXPECT_EQ(g_got[1].lParam, 0xC0380001u);
}

TEST_F(Input, AltF4ClosesTheActiveWindow)
{
    desktop::KeyDown(VK_MENU);
    desktop::KeyDown(VK_F4);
    // Closes the window while both keys are still held; the releases come with it gone, and the
    // second Pump clears them away.
    Pump();
    desktop::KeyUp(VK_F4);
    desktop::KeyUp(VK_MENU);
    Pump();
    EXPECT_FALSE(IsWindow(m_hwnd));
}

TEST_F(Input, APressActivatesAnInactiveWindow)
{
    HWND other = Overlapped("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 450, 300, 150, 150);
    ASSERT_EQ(GetActiveWindow(), other);
    desktop::MessageSpy spy;
    Click(150, 150);
    Pump();
    EXPECT_EQ(GetActiveWindow(), m_hwnd);
    EXPECT_EQ(GetFocus(), m_hwnd);
    // The move gives the first three steps. The press then asks WM_MOUSEACTIVATE, and activation
    // and focus are complete before WM_LBUTTONDOWN is dispatched. WA_CLICKACTIVE tells the window
    // that a click was the cause.
    seq::Expect(seq::Delivered(spy, {m_hwnd}), {
                                                   {m_hwnd, WM_NCHITTEST},
                                                   {m_hwnd, WM_SETCURSOR},
                                                   {m_hwnd, WM_MOUSEMOVE, SpyEvent::Dispatched},
                                                   {m_hwnd, WM_NCHITTEST},
                                                   {m_hwnd, WM_MOUSEACTIVATE},
                                                   {m_hwnd, WM_WINDOWPOSCHANGING},
                                                   {m_hwnd, WM_WINDOWPOSCHANGED},
                                                   {m_hwnd, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                                                   {m_hwnd, WM_ACTIVATE, SpyEvent::Sent, WA_CLICKACTIVE},
                                                   {m_hwnd, WM_SETFOCUS},
                                                   {m_hwnd, WM_SETCURSOR},
                                                   {m_hwnd, WM_LBUTTONDOWN, SpyEvent::Dispatched},
                                                   {m_hwnd, WM_NCHITTEST},
                                                   {m_hwnd, WM_SETCURSOR},
                                                   {m_hwnd, WM_LBUTTONUP, SpyEvent::Dispatched},
                                               });
}

TEST_F(Input, EachEventMovesTheClockByTheInputStep)
{
    const DWORD start = desktop::ClockNow();
    desktop::KeyDown('A');
    EXPECT_EQ(desktop::ClockNow(), start + 10);
    desktop::SetInputClockStep(0);
    desktop::KeyUp('A');
    EXPECT_EQ(desktop::ClockNow(), start + 10);
    Pump();
    ASSERT_GE(g_got.size(), 2u);
    // With the step at 0 the release carries the same time as the press, start + 10, and the last
    // message taken reports it.
    EXPECT_EQ((DWORD)GetMessageTime(), start + 10);
}

TEST_F(Input, EveryPressOutsideTheActiveWindowAsksForMouseActivation)
{
    HWND child = CreateWindow("Clicks", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, m_hwnd, (HMENU)1, 0, nullptr);
    desktop::MessageSpy spy;
    // The child covers 104..204 x 74..174 on the screen, so (120, 90) is in it. The question is
    // asked although m_hwnd is active already.
    Click(120, 90);  // in the child of the active window
    Pump();
    std::vector<HWND> asked;
    for (const auto& r : spy.Records())
        if (r.event == SpyEvent::Sent && r.message == WM_MOUSEACTIVATE)
            asked.push_back(r.hwnd);
    // The child asks, and through DefWindowProc its parent.
    EXPECT_EQ(asked, (std::vector<HWND>{child, m_hwnd}));
    EXPECT_EQ(GetActiveWindow(), m_hwnd);
    EXPECT_EQ(desktop::WindowTree().children.size(), 1u);
    EXPECT_EQ(GetQueueStatus(QS_ALLINPUT) & QS_PAINT, 0u);
    InvalidateRect(child, nullptr, TRUE);
    EXPECT_NE(GetQueueStatus(QS_ALLINPUT) & QS_PAINT, 0u);
}

TEST_F(Input, ADisabledWindowLosesTheMouse)
{
    EnableWindow(m_hwnd, FALSE);
    Click(150, 150);
    Pump();
    EXPECT_TRUE(g_got.empty());
    EnableWindow(m_hwnd, TRUE);
}

}  // namespace

namespace {

// The records of these messages among those delivered to the windows.
std::vector<desktop::SpyRecord> DeliveredOf(const desktop::MessageSpy& spy, const std::vector<HWND>& windows,
                                            const std::vector<UINT>& messages)
{
    std::vector<desktop::SpyRecord> out;
    for (const auto& r : seq::Delivered(spy, windows))
        for (UINT m : messages)
            if (r.message == m)
                out.push_back(r);
    return out;
}

TEST_F(Input, APressedChildTellsItsParentsNearestFirstBeforeMouseActivation)
{
    // m_hwnd's client from (104, 74); child at client (10, 10), its child at (5, 5) in it.
    HWND child = CreateWindow("Clicks", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, m_hwnd, (HMENU)1, 0, nullptr);
    HWND inner = CreateWindow("Clicks", "", WS_CHILD | WS_VISIBLE, 5, 5, 50, 50, child, (HMENU)2, 0, nullptr);
    HWND quiet = CreateWindowEx(WS_EX_NOPARENTNOTIFY, "Clicks", "", WS_CHILD | WS_VISIBLE, 100, 5, 80, 80, child,
                                (HMENU)3, 0, nullptr);
    HWND quietChild = CreateWindow("Clicks", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 40, quiet, (HMENU)4, 0, nullptr);
    const std::vector<HWND> all{m_hwnd, child, inner, quiet, quietChild};
    const std::vector<UINT> watched{WM_PARENTNOTIFY, WM_MOUSEACTIVATE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    Pump();

    desktop::MessageSpy spy;
    // The screen point is (126, 98). Seen from the child it is (7 + 5, 9 + 5) = (12, 14), and from
    // the frame, 10 further in each direction, (22, 24); each parent is told the point in its own
    // coordinates.
    Click(104 + 10 + 5 + 7, 74 + 10 + 5 + 9);  // inner's client point (7, 9)
    Pump();
    const auto got = DeliveredOf(spy, all, watched);
    seq::Expect(got, {
                         {child, WM_PARENTNOTIFY, SpyEvent::Sent, WM_LBUTTONDOWN},
                         {m_hwnd, WM_PARENTNOTIFY, SpyEvent::Sent, WM_LBUTTONDOWN},
                         {inner, WM_MOUSEACTIVATE},
                         {child, WM_MOUSEACTIVATE},
                         {m_hwnd, WM_MOUSEACTIVATE},
                         {inner, WM_LBUTTONDOWN, SpyEvent::Dispatched},
                     });
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ((DWORD)got[0].lParam, (DWORD)MAKELONG(12, 14)) << "in the child's client coordinates";
    EXPECT_EQ((DWORD)got[1].lParam, (DWORD)MAKELONG(22, 24)) << "in the frame's client coordinates";

    // Every button; a window with WS_EX_NOPARENTNOTIFY tells nobody, and a
    // notice from below it stops at it.
    const struct {
        MouseButton button;
        UINT press;
        int x, y;
        // In the order sent; empty where no parent is told. (274, 149) hits quiet beside its
        // child, and quiet tells nobody; (219, 94) hits quietChild, which tells quiet, and there
        // the notice stops.
        std::vector<seq::Step> notices;
    } cases[] = {
        {MouseButton::Right, WM_RBUTTONDOWN, 104 + 10 + 5 + 1, 74 + 10 + 5 + 1,
         {{child, WM_PARENTNOTIFY, SpyEvent::Sent, WM_RBUTTONDOWN}, {m_hwnd, WM_PARENTNOTIFY, SpyEvent::Sent, WM_RBUTTONDOWN}}},
        {MouseButton::Middle, WM_MBUTTONDOWN, 104 + 10 + 5 + 1, 74 + 10 + 5 + 1,
         {{child, WM_PARENTNOTIFY, SpyEvent::Sent, WM_MBUTTONDOWN}, {m_hwnd, WM_PARENTNOTIFY, SpyEvent::Sent, WM_MBUTTONDOWN}}},
        {MouseButton::Left, WM_LBUTTONDOWN, 104 + 10 + 100 + 60, 74 + 10 + 5 + 60, {}},
        {MouseButton::Left, WM_LBUTTONDOWN, 104 + 10 + 100 + 5, 74 + 10 + 5 + 5,
         {{quiet, WM_PARENTNOTIFY, SpyEvent::Sent, WM_LBUTTONDOWN}}},
        {MouseButton::Left, WM_LBUTTONDOWN, 150, 240, {}},  // the frame itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // The clock is moved on so that presses close together do not join into a double-click.
        // The move is then taken and the spy cleared, leaving just the press and release to judge.
        desktop::AdvanceClock(1000);
        desktop::MouseMove(c.x, c.y);
        Pump();
        spy.Clear();
        desktop::MouseDown(c.button);
        desktop::MouseUp(c.button);
        Pump();
        seq::Expect(DeliveredOf(spy, all, {WM_PARENTNOTIFY}), c.notices);
    }
}

TEST_F(Input, ATransparentWindowPassesTheMouseToTheWindowBeneath)
{
    // A label over the frame's client area, and a transparent child lying
    // over a sibling below it.
    CreateWindow("Static", "Name:", WS_CHILD | WS_VISIBLE, 10, 10, 80, 20, m_hwnd, (HMENU)1, 0, nullptr);
    CreateWindow("Button", "Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 100, 10, 150, 100, m_hwnd, (HMENU)2, 0, nullptr);
    // New children go to the bottom, so this one lies under the group box made before it. It
    // covers client 110..150 x 30..70, so the click at client (120, 40) reaches it at its own (10,
    // 10).
    HWND inside = CreateWindow("Clicks", "", WS_CHILD | WS_VISIBLE, 110, 30, 40, 40, m_hwnd, (HMENU)3, 0, nullptr);
    Pump();
    g_got.clear();
    const struct {
        int x, y;
        HWND hwnd;
        DWORD point;
    } cases[] = {
        {104 + 20, 74 + 15, m_hwnd, (DWORD)MAKELONG(20, 15)},
        {104 + 120, 74 + 40, inside, (DWORD)MAKELONG(10, 10)},
        {104 + 200, 74 + 80, m_hwnd, (DWORD)MAKELONG(200, 80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        g_got.clear();
        desktop::AdvanceClock(1000);
        Click(c.x, c.y);
        Pump();
        ASSERT_EQ(g_got.size(), 2u);
        EXPECT_EQ(g_got[0].hwnd, c.hwnd);
        EXPECT_EQ(g_got[0].message, (UINT)WM_LBUTTONDOWN);
        EXPECT_EQ(g_got[0].lParam, c.point);
    }
}

}  // namespace
