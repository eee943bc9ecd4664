// Where KERDANE's keyboard focus goes: the frame passes it to its view, and a
// click in the view gives it to the view, so typing reaches the view.
#include "kerdane_fixture.h"

#include "desktop/input.h"
#include "kernel/scheduler.h"

namespace kerdane_test {
namespace {

LRESULT CALLBACK OtherProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// KERDANE beside another program's top-level window, which takes the
// activation away from it.
class KerdaneFocus : public KerdaneTest {
protected:
    void SetUp() override
    {
        KerdaneTest::SetUp();
        win16::Scheduler::Get()->Start("OTHER", [this] {
            WNDCLASS wc = {};
            wc.lpfnWndProc = OtherProc;
            wc.lpszClassName = "FocusOther";
            RegisterClass(&wc);
            // In the screen's bottom right corner, clear of the view's top left.
            m_other = CreateWindow("FocusOther", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   GetSystemMetrics(SM_CXSCREEN) - 120, GetSystemMetrics(SM_CYSCREEN) - 60, 120, 60, 0,
                                   0, 0, NULL);
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0))
                DispatchMessage(&msg);
        });
        desktop::RunUntilIdle();
        ASSERT_NE(m_other, 0);
        ActivateOther();
    }

    void TearDown() override
    {
        PostMessage(m_other, WM_CLOSE, 0, 0);
        desktop::RunUntilIdle();
        KerdaneTest::TearDown();
    }

    void ActivateOther()
    {
        SetActiveWindow(m_other);
        desktop::RunUntilIdle();
        ASSERT_EQ(GetActiveWindow(), m_other);
        ASSERT_EQ(GetFocus(), m_other);
    }

    void ClickInView()
    {
        POINT point = {20, 30};
        ClientToScreen(m_view, &point);
        desktop::MouseMove(point.x, point.y);
        desktop::MouseDown(desktop::MouseButton::Left);
        desktop::MouseUp(desktop::MouseButton::Left);
        desktop::RunUntilIdle();
    }

    HWND m_other = 0;
};

TEST_F(KerdaneFocus, AClickInTheViewActivatesTheFrameWithTheFocusOnTheView)
{
    ClickInView();
    EXPECT_EQ(GetActiveWindow(), m_frame);
    EXPECT_EQ(GetFocus(), m_view);
    // Clicking again changes nothing.
    ClickInView();
    EXPECT_EQ(GetFocus(), m_view);
}

TEST_F(KerdaneFocus, ActivatingOrFocusingTheFramePutsTheFocusOnTheView)
{
    SetActiveWindow(m_frame);
    desktop::RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), m_frame);
    EXPECT_EQ(GetFocus(), m_view);

    SetFocus(m_frame);
    desktop::RunUntilIdle();
    EXPECT_EQ(GetFocus(), m_view);
}

TEST_F(KerdaneFocus, TheViewTakesBackTheFocusWhenAskedToActivateByTheMouse)
{
    SetActiveWindow(m_frame);
    SetFocus(0);
    desktop::RunUntilIdle();
    ASSERT_EQ(GetFocus(), 0);
    // What Windows asks the view before a click reaches it.
    const LRESULT answer = SendMessage(m_view, WM_MOUSEACTIVATE, m_frame, MAKELONG(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(answer, 1) << "MA_ACTIVATE";
    EXPECT_EQ(GetFocus(), m_view);
    // While the frame is inactive the activation that follows gives the focus.
    ActivateOther();
    SendMessage(m_view, WM_MOUSEACTIVATE, m_frame, MAKELONG(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(GetFocus(), m_other);
}

}  // namespace
}  // namespace kerdane_test
