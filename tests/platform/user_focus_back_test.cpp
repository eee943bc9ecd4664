// The focus coming back to a window activated or opened again, and the
// question an icon is asked before it opens.
#include "user_fixture.h"
#include "user_sequence.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

BOOL g_mayOpen = TRUE;
UINT g_changedFlags = 0;

LRESULT CALLBACK IconProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYOPEN)
        return g_mayOpen;
    if (message == WM_WINDOWPOSCHANGED)
        g_changedFlags = ((const WINDOWPOS*)lParam)->flags;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class FocusBack : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_mayOpen = TRUE;
        WNDCLASS wc{};
        wc.lpfnWndProc = IconProc;
        wc.lpszClassName = "IconWindow";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_main = CreateWindow("IconWindow", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0,
                              nullptr);
        m_edit = Child(m_main, 1);
        m_other = Child(m_main, 2);
        SetFocus(m_edit);
    }

    HWND m_main = 0, m_edit = 0, m_other = 0;
};

TEST_F(FocusBack, AWindowActivatedAgainGivesTheFocusToTheChildThatHadIt)
{
    HWND second = Overlapped("Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_EQ(GetFocus(), second);
    desktop::MessageSpy spy;
    SetActiveWindow(m_main);
    EXPECT_EQ(GetFocus(), m_edit);
    seq::Expect(seq::Delivered(spy, {m_main, m_edit, second}),
                {
                    {second, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                    {second, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
                    {m_main, WM_WINDOWPOSCHANGING},
                    {m_main, WM_WINDOWPOSCHANGED},
                    {m_main, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                    {m_main, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                    {second, WM_KILLFOCUS, SpyEvent::Sent, m_edit},
                    {m_edit, WM_SETFOCUS, SpyEvent::Sent, second},
                });

    // A child that can no longer take it leaves the focus to the window itself.
    SetActiveWindow(second);
    DestroyWindow(m_edit);
    SetActiveWindow(m_main);
    EXPECT_EQ(GetFocus(), m_main);
}

// The only window, minimised, stays active without the focus; opened again
// it asks WM_QUERYOPEN first and takes the focus back.
TEST_F(FocusBack, AnIconOpenedAgainAsksFirstAndTakesTheFocusBack)
{
    SendMessage(m_main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(IsIconic(m_main));
    ASSERT_EQ(GetActiveWindow(), m_main);
    ASSERT_EQ(GetFocus(), 0);

    // Refused, it stays an icon.
    g_mayOpen = FALSE;
    SendMessage(m_main, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(IsIconic(m_main));
    EXPECT_EQ(GetFocus(), 0);

    g_mayOpen = TRUE;
    desktop::MessageSpy spy;
    SendMessage(m_main, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(m_main));
    EXPECT_EQ(GetFocus(), m_edit);
    seq::Expect(seq::Delivered(spy, {m_main, m_edit}),
                {
                    {m_main, WM_SYSCOMMAND, SpyEvent::Sent, SC_RESTORE},
                    {m_main, WM_QUERYOPEN},
                    {m_main, WM_WINDOWPOSCHANGING},
                    {m_main, WM_GETMINMAXINFO, SpyEvent::Sent, std::nullopt, true},
                    {m_main, WM_NCCALCSIZE},
                    {m_main, WM_NCPAINT},
                    {m_edit, WM_NCPAINT},
                    {m_main, WM_WINDOWPOSCHANGED},
                    {m_main, WM_MOVE},
                    {m_main, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
                    {m_edit, WM_SETFOCUS},
                });
}

// Restored from an icon, a window draws itself anew instead of keeping bits.
TEST_F(FocusBack, AnIconOpensWithoutCopyingItsBits)
{
    SendMessage(m_main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(g_changedFlags & SWP_NOCOPYBITS);
    ShowWindow(m_main, SW_RESTORE);
    EXPECT_TRUE(g_changedFlags & SWP_NOCOPYBITS);
}

// An icon made active takes no focus, and the window that had it keeps none.
TEST_F(FocusBack, AnActiveIconLeavesNoFocus)
{
    HWND second = Overlapped("Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ShowWindow(m_main, SW_SHOWMINNOACTIVE);
    ASSERT_EQ(GetFocus(), second);
    SetActiveWindow(m_main);
    EXPECT_EQ(GetActiveWindow(), m_main);
    EXPECT_EQ(GetFocus(), 0);
}

}  // namespace
