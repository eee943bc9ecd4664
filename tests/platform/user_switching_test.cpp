// Switching between top-level windows: Alt+Esc, Alt+Tab, and the Task List
// of Ctrl+Esc and "Switch To...".
#include <string>
#include <vector>

#include "desktop/dialogs.h"
#include "gesture_fixture.h"

using desktop::SpyEvent;

namespace {

// These tests drive simulated keys at three overlapped windows, each owned by its own task, and
// check which one ends up active, in what stacking order, and through which messages. The fixture
// starts the tasks in a fixed order, so a test begins with C on top, then B, then A. Key helpers
// feed the input and run the tasks until idle, after which a test reads the active window, the
// stacking order or the Task List's entries. A message spy has to exist before the keys it is
// meant to record.
class Switching : public usertest::Gestures {
protected:
    void SetUp() override
    {
        Gestures::SetUp();
        // Each in a task of its own; C, started last, is on top and active.
        StartApp("APPA", [this] { m_a = Overlapped("A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100); });
        StartApp("APPB", [this] { m_b = Overlapped("B", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 200, 100); });
        StartApp("APPC", [this] { m_c = Overlapped("C", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 110, 110, 200, 100); });
        // The expected orders below all count from C, so a wrong start ends the test here.
        ASSERT_EQ(GetActiveWindow(), m_c);
    }

    // The top-level windows of the test, from the top.
    std::vector<HWND> ZOrder() const
    {
        std::vector<HWND> order;
        // GW_CHILD of the desktop is its topmost child and GW_HWNDNEXT goes down from there. Other
        // top-level windows, such as the Task List, are passed over, so orders can be compared
        // exactly.
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (h == m_a || h == m_b || h == m_c)
                order.push_back(h);
        return order;
    }

    // Holds Alt through all the Tabs, since the choice is made only when Alt goes up. A nonzero
    // last key is pressed after the Tabs with Alt still down; 0 means none.
    static void AltTab(int tabs, UINT last = 0)
    {
        desktop::KeyDown(VK_MENU);
        desktop::RunUntilIdle();
        for (int i = 0; i < tabs; ++i)
            Key(VK_TAB);
        if (last)
            Key(last);
        desktop::KeyUp(VK_MENU);
        desktop::RunUntilIdle();
    }

    // Gives 0 when no Task List is open, so the tests use it to check both that it opened and that
    // it went away.
    static HWND TaskList() { return FindWindow(win16::metrics::kDialogClass, "Task List"); }

    // Reads the list box, control 100, from the first line down. LB_GETTEXT takes no buffer
    // length, so each title must fit in 64 characters with its terminator; the titles here are one
    // letter long.
    static std::vector<std::string> Entries(HWND dialog)
    {
        std::vector<std::string> entries;
        const int count = (int)SendDlgItemMessage(dialog, 100, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            char text[64] = "";
            SendDlgItemMessage(dialog, 100, LB_GETTEXT, (WPARAM)i, (LPARAM)text);
            entries.push_back(text);
        }
        return entries;
    }

    HWND m_a = 0, m_b = 0, m_c = 0;
};

TEST_F(Switching, AltEscSendsTheActiveWindowToTheBottom)
{
    desktop::MessageSpy spy;
    AltKey(VK_ESCAPE);
    seq::Expect(seq::Flow(spy, {m_a, m_b, m_c}, {WM_SYSCOMMAND, WM_ACTIVATE}),
                {
                    {m_c, WM_SYSCOMMAND, SpyEvent::Sent, SC_NEXTWINDOW},
                    {m_c, WM_ACTIVATE, SpyEvent::Sent, WA_INACTIVE},
                    {m_b, WM_ACTIVATE, SpyEvent::Sent, WA_ACTIVE},
                });
    // From C, B, A the top window goes to the bottom, which gives B, A, C, and the new top one is
    // activated.
    EXPECT_EQ(GetActiveWindow(), m_b);
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{m_b, m_a, m_c}));

    // With Shift, the window at the bottom comes up.
    desktop::KeyDown(VK_SHIFT);
    // Shift is already down here and stays down until Escape has been handled, which reverses the
    // direction: from B, A, C the bottom window C rises and gives C, B, A.
    AltKey(VK_ESCAPE);
    desktop::KeyUp(VK_SHIFT);
    desktop::RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), m_c);
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{m_c, m_b, m_a}));
}

TEST_F(Switching, AltTabCyclesWhileAltIsHeld)
{
    const struct {
        const char* name;
        int tabs;
        UINT last;
        // An index into the starting order. Three Tabs come back to 0 because there are three
        // windows; with Escape the two Tabs have reached A, yet C stays.
        int chosen;  // 0 C, 1 B, 2 A
    } cases[] = {
        {"one Tab: the window below", 1, 0, 1},
        {"two Tabs: the one below that", 2, 0, 2},
        {"around to where it started", 3, 0, 0},
        {"Escape keeps the active window", 2, VK_ESCAPE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves its own order behind, so C, B, A is rebuilt. After the case that chose
        // A the order is A, C, B: activating C gives C, A, B, then B is put behind C and A behind
        // B. SWP_NOACTIVATE keeps C active meanwhile.
        SetActiveWindow(m_c);
        SetWindowPos(m_b, m_c, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowPos(m_a, m_b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        desktop::RunUntilIdle();
        ASSERT_EQ(ZOrder(), (std::vector<HWND>{m_c, m_b, m_a}));
        AltTab(c.tabs, c.last);
        const HWND expected = std::vector<HWND>{m_c, m_b, m_a}[(size_t)c.chosen];
        EXPECT_EQ(GetActiveWindow(), expected);
        EXPECT_EQ(ZOrder().front(), expected);
    }
}

TEST_F(Switching, WhileAltIsHeldABoxShowsTheWindowReached)
{
    desktop::KeyDown(VK_MENU);
    desktop::RunUntilIdle();
    Key(VK_TAB);
    // Looked up by class alone, since its title changes with every Tab.
    const HWND box = FindWindow(win16::metrics::kSwitchClass, nullptr);
    ASSERT_NE(box, 0);
    EXPECT_TRUE(IsWindowVisible(box));
    char title[16] = "";
    GetWindowText(box, title, sizeof title);
    EXPECT_STREQ(title, "B");
    Key(VK_TAB);
    // Read through the same handle: the second Tab retitles the box and does not make another.
    GetWindowText(box, title, sizeof title);
    EXPECT_STREQ(title, "A");
    desktop::KeyUp(VK_MENU);
    desktop::RunUntilIdle();
    // Letting go of Alt destroys the box, not merely hides it, and only then is A the active
    // window.
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(GetActiveWindow(), m_a);
}

TEST_F(Switching, AltTabRestoresAnIcon)
{
    // Minimises A without touching the activation, so C is still the start and two Tabs lead over
    // B to A.
    ShowWindow(m_a, SW_SHOWMINNOACTIVE);
    desktop::RunUntilIdle();
    AltTab(2);
    EXPECT_EQ(GetActiveWindow(), m_a);
    EXPECT_FALSE(IsIconic(m_a));
}

TEST_F(Switching, CtrlEscOpensTheTaskList)
{
    desktop::MessageSpy spy;
    desktop::KeyDown(VK_CONTROL);
    Key(VK_ESCAPE);
    desktop::KeyUp(VK_CONTROL);
    desktop::RunUntilIdle();
    // The command is sent to C because it is the active window when the keys arrive.
    seq::Expect(seq::Flow(spy, {m_c}, {WM_SYSCOMMAND}), {{m_c, WM_SYSCOMMAND, SpyEvent::Sent, SC_TASKLIST}});
    const HWND dialog = TaskList();
    ASSERT_NE(dialog, 0);
    // The entries follow the stacking order from the top, so the active window comes first.
    EXPECT_EQ(Entries(dialog), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(desktop::DialogItemText(dialog, 101), "&Switch To");
    EXPECT_EQ(desktop::DialogItemText(dialog, 102), "&End Task");
    EXPECT_EQ(desktop::DialogItemText(dialog, IDCANCEL), "Cancel");
    Key(VK_ESCAPE);
    EXPECT_EQ(TaskList(), 0);
    EXPECT_EQ(GetActiveWindow(), m_c) << "Cancel switches nowhere";
}

TEST_F(Switching, TheTaskListSwitchesToOrEndsTheChosenWindow)
{
    // From the system menu's "Switch To...": the third entry, A, with Enter.
    AltKey(VK_SPACE);
    Key('W');
    ASSERT_NE(TaskList(), 0);
    // The selection starts on the first entry, C; two steps down pass B and reach A.
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(TaskList(), 0);
    EXPECT_EQ(GetActiveWindow(), m_a);
    EXPECT_EQ(ZOrder().front(), m_a);

    // End Task closes the entry chosen: B, the third now.
    desktop::MessageSpy spy;
    desktop::KeyDown(VK_CONTROL);
    Key(VK_ESCAPE);
    desktop::KeyUp(VK_CONTROL);
    desktop::RunUntilIdle();
    // Switching to A raised it above C and B, so B has moved from second to third place.
    ASSERT_EQ(Entries(TaskList()), (std::vector<std::string>{"A", "C", "B"}));
    Key(VK_DOWN);
    Key(VK_DOWN);
    ASSERT_TRUE(desktop::PressDialogButton(TaskList(), 102));
    desktop::RunUntilIdle();
    EXPECT_FALSE(IsWindow(m_b));
    // The command is posted, then dispatched by the task that owns B, and WM_CLOSE follows from
    // it. The spy was made after the switch to A, so it holds only the End Task part.
    seq::Expect(seq::Flow(spy, {m_b}, {WM_SYSCOMMAND, WM_CLOSE}),
                {
                    {m_b, WM_SYSCOMMAND, SpyEvent::Posted, SC_CLOSE},
                    {m_b, WM_SYSCOMMAND, SpyEvent::Dispatched, SC_CLOSE},
                    {m_b, WM_CLOSE},
                });
}

}  // namespace
