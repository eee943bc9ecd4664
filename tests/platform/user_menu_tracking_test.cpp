// The menu loop by mouse and keyboard: the messages the owner gets, and the
// command it posts.
#include <vector>

#include "user_fixture.h"

using desktop::MouseButton;

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    // Held as a DWORD so that an entry compares directly with a MAKELONG value in the expected
    // lists.
    DWORD lParam;
};
std::vector<Seen> g_seen;

// Records the chosen messages and then passes every message to DefWindowProc, which does the menu
// work itself. Returning early for WM_SYSCOMMAND would keep the menu from opening at all.
LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_COMMAND:
    case WM_LBUTTONDOWN:
        g_seen.push_back({message, wParam, (DWORD)lParam});
        break;
    case WM_SYSCOMMAND:
        // For a mouse command lParam carries the cursor position, so 0 is stored and the expected
        // lists need not depend on where the click fell.
        g_seen.push_back({message, wParam, 0});
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class MenuTracking : public usertest::Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        g_seen.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.lpszClassName = "Owner";
        ASSERT_NE(RegisterClass(&wc), 0);
        // The separator takes a row like any other item, so with rows 16 high from y 93, "Open..."
        // covers 109 to 124, the separator 125 to 140, "Save" 141 to 156 and "Exit" 157 to 172.
        // Adding or moving an item shifts the y values the tests click at.
        m_file = CreatePopupMenu();
        AppendMenu(m_file, MF_STRING, 101, "&New");
        AppendMenu(m_file, MF_STRING, 102, "&Open...\tCtrl+O");
        AppendMenu(m_file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(m_file, MF_STRING | MF_GRAYED, 104, "&Save");
        AppendMenu(m_file, MF_STRING, 103, "E&xit");
        HMENU help = CreatePopupMenu();
        AppendMenu(help, MF_STRING, 201, "&About");
        m_bar = CreateMenu();
        AppendMenu(m_bar, MF_POPUP, m_file, "&File");
        AppendMenu(m_bar, MF_POPUP, help, "&Help");
        // 100..400 x 50..250; bar items "File" 104..152 and "Help" 152..200 at 74..92;
        // the File popup from (104, 92), its items 16 high from y 93.
        m_hwnd = CreateWindow("Owner", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, m_bar, 0,
                              nullptr);
        Pump();
        // Drops whatever creating and showing the window recorded, so that each test's first entry
        // comes from its own input.
        g_seen.clear();
    }

    // TranslateMessage matters here: it makes the WM_SYSCHAR from which DefWindowProc opens a menu
    // by Alt and a letter. The menu loop runs inside DispatchMessage, so a test queues all the
    // input that loop needs, up to what closes the menu, before it calls Pump.
    static void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    static void Click(int x, int y)
    {
        desktop::MouseMove(x, y);
        desktop::MouseDown(MouseButton::Left);
        desktop::MouseUp(MouseButton::Left);
    }

    static void Key(UINT vkey)
    {
        desktop::KeyDown(vkey);
        desktop::KeyUp(vkey);
    }

    // Gives the ids of the WM_COMMAND entries in the order they came. WM_SYSCOMMAND entries are
    // not counted, so an empty result means only that no menu item was chosen.
    std::vector<UINT> Commands() const
    {
        std::vector<UINT> out;
        for (const Seen& s : g_seen)
            if (s.message == WM_COMMAND)
                out.push_back(s.wParam);
        return out;
    }

    HMENU m_bar = 0;
    HMENU m_file = 0;
    HWND m_hwnd = 0;
};

TEST_F(MenuTracking, ClickingTheTitleThenAnItemPostsItsCommand)
{
    Click(110, 80);
    Click(120, 115);  // "Open..."
    Pump();
    // For a popup title, WM_MENUSELECT carries the popup's handle in wParam and the bar in the
    // high word; for a plain item it carries the id and the menu holding it. The entry with 0xFFFF
    // and no menu tells that the menu closed, and the command comes only after it.
    const std::vector<Seen> expected{
        {WM_SYSCOMMAND, SC_MOUSEMENU + HTMENU, 0},
        {WM_INITMENU, m_bar, 0},
        {WM_MENUSELECT, m_file, (DWORD)MAKELONG(MF_POPUP | MF_HILITE | MF_MOUSESELECT, m_bar)},
        {WM_INITMENUPOPUP, m_file, 0},
        {WM_MENUSELECT, 102, (DWORD)MAKELONG(MF_HILITE | MF_MOUSESELECT, m_file)},
        {WM_MENUSELECT, 0, (DWORD)MAKELONG(0xFFFF, 0)},
        {WM_COMMAND, 102, 0},
    };
    ASSERT_EQ(g_seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(g_seen[i].message, expected[i].message) << i;
        EXPECT_EQ(g_seen[i].wParam, expected[i].wParam) << i;
        EXPECT_EQ(g_seen[i].lParam, expected[i].lParam) << i;
    }
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(MenuTracking, DraggingDownTheMenuChoosesWhereTheButtonComesUp)
{
    desktop::MouseMove(110, 80);
    desktop::MouseDown(MouseButton::Left);
    desktop::MouseMove(120, 99);
    // (163 - 93) / 16 is 4, counting rows from 0, which is "Exit". The move before it passes over
    // "New", which must not be chosen, because only the place of the release counts.
    desktop::MouseMove(120, 163);  // "Exit"
    desktop::MouseUp(MouseButton::Left);
    Pump();
    EXPECT_EQ(Commands(), (std::vector<UINT>{103}));
}

TEST_F(MenuTracking, GrayedItemsAndSeparatorsChooseNothing)
{
    Click(110, 80);
    Click(120, 147);  // "Save", grayed
    Click(110, 80);
    Click(120, 131);  // the separator
    Pump();
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuTracking, APressOutsideClosesTheMenuAndReachesTheWindow)
{
    Click(110, 80);
    Click(300, 200);
    Pump();
    // Guards the index size() - 2 below. The press that closes the menu is not swallowed by it:
    // the closing WM_MENUSELECT comes first, then the same press as an ordinary WM_LBUTTONDOWN.
    ASSERT_GE(g_seen.size(), 2u);
    const Seen& closing = g_seen[g_seen.size() - 2];
    EXPECT_EQ(closing.message, (UINT)WM_MENUSELECT);
    EXPECT_EQ(closing.lParam, (DWORD)MAKELONG(0xFFFF, 0));
    EXPECT_EQ(g_seen.back().message, (UINT)WM_LBUTTONDOWN);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuTracking, TheKeyboardHighlightsWithoutTheMouseFlag)
{
    desktop::KeyDown(VK_MENU);
    Key('F');
    desktop::KeyUp(VK_MENU);
    Key('O');
    Pump();
    EXPECT_EQ(Commands(), (std::vector<UINT>{102}));
    for (const Seen& s : g_seen) {
        // The closing message has to be left out, since its flag word 0xFFFF has every bit set,
        // MF_MOUSESELECT among them.
        if (s.message == WM_MENUSELECT && s.lParam != (DWORD)MAKELONG(0xFFFF, 0)) {
            EXPECT_EQ(LOWORD(s.lParam) & MF_MOUSESELECT, 0) << std::hex << s.lParam;
        }
    }

    g_seen.clear();
    Key(VK_MENU);  // Alt alone: the bar, nothing open
    Key(VK_DOWN);  // opens File on "New"
    Key(VK_DOWN);  // "Open..."
    Key(VK_RETURN);
    Pump();
    EXPECT_EQ(Commands(), (std::vector<UINT>{102}));

    g_seen.clear();
    Key(VK_F10);
    Key(VK_RIGHT);
    Key(VK_ESCAPE);
    Pump();
    EXPECT_TRUE(Commands().empty());
    ASSERT_FALSE(g_seen.empty());
    EXPECT_EQ(g_seen.back().lParam, (DWORD)MAKELONG(0xFFFF, 0));
}

TEST_F(MenuTracking, APopupMenuAtAPoint)
{
    // The popup's items from (200, 101), 16 high: "Exit" is the fifth.
    Click(220, 101 + 4 * 16 + 5);
    // The call returns only when the menu has closed, so the click had to be queued before it. Its
    // y is 101 + 64 + 5 = 170, inside the fifth row, 165 to 180.
    EXPECT_TRUE(TrackPopupMenu(m_file, 0, 200, 100, 0, m_hwnd, nullptr));
    Pump();
    EXPECT_EQ(Commands(), (std::vector<UINT>{103}));
    ASSERT_FALSE(g_seen.empty());
    EXPECT_EQ(g_seen[0].message, (UINT)WM_INITMENU);
    EXPECT_EQ(g_seen[1].message, (UINT)WM_INITMENUPOPUP);

    g_seen.clear();
    Click(10, 470);  // outside: nothing chosen
    // The result tells that the menu was shown, not that something was chosen: it is true here
    // too, and false only for the null menu below.
    EXPECT_TRUE(TrackPopupMenu(m_file, 0, 200, 100, 0, m_hwnd, nullptr));
    Pump();
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(TrackPopupMenu(0, 0, 200, 100, 0, m_hwnd, nullptr));
}

TEST_F(MenuTracking, AMenuDroppedFromTheKeyboardHasItsFirstItemHighlighted)
{
    desktop::KeyDown(VK_MENU);
    Key('H');
    desktop::KeyUp(VK_MENU);
    Key(VK_RETURN);  // chooses "About", highlighted when Help dropped
    Pump();
    EXPECT_EQ(Commands(), (std::vector<UINT>{201}));
    int popups = 0;
    for (const Seen& s : g_seen)
        popups += s.message == WM_INITMENUPOPUP;
    EXPECT_EQ(popups, 1);
    // No menu window is left behind.
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        // Long enough for "#32768", the class name of menu windows; a longer class name is cut
        // short and still differs from it.
        char name[16];
        GetClassName(w, name, sizeof name);
        EXPECT_STRNE(name, "#32768");
    }
}

TEST_F(MenuTracking, TheSystemMenuSendsSystemCommands)
{
    desktop::KeyDown(VK_MENU);
    Key(VK_SPACE);
    desktop::KeyUp(VK_MENU);
    Key('C');  // "&Close"
    Pump();
    // "Close" reaches the window as a system command, and since OwnerProc passes that on,
    // DefWindowProc closes and destroys the window.
    EXPECT_FALSE(IsWindow(m_hwnd));
}

}  // namespace
