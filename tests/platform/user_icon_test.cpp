// Icons under the mouse: a click opens the system menu, a double-click
// restores, a drag moves the icon and its title.
#include <vector>

#include "gesture_fixture.h"

using desktop::SpyEvent;

namespace {

std::vector<WINDOWPOS> g_moves;
std::vector<HMENU> g_menusInitialised;
HWND g_askWhenMoving = 0;

LRESULT CALLBACK IconProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGED)
        g_moves.push_back(*(const WINDOWPOS*)lParam);
    if (message == WM_INITMENU)
        g_menusInitialised.push_back((HMENU)wParam);
    // Asks a window of another task first, as a hook that names windows does.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE && g_askWhenMoving)
        SendMessage(g_askWhenMoving, WM_USER, 0, 0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class Icons : public usertest::Gestures {
protected:
    void SetUp() override
    {
        Gestures::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = IconProc;
        wc.lpszClassName = "IconTest";
        ASSERT_NE(RegisterClass(&wc), 0);
        // Minimised, the window is the icon at 16..48 x 424..456, its title below.
        StartApp("APP", [this] {
            m_hwnd = CreateWindow("IconTest", "Iconic", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0,
                                  nullptr);
            ShowWindow(m_hwnd, SW_MINIMIZE);
        });
        ASSERT_TRUE(IsIconic(m_hwnd));
        g_moves.clear();
        g_menusInitialised.clear();
        g_askWhenMoving = 0;
    }

    static HWND Title() { return FindWindow(win16::metrics::kIconTitleClass, nullptr); }

    HWND m_hwnd = 0;
};

TEST_F(Icons, AClickOpensTheSystemMenuAboveTheIcon)
{
    desktop::MessageSpy spy;
    Click(32, 440);
    const HWND popup = FindWindow(win16::metrics::kMenuClass, nullptr);
    ASSERT_NE(popup, 0);
    EXPECT_LE(WindowRect(popup).bottom, 424) << "the menu opens above the icon";
    const auto flow =
        seq::Flow(spy, {m_hwnd}, {WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT});
    seq::Expect(flow, {
                          {m_hwnd, WM_NCLBUTTONDOWN, SpyEvent::Dispatched, HTCAPTION},
                          {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOVE + HTCAPTION},
                          {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOUSEMENU + HTSYSMENU},
                          {m_hwnd, WM_INITMENU},
                          {m_hwnd, WM_MENUSELECT},
                          {m_hwnd, WM_INITMENUPOPUP},
                      });
    ASSERT_EQ(flow.size(), 6u);
    EXPECT_TRUE(LOWORD((DWORD)flow[4].lParam) & MF_SYSMENU);
    EXPECT_EQ(HIWORD((DWORD)flow[5].lParam), TRUE) << "the system menu's popup";
    EXPECT_TRUE(g_moves.empty()) << "a click moves nothing";

    // Its Restore item restores it.
    const POINT restore = MenuItemPoint(usertest::kRestore);
    Click(restore.x, restore.y);
    EXPECT_FALSE(IsIconic(m_hwnd));
    EXPECT_EQ(FindWindow(win16::metrics::kMenuClass, nullptr), 0);
}

TEST_F(Icons, ADoubleClickRestores)
{
    desktop::MessageSpy spy;
    Click(32, 440);
    Click(32, 440);
    seq::Expect(seq::Flow(spy, {m_hwnd}, {WM_NCLBUTTONDBLCLK, WM_SYSCOMMAND, WM_QUERYOPEN}),
                {
                    {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOVE + HTCAPTION},
                    {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOUSEMENU + HTSYSMENU},
                    {m_hwnd, WM_NCLBUTTONDBLCLK, SpyEvent::Dispatched, HTCAPTION},
                    {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_RESTORE},
                    {m_hwnd, WM_QUERYOPEN},
                });
    EXPECT_FALSE(IsIconic(m_hwnd));
    EXPECT_EQ(FindWindow(win16::metrics::kMenuClass, nullptr), 0);
    EXPECT_EQ(Title(), 0);
}

TEST_F(Icons, ADragMovesTheIconAndItsTitleFollows)
{
    Drag(32, 440, 132, 400);
    ASSERT_EQ(g_moves.size(), 1u);
    EXPECT_EQ(g_moves[0].flags & (SWP_NOSIZE | SWP_NOZORDER | SWP_NOMOVE), SWP_NOSIZE | SWP_NOZORDER);
    const RECT icon = WindowRect(m_hwnd);
    EXPECT_EQ(icon.left, 116);
    EXPECT_EQ(icon.top, 384);
    EXPECT_EQ(icon.right - icon.left, 32);
    const RECT title = WindowRect(Title());
    EXPECT_EQ(title.top, icon.bottom);
    EXPECT_EQ((title.left + title.right) / 2, (icon.left + icon.right) / 2);
    EXPECT_TRUE(IsIconic(m_hwnd));
    EXPECT_EQ(FindWindow(win16::metrics::kMenuClass, nullptr), 0) << "a drag opens no menu";
}

// An icon shows no menu bar: the keys that enter the menus open its system
// menu, though the window has a menu bar when it is open.
TEST_F(Icons, AltAndALetterOpenTheSystemMenuOfAnIconWithAMenuBar)
{
    const HMENU bar = CreateMenu();
    const HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 100, "&New");
    AppendMenu(bar, MF_POPUP, (UINT)file, "&File");
    SetMenu(m_hwnd, bar);
    Click(32, 440);  // active, its system menu open
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    ASSERT_EQ(FindWindow(win16::metrics::kMenuClass, nullptr), 0);
    g_menusInitialised.clear();

    AltKey('F');
    ASSERT_EQ(g_menusInitialised.size(), 1u);
    EXPECT_NE(g_menusInitialised[0], bar) << "the system menu, not the menu bar";
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
}

// The task that took a press holds the input until it asks again: another
// task that runs meanwhile (answering a message sent to it) reads none of
// the events behind the press, so the icon's move loop still finds them.
TEST_F(Icons, ATaskThatRunsWhileThePressIsHandledLeavesTheRestOfTheDrag)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "OtherTask";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND other = 0;
    StartApp("OTHER", [&other] {
        other = CreateWindow("OtherTask", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 50, 200, 100, 0, 0, 0, nullptr);
    });
    g_askWhenMoving = other;
    // The whole drag is in the queue before either task runs.
    desktop::MouseMove(32, 440);
    desktop::MouseDown(desktop::MouseButton::Left);
    desktop::MouseMove(132, 400);
    desktop::MouseUp(desktop::MouseButton::Left);
    desktop::RunUntilIdle();
    EXPECT_EQ(WindowRect(m_hwnd).left, 116);
    EXPECT_EQ(WindowRect(m_hwnd).top, 384);
    EXPECT_EQ(FindWindow(win16::metrics::kMenuClass, nullptr), 0) << "a drag, not a click";
}

}  // namespace
