/*
 * Runs MessageBox inside a scheduled task and answers it with simulated keys, because the call
 * does not return until the user has chosen. Show starts the task and hands back the box's window
 * while the call is still pending; Key then presses and releases a key and lets the tasks run.
 * After that, m_done tells whether the call ended and m_result which button it gave. Both live in
 * the fixture and outlast one box, so a test that shows several boxes clears m_done between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "windows.h"

namespace {

class MessageBoxes : public ::testing::Test {
protected:
    // Shows the box in a program's task and returns it once it waits for the user.
    HWND Show(const char* text, const char* caption, UINT type)
    {
        // The arguments are captured by value because Show returns while MessageBox is still
        // running in the task. Only the pointers are copied, so the strings must outlive the box;
        // the tests pass literals.
        win16::Scheduler::Get()->Start("APP", [=, this] {
            m_result = MessageBox(0, text, caption, type);
            m_done = true;
        });
        desktop::RunUntilIdle();
        auto dialogs = desktop::OpenDialogs();
        // Gives 0 when no dialog came up, which the tests assert on before they use the handle.
        return dialogs.empty() ? 0 : dialogs.front();
    }

    void Key(UINT vkey)
    {
        desktop::KeyDown(vkey);
        desktop::KeyUp(vkey);
        desktop::RunUntilIdle();
    }

    static std::string Text(HWND hwnd)
    {
        char text[128];
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }

    desktop::Session m_session;
    int m_result = 0;
    bool m_done = false;
};

}  // namespace

TEST_F(MessageBoxes, ShowTheTextAndTheButtonsOfTheirType)
{
    struct Case {
        UINT type;
        // In the order of the buttons: the first entry is also the one expected to hold the focus
        // and to answer Enter.
        std::vector<std::pair<int, std::string>> buttons;
    };
    const std::vector<Case> cases = {
        {MB_OK, {{IDOK, "OK"}}},
        {MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}},
        {MB_ABORTRETRYIGNORE, {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}}},
        {MB_YESNOCANCEL, {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}}},
        {MB_YESNO, {{IDYES, "&Yes"}, {IDNO, "&No"}}},
        {MB_RETRYCANCEL, {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}}},
    };
    for (const Case& c : cases) {
        const HWND box = Show("Line one\nLine two", "Title", c.type);
        ASSERT_NE(box, 0) << c.type;
        EXPECT_EQ(Text(box), "Title");
        for (const auto& [id, text] : c.buttons)
            EXPECT_EQ(Text(GetDlgItem(box, id)), text) << c.type;
        // The first button is the default and has the focus.
        EXPECT_EQ(GetFocus(), GetDlgItem(box, c.buttons[0].first));
        Key(VK_RETURN);
        EXPECT_TRUE(m_done);
        EXPECT_EQ(m_result, c.buttons[0].first);
        // Without this, a later box that Enter failed to close would still pass the m_done check.
        m_done = false;
    }
}

TEST_F(MessageBoxes, KeysChooseTheDefaultCancelOrAMnemonic)
{
    struct Case {
        UINT type;
        UINT key;
        int result;  // 0: the box stays
    };
    const std::vector<Case> cases = {
        {MB_YESNO | MB_DEFBUTTON2, VK_RETURN, IDNO},
        {MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
        {MB_OK, VK_ESCAPE, IDOK},
        {MB_YESNO, VK_ESCAPE, 0},  // no Cancel button: Escape does nothing
        {MB_YESNO, 'N', IDNO},
        {MB_ABORTRETRYIGNORE, 'I', IDIGNORE},
    };
    for (const Case& c : cases) {
        const HWND box = Show("Question?", nullptr, c.type);
        ASSERT_NE(box, 0);
        EXPECT_EQ(Text(box), "Error");  // no caption given
        Key(c.key);
        EXPECT_EQ(m_done, c.result != 0) << c.type << " " << c.key;
        if (c.result) {
            EXPECT_EQ(m_result, c.result);
        } else {
            // The key was ignored, so the box is still open. Enter closes it, otherwise the next
            // Show would find two dialogs and might return the old one.
            Key(VK_RETURN);
            ASSERT_TRUE(m_done);
        }
        m_done = false;
    }
}

TEST_F(MessageBoxes, TheOwnerWaitsWhileTheBoxIsUp)
{
    HWND owner = 0;
    win16::Scheduler::Get()->Start("APP", [&] {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "BoxOwner";
        RegisterClass(&wc);
        owner = CreateWindow("BoxOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, nullptr);
        // The box is given this child as its owner, to show that the top-level window above it is
        // the one that is owned and disabled.
        HWND child = CreateWindow("BoxOwner", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, owner, (HMENU)1, 0, nullptr);
        m_result = MessageBox(child, "Saved.", "Kerdane", MB_OK | MB_ICONINFORMATION);
        m_done = true;
        // Keeps the task running after the box closes, so that the owner is still there for the
        // last check.
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
    });
    desktop::RunUntilIdle();
    auto dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(GetWindow(dialogs[0], GW_OWNER), owner);  // the child's top-level window
    EXPECT_FALSE(IsWindowEnabled(owner));
    const std::string screen = desktop::ScreenText();
    EXPECT_NE(screen.find("Saved."), std::string::npos) << screen;
    EXPECT_NE(screen.find("OK"), std::string::npos);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialogs[0], IDOK));
    Key(VK_SPACE);
    EXPECT_TRUE(m_done);
    EXPECT_EQ(m_result, IDOK);
    EXPECT_TRUE(IsWindowEnabled(owner));
}
