// Cascading popups and the menu loop's idle notices, in a real program
// (GALLERY) worked at a user's pace: each gesture is taken before the next.
#include <vector>

#include "desktop.h"
#include "user/metrics.h"
#include "platform/modules/gallery.h"
#include "user_sequence.h"
#include "windows.h"

using desktop::MouseButton;
using desktop::SpyEvent;

namespace {

// Selections made with the mouse carry both flags. The keyboard test expects MF_HILITE without
// MF_MOUSESELECT, so the two ways of selecting stay distinguishable.
const UINT kMouse = MF_HILITE | MF_MOUSESELECT;
// The closing WM_MENUSELECT: flags 0xFFFF in the low word, menu handle 0 in the high word.
const DWORD kClosed = MAKELONG(0xFFFF, 0);

// GALLERY at (40, 30): its bar "View" at 140..188 x 54..72; the View popup
// from (140, 72), items 16 high from y 73 ("Zoom" first); its cascade "Zoom"
// from (222, 72) ("More" third, at 105..121); "More"'s from (296, 104)
// ("Tiny" at 105..121, "Huge" at 121..137).
class CascadeMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GE(desktop::StartProgram("GALLERY"), HINSTANCE_ERROR) << desktop::LastModuleError();
        // The program must run until it waits before its window can be looked up.
        desktop::RunUntilIdle();
        m_gallery = FindWindow(GALLERY_CLASS, GALLERY_CAPTION);
        ASSERT_NE(m_gallery, 0);
        m_bar = GetMenu(m_gallery);
        m_view = GetSubMenu(m_bar, 2);
        // Positions count from zero: View is third on the bar, Zoom first in View, More third in
        // Zoom. The same 2, 0 and 2 come back as the indexes given to Popup().
        m_zoom = GetSubMenu(m_view, 0);
        m_more = GetSubMenu(m_zoom, 2);
        ASSERT_NE(m_more, 0);
    }

    // The move comes first because the button calls carry no position. Press and release are
    // queued together, and the program runs only after both.
    static void Click(int x, int y)
    {
        desktop::MouseMove(x, y);
        desktop::MouseDown(MouseButton::Left);
        desktop::MouseUp(MouseButton::Left);
        desktop::RunUntilIdle();
    }

    // Running until idle lets the menu see the new position before a test advances the clock.
    static void Move(int x, int y)
    {
        desktop::MouseMove(x, y);
        desktop::RunUntilIdle();
    }

    // A full press and release; a key the test already holds, such as VK_MENU, stays down around
    // it.
    static void Key(UINT vkey)
    {
        desktop::KeyDown(vkey);
        desktop::KeyUp(vkey);
        desktop::RunUntilIdle();
    }

    // What the menu loop tells the owner, and the command.
    std::vector<desktop::SpyRecord> Menus() const
    {
        std::vector<desktop::SpyRecord> out;
        // Other messages to the window are dropped, so painting or activation cannot disturb the
        // expected sequences.
        for (const auto& r : seq::Delivered(m_spy, {m_gallery}))
            if (r.message == WM_INITMENU || r.message == WM_INITMENUPOPUP || r.message == WM_MENUSELECT ||
                r.message == WM_ENTERIDLE || r.message == WM_COMMAND)
                out.push_back(r);
        return out;
    }

    // For an item that opens a popup, item is the popup's handle and flags include MF_POPUP; for a
    // plain item it is the command id. The menu is the one holding the item, packed above the
    // flags.
    seq::Step Select(WPARAM item, UINT flags, HMENU menu) const
    {
        return {m_gallery, WM_MENUSELECT, SpyEvent::Sent, item, false, (DWORD)MAKELONG(flags, menu)};
    }
    // The index is the popup's position in its parent. The high word 0 says it is not the system
    // menu.
    seq::Step Popup(HMENU menu, int index) const
    {
        return {m_gallery, WM_INITMENUPOPUP, SpyEvent::Sent, menu, false, (DWORD)MAKELONG(index, 0)};
    }
    seq::Step Idle() const { return {m_gallery, WM_ENTERIDLE, SpyEvent::Sent, MSGF_MENU}; }
    seq::Step Closed() const { return {m_gallery, WM_MENUSELECT, SpyEvent::Sent, 0, false, kClosed}; }
    // Dispatched, unlike the Sent notices: the command is posted and arrives through the program's
    // own message loop, after Closed().
    seq::Step Command(WPARAM id) const { return {m_gallery, WM_COMMAND, SpyEvent::Dispatched, id, false, 0}; }

    // Counts the desktop's child windows of the menu class. Each open popup has one, so the result
    // is the depth of the cascade, 0 when no popup is open.
    static int MenuWindows()
    {
        int count = 0;
        for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            // GetClassName cuts a name to 15 characters plus the terminator, so a longer
            // kMenuClass would never match.
            char name[16];
            GetClassName(w, name, sizeof name);
            count += std::string(name) == win16::metrics::kMenuClass;
        }
        return count;
    }

    // Declared before the spy, so the session exists first and outlives it.
    desktop::Session m_session;
    desktop::MessageSpy m_spy;
    HWND m_gallery = 0;
    HMENU m_bar = 0, m_view = 0, m_zoom = 0, m_more = 0;
};

TEST_F(CascadeMenus, ClicksOpenEachLevelAtOnceAndTheDeepestCommandIsPosted)
{
    Click(160, 60);   // View
    Click(150, 80);   // Zoom
    Click(240, 112);  // More
    EXPECT_EQ(MenuWindows(), 3);
    Click(310, 112);  // Tiny
    // The clock is never advanced, so the clicks alone open the cascades. One wait follows each
    // opened popup; none follows Tiny, which ends the loop.
    seq::Expect(Menus(), {
                             {m_gallery, WM_INITMENU, SpyEvent::Sent, m_bar},
                             Select(m_view, MF_POPUP | kMouse, m_bar),
                             Popup(m_view, 2),
                             Idle(),
                             Select(m_zoom, MF_POPUP | kMouse, m_view),
                             Popup(m_zoom, 0),
                             Idle(),
                             Select(m_more, MF_POPUP | kMouse, m_zoom),
                             Popup(m_more, 2),
                             Idle(),
                             Select(IDM_MORE_TINY, kMouse, m_more),
                             Closed(),
                             Command(IDM_MORE_TINY),
                         });
    EXPECT_EQ(MenuWindows(), 0);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(CascadeMenus, AMouseRestingOnAnItemOpensItsPopupAfterTheDelay)
{
    Click(160, 60);
    Move(150, 80);  // onto Zoom
    // Stops 20 short of the delay; the second advance of 20 reaches it exactly.
    desktop::AdvanceClock(win16::metrics::kMenuCascadeDelay - 20);
    desktop::RunUntilIdle();
    EXPECT_EQ(MenuWindows(), 1) << "not yet";
    desktop::AdvanceClock(20);
    desktop::RunUntilIdle();
    EXPECT_EQ(MenuWindows(), 2);
    // Back onto another item of the first popup: the cascade closes.
    Move(150, 112);  // Status
    EXPECT_EQ(MenuWindows(), 1);
    Click(150, 112);
    // Resting puts a wait between selecting Zoom and opening it, where a click has none. The final
    // click adds no selection, because Status was already highlighted by the move.
    seq::Expect(Menus(), {
                             {m_gallery, WM_INITMENU, SpyEvent::Sent, m_bar},
                             Select(m_view, MF_POPUP | kMouse, m_bar),
                             Popup(m_view, 2),
                             Idle(),
                             Select(m_zoom, MF_POPUP | kMouse, m_view),
                             Idle(),
                             Popup(m_zoom, 0),
                             Idle(),
                             Select(IDM_VIEW_STATUS, kMouse, m_view),
                             Idle(),
                             Closed(),
                             Command(IDM_VIEW_STATUS),
                         });
}

TEST_F(CascadeMenus, RightOpensACascadeLeftAndEscapeCloseIt)
{
    // Alt stays down while V is pressed, which opens View by its mnemonic.
    desktop::KeyDown(VK_MENU);
    Key('V');
    desktop::KeyUp(VK_MENU);
    desktop::RunUntilIdle();
    Key(VK_RIGHT);  // Zoom opens on Small
    Key(VK_UP);     // More
    Key(VK_RIGHT);  // More opens on Tiny
    EXPECT_EQ(MenuWindows(), 3);
    Key(VK_LEFT);
    EXPECT_EQ(MenuWindows(), 2);
    Key(VK_ESCAPE);
    EXPECT_EQ(MenuWindows(), 1);
    Key(VK_RETURN);  // Zoom again, by Enter
    Key('M');  // More, by its mnemonic
    Key('H');  // Huge
    const std::vector<desktop::SpyRecord> got = Menus();
    std::vector<desktop::SpyRecord> noIdle;
    for (const auto& r : got)
        if (r.message != WM_ENTERIDLE)
            noIdle.push_back(r);
    // Left and Escape each close one level without a WM_MENUSELECT, so the second Popup(m_zoom, 0)
    // directly follows Tiny. Each popup opened from the keyboard selects its first item.
    seq::Expect(noIdle, {
                            {m_gallery, WM_INITMENU, SpyEvent::Sent, m_bar},
                            Select(m_view, MF_POPUP | MF_HILITE, m_bar),
                            Popup(m_view, 2),
                            Select(m_zoom, MF_POPUP | MF_HILITE, m_view),
                            Popup(m_zoom, 0),
                            Select(IDM_ZOOM_SMALL, MF_HILITE, m_zoom),
                            Select(m_more, MF_POPUP | MF_HILITE, m_zoom),
                            Popup(m_more, 2),
                            Select(IDM_MORE_TINY, MF_HILITE, m_more),
                            Popup(m_zoom, 0),
                            Select(IDM_ZOOM_SMALL, MF_HILITE, m_zoom),
                            Select(m_more, MF_POPUP | MF_HILITE, m_zoom),
                            Popup(m_more, 2),
                            Select(IDM_MORE_TINY, MF_HILITE, m_more),
                            Select(IDM_MORE_HUGE, MF_HILITE, m_more),
                            Closed(),
                            Command(IDM_MORE_HUGE),
                        });
    EXPECT_EQ(MenuWindows(), 0);
}

// The loop tells the owner each time it waits, with the popup shown: none
// while only the bar is highlighted.
TEST_F(CascadeMenus, TheOwnerHearsEachTimeTheMenuWaits)
{
    desktop::KeyDown(VK_MENU);
    desktop::KeyUp(VK_MENU);
    desktop::RunUntilIdle();
    Key(VK_DOWN);
    // Taken while the popup is open, since its handle is compared after it has closed.
    const HWND file = FindWindow(win16::metrics::kMenuClass, nullptr);
    ASSERT_NE(file, 0);
    // The first Escape returns to the bar, where the loop waits again; the second leaves the menu,
    // adding no fourth notice.
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    std::vector<DWORD> shown;
    for (const auto& r : Menus())
        if (r.message == WM_ENTERIDLE) {
            EXPECT_EQ(r.wParam, (WPARAM)MSGF_MENU);
            shown.push_back((DWORD)r.lParam);
        }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], 0u) << "the bar alone";
    EXPECT_EQ(shown[1], (DWORD)file) << "the File popup's window";
    EXPECT_EQ(shown[2], 0u);
    EXPECT_EQ(Menus().back().lParam, (LPARAM)kClosed);
}

}  // namespace
