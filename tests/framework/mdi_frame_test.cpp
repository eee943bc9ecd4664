// The multiple-document frames and template, in NOTES: documents with their
// child frames and views, the Window commands, New and Close, and the
// frame's menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <commdlg.h>

#include "afxres.h"
#include "desktop.h"
#include "desktop/dialogs.h"
#include "desktop/input.h"
#include "desktop/layout.h"
#include "desktop/screen.h"
#include "desktop/windows.h"
#include "windows.h"

namespace {

class NotesProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GE(WinExec("NOTES", SW_SHOWNORMAL), 32u);
        desktop::RunUntilIdle();
        m_frame = FindWindow("AfxFrameOrView", "Notes");
        ASSERT_NE(m_frame, 0);
        m_client = GetWindow(m_frame, GW_CHILD);
        ASSERT_NE(m_client, 0);
    }

    void Command(UINT id)
    {
        PostMessage(m_frame, WM_COMMAND, id, 0);
        desktop::RunUntilIdle();
    }

    HWND Active() const { return (HWND)LOWORD((DWORD)SendMessage(m_client, WM_MDIGETACTIVE, 0, 0)); }

    static std::string Text(HWND hwnd)
    {
        char text[256];
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }

    // The children's captions, top of the z-order first.
    std::vector<std::string> Children() const
    {
        std::vector<std::string> out;
        for (HWND h = GetWindow(m_client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            out.push_back(Text(h));
        return out;
    }

    static std::vector<std::string> Items(HMENU menu)
    {
        std::vector<std::string> out;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[256];
            GetMenuString(menu, (UINT)i, text, sizeof text, MF_BYPOSITION);
            out.push_back(text);
        }
        return out;
    }

    desktop::Session m_session;
    HWND m_frame = 0;
    HWND m_client = 0;
};

TEST_F(NotesProgram, StartsWithTwoNotesEachWithItsFrameAndView)
{
    EXPECT_EQ(Children(), (std::vector<std::string>{"Note2", "Note1"}));
    EXPECT_EQ(Text(Active()), "Note2");
    // The view fills its child frame and has the focus.
    HWND view = GetWindow(Active(), GW_CHILD);
    EXPECT_EQ(GetFocus(), view);
    // The note type's menu shows, its Window menu listing the notes.
    HMENU menu = GetMenu(m_frame);
    EXPECT_EQ(Items(menu), (std::vector<std::string>{"&File", "&Window", "&Help"}));
    EXPECT_EQ(Items(GetSubMenu(menu, 1)), (std::vector<std::string>{"&New Window", "&Cascade", "&Tile",
                                                                     "&Arrange Icons", "", "&1 Note1", "&2 Note2"}));
    EXPECT_EQ(Text(m_frame), "Notes");
}

TEST_F(NotesProgram, NewAndWindowNewMakeChildrenAndCloseTakesThemAway)
{
    Command(ID_FILE_NEW);
    EXPECT_EQ(Children(), (std::vector<std::string>{"Note3", "Note2", "Note1"}));
    // A second window on the active note: both its frames are numbered.
    Command(ID_WINDOW_NEW);
    EXPECT_EQ(Children(), (std::vector<std::string>{"Note3:2", "Note3:1", "Note2", "Note1"}));
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(Children(), (std::vector<std::string>{"Note2", "Note1"}));
    // The Window menu's item activates its note.
    Command(AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(Text(Active()), "Note1");
}

TEST_F(NotesProgram, TheLastNoteClosedBringsBackTheFramesOwnMenu)
{
    HMENU noteMenu = GetMenu(m_frame);
    Command(ID_FILE_CLOSE);
    Command(ID_FILE_CLOSE);
    EXPECT_TRUE(Children().empty());
    EXPECT_EQ(Items(GetMenu(m_frame)), (std::vector<std::string>{"&File", "&Help"}));
    EXPECT_EQ(Items(GetSubMenu(GetMenu(m_frame), 0)),
              (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "", "E&xit"}));
    // New from the frame's own menu: the note type's menu is back.
    Command(ID_FILE_NEW);
    EXPECT_EQ(Children(), (std::vector<std::string>{"Note3"}));
    EXPECT_EQ(GetMenu(m_frame), noteMenu);
}

TEST_F(NotesProgram, WindowCommandsArrangeTheChildren)
{
    HWND note2 = Active();
    HWND note1 = GetWindow(note2, GW_HWNDNEXT);
    RECT area;
    GetClientRect(m_client, &area);
    auto rectIn = [&](HWND hwnd) {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        MapWindowPoints(0, m_client, (POINT*)&rc, 2);
        return std::vector<int>{rc.left, rc.top, rc.right, rc.bottom};
    };
    Command(ID_WINDOW_TILE_HORZ);
    EXPECT_EQ(rectIn(note2), (std::vector<int>{0, 0, area.right, area.bottom / 2}));
    EXPECT_EQ(rectIn(note1), (std::vector<int>{0, area.bottom / 2, area.right, area.bottom}));
    Command(ID_WINDOW_CASCADE);
    EXPECT_EQ(rectIn(note1), (std::vector<int>{0, 0, area.right - 24, area.bottom - 24}));
    EXPECT_EQ(rectIn(note2), (std::vector<int>{24, 24, area.right, area.bottom}));
    ShowWindow(note1, SW_MINIMIZE);
    SetWindowPos(note1, 0, 100, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Command(ID_WINDOW_ARRANGE);
    EXPECT_EQ(rectIn(note1), (std::vector<int>{16, area.bottom - 56, 48, area.bottom - 24}));
}

TEST_F(NotesProgram, AMaximisedNoteShowsInTheFrameCaptionAndTheProgramEndsCleanly)
{
    SendMessage(m_client, WM_MDIMAXIMIZE, (WPARAM)Active(), 0);
    EXPECT_EQ(Text(m_frame), "Notes - [Note2]");
    EXPECT_EQ(GetMenuItemCount(GetMenu(m_frame)), 5);
    Command(ID_APP_EXIT);
    EXPECT_FALSE(IsWindow(m_frame));
}

// What a note's view shows: its number and its text, a line each.
std::vector<std::string> Shown(HWND child)
{
    std::vector<std::string> out;
    for (const auto& line : desktop::WindowText(GetWindow(child, GW_CHILD)))
        out.push_back(line.text);
    return out;
}

TEST_F(NotesProgram, PastNineNotesMoreWindowsChoosesAnyOfThem)
{
    for (int i = 0; i < 8; ++i)
        Command(ID_FILE_NEW);
    ASSERT_EQ(Children().size(), 10u);
    HMENU windowMenu = GetSubMenu(GetMenu(m_frame), 1);
    char text[64];
    GetMenuString(windowMenu, (UINT)GetMenuItemCount(windowMenu) - 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&More Windows...");
    Command(AFX_IDM_FIRST_MDICHILD + 9);
    const auto dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    GetWindowText(dialogs.front(), text, sizeof text);
    EXPECT_STREQ(text, "Select Window");
    // Every note is listed, the active one chosen; the first is taken instead.
    HWND list = GetDlgItem(dialogs.front(), 100);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 10);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 9);
    SendMessage(list, LB_SETCURSEL, 0, 0);
    ASSERT_TRUE(desktop::PressDialogButton(dialogs.front(), IDOK));
    desktop::RunUntilIdle();
    EXPECT_TRUE(desktop::OpenDialogs().empty());
    EXPECT_EQ(Text(Active()), "Note1");
}

// A maximised note's system-menu box and restore button are drawn in the
// frame's menu bar where a press finds them: the box first, the button at
// the right end.
TEST_F(NotesProgram, AMaximisedNotesBoxAndRestoreButtonShowInTheFramesMenuBar)
{
    const HWND note2 = Active();
    SendMessage(note2, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    desktop::RunUntilIdle();
    const std::string screen = desktop::ScreenText();
    const std::string bar = screen.substr(screen.find('\n', screen.find('\n') + 1) + 1);
    EXPECT_EQ(bar.substr(0, bar.find('\n')),
              "|[-] &File &Window &Help                                [=]|");
    const std::vector<RECT> items = desktop::MenuBarItems(m_frame);
    ASSERT_EQ(items.size(), 5u);
    const desktop::ScreenPicture pixels = desktop::ScreenPixels();
    // The restore button's face is grey, the bar around the words white.
    EXPECT_EQ(pixels.At(items[4].left + 3, items[4].top + 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(pixels.At(items[3].right + 2, items[3].top + 2), GetSysColor(COLOR_MENU));
    desktop::MouseMove((items[4].left + items[4].right) / 2, (items[4].top + items[4].bottom) / 2);
    desktop::MouseDown(desktop::MouseButton::Left);
    desktop::MouseUp(desktop::MouseButton::Left);
    desktop::RunUntilIdle();
    EXPECT_FALSE(IsZoomed(note2));
}

// Alt+- opens the active note's system menu: at its own box, or dropped from
// the frame's menu bar when the note is maximised, offering what a
// maximised window may do.
TEST_F(NotesProgram, AltMinusOpensTheActiveNotesSystemMenu)
{
    const HWND note2 = Active();
    const HMENU system = GetSystemMenu(note2, FALSE);
    auto altMinus = [] {
        desktop::KeyDown(VK_MENU);
        desktop::KeyDown(0xBD);
        desktop::KeyUp(0xBD);
        desktop::KeyUp(VK_MENU);
        desktop::RunUntilIdle();
    };
    auto escape = [] {
        desktop::KeyDown(VK_ESCAPE);
        desktop::KeyUp(VK_ESCAPE);
        desktop::RunUntilIdle();
    };
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised) {
            SendMessage(note2, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            desktop::RunUntilIdle();
            ASSERT_TRUE(IsZoomed(note2));
        }
        altMinus();
        const auto popups = desktop::OpenPopupMenus();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups.front().menu, system);
        EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED, maximised ? 0u : (UINT)MF_GRAYED);
        EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED, maximised ? (UINT)MF_GRAYED : 0u);
        EXPECT_EQ(GetMenuState(system, SC_MOVE, MF_BYCOMMAND) & MF_GRAYED, maximised ? (UINT)MF_GRAYED : 0u);
        escape();
        escape();
        EXPECT_TRUE(desktop::OpenPopupMenus().empty());
    }
}

// Each running copy has an image of its own: the classes a copy registered
// go when it ends, while the first copy keeps its own.
TEST_F(NotesProgram, TheClassesOfACopyThatEndedGoWithIt)
{
    const HINSTANCE first = (HINSTANCE)GetWindowWord(m_frame, GWW_HINSTANCE);
    const UINT second = WinExec("NOTES", SW_SHOWNORMAL);
    ASSERT_GE(second, 32u);
    desktop::RunUntilIdle();
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo((HINSTANCE)second, "AfxFrameOrView", &wc));
    const HWND secondFrame = GetWindow(m_frame, GW_HWNDPREV);
    ASSERT_EQ((HINSTANCE)GetWindowWord(secondFrame, GWW_HINSTANCE), (HINSTANCE)second);
    PostMessage(secondFrame, WM_CLOSE, 0, 0);
    desktop::RunUntilIdle();
    ASSERT_FALSE(IsWindow(secondFrame));
    EXPECT_FALSE(GetClassInfo((HINSTANCE)second, "AfxFrameOrView", &wc)) << "the class went with its copy";
    EXPECT_TRUE(GetClassInfo(first, "AfxFrameOrView", &wc)) << "the first copy keeps its own";
}

TEST_F(NotesProgram, TypingGoesIntoTheActiveNoteAndOpenMakesAChildOfTheFile)
{
    HWND note2 = Active();
    HWND view = GetWindow(note2, GW_CHILD);
    for (char c : std::string("hi"))
        PostMessage(view, WM_CHAR, (WPARAM)c, 0);
    desktop::RunUntilIdle();
    EXPECT_EQ(Shown(note2), (std::vector<std::string>{"0", "hi"}));

    // The file keeps its name (the child's title shows it), so it goes in a
    // folder of this process's own: test runs at once never share it.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("mdi-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "mdi_note.not").string();
    Command(ID_FILE_SAVE_AS);
    auto dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(desktop::SetDialogItemText(dialogs.front(), edt1, path));
    ASSERT_TRUE(desktop::PressDialogButton(dialogs.front(), IDOK));
    desktop::RunUntilIdle();
    EXPECT_EQ(Text(note2), "mdi_note.not");

    Command(ID_FILE_OPEN);
    dialogs = desktop::OpenDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(desktop::SetDialogItemText(dialogs.front(), edt1, path));
    ASSERT_TRUE(desktop::PressDialogButton(dialogs.front(), IDOK));
    desktop::RunUntilIdle();
    // A new document in a new child, with what the file holds.
    ASSERT_EQ(Children().size(), 3u);
    EXPECT_NE(Active(), note2);
    EXPECT_EQ(Text(Active()), "mdi_note.not");
    EXPECT_EQ(Shown(Active()), (std::vector<std::string>{"0", "hi"}));
    std::filesystem::remove_all(folder);
}

}  // namespace
