/*
 * Checks the data a window carries: its extra bytes, styles, window procedure, text, enabled state
 * and the focus. Values are written through one call and read back through another, and requests
 * out of range or with a bad value must leave the old state alone. The subclassing test swaps in a
 * procedure that records messages in a global list and passes the rest on to the saved original.
 * Where notification matters, a MessageSpy shows that a real change sends its messages in order.
 */
#include <string>
#include <vector>

#include "user_fixture.h"
#include "user_sequence.h"

namespace {

std::vector<UINT> g_subclassed;
WNDPROC g_original = nullptr;

// Answers WM_USER itself with 77 and hands the rest to the original procedure. The two results let
// a test tell which procedure replied. g_original must be set before another message gets here,
// since it is what the call below goes through.
LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_subclassed.push_back(message);
    if (message == WM_USER)
        return 77;
    return CallWindowProc(g_original, hwnd, message, wParam, lParam);
}

class WindowData : public usertest::Desktop {};

TEST_F(WindowData, ExtraBytesWordsAndLongs)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = usertest::PlainProc;
    // Six bytes hold one long at offset 0 and one word at offset 4, so 4 is the last offset where
    // a word fits and no long fits there.
    wc.cbWndExtra = 6;
    wc.cbClsExtra = 4;
    wc.lpszClassName = "Extra";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindow("Extra", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    EXPECT_EQ(GetWindowLong(hwnd, 0), 0);
    EXPECT_EQ(SetWindowLong(hwnd, 0, 0x12345678), 0);
    // The low word is stored first: 0x12345678 reads back as 0x5678 at offset 0 and 0x1234 at
    // offset 2.
    EXPECT_EQ(GetWindowWord(hwnd, 0), 0x5678);
    EXPECT_EQ(GetWindowWord(hwnd, 2), 0x1234);
    EXPECT_EQ(SetWindowWord(hwnd, 4, 0xBEEF), 0);
    EXPECT_EQ(GetWindowWord(hwnd, 4), 0xBEEF);
    // Beyond the extra bytes: nothing read, nothing written.
    EXPECT_EQ(SetWindowLong(hwnd, 4, 1), 0);
    // A long at offset 4 would need bytes 4 to 7, but the window has only 0 to 5. The refused
    // write must not change even the word that would fit.
    EXPECT_EQ(GetWindowWord(hwnd, 4), 0xBEEF);
    EXPECT_EQ(GetWindowWord(hwnd, 6), 0);
    EXPECT_EQ(GetClassWord(hwnd, GCW_CBWNDEXTRA), 6);
    EXPECT_EQ(GetClassLong(hwnd, 0), 0);

    SetWindowLong(hwnd, GWL_EXSTYLE, WS_EX_TOPMOST);
    EXPECT_EQ(GetWindowLong(hwnd, GWL_EXSTYLE), WS_EX_TOPMOST);
    EXPECT_EQ((DWORD)GetWindowLong(hwnd, GWL_STYLE), (DWORD)WS_POPUP);
}

TEST_F(WindowData, SubclassingThroughTheProcedureValue)
{
    HWND hwnd = Overlapped("Sub");
    g_subclassed.clear();
    // As a Windows program writes it: the procedure's address as a LONG.
    g_original = (WNDPROC)(std::intptr_t)SetWindowLong(hwnd, GWL_WNDPROC, (LONG)(std::intptr_t)Subclass);
    ASSERT_NE(g_original, nullptr);
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 77);
    char text[8];
    EXPECT_EQ(GetWindowText(hwnd, text, sizeof text), 3) << "the old procedure still answers through CallWindowProc";
    // Just two messages went through the subclass, which also shows that GetWindowText asks the
    // window by sending WM_GETTEXT.
    EXPECT_EQ(g_subclassed, (std::vector<UINT>{WM_USER, WM_GETTEXT}));
    // Put back, the original procedure answers alone.
    SetWindowLong(hwnd, GWL_WNDPROC, (LONG)(std::intptr_t)g_original);
    SendMessage(hwnd, WM_USER, 0, 0);
    EXPECT_EQ(g_subclassed.size(), 2u);
    EXPECT_EQ(SetWindowLong(hwnd, GWL_WNDPROC, 0x1234), 0) << "a value that is no code is refused";
    // After the refusal the window must still have the procedure of its class, not the bad value.
    EXPECT_EQ(GetClassLong(hwnd, GCL_WNDPROC), GetWindowLong(hwnd, GWL_WNDPROC));
}

TEST_F(WindowData, TextIsCutAt255)
{
    HWND hwnd = Overlapped("Short");
    const std::string longText(300, 'x');
    SetWindowText(hwnd, longText.c_str());
    char buffer[400];
    EXPECT_EQ(GetWindowText(hwnd, buffer, sizeof buffer), 255);
    EXPECT_EQ(GetWindowTextLength(hwnd), 255);
    // The size counts the terminator, so a buffer of 4 takes three characters.
    EXPECT_EQ(GetWindowText(hwnd, buffer, 4), 3);
    EXPECT_STREQ(buffer, "xxx");
    EXPECT_EQ(GetWindowText(hwnd, buffer, 0), 0);
    EXPECT_EQ(GetWindowText(0, buffer, sizeof buffer), 0);
}

TEST_F(WindowData, VisibilityFollowsTheParentAndEnablingNotifies)
{
    HWND parent = Overlapped("Parent");
    HWND child = Child(parent, 1);
    EXPECT_FALSE(IsWindowVisible(child)) << "a visible child of a hidden parent is not shown";
    ShowWindow(parent, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(child));
    desktop::MessageSpy spy;
    EXPECT_FALSE(EnableWindow(child, FALSE));
    // The return value is the former disabled state, so the second call reports TRUE. It changes
    // nothing and must send no WM_ENABLE, which is why three calls leave only two entries below.
    EXPECT_TRUE(EnableWindow(child, FALSE));
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_TRUE(EnableWindow(child, TRUE));
    std::vector<WPARAM> enables;
    for (const auto& r : seq::Delivered(spy, {child}))
        if (r.message == WM_ENABLE)
            enables.push_back(r.wParam);
    EXPECT_EQ(enables, (std::vector<WPARAM>{FALSE, TRUE}));
}

TEST_F(WindowData, FocusMovesWithKillBeforeSet)
{
    HWND top = Overlapped("Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND a = Child(top, 1), b = Child(top, 2);
    SetFocus(a);
    desktop::MessageSpy spy;
    // SetFocus returns the window that had the focus, and each of the two messages names the other
    // window in wParam.
    EXPECT_EQ(SetFocus(b), a);
    seq::Expect(seq::Delivered(spy, {a, b}), {
                                                 {a, WM_KILLFOCUS, desktop::SpyEvent::Sent, b},
                                                 {b, WM_SETFOCUS, desktop::SpyEvent::Sent, a},
                                             });
    EXPECT_EQ(GetFocus(), b);
    EnableWindow(b, FALSE);
    EXPECT_EQ(GetFocus(), 0) << "a disabled window loses the focus";
    EXPECT_EQ(SetFocus(b), 0) << "and cannot take it";
    DestroyWindow(a);
    EXPECT_EQ(GetFocus(), 0);
}

}  // namespace
