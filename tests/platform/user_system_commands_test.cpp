// System commands from the user: the system menu by mouse and keyboard, its
// box's double-click, Alt+F4, and a press on a maximised caption.
#include <algorithm>
#include <string>
#include <vector>

#include "desktop/layout.h"
#include "desktop/screen.h"
#include "gesture_fixture.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

// These tests act on one window as a user would, by mouse and keyboard, and check which system
// commands reach it, whether they are sent or posted, and what state they leave it in. The fixture
// opens the window in a task of its own and puts the focus in its child, so keyboard commands have
// to find their way up to the top-level window. Tests that loop over cases reopen the window for
// each one. Mouse positions are screen coordinates and depend on the window's fixed place.
class SystemCommands : public usertest::Gestures {
protected:
    void SetUp() override
    {
        Gestures::SetUp();
        Open();
    }

    // A window of a task of its own, 100..400 x 50..250: the system-menu box
    // at 104..122 x 54..72; the focus in its child. One left open before is
    // closed first.
    void Open()
    {
        // On the first call the handle is 0 and nothing is posted; the same holds when a test has
        // already closed the window. Otherwise WM_CLOSE is posted to be handled by the window's
        // own task.
        if (IsWindow(m_hwnd))
            PostMessage(m_hwnd, WM_CLOSE, 0, 0);
        // Lets the old window handle its WM_CLOSE before m_hwnd is overwritten with the new
        // handle.
        desktop::RunUntilIdle();
        StartApp("APP", [this] {
            m_hwnd = Overlapped("Commands", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
            m_child = Child(m_hwnd, 1);
            SetFocus(m_child);
        });
    }

    // Matches on the handle value kept in m_hwnd, which stays there after the window is destroyed,
    // so the messages of a closing window can still be checked.
    std::vector<desktop::SpyRecord> Commands(const desktop::MessageSpy& spy) const
    {
        return seq::Flow(spy, {m_hwnd}, {WM_SYSCOMMAND, WM_CLOSE});
    }

    HWND m_hwnd = 0;
    HWND m_child = 0;
};

TEST_F(SystemCommands, AChoiceWithTheMouseIsSentAfterTheMenuCloses)
{
    // The window's own copy of the system menu is the one tracked.
    const HMENU menu = GetSystemMenu(m_hwnd, FALSE);
    desktop::MessageSpy spy;
    // Falls inside the system-menu box, 104..122 x 54..72, and opens the menu; the item's position
    // is asked for only once the menu is up.
    Click(110, 60);
    const POINT item = MenuItemPoint(usertest::kMaximize);
    Click(item.x, item.y);
    EXPECT_TRUE(IsZoomed(m_hwnd));
    const auto flow = seq::Flow(spy, {m_hwnd}, {WM_SYSCOMMAND, WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT});
    // The low bits of SC_MOUSEMENU carry the hit-test code, here HTSYSMENU. The first
    // WM_MENUSELECT names the popup itself, the second the item, and the one with 0 reports the
    // menu closed. SC_MAXIMIZE comes after that, so the window changes only when the menu is gone.
    seq::Expect(flow, {
                          {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOUSEMENU + HTSYSMENU},
                          {m_hwnd, WM_INITMENU, SpyEvent::Sent, menu},
                          {m_hwnd, WM_MENUSELECT, SpyEvent::Sent, menu},
                          {m_hwnd, WM_INITMENUPOPUP, SpyEvent::Sent, menu},
                          {m_hwnd, WM_MENUSELECT, SpyEvent::Sent, SC_MAXIMIZE},
                          {m_hwnd, WM_MENUSELECT, SpyEvent::Sent, 0},
                          {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MAXIMIZE},
                      });
    // The popup is the system menu's, and the item was highlighted by the mouse.
    ASSERT_EQ(flow.size(), 7u);
    // The high word of WM_INITMENUPOPUP's lParam tells a system menu from an ordinary popup.
    EXPECT_EQ(HIWORD((DWORD)flow[3].lParam), TRUE);
    EXPECT_EQ(LOWORD((DWORD)flow[4].lParam), MF_HILITE | MF_MOUSESELECT | MF_SYSMENU);
    // Flags of 0xFFFF together with item 0 are how WM_MENUSELECT says that the menu has closed.
    EXPECT_EQ(LOWORD((DWORD)flow[5].lParam), 0xFFFF);
}

TEST_F(SystemCommands, EveryWayOfChoosingSendsTheCommand)
{
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and can call only static
        // helpers of the fixture.
        void (*choose)();
        std::vector<Step> commands;  // window filled in below
        // The first two are compared only if exists is TRUE, as a destroyed window has no state to
        // ask for.
        BOOL zoomed, iconic, exists;
    } cases[] = {
        {"minimise by mouse",
         [] {
             Click(110, 60);
             const POINT item = MenuItemPoint(usertest::kMinimize);
             Click(item.x, item.y);
         },
         {{0, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOUSEMENU + HTSYSMENU}, {0, WM_SYSCOMMAND, SpyEvent::Sent, SC_MINIMIZE}},
         FALSE, TRUE, TRUE},
        {"close by mouse",
         [] {
             Click(110, 60);
             const POINT item = MenuItemPoint(usertest::kClose);
             Click(item.x, item.y);
         },
         {{0, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOUSEMENU + HTSYSMENU},
          {0, WM_SYSCOMMAND, SpyEvent::Sent, SC_CLOSE},
          {0, WM_CLOSE}},
         FALSE, FALSE, FALSE},
        {"maximise by keyboard",
         [] {
             // The focus is in the child, yet the expected SC_KEYMENU arrives at the top-level
             // window.
             AltKey(VK_SPACE);
             Key('X');
         },
         {{0, WM_SYSCOMMAND, SpyEvent::Sent, SC_KEYMENU}, {0, WM_SYSCOMMAND, SpyEvent::Sent, SC_MAXIMIZE}},
         TRUE, FALSE, TRUE},
        {"close by keyboard, from the child with the focus",
         [] {
             AltKey(VK_SPACE);
             Key(VK_UP);  // from Restore up to Switch To, then Close
             Key(VK_UP);
             Key(VK_RETURN);
         },
         {{0, WM_SYSCOMMAND, SpyEvent::Sent, SC_KEYMENU},
          {0, WM_SYSCOMMAND, SpyEvent::Sent, SC_CLOSE},
          {0, WM_CLOSE}},
         FALSE, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the window minimised, maximised or destroyed. The spy is
        // made after this call, so closing the old window does not show up among the commands.
        Open();
        desktop::MessageSpy spy;
        c.choose();
        // The table was built before this case's window existed and holds 0 as the handle; the
        // real one is filled into a copy, as the cases are const.
        std::vector<Step> want = c.commands;
        for (Step& step : want)
            step.hwnd = m_hwnd;
        seq::Expect(Commands(spy), want);
        EXPECT_EQ(IsWindow(m_hwnd), c.exists);
        if (c.exists) {
            EXPECT_EQ(IsZoomed(m_hwnd), c.zoomed);
            EXPECT_EQ(IsIconic(m_hwnd), c.iconic);
        }
        EXPECT_EQ(FindWindow(win16::metrics::kMenuClass, nullptr), 0) << "the menu is closed";
    }
}

TEST_F(SystemCommands, AltF4PostsCloseToTheTopLevelWindow)
{
    desktop::MessageSpy spy;
    AltKey(VK_F4);
    // Unlike a choice from the menu, which is sent, this command goes through the queue: posted
    // first, dispatched later, and only then turned into WM_CLOSE. It goes to the top-level window
    // although the child has the focus.
    seq::Expect(Commands(spy), {
                                   {m_hwnd, WM_SYSCOMMAND, SpyEvent::Posted, SC_CLOSE},
                                   {m_hwnd, WM_SYSCOMMAND, SpyEvent::Dispatched, SC_CLOSE},
                                   {m_hwnd, WM_CLOSE},
                               });
    EXPECT_FALSE(IsWindow(m_hwnd));
}

TEST_F(SystemCommands, ADoubleClickOnTheSystemMenuBoxCloses)
{
    desktop::MessageSpy spy;
    // The first click opens the menu. The clock is not moved before the second, so that one counts
    // as a double-click.
    Click(110, 60);
    Click(110, 60);
    const auto flow = seq::Flow(spy, {m_hwnd}, {WM_SYSCOMMAND, WM_CLOSE, WM_NCLBUTTONDBLCLK, WM_MENUSELECT});
    // The second press first closes the menu, seen as the WM_MENUSELECT with 0, and is then
    // dispatched as a double-click on the box, which sends SC_CLOSE. There is no second
    // SC_MOUSEMENU, so the menu does not open again.
    seq::Expect(flow, {
                          {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOUSEMENU + HTSYSMENU},
                          {m_hwnd, WM_MENUSELECT},
                          {m_hwnd, WM_MENUSELECT, SpyEvent::Sent, 0},
                          {m_hwnd, WM_NCLBUTTONDBLCLK, SpyEvent::Dispatched, HTSYSMENU},
                          {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_CLOSE},
                          {m_hwnd, WM_CLOSE},
                      });
    EXPECT_FALSE(IsWindow(m_hwnd));
}

TEST_F(SystemCommands, ASecondClickTooLateOnlyClosesTheMenu)
{
    Click(110, 60);
    // Goes past the double-click time, so the next press at the same spot is a single one.
    desktop::AdvanceClock(win16::metrics::kDoubleClickTime + 100);
    desktop::MessageSpy spy;
    Click(110, 60);
    EXPECT_TRUE(IsWindow(m_hwnd));
    EXPECT_EQ(FindWindow(win16::metrics::kMenuClass, nullptr), 0);
    // The spy started after the menu was opened, so an empty list means that the second click
    // neither closes the window nor opens the menu again.
    EXPECT_TRUE(Commands(spy).empty());
}

TEST_F(SystemCommands, APressOnAMaximisedCaptionEntersTheMoveLoopWhichEndsAtOnce)
{
    ShowWindow(m_hwnd, SW_SHOWMAXIMIZED);
    desktop::RunUntilIdle();
    const RECT before = WindowRect(m_hwnd);
    desktop::MessageSpy spy;
    // Starts on the caption at the top of the screen and goes 50 across and 52 down, which would
    // shift a window that could move.
    Drag(300, 8, 350, 60);
    // WM_WINDOWPOSCHANGING is watched but not expected: the command is sent, yet no new position
    // is even proposed.
    seq::Expect(seq::Flow(spy, {m_hwnd}, {WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_WINDOWPOSCHANGING}),
                {
                    {m_hwnd, WM_NCLBUTTONDOWN, SpyEvent::Dispatched, HTCAPTION},
                    {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOVE + HTCAPTION},
                });
    const RECT after = WindowRect(m_hwnd);
    EXPECT_TRUE(EqualRect(&before, &after));
    // A capture left behind would send later mouse input to this window.
    EXPECT_EQ(GetCapture(), 0);
}

// A caption button shows pushed in while the press holds it, raised again
// while the mouse is off it, and acts only when let go over it.
TEST_F(SystemCommands, ACaptionButtonShowsPushedInWhileThePressHoldsIt)
{
    // Copied once, with the window at its normal place. The same pixel can be read again at the
    // end because restoring brings the window back there.
    const RECT button = desktop::FrameLayoutOf(m_hwnd).minButton;
    // Just inside the face's top left: highlight when raised, shadow pushed in.
    auto corner = [&] { return desktop::ScreenPixels().At(button.left + 2, button.top); };
    const COLORREF raised = corner();
    EXPECT_EQ(raised, GetSysColor(COLOR_BTNHIGHLIGHT));
    const int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
    desktop::MouseMove(x, y);
    desktop::MouseDown(desktop::MouseButton::Left);
    desktop::RunUntilIdle();
    EXPECT_EQ(corner(), GetSysColor(COLOR_BTNSHADOW));
    // The button is still held and the mouse is 60 below its centre, so the press goes on but the
    // face has to rise.
    desktop::MouseMove(x, y + 60);
    desktop::RunUntilIdle();
    EXPECT_EQ(corner(), raised) << "off the button";
    desktop::MouseMove(x, y);
    desktop::RunUntilIdle();
    EXPECT_EQ(corner(), GetSysColor(COLOR_BTNSHADOW)) << "back on it";
    desktop::MouseUp(desktop::MouseButton::Left);
    desktop::RunUntilIdle();
    // The button acts because the release came over it, after the mouse had left and returned.
    EXPECT_TRUE(IsIconic(m_hwnd));
    ShowWindow(m_hwnd, SW_RESTORE);
    desktop::RunUntilIdle();
    EXPECT_EQ(corner(), raised) << "let go, it is raised again";
}

TEST_F(SystemCommands, TheSystemMenuOffersWhatTheStateAllows)
{
    const struct {
        const char* name;
        int show;
        // The commands expected to be grayed; the loop below requires the others it asks about to
        // be enabled.
        std::vector<UINT> grayed;
    } cases[] = {
        {"normal", SW_SHOWNORMAL, {SC_RESTORE}},
        {"maximised", SW_SHOWMAXIMIZED, {SC_MOVE, SC_SIZE, SC_MAXIMIZE}},
        {"an icon", SW_MINIMIZE, {SC_SIZE, SC_MINIMIZE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        const HMENU menu = GetSystemMenu(m_hwnd, FALSE);
        ShowWindow(m_hwnd, c.show);
        // Minimising can hand the activation to another window, and Alt+Space goes to the active
        // one.
        SetActiveWindow(m_hwnd);
        desktop::RunUntilIdle();
        AltKey(VK_SPACE);
        ASSERT_NE(FindWindow(win16::metrics::kMenuClass, nullptr), 0);
        for (UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}) {
            // Asked while the menu is open, so the flags are those the user would see for the
            // current state.
            const bool grayed = (GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) != 0;
            const bool expected = std::find(c.grayed.begin(), c.grayed.end(), command) != c.grayed.end();
            EXPECT_EQ(grayed, expected) << std::hex << command;
        }
        Key(VK_ESCAPE);
        Key(VK_ESCAPE);
    }
}

}  // namespace
