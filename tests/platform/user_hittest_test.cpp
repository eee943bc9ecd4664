/*
 * Sends WM_NCHITTEST straight to windows of known size and checks the area code that comes back
 * for points picked near the edges of each area. HitTest::At makes the query; the tests run it
 * over a framed window, over borders that cannot size and over an icon. Points are screen
 * coordinates worked out from the window's rectangle, so a window that moves needs its points
 * moved too.
 */
#include "user_fixture.h"

namespace {

class HitTest : public usertest::Desktop {
protected:
    // The cast to SHORT keeps the sign of the 16-bit answer, so HTTRANSPARENT would come back as
    // -1 and not 65535.
    int At(HWND hwnd, int x, int y) { return (int)(SHORT)SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)); }
};

TEST_F(HitTest, EveryAreaOfAFramedWindow)
{
    // 100..400 x 50..250: sizing frame 4, caption 54..74, menu bar 74..92,
    // client 104..379 x 92..229, scroll bars 17 wide.
    HWND hwnd = Overlapped("Areas", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 1, "&File");
    ASSERT_TRUE(SetMenu(hwnd, menu));
    // Far edges are outside: x 400 is nowhere, while (104, 92) is the client's first pixel.
    // Corners reach along the border, so (101, 60) is HTTOPLEFT though it lies below the top
    // frame.
    const struct {
        int x, y, code;
    } cases[] = {
        {50, 50, HTNOWHERE},      {400, 150, HTNOWHERE},     {101, 150, HTLEFT},       {398, 150, HTRIGHT},
        {250, 51, HTTOP},         {250, 248, HTBOTTOM},      {101, 52, HTTOPLEFT},     {398, 52, HTTOPRIGHT},
        {101, 248, HTBOTTOMLEFT}, {398, 248, HTBOTTOMRIGHT}, {101, 60, HTTOPLEFT},     {110, 51, HTTOPLEFT},
        {398, 240, HTBOTTOMRIGHT}, {110, 60, HTSYSMENU},     {250, 60, HTCAPTION},     {370, 60, HTMINBUTTON},
        {390, 60, HTMAXBUTTON},   {150, 80, HTMENU},         {200, 150, HTCLIENT},     {104, 92, HTCLIENT},
        {385, 150, HTVSCROLL},    {200, 235, HTHSCROLL},     {385, 235, HTGROWBOX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(hwnd, c.x, c.y), c.code) << c.x << "," << c.y;
    DestroyWindow(hwnd);
    DestroyMenu(menu);
}

TEST_F(HitTest, BordersThatDoNotSize)
{
    const struct {
        DWORD style;
        DWORD exStyle;
        int x, y, code;
    } cases[] = {
        {WS_POPUP | WS_BORDER, 0, 100, 100, HTBORDER},
        {WS_POPUP | WS_BORDER, 0, 101, 101, HTCLIENT},
        {WS_POPUP | WS_DLGFRAME, 0, 103, 150, HTBORDER},
        {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, 102, 150, HTBORDER},
        {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, 150, 110, HTCAPTION},
        {WS_POPUP, 0, 100, 100, HTCLIENT},
    };
    for (const auto& c : cases) {
        // Each window covers 100..300 x 100..200, so with WS_BORDER x 100 is the border and 101
        // the client.
        HWND hwnd = CreateWindowEx(c.exStyle, "TestWindow", "", c.style, 100, 100, 200, 100, 0, 0, 0, nullptr);
        EXPECT_EQ(At(hwnd, c.x, c.y), c.code) << std::hex << c.style << " " << std::dec << c.x << "," << c.y;
        DestroyWindow(hwnd);
    }
}

TEST_F(HitTest, AnIconIsAllCaption)
{
    HWND hwnd = Overlapped("Icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ShowWindow(hwnd, SW_MINIMIZE);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    EXPECT_EQ(At(hwnd, rc.left + 1, rc.top + 1), HTCAPTION);
    EXPECT_EQ(At(hwnd, rc.left - 1, rc.top), HTNOWHERE);
}

}  // namespace
