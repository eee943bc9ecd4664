// Moving and sizing from the system menu: the keyboard drives the outline,
// Enter places the window once, Escape leaves it, the mouse may take over.
#include <functional>
#include <vector>

#include "gesture_fixture.h"

using desktop::SpyEvent;

namespace {

class KeyboardMove : public usertest::Gestures {
protected:
    void SetUp() override
    {
        Gestures::SetUp();
        StartApp("APP", [this] { m_hwnd = Overlapped("Moved", WS_OVERLAPPEDWINDOW | WS_VISIBLE); });
    }

    // Alt+Space, then the item's mnemonic.
    static void Choose(UINT mnemonic)
    {
        AltKey(VK_SPACE);
        Key(mnemonic);
    }

    HWND m_hwnd = 0;
};

TEST_F(KeyboardMove, ArrowsMoveTheOutlineAndEnterPlacesTheWindowOnce)
{
    desktop::MessageSpy spy;
    Choose('M');
    EXPECT_EQ(GetCapture(), m_hwnd);
    // The cursor waits in the middle of the caption.
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 250);
    EXPECT_EQ(cursor.y, 60);
    for (UINT arrow : {VK_RIGHT, VK_RIGHT, VK_DOWN})
        Key(arrow);
    EXPECT_EQ(WindowRect(m_hwnd).left, 100) << "nothing moves before Enter";
    Key(VK_RETURN);
    seq::Expect(seq::Flow(spy, {m_hwnd}, {WM_SYSCOMMAND, WM_WINDOWPOSCHANGED}),
                {
                    {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_KEYMENU},
                    {m_hwnd, WM_SYSCOMMAND, SpyEvent::Sent, SC_MOVE},
                    {m_hwnd, WM_WINDOWPOSCHANGED},
                });
    const RECT rc = WindowRect(m_hwnd);
    EXPECT_EQ(rc.left, 116);
    EXPECT_EQ(rc.top, 58);
    EXPECT_EQ(rc.right - rc.left, 300);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(KeyboardMove, EachWayOfEndingTheLoop)
{
    const struct {
        const char* name;
        UINT item;
        std::function<void()> act;
        RECT expected;
        size_t placements;  // WM_WINDOWPOSCHANGED
    } cases[] = {
        {"Escape cancels a move", 'M', [] { Key(VK_RIGHT); Key(VK_ESCAPE); }, {100, 50, 400, 250}, 0},
        // The first arrow of each axis picks its border and moves nothing.
        {"size: right border, then bottom", 'S',
         [] {
             for (UINT arrow : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_DOWN})
                 Key(arrow);
             Key(VK_RETURN);
         },
         {100, 50, 416, 258}, 1},
        {"size: the left border can go back and forth", 'S',
         [] {
             for (UINT arrow : {VK_LEFT, VK_LEFT, VK_LEFT, VK_RIGHT})
                 Key(arrow);
             Key(VK_RETURN);
         },
         {92, 50, 400, 250}, 1},
        {"Escape cancels a size", 'S', [] { Key(VK_UP); Key(VK_UP); Key(VK_ESCAPE); }, {100, 50, 400, 250}, 0},
        // The mouse moves the outline from where the cursor was put, and a
        // click places the window.
        {"the mouse takes over a move", 'M', [] { Click(280, 80); }, {130, 70, 430, 270}, 1},
        {"the mouse picks the border of a size", 'S', [] { Click(230, 150); }, {80, 50, 400, 250}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveWindow(m_hwnd, 100, 50, 300, 200, TRUE);
        desktop::RunUntilIdle();
        desktop::MessageSpy spy;
        Choose(c.item);
        c.act();
        const RECT rc = WindowRect(m_hwnd);
        EXPECT_TRUE(EqualRect(&rc, &c.expected)) << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
        EXPECT_EQ(seq::Flow(spy, {m_hwnd}, {WM_WINDOWPOSCHANGED}).size(), c.placements);
        EXPECT_EQ(GetCapture(), 0);
    }
}

}  // namespace
