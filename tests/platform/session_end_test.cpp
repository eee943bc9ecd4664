// The end of the session: every top-level window is asked, then told.
#include "desktop/dialogs.h"
#include "gesture_fixture.h"

using desktop::SpyEvent;

namespace {

// Each of these two names the one window that answers differently, as the three share a procedure;
// 0 means none.
HWND g_refusing = 0;
HWND g_asking = 0;

LRESULT CALLBACK AnsweringProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // FALSE is a refusal to let the session end; DefWindowProc would answer TRUE.
    if (message == WM_QUERYENDSESSION && hwnd == g_refusing)
        return FALSE;
    // A program that asks its user first, as one with unsaved work does.
    if (message == WM_QUERYENDSESSION && hwnd == g_asking)
        return MessageBox(hwnd, "End anyway?", "B", MB_OKCANCEL) == IDOK;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class SessionEnd : public usertest::Gestures {
protected:
    void SetUp() override
    {
        Gestures::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = AnsweringProc;
        wc.lpszClassName = "Answering";
        ASSERT_NE(RegisterClass(&wc), 0);
        // Globals outlive a test, so handles from the one before are dropped.
        g_refusing = 0;
        g_asking = 0;
        // From the top: C (the host's), B, A.
        StartApp("APPA", [this] { m_a = Make("A"); });
        StartApp("APPB", [this] { m_b = Make("B"); });
        m_c = Make("C");
    }

    static HWND Make(const char* caption)
    {
        return CreateWindow("Answering", caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, 0, 0, 0,
                            nullptr);
    }

    std::vector<desktop::SpyRecord> Flow(const desktop::MessageSpy& spy) const
    {
        // Keeps only the two session messages to these three windows and drops the rest of the
        // traffic.
        return seq::Flow(spy, {m_a, m_b, m_c}, {WM_QUERYENDSESSION, WM_ENDSESSION});
    }

    // All three are asked, from the top down, before the first is told, and the TRUE says that the
    // session really ends.
    void ExpectEveryWindowAskedThenTold(const desktop::MessageSpy& spy) const
    {
        seq::Expect(Flow(spy), {
                                   {m_c, WM_QUERYENDSESSION},
                                   {m_b, WM_QUERYENDSESSION},
                                   {m_a, WM_QUERYENDSESSION},
                                   {m_c, WM_ENDSESSION, SpyEvent::Sent, TRUE},
                                   {m_b, WM_ENDSESSION, SpyEvent::Sent, TRUE},
                                   {m_a, WM_ENDSESSION, SpyEvent::Sent, TRUE},
                               });
    }

    HWND m_a = 0, m_b = 0, m_c = 0;
};

TEST_F(SessionEnd, EveryWindowIsAskedThenToldItEnds)
{
    desktop::MessageSpy spy;
    EXPECT_TRUE(desktop::EndSession());
    ExpectEveryWindowAskedThenTold(spy);
    // Ended once: the shutdown asks nobody again.
    spy.Clear();
    EXPECT_TRUE(desktop::EndSession());
    EXPECT_TRUE(Flow(spy).empty());
}

TEST_F(SessionEnd, ARefusalKeepsTheSession)
{
    // C is asked first and agrees, B refuses, and A below them is never asked. Only the two that
    // were asked then hear WM_ENDSESSION, with FALSE for a session that goes on.
    g_refusing = m_b;
    desktop::MessageSpy spy;
    EXPECT_FALSE(desktop::EndSession());
    seq::Expect(Flow(spy), {
                               {m_c, WM_QUERYENDSESSION},
                               {m_b, WM_QUERYENDSESSION},
                               {m_c, WM_ENDSESSION, SpyEvent::Sent, FALSE},
                               {m_b, WM_ENDSESSION, SpyEvent::Sent, FALSE},
                           });
    EXPECT_TRUE(IsWindow(m_a) && IsWindow(m_b) && IsWindow(m_c));
    // Asked again once it agrees, the session ends.
    g_refusing = 0;
    EXPECT_TRUE(desktop::EndSession());
}

TEST_F(SessionEnd, AProgramAskingItsUserHoldsTheRoundUntilAnswered)
{
    g_asking = m_b;
    // The spy runs across both EndSession calls. Each window is asked just once in its record, so
    // the second call does not start the questions over: the answer given in B's box is kept.
    desktop::MessageSpy spy;
    EXPECT_FALSE(desktop::EndSession()) << "not ended while B waits for its user";
    const auto boxes = desktop::OpenDialogs();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(desktop::PressDialogButton(boxes[0], IDOK));
    desktop::RunUntilIdle();
    EXPECT_TRUE(desktop::EndSession());
    ExpectEveryWindowAskedThenTold(spy);
}

TEST_F(SessionEnd, TheDesktopEndsWhileAProgramStillWaitsForItsUser)
{
    // B's message box is still open at Shutdown, which must end the desktop without waiting for an
    // answer.
    g_asking = m_b;
    EXPECT_FALSE(desktop::EndSession());
    desktop::Shutdown();
    EXPECT_FALSE(desktop::IsBooted());
}

}  // namespace
