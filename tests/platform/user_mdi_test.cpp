// The multiple-document interface: a frame with an "MDIClient" and its
// document windows, driven through the MDI messages, the frame's menu and
// the keyboard, with the messages the children hear checked against the spy.
#include <algorithm>
#include <set>
#include <string>

#include "user_fixture.h"
#include "user_sequence.h"

using desktop::SpyEvent;
using seq::Step;

namespace {

// Passed to the client as the first child ID. Children are numbered upwards from it in order of
// creation, so A and B get 100 and 101, and the same number is the command of the child's entry in
// the window menu. It has to stay clear of the frame's own commands, 1 and 2.
constexpr UINT kFirstChild = 100;
constexpr UINT kCmdCascade = 1;
// Global because the window procedure and the free helpers need it as well as the fixture. It is 0
// until SetUp has made the client, so the messages of the frame's own creation reach DefFrameProc
// with no client.
HWND g_client;

// Handles nothing itself, so whatever the tests see of titles, menus and sizing is the default
// frame behaviour.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefFrameProc(hwnd, g_client, message, wParam, lParam);
}

// Forwards everything too. A case added here that does not fall through to DefMDIChildProc would
// take activation, menu merging or focus away from the tests.
LRESULT CALLBACK ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

// The messages that say what MDI did; the painting and sizing around them
// belong to the generic window calls and are tested there.
const std::set<UINT> kMdiMessages = {WM_CREATE,     WM_DESTROY,       WM_MDIACTIVATE, WM_NCACTIVATE,  WM_SETFOCUS,
                                     WM_KILLFOCUS,  WM_SIZE,          WM_CLOSE,       WM_SYSCOMMAND,  WM_SHOWWINDOW,
                                     WM_SETTEXT,    WM_GETMINMAXINFO};

// Keeps the order of delivery and drops whatever is not in kMdiMessages. A test that expects
// another message must add it to that set first, or the step can never match.
std::vector<desktop::SpyRecord> Heard(const desktop::MessageSpy& spy, const std::vector<HWND>& windows)
{
    std::vector<desktop::SpyRecord> out = seq::Delivered(spy, windows);
    std::erase_if(out, [](const desktop::SpyRecord& r) { return !kMdiMessages.count(r.message); });
    return out;
}

// Gives each test a shown frame with a File and a Window menu and an empty client filling it; the
// children are left to the tests.
class Mdi : public usertest::Desktop {
protected:
    void SetUp() override
    {
        usertest::Desktop::SetUp();
        // One structure serves both registrations, which works because RegisterClass takes its own
        // copy. Fields not set again carry over from the frame's class to the child's.
        WNDCLASS wc{};
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "TestFrame";
        ASSERT_NE(RegisterClass(&wc), 0);
        wc.lpfnWndProc = ChildProc;
        // A system colour stands in for a brush as its index plus one, so that index 0 is not
        // mistaken for no brush.
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszClassName = "TestChild";
        ASSERT_NE(RegisterClass(&wc), 0);

        m_menu = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 2, "E&xit");
        // With MF_POPUP the ID argument carries the handle of the popup, which from then on
        // belongs to the menu bar and is destroyed with it.
        AppendMenu(m_menu, MF_POPUP, (UINT)file, "&File");
        m_windowMenu = CreatePopupMenu();
        AppendMenu(m_windowMenu, MF_STRING, kCmdCascade, "&Cascade");
        AppendMenu(m_menu, MF_POPUP, (UINT)m_windowMenu, "&Window");
        // Created hidden, since the client does not exist yet; it is shown at the end of SetUp.
        // The menu now belongs to the frame and goes when the frame is destroyed, unless a test
        // replaces it.
        m_frame = CreateWindow("TestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 600, 400, 0, m_menu,
                               0, nullptr);
        ASSERT_NE(m_frame, 0);
        // Tells the client which popup receives the list of children and where their IDs start.
        CLIENTCREATESTRUCT ccs{m_windowMenu, kFirstChild};
        RECT rc;
        GetClientRect(m_frame, &rc);
        // For a child window the menu argument is its ID. The client starts at the full size of
        // the frame's client area; later sizes are up to DefFrameProc.
        g_client = CreateWindow("MDIClient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, rc.right,
                                rc.bottom, m_frame, (HMENU)0xCAC, 0, &ccs);
        ASSERT_NE(g_client, 0);
        ShowWindow(m_frame, SW_SHOW);
    }

    // Without this the next test's frame would hand DefFrameProc a dead client while it is being
    // created.
    void TearDown() override { g_client = 0; }

    // Goes through the client rather than CreateWindow, so that the client numbers, lists and
    // activates the child. Coordinates are cut to 16 bits for the structure. Returns 0 if the
    // child could not be made.
    HWND NewChild(LPCSTR title, DWORD style = 0, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT,
                  int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT)
    {
        MDICREATESTRUCT mcs{"TestChild", title, 0, (SHORT)x, (SHORT)y, (SHORT)cx, (SHORT)cy, style, 0};
        return (HWND)SendMessage(g_client, WM_MDICREATE, 0, (LPARAM)&mcs);
    }

    // The low word of the answer is the active child, 0 if there is none; the high word is 1 when
    // that child is maximised and must be masked off before comparing handles.
    HWND Active() const { return (HWND)LOWORD((DWORD)SendMessage(g_client, WM_MDIGETACTIVE, 0, 0)); }

    std::string Text(HWND hwnd) const
    {
        char text[256];
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }

    // Reads by position, since separators and popups have no command to look them up by. A checked
    // item gets a leading star and a separator is an empty string, so a list with B active reads
    // "&Cascade", "", "&1 A", "*&2 B".
    std::vector<std::string> MenuTexts(HMENU menu) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char text[256];
            GetMenuString(menu, (UINT)i, text, sizeof text, MF_BYPOSITION);
            // For a popup the high byte of the state is its item count, so only the one flag may
            // be tested, not the whole value.
            const bool checked = (GetMenuState(menu, (UINT)i, MF_BYPOSITION) & MF_CHECKED) != 0;
            out.push_back(std::string(checked ? "*" : "") + text);
        }
        return out;
    }

    // The window's rectangle in its parent's coordinates: the screen rectangle is mapped as two
    // points. Expected values therefore do not depend on where the frame stands.
    static RECT Rect(HWND hwnd)
    {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        MapWindowPoints(0, GetParent(hwnd), (POINT*)&rc, 2);
        return rc;
    }

    HWND m_frame = 0;
    HMENU m_menu = 0;
    HMENU m_windowMenu = 0;
};

void ExpectRect(const RECT& rc, int left, int top, int right, int bottom)
{
    EXPECT_EQ(rc.left, left);
    EXPECT_EQ(rc.top, top);
    EXPECT_EQ(rc.right, right);
    EXPECT_EQ(rc.bottom, bottom);
}

// The lParam of WM_MDIACTIVATE as a child hears it: activated window in the low word, deactivated
// one in the high word. The cast through DWORD keeps a handle with its top bit set from being
// sign-extended.
LPARAM Both(HWND activated, HWND deactivated) { return (LPARAM)(DWORD)MAKELONG(activated, deactivated); }

// Adds what the sequence steps leave out: the lParam, and that the window was told exactly once.
// No message and a repeated one both fail on the count.
void ExpectMdiActivate(const desktop::MessageSpy& spy, HWND hwnd, WPARAM active, LPARAM lParam)
{
    int seen = 0;
    for (const auto& r : spy.Records())
        if (r.event == SpyEvent::Sent && r.hwnd == hwnd && r.message == WM_MDIACTIVATE) {
            EXPECT_EQ(r.wParam, active);
            EXPECT_EQ((DWORD)r.lParam, (DWORD)lParam);
            ++seen;
        }
    EXPECT_EQ(seen, 1);
}

// Runs the host's queue as an MDI program's message loop does.
void Pump()
{
    MSG msg;
    // Peeking ends the loop when the queue is empty, where GetMessage would wait. A message taken
    // as an MDI accelerator must not be dispatched as well, or the child would also get the plain
    // keystroke.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
        if (!TranslateMDISysAccel(g_client, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
}

// The whole stroke, Control's release included, is injected before Pump reads any of it. The
// accelerator thus has to be judged by the key state belonging to the message, not by the keys
// down at that moment.
void ControlKey(UINT vkey, bool shift = false)
{
    desktop::KeyDown(VK_CONTROL);
    if (shift)
        desktop::KeyDown(VK_SHIFT);
    desktop::KeyDown(vkey);
    desktop::KeyUp(vkey);
    if (shift)
        desktop::KeyUp(VK_SHIFT);
    desktop::KeyUp(VK_CONTROL);
    Pump();
}

// The walk starts at the topmost child and goes down, so the first element is the one in front.
std::vector<HWND> ZOrder()
{
    std::vector<HWND> out;
    for (HWND h = GetWindow(g_client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        out.push_back(h);
    return out;
}

TEST_F(Mdi, CreatingAChildActivatesItTellsBothAndListsIt)
{
    HWND a = NewChild("A");
    desktop::MessageSpy spy;
    HWND b = NewChild("B");
    ASSERT_NE(b, 0);
    // B is complete, sized and shown before activation starts; then A is told it lost before B is
    // told it won, and the focus moves last.
    seq::Expect(Heard(spy, {a, b}), {
                                        {b, WM_GETMINMAXINFO},
                                        {b, WM_CREATE},
                                        {b, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
                                        {b, WM_SHOWWINDOW, SpyEvent::Sent, TRUE},
                                        {a, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                                        {a, WM_MDIACTIVATE, SpyEvent::Sent, FALSE},
                                        {b, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                                        {b, WM_MDIACTIVATE, SpyEvent::Sent, TRUE},
                                        {a, WM_KILLFOCUS},
                                        {b, WM_SETFOCUS},
                                    });
    // Both children get the same pair of handles; wParam is what tells the loser from the winner.
    ExpectMdiActivate(spy, a, FALSE, Both(b, a));
    ExpectMdiActivate(spy, b, TRUE, Both(b, a));
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{b, a}));
    EXPECT_EQ(GetWindowWord(a, GWW_ID), kFirstChild);
    EXPECT_EQ(GetWindowWord(b, GWW_ID), kFirstChild + 1);
    EXPECT_EQ(MenuTexts(m_windowMenu), (std::vector<std::string>{"&Cascade", "", "&1 A", "*&2 B"}));
    // Default places step down and right by a caption and a sizing frame, at
    // three quarters of the client area.
    RECT area;
    GetClientRect(g_client, &area);
    // The fraction is taken in integers: a client 592 wide gives A a width of 444, and B then
    // spans 24 to 468.
    ExpectRect(Rect(a), 0, 0, area.right * 3 / 4, area.bottom * 3 / 4);
    ExpectRect(Rect(b), 24, 24, 24 + area.right * 3 / 4, 24 + area.bottom * 3 / 4);
}

TEST_F(Mdi, ActivatingAnotherChildRaisesItAndMovesTheFocus)
{
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    desktop::MessageSpy spy;
    // Sent to the client, the message is a request naming the child in wParam; the children hear
    // the same message as a notification with other parameters.
    SendMessage(g_client, WM_MDIACTIVATE, (WPARAM)a, 0);
    seq::Expect(Heard(spy, {a, b}), {
                                        {b, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                                        {b, WM_MDIACTIVATE, SpyEvent::Sent, FALSE},
                                        {a, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                                        {a, WM_MDIACTIVATE, SpyEvent::Sent, TRUE},
                                        {b, WM_KILLFOCUS},
                                        {a, WM_SETFOCUS},
                                    });
    ExpectMdiActivate(spy, b, FALSE, Both(a, b));
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{a, b}));
    // Raising a child does not renumber the list; only the check mark moves.
    EXPECT_EQ(MenuTexts(m_windowMenu), (std::vector<std::string>{"&Cascade", "", "*&1 A", "&2 B"}));
    // A press in an inactive child activates it (where a does not cover it).
    RECT rc;
    GetClientRect(b, &rc);
    // B lies 24 pixels right of and below A at the same size. Its client corner is 4 pixels inside
    // its border, and 5 more makes 9, still within the uncovered strip.
    POINT pt{(SHORT)(rc.right - 5), (SHORT)(rc.bottom - 5)};
    ClientToScreen(b, &pt);
    desktop::MouseMove(pt.x, pt.y);
    desktop::MouseDown(desktop::MouseButton::Left);
    desktop::MouseUp(desktop::MouseButton::Left);
    Pump();
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{b, a}));
}

TEST_F(Mdi, MaximisingMergesTheChildIntoTheFrameAndRestoringUndoesIt)
{
    NewChild("A");
    HWND b = NewChild("B");
    desktop::MessageSpy spy;
    SendMessage(g_client, WM_MDIMAXIMIZE, (WPARAM)b, 0);
    // The frame is watched too, because the merged title reaches it as a WM_SETTEXT.
    seq::Expect(Heard(spy, {b, m_frame}), {
                                              {b, WM_GETMINMAXINFO},
                                              {b, WM_SIZE, SpyEvent::Sent, SIZE_MAXIMIZED},
                                              {m_frame, WM_SETTEXT},
                                          });
    EXPECT_EQ(Text(m_frame), "Frame - [B]");
    EXPECT_EQ(SendMessage(g_client, WM_MDIGETACTIVE, 0, 0), (LRESULT)(DWORD)MAKELONG(b, 1));
    // The child's client area fills the client; its frame and caption lie outside.
    RECT area, rc;
    GetClientRect(g_client, &area);
    GetClientRect(b, &rc);
    EXPECT_EQ(rc.right, area.right);
    EXPECT_EQ(rc.bottom, area.bottom);
    // The child overhangs by its 4-pixel sizing frame on every side, and at the top by the
    // 20-pixel caption as well, hence -24.
    ExpectRect(Rect(b), -4, -24, area.right + 4, area.bottom + 4);
    // The menu bar: the child's system menu first, its restore button last.
    ASSERT_EQ(GetMenuItemCount(m_menu), 4);
    // The bar holds the child's real system menu, not a copy, so the handles compare equal.
    EXPECT_EQ(GetSubMenu(m_menu, 0), GetSystemMenu(b, FALSE));
    EXPECT_TRUE(GetMenuState(m_menu, 0, MF_BYPOSITION) & MF_BITMAP);
    EXPECT_EQ(GetMenuItemID(m_menu, 3), (UINT)SC_RESTORE);
    EXPECT_TRUE(GetMenuState(m_menu, 3, MF_BYPOSITION) & MF_HELP);

    // Drops the records of maximising, so that the next sequence starts with the restore.
    spy.Clear();
    SendMessage(g_client, WM_MDIRESTORE, (WPARAM)b, 0);
    seq::Expect(Heard(spy, {b, m_frame}), {
                                              {b, WM_GETMINMAXINFO},
                                              {b, WM_SIZE, SpyEvent::Sent, SIZE_RESTORED},
                                              {m_frame, WM_SETTEXT},
                                          });
    EXPECT_EQ(Text(m_frame), "Frame");
    EXPECT_EQ(MenuTexts(m_menu), (std::vector<std::string>{"&File", "&Window"}));
    // Back to the second default place it had before it was maximised.
    ExpectRect(Rect(b), 24, 24, 24 + area.right * 3 / 4, 24 + area.bottom * 3 / 4);
}

TEST_F(Mdi, TheMaximisedStatePassesToTheChildActivatedAndToNewChildren)
{
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    ShowWindow(b, SW_SHOWMAXIMIZED);
    SendMessage(g_client, WM_MDIACTIVATE, (WPARAM)a, 0);
    EXPECT_FALSE(IsZoomed(b));
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_EQ(Text(m_frame), "Frame - [A]");
    EXPECT_EQ(GetSubMenu(m_menu, 0), GetSystemMenu(a, FALSE));
    // Still two items beyond File and Window: B's pair was taken out when A's was put in.
    EXPECT_EQ(GetMenuItemCount(m_menu), 4);
    HWND c = NewChild("C");
    EXPECT_TRUE(IsZoomed(c));
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(Text(m_frame), "Frame - [C]");
    // A retitled maximised child retitles the frame; the frame's own title stays its own.
    SetWindowText(c, "C2");
    EXPECT_EQ(Text(m_frame), "Frame - [C2]");
    SetWindowText(m_frame, "Other");
    EXPECT_EQ(Text(m_frame), "Other - [C2]");
}

TEST_F(Mdi, MinimisingPutsTheIconInTheClientArea)
{
    NewChild("A");
    HWND b = NewChild("B");
    desktop::MessageSpy spy;
    SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // B hears no deactivation, so it stays the active child as an icon; just the focus leaves it,
    // for the client.
    seq::Expect(Heard(spy, {b, g_client}), {
                                               {b, WM_SYSCOMMAND, SpyEvent::Sent, SC_MINIMIZE},
                                               {b, WM_KILLFOCUS},
                                               {b, WM_SIZE, SpyEvent::Sent, SIZE_MINIMIZED},
                                               {g_client, WM_SETFOCUS},
                                           });
    EXPECT_TRUE(IsIconic(b));
    EXPECT_EQ(GetParent(b), g_client);
    RECT area;
    GetClientRect(g_client, &area);
    // A 32-pixel icon in the first place of the row: 16 from the left, with 24 pixels left free
    // beneath it.
    ExpectRect(Rect(b), 16, area.bottom - 56, 48, area.bottom - 24);
    EXPECT_EQ(GetFocus(), g_client);
}

TEST_F(Mdi, ClosingAChildActivatesTheNextAndRenumbersTheList)
{
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    HWND c = NewChild("C");
    // The z-order becomes a, c, b, which is why closing a brings up c and not b.
    SendMessage(g_client, WM_MDIACTIVATE, (WPARAM)a, 0);
    desktop::MessageSpy spy;
    SendMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0);
    // A is hidden and destroyed only after C has both the activation and the focus, so the focus
    // never rests on a window that is going away.
    seq::Expect(Heard(spy, {a, b, c}), {
                                           {a, WM_SYSCOMMAND, SpyEvent::Sent, SC_CLOSE},
                                           {a, WM_CLOSE},
                                           {a, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                                           {a, WM_MDIACTIVATE, SpyEvent::Sent, FALSE},
                                           {c, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                                           {c, WM_MDIACTIVATE, SpyEvent::Sent, TRUE},
                                           {a, WM_KILLFOCUS},
                                           {c, WM_SETFOCUS},
                                           {a, WM_SHOWWINDOW, SpyEvent::Sent, FALSE},
                                           {a, WM_DESTROY},
                                       });
    EXPECT_FALSE(IsWindow(a));
    EXPECT_EQ(Active(), c);
    // The gap is closed: B drops from 101 to 100 and C from 102 to 101, keeping IDs and list
    // numbers in step.
    EXPECT_EQ(GetWindowWord(b, GWW_ID), kFirstChild);
    EXPECT_EQ(GetWindowWord(c, GWW_ID), kFirstChild + 1);
    EXPECT_EQ(MenuTexts(m_windowMenu), (std::vector<std::string>{"&Cascade", "", "&1 B", "*&2 C"}));

    // The last child gone, the list and its separator go; the client keeps the focus.
    SendMessage(g_client, WM_MDIDESTROY, (WPARAM)b, 0);
    // Maximised first, so that destroying the last child must also undo the merged menu and title
    // checked below.
    ShowWindow(c, SW_SHOWMAXIMIZED);
    SendMessage(g_client, WM_MDIDESTROY, (WPARAM)c, 0);
    EXPECT_EQ(Active(), 0);
    EXPECT_EQ(GetFocus(), g_client);
    EXPECT_EQ(MenuTexts(m_windowMenu), (std::vector<std::string>{"&Cascade"}));
    EXPECT_EQ(MenuTexts(m_menu), (std::vector<std::string>{"&File", "&Window"}));
    EXPECT_EQ(Text(m_frame), "Frame");
}

TEST_F(Mdi, ControlF6CyclesTheChildrenAndControlF4ClosesTheActiveOne)
{
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    HWND c = NewChild("C");
    desktop::MessageSpy spy;
    ControlKey(VK_F6);
    // The accelerator acts through a system command sent to the active child, and the activation
    // follows from that.
    seq::Expect(Heard(spy, {b, c}), {
                                        {c, WM_SYSCOMMAND, SpyEvent::Sent, SC_NEXTWINDOW},
                                        {c, WM_NCACTIVATE, SpyEvent::Sent, FALSE},
                                        {c, WM_MDIACTIVATE, SpyEvent::Sent, FALSE},
                                        {b, WM_NCACTIVATE, SpyEvent::Sent, TRUE},
                                        {b, WM_MDIACTIVATE, SpyEvent::Sent, TRUE},
                                        {c, WM_KILLFOCUS},
                                        {b, WM_SETFOCUS},
                                    });
    // C went to the bottom. Had B merely been raised, the order would be b, c, a, and the next
    // stroke would return to C without ever reaching A.
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{b, a, c}));
    ControlKey(VK_F6);
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{a, c, b}));
    // Shift goes back: the bottom child comes up.
    ControlKey(VK_F6, true);
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(ZOrder(), (std::vector<HWND>{b, a, c}));

    ControlKey(VK_F4);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(Active(), a);
}

TEST_F(Mdi, WindowMenuChoicesActivateAndListNineThenMoreWindows)
{
    std::vector<HWND> children;
    for (int i = 1; i <= 10; ++i)
        children.push_back(NewChild(("Doc" + std::to_string(i)).c_str()));
    // Twelve entries for ten children: Cascade, the separator, nine numbered children and the
    // entry for the rest.
    const std::vector<std::string> texts = MenuTexts(m_windowMenu);
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[2], "&1 Doc1");
    EXPECT_EQ(texts[10], "&9 Doc9");
    EXPECT_EQ(texts[11], "&More Windows...");
    // That last entry takes the ID the tenth child would have had in the list, 109.
    EXPECT_EQ(GetMenuItemID(m_windowMenu, 11), kFirstChild + 9);

    // Minimised beforehand, so the menu choice has to restore the child as well as activate it.
    // Doc3 is at index 2 and so has command 102.
    ShowWindow(children[2], SW_MINIMIZE);
    PostMessage(m_frame, WM_COMMAND, kFirstChild + 2, 0);
    Pump();
    EXPECT_EQ(Active(), children[2]);
    EXPECT_FALSE(IsIconic(children[2]));
    EXPECT_EQ(GetFocus(), children[2]);
}

TEST_F(Mdi, CascadeTileAndArrangeIcons)
{
    HWND a = NewChild("A", 0, 10, 10, 100, 80);
    HWND b = NewChild("B", 0, 50, 50, 100, 80);
    HWND icon = NewChild("I");
    ShowWindow(icon, SW_MINIMIZE);
    // Moved out of its row, so that finding it back there shows the cascade arranged the icons
    // too.
    SetWindowPos(icon, 0, 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT area;
    GetClientRect(g_client, &area);
    const int w = area.right, h = area.bottom - 64;  // above the row of icons

    SendMessage(g_client, WM_MDICASCADE, 0, 0);
    // Bottom of the z-order first: a, then b one step further.
    ExpectRect(Rect(a), 0, 0, w - 24, h - 24);
    // Two children need one step of 24, so each is 24 smaller than the area and the last one ends
    // exactly at its right and bottom edges.
    ExpectRect(Rect(b), 24, 24, w, h);
    ExpectRect(Rect(icon), 16, area.bottom - 56, 48, area.bottom - 24);

    SendMessage(g_client, WM_MDITILE, MDITILE_HORIZONTAL, 0);
    // Tiling starts from the top of the z-order, so B comes first. Horizontal stacks the windows
    // at full width; vertical sets them side by side.
    ExpectRect(Rect(b), 0, 0, w, h / 2);
    ExpectRect(Rect(a), 0, h / 2, w, h);
    SendMessage(g_client, WM_MDITILE, MDITILE_VERTICAL, 0);
    ExpectRect(Rect(b), 0, 0, w / 2, h);
    ExpectRect(Rect(a), w / 2, 0, w, h);

    SetWindowPos(icon, 0, 300, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessage(g_client, WM_MDIICONARRANGE, 0, 0);
    ExpectRect(Rect(icon), 16, area.bottom - 56, 48, area.bottom - 24);
}

TEST_F(Mdi, FrameMenuChangesKeepTheMergedChildAndTheList)
{
    NewChild("A");
    HWND b = NewChild("B");
    ShowWindow(b, SW_SHOWMAXIMIZED);
    HMENU menu = CreateMenu();
    HMENU windows = CreatePopupMenu();
    AppendMenu(menu, MF_POPUP, (UINT)windows, "&Window");
    // The new bar goes in the low word and the popup for the list in the high word; the answer is
    // the bar that was replaced.
    EXPECT_EQ(SendMessage(g_client, WM_MDISETMENU, 0, (LPARAM)(DWORD)MAKELONG(menu, windows)), (LRESULT)m_menu);
    EXPECT_EQ(GetMenu(m_frame), menu);
    // The old bar comes back without the child's system menu and restore button, and its window
    // popup without the list.
    EXPECT_EQ(MenuTexts(m_menu), (std::vector<std::string>{"&File", "&Window"}));
    EXPECT_EQ(MenuTexts(m_windowMenu), (std::vector<std::string>{"&Cascade"}));
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_EQ(GetSubMenu(menu, 0), GetSystemMenu(b, FALSE));
    // The separator is added even though the new popup was empty.
    EXPECT_EQ(MenuTexts(windows), (std::vector<std::string>{"", "&1 A", "*&2 B"}));
    // No longer attached to the frame, the old bar would not be destroyed with it. Its popups,
    // m_windowMenu among them, go with it here.
    DestroyMenu(m_menu);
}

TEST_F(Mdi, TheFrameSizesItsClientAndTakesTheChildrenWhenItGoes)
{
    HWND a = NewChild("A");
    HWND b = NewChild("B");
    ShowWindow(b, SW_SHOWMAXIMIZED);
    // Sized, the frame sizes its client and the maximised child with it;
    // minimised, it leaves them as they are.
    SetWindowPos(m_frame, 0, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
    RECT frame, client, child;
    GetClientRect(m_frame, &frame);
    GetClientRect(g_client, &client);
    GetClientRect(b, &child);
    EXPECT_EQ(client.right, frame.right);
    EXPECT_EQ(client.bottom, frame.bottom);
    EXPECT_EQ(child.right, client.right);
    EXPECT_EQ(child.bottom, client.bottom);
    ShowWindow(m_frame, SW_MINIMIZE);
    GetClientRect(g_client, &client);
    // Compared with the frame's size measured before it was minimised.
    EXPECT_EQ(client.right, frame.right);
    ShowWindow(m_frame, SW_RESTORE);

    // Destroying the frame takes its descendants and the menu attached to it, so nothing else is
    // released here.
    DestroyWindow(m_frame);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_FALSE(IsWindow(g_client));
    EXPECT_FALSE(IsMenu(m_menu));
}

// The frame's menu bar with a maximised child: a click on the restore button
// at its right end restores the child.
TEST_F(Mdi, TheMergedRestoreButtonRestoresTheChild)
{
    HWND a = NewChild("A");
    ShowWindow(a, SW_SHOWMAXIMIZED);
    RECT frame;
    GetWindowRect(m_frame, &frame);
    // The restore button: the last caption-button width of the menu bar.
    const int y = frame.top + 4 + 20 + 9;
    // Screen coordinates: 4 pixels clear the sizing frame on the right and 9 more reach into the
    // button. Downwards, 4 and 20 pass the frame and caption, and 9 reach into the menu bar.
    desktop::MouseMove(frame.right - 4 - 9, y);
    desktop::MouseDown(desktop::MouseButton::Left);
    desktop::MouseUp(desktop::MouseButton::Left);
    Pump();
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(Text(m_frame), "Frame");
}

}  // namespace
