// The end of the session: every top-level window is asked, then told.
#include "gesture_fixture.h"

using desktop::SpyEvent;

namespace {

HWND g_refusing = 0;

LRESULT CALLBACK AnsweringProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYENDSESSION && hwnd == g_refusing)
        return FALSE;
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
        g_refusing = 0;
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
        return seq::Flow(spy, {m_a, m_b, m_c}, {WM_QUERYENDSESSION, WM_ENDSESSION});
    }

    HWND m_a = 0, m_b = 0, m_c = 0;
};

TEST_F(SessionEnd, EveryWindowIsAskedThenToldItEnds)
{
    desktop::MessageSpy spy;
    EXPECT_TRUE(desktop::EndSession());
    seq::Expect(Flow(spy), {
                               {m_c, WM_QUERYENDSESSION},
                               {m_b, WM_QUERYENDSESSION},
                               {m_a, WM_QUERYENDSESSION},
                               {m_c, WM_ENDSESSION, SpyEvent::Sent, TRUE},
                               {m_b, WM_ENDSESSION, SpyEvent::Sent, TRUE},
                               {m_a, WM_ENDSESSION, SpyEvent::Sent, TRUE},
                           });
    // Ended once: the shutdown asks nobody again.
    spy.Clear();
    EXPECT_TRUE(desktop::EndSession());
    EXPECT_TRUE(Flow(spy).empty());
}

TEST_F(SessionEnd, ARefusalKeepsTheSession)
{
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

}  // namespace
