/*
 * Drives the built-in window classes through the Win16 API and simulated input, and checks their
 * state and what they tell their parent. ParentProc appends command and scroll messages to the
 * vector behind g_heard, and the tests compare that vector with notifications they build
 * themselves. Simulated input is followed by Pump, or by RunUntilIdle where a scheduled program
 * owns the control, before its effect is checked. Clearing m_heard marks the point from which
 * notifications count.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "windows.h"

namespace {

// WM_COMMAND and scroll notifications that reach the parent.
struct Notification {
    UINT message;
    WPARAM wParam;
    // The window handle and the code or position share these 32 bits, so the value is narrowed
    // from LPARAM before it is compared.
    DWORD lParam;
    bool operator==(const Notification&) const = default;
};
// Points at the running test's m_heard and is null again once TearDown has run, so ParentProc can
// run without a recorder.
std::vector<Notification>* g_heard = nullptr;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_heard && (message == WM_COMMAND || message == WM_VSCROLL || message == WM_HSCROLL))
        g_heard->push_back({message, wParam, (DWORD)lParam});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_heard = &m_heard;
        WNDCLASS wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "ControlParent";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_parent = CreateWindow("ControlParent", "Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 400, 0, 0, 0,
                                nullptr);
        ASSERT_NE(m_parent, 0);
    }
    // m_heard is destroyed before m_session, so the pointer must be cleared first: windows that go
    // down with the session may still send messages to ParentProc.
    void TearDown() override { g_heard = nullptr; }

    // Makes a visible child of m_parent; for a child window the menu argument carries the control
    // id that later comes back in WM_COMMAND.
    HWND Make(LPCSTR cls, LPCSTR text, DWORD style, int id, int x = 10, int y = 10, int cx = 120, int cy = 24)
    {
        return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, m_parent, (HMENU)id, 0, nullptr);
    }

    // Builds the WM_COMMAND expected from a control: the id in wParam, the control's handle in the
    // low word of lParam and the notification code in the high word.
    Notification Command(int id, HWND control, WORD code) const
    {
        return {WM_COMMAND, (WPARAM)id, (DWORD)MAKELONG(control, code)};
    }

    // The host owns the controls: it takes their input as an application's loop does.
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // Presses and releases 3 pixels inside the control's top left corner, in screen coordinates,
    // and then lets the host's queue deliver the input.
    void Click(HWND control)
    {
        RECT rc;
        GetWindowRect(control, &rc);
        desktop::MouseMove(rc.left + 3, rc.top + 3);
        desktop::MouseDown(desktop::MouseButton::Left);
        desktop::MouseUp(desktop::MouseButton::Left);
        Pump();
    }

    std::string Text(HWND hwnd)
    {
        char text[256];
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    desktop::Session m_session;
    std::vector<Notification> m_heard;
    HWND m_parent = 0;
};

}  // namespace

TEST_F(Controls, StandardClassesAreThereAtBoot)
{
    for (const char* name : {"Button", "Edit", "Static", "ListBox", "ComboBox", "ScrollBar", "#32770"}) {
        WNDCLASS wc;
        EXPECT_TRUE(GetClassInfo(0, name, &wc)) << name;
    }
}

TEST_F(Controls, AClickedButtonTellsItsParentInWindows31Packing)
{
    const HWND ok = Make("Button", "OK", BS_PUSHBUTTON, 7);
    Click(ok);
    EXPECT_EQ(m_heard, (std::vector<Notification>{Command(7, ok, BN_CLICKED)}));
    // Released outside the button: no click.
    m_heard.clear();
    RECT rc;
    GetWindowRect(ok, &rc);
    // The press starts inside the button and the release comes 40 pixels beyond its lower right
    // corner, so both halves of a click are there but not in one place.
    desktop::MouseMove(rc.left + 3, rc.top + 3);
    desktop::MouseDown(desktop::MouseButton::Left);
    desktop::MouseMove(rc.right + 40, rc.bottom + 40);
    desktop::MouseUp(desktop::MouseButton::Left);
    Pump();
    EXPECT_TRUE(m_heard.empty());
}

TEST_F(Controls, CheckBoxesAndRadioButtonsKeepTheirCheck)
{
    const HWND plain = Make("Button", "Plain", BS_CHECKBOX, 1, 10, 10);
    const HWND automatic = Make("Button", "Auto", BS_AUTOCHECKBOX, 2, 10, 40);
    // WS_GROUP opens a group that runs to the next control with that style, so One, Two and Three
    // belong together and the last button stands alone.
    const HWND r1 = Make("Button", "One", BS_AUTORADIOBUTTON | WS_GROUP, 3, 10, 70);
    const HWND r2 = Make("Button", "Two", BS_AUTORADIOBUTTON, 4, 10, 100);
    const HWND r3 = Make("Button", "Three", BS_AUTORADIOBUTTON, 5, 10, 130);
    const HWND other = Make("Button", "Other group", BS_AUTORADIOBUTTON | WS_GROUP, 6, 10, 160);
    SendMessage(other, BM_SETCHECK, 1, 0);

    Click(plain);  // a plain check box leaves its check to the application
    EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), 0);
    Click(automatic);
    EXPECT_EQ(SendMessage(automatic, BM_GETCHECK, 0, 0), 1);
    Click(r2);
    Click(r3);
    EXPECT_EQ(SendMessage(r1, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(r2, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(r3, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), 1);  // not of the group
    // One BN_CLICKED for each of the four clicks: Plain, Auto, Two and Three. The plain box
    // notifies even though its check stays as it was.
    EXPECT_EQ(m_heard.size(), 4u);
    EXPECT_EQ(m_heard.back(), Command(5, r3, BN_CLICKED));
    EXPECT_EQ(SendMessage(r1, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

TEST_F(Controls, StaticTextAndIcons)
{
    const HWND label = Make("Static", "&Label", SS_LEFT, -1);
    EXPECT_EQ(Text(label), "&Label");
    EXPECT_EQ(SendMessage(label, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    SetWindowText(label, "Changed");
    Pump();
    EXPECT_EQ(Text(label), "Changed");
    // An icon static takes its text as the icon's name and shows no caption.
    const HWND icon = Make("Static", "\xFF\x01\x7F", SS_ICON, -1);
    EXPECT_EQ(Text(icon), "");
    const HICON own = LoadIcon(0, IDI_HAND);
    SendMessage(icon, STM_SETICON, own, 0);
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), own);
}

TEST_F(Controls, EditMessagesAndTyping)
{
    const HWND edit = Make("Edit", "hello", WS_BORDER, 9);
    EXPECT_EQ(Text(edit), "hello");
    SetFocus(edit);
    // Win16 packs the selection into lParam, start in the low word and end in the high word; 1 to
    // 4 covers "ell".
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(1, 4));
    EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(1, 4));
    m_heard.clear();
    ASSERT_TRUE(desktop::TypeText("X"));
    Pump();
    // X replaces the selected "ell" and leaves the caret behind it, so the Backspace that follows
    // removes X and gives "ho".
    EXPECT_EQ(Text(edit), "hXo");
    EXPECT_EQ(m_heard, (std::vector<Notification>{Command(9, edit, EN_UPDATE), Command(9, edit, EN_CHANGE)}));
    desktop::KeyDown(VK_BACK);
    desktop::KeyUp(VK_BACK);
    Pump();
    EXPECT_EQ(Text(edit), "ho");
    // An end of 0xFFFF reaches past the text, so the whole of it is selected and then replaced.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(edit, EM_REPLACESEL, 0, (LPARAM) "new text");
    EXPECT_EQ(Text(edit), "new text");
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 8);

    // The limit holds what the user types, and the parent hears EN_MAXTEXT.
    SendMessage(edit, EM_LIMITTEXT, 8, 0);
    m_heard.clear();
    ASSERT_TRUE(desktop::TypeText("z"));
    Pump();
    // The text already has the 8 characters allowed, so z is refused and neither EN_UPDATE nor
    // EN_CHANGE is sent.
    EXPECT_EQ(Text(edit), "new text");
    EXPECT_EQ(m_heard, (std::vector<Notification>{Command(9, edit, EN_MAXTEXT)}));
}

TEST_F(Controls, ASingleLineScrollsSidewaysOnlyWithAutoHScroll)
{
    // 82 pixels wide inside its border: ten characters show.
    const HWND fixed = Make("Edit", "", WS_BORDER, 9, 10, 10, 82, 24);
    const HWND scrolling = Make("Edit", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 40, 82, 24);
    SetFocus(fixed);
    ASSERT_TRUE(desktop::TypeText("abcdefghijkl"));
    Pump();
    EXPECT_EQ(Text(fixed), "abcdefghij");
    EXPECT_NE(std::find(m_heard.begin(), m_heard.end(), Command(9, fixed, EN_MAXTEXT)), m_heard.end());
    SetFocus(scrolling);
    ASSERT_TRUE(desktop::TypeText("abcdefghijkl"));
    Pump();
    EXPECT_EQ(Text(scrolling), "abcdefghijkl");
    UpdateWindow(scrolling);
    const auto drawn = desktop::WindowText(scrolling);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().text, "defghijkl");  // the end, with room for the caret
}

TEST_F(Controls, MultiLineEditLines)
{
    const HWND edit = Make("Edit", "", ES_MULTILINE, 9, 10, 10, 200, 80);
    SetWindowText(edit, "one\r\ntwo words\r\n");
    // The text ends in a line break, so an empty third line counts too.
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 5);
    // EM_LINELENGTH takes a character index, not a line number: 5 lies in "two words", which has 9
    // characters.
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 5, 0), 9);
    char line[16] = {};
    // EM_GETLINE reads the buffer size from the first word of the buffer; the second byte is
    // already zero, so that word is 4.
    line[0] = 4;  // room for four characters
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 1, (LPARAM)line), 4);
    EXPECT_EQ(std::string(line, 4), "two ");
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
}

TEST_F(Controls, ListBoxStringsSelectionAndNotifications)
{
    const HWND list = Make("ListBox", "", LBS_NOTIFY | LBS_SORT | WS_VSCROLL, 12, 10, 10, 150, 100);
    for (const char* s : {"pear", "Apple", "fig", "banana"})
        SendMessage(list, LB_ADDSTRING, 0, (LPARAM)s);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 4);
    char text[32];
    const std::vector<std::string> sorted = {"Apple", "banana", "fig", "pear"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SendMessage(list, LB_GETTEXT, i, (LPARAM)text), (LRESULT)sorted[(std::size_t)i].size());
        EXPECT_EQ(text, sorted[(std::size_t)i]);
    }
    // Starting at -1 searches from the top. LB_FINDSTRING matches a prefix without regard to case,
    // so BAN finds banana at 1, while the exact search needs the whole string and fails for fi.
    EXPECT_EQ(SendMessage(list, LB_FINDSTRING, (WPARAM)-1, (LPARAM) "BAN"), 1);
    EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "fi"), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 2, 0), 2);
    EXPECT_TRUE(m_heard.empty());  // the application's own selection is not notified
    SetFocus(list);
    m_heard.clear();
    desktop::KeyDown(VK_DOWN);
    desktop::KeyUp(VK_DOWN);
    Pump();
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(m_heard, (std::vector<Notification>{Command(12, list, LBN_SELCHANGE)}));
    // The return value is the number of strings left. Apple was item 0, so the selected pear moves
    // from 3 to 2.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);  // follows its item
    EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, 1, 77), LB_OKAY);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 77);
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 9, (LPARAM)text), LB_ERR);
}

TEST_F(Controls, AListBoxScrollBarCoversTheRowsThatDoNotFit)
{
    // 100 pixels high: six rows of 16 show.
    const HWND list = Make("ListBox", "", WS_VSCROLL, 12, 10, 10, 150, 100);
    int minPos = -1, maxPos = -1;
    for (int i = 0; i < 10; ++i)
        SendMessage(list, LB_ADDSTRING, 0, (LPARAM) "row");
    GetScrollRange(list, SB_VERT, &minPos, &maxPos);
    EXPECT_EQ(minPos, 0);
    EXPECT_EQ(maxPos, 10 - 6);
    // Ten rows less six visible leave 4 as the last top row, so a page down from 0 stops there
    // with rows 4 to 9 showing.
    SendMessage(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 4);  // no further than the last full page
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 4);
    SendMessage(list, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 3);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    GetScrollRange(list, SB_VERT, &minPos, &maxPos);
    EXPECT_EQ(maxPos, 0);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(Controls, ComboBoxSelectionShowsInItsField)
{
    const HWND combo = Make("ComboBox", "", CBS_DROPDOWNLIST, 13, 10, 10, 150, 120);
    RECT rc;
    GetWindowRect(combo, &rc);
    EXPECT_EQ(rc.bottom - rc.top, 22);  // as high as its field; the list drops below
    for (const char* s : {"red", "green", "blue"})
        SendMessage(combo, CB_ADDSTRING, 0, (LPARAM)s);
    // No sort style is set, so the strings keep the order they were added in: red 0, green 1, blue
    // 2.
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(Text(combo), "green");
    SetFocus(combo);
    m_heard.clear();
    desktop::KeyDown(VK_DOWN);
    desktop::KeyUp(VK_DOWN);
    Pump();
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Text(combo), "blue");
    EXPECT_NE(std::find(m_heard.begin(), m_heard.end(), Command(13, combo, CBN_SELCHANGE)), m_heard.end());
    EXPECT_EQ(SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0), TRUE);
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    EXPECT_NE(std::find(m_heard.begin(), m_heard.end(), Command(13, combo, CBN_DROPDOWN)), m_heard.end());

    // The mouse drops the list and picks from it.
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    Click(combo);
    ASSERT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    // The rectangle is taken with the list down and still ends at the field's lower edge; 1 more
    // pixel and half of a 16-pixel row lead into the first item.
    GetWindowRect(combo, &rc);
    m_heard.clear();
    desktop::MouseMove(rc.left + 10, rc.bottom + 1 + 8);  // the first row
    desktop::MouseDown(desktop::MouseButton::Left);
    desktop::MouseUp(desktop::MouseButton::Left);
    Pump();
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(Text(combo), "red");
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_EQ(m_heard, (std::vector<Notification>{Command(13, combo, CBN_SELCHANGE), Command(13, combo, CBN_CLOSEUP)}));

    // A drop-down combo box types into its edit field.
    const HWND typed = Make("ComboBox", "", CBS_DROPDOWN, 14, 10, 60, 150, 120);
    SetWindowText(typed, "cyan");
    EXPECT_EQ(Text(typed), "cyan");
    const HWND edit = GetWindow(typed, GW_CHILD);
    ASSERT_NE(edit, 0);
    EXPECT_EQ(GetDlgCtrlID(edit), 1001);
    // Its edit field hands the list's keys on: F4 drops the list, Down picks, Enter closes.
    SendMessage(typed, CB_ADDSTRING, 0, (LPARAM) "magenta");
    SetFocus(edit);
    // Both keys are queued before Pump, so F4 must drop the list before Down picks its only
    // string, which replaces cyan.
    for (UINT key : {(UINT)VK_F4, (UINT)VK_DOWN}) {
        desktop::KeyDown(key);
        desktop::KeyUp(key);
    }
    Pump();
    EXPECT_EQ(SendMessage(typed, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    EXPECT_EQ(Text(typed), "magenta");
    // With the list down, the field asks for all keys, so a dialog would leave Enter to it for
    // closing the list.
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    desktop::KeyDown(VK_RETURN);
    desktop::KeyUp(VK_RETURN);
    Pump();
    EXPECT_EQ(SendMessage(typed, CB_GETDROPPEDSTATE, 0, 0), FALSE);
}

TEST_F(Controls, ScrollBarKeysNotifyTheParentWithTheBarInLParam)
{
    const HWND bar = Make("ScrollBar", "", SBS_VERT, 15, 10, 10, 17, 150);
    SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
    SetScrollPos(bar, SB_CTL, 4, TRUE);
    SetFocus(bar);
    m_heard.clear();
    desktop::KeyDown(VK_DOWN);
    desktop::KeyUp(VK_DOWN);
    Pump();
    // Only the thumb codes carry a position.
    EXPECT_EQ(m_heard, (std::vector<Notification>{{WM_VSCROLL, SB_LINEDOWN, (DWORD)MAKELONG(0, bar)},
                                                  {WM_VSCROLL, SB_ENDSCROLL, (DWORD)MAKELONG(0, bar)}}));
    EXPECT_EQ(SendMessage(bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

namespace {

// A scroll-bar control in a program's own task, so that its press loop waits
// for input while the host gives it.
class ScrollBarPress : public Controls {
protected:
    void SetUp() override
    {
        Controls::SetUp();
        // The host keeps no window: nothing the program does waits for the host's loop.
        DestroyWindow(m_parent);
        win16::Scheduler::Get()->Start("APP", [this] {
            WNDCLASS wc{};
            wc.lpfnWndProc = ParentProc;
            wc.lpszClassName = "AppParent";
            RegisterClass(&wc);
            m_appParent = CreateWindow("AppParent", "App", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300, 0, 0,
                                       0, nullptr);
            // 17 wide, 151 long: arrows of 17, a track of 117 with a thumb of 17.
            m_bar = CreateWindow("ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 20, 20, 17, 151, m_appParent,
                                 (HMENU)16, 0, nullptr);
            // The thumb can travel 117 - 17 = 100 pixels over a range of 100, so one position is
            // one pixel and position 50 puts the thumb at 17 + 50 = 67.
            SetScrollRange(m_bar, SB_CTL, 0, 100, FALSE);
            SetScrollPos(m_bar, SB_CTL, 50, FALSE);
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        });
        // The task must run before the handles it stores can be read.
        desktop::RunUntilIdle();
        ASSERT_NE(m_bar, 0);
        GetWindowRect(m_bar, &m_rect);
        m_heard.clear();
    }

    // Moves the mouse without running the program; y counts from the top of the bar, and 8 is the
    // middle of its 17-pixel width.
    void At(int y) { desktop::MouseMove(m_rect.left + 8, m_rect.top + y); }
    // The control's own press loop runs in the program's task, so this returns once that loop
    // waits for more input.
    void Press() { desktop::MouseDown(desktop::MouseButton::Left); desktop::RunUntilIdle(); }
    void Release() { desktop::MouseUp(desktop::MouseButton::Left); desktop::RunUntilIdle(); }

    Notification Scroll(WORD code, WORD pos) const { return {WM_VSCROLL, code, (DWORD)MAKELONG(pos, m_bar)}; }

    HWND m_appParent = 0;
    HWND m_bar = 0;
    RECT m_rect{};
};

}  // namespace

TEST_F(ScrollBarPress, AnArrowScrollsAtOnceAndRepeatsWhileHeld)
{
    At(150 - 5);  // the down arrow
    Press();
    EXPECT_EQ(m_heard, (std::vector<Notification>{Scroll(SB_LINEDOWN, 0)}));
    desktop::AdvanceClock(400);
    desktop::RunUntilIdle();
    EXPECT_EQ(m_heard.size(), 2u);
    desktop::AdvanceClock(100);
    desktop::RunUntilIdle();
    EXPECT_EQ(m_heard.size(), 3u);
    Release();
    EXPECT_EQ(m_heard.back(), Scroll(SB_ENDSCROLL, 0));
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ScrollBarPress, AHeldPageAreaStopsWhileTheThumbIsUnderTheMouse)
{
    At(120);  // below the thumb, which covers 67 to 83
    Press();
    desktop::AdvanceClock(400);
    desktop::RunUntilIdle();
    EXPECT_EQ(m_heard.size(), 2u);
    // The mouse at 120 is now over the thumb, so the next 50 on the clock add no page step.
    SetScrollPos(m_bar, SB_CTL, 100, FALSE);  // the thumb now covers 117 to 133
    desktop::AdvanceClock(50);
    desktop::RunUntilIdle();
    EXPECT_EQ(m_heard.size(), 2u);
    // Back at 67 to 83 the thumb no longer covers the mouse, and the held button resumes paging.
    SetScrollPos(m_bar, SB_CTL, 50, FALSE);
    desktop::AdvanceClock(50);
    desktop::RunUntilIdle();
    EXPECT_EQ(m_heard.size(), 3u);
    Release();
    EXPECT_EQ(m_heard, (std::vector<Notification>{Scroll(SB_PAGEDOWN, 0), Scroll(SB_PAGEDOWN, 0),
                                                  Scroll(SB_PAGEDOWN, 0), Scroll(SB_ENDSCROLL, 0)}));
}

TEST_F(ScrollBarPress, APageAreaPressGivesThePageCode)
{
    At(20);  // between the up arrow and the thumb
    Press();
    Release();
    EXPECT_EQ(m_heard, (std::vector<Notification>{Scroll(SB_PAGEUP, 0), Scroll(SB_ENDSCROLL, 0)}));
}

TEST_F(ScrollBarPress, DraggingTheThumbTracksThenGivesItsPosition)
{
    // 75 is 8 pixels into the thumb, and that offset is kept while dragging: the mouse at 50 means
    // position 50 - 8 - 17 = 25.
    At(17 + 50 + 8);  // the thumb: at 17 + 100 * 50 / 100
    Press();
    EXPECT_EQ(m_heard, (std::vector<Notification>{Scroll(SB_THUMBTRACK, 50)})) << "at once, where the thumb stands";
    At(17 + 25 + 8);
    // Each move is delivered by itself, so that two of them cannot merge into a single tracking
    // message.
    desktop::RunUntilIdle();
    At(17 + 100 + 8);  // past the end: the last position
    desktop::RunUntilIdle();
    Release();
    EXPECT_EQ(m_heard, (std::vector<Notification>{Scroll(SB_THUMBTRACK, 50), Scroll(SB_THUMBTRACK, 25), Scroll(SB_THUMBTRACK, 100),
                                                  Scroll(SB_THUMBPOSITION, 100), Scroll(SB_ENDSCROLL, 0)}));
}
