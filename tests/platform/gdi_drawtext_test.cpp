#include <string>
#include <vector>

#include "user_fixture.h"

namespace {

struct Line {
    int x, y;
    std::string text;
};

struct Layout {
    const char* name;
    const char* text;
    RECT rc;
    UINT format;
    std::vector<Line> expected;
    int height;
};

class DrawTextLayout : public usertest::Desktop, public ::testing::WithParamInterface<Layout> {};

TEST_P(DrawTextLayout, PlacesAndClipsLines)
{
    const Layout& c = GetParam();
    HWND hwnd = Overlapped("Canvas", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
    HDC hdc = GetDC(hwnd);
    RECT rc = c.rc;
    EXPECT_EQ(DrawText(hdc, c.text, -1, &rc, c.format), c.height);
    ReleaseDC(hwnd, hdc);
    const auto got = desktop::WindowText(hwnd);
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, c.expected[i].text) << "line " << i;
        EXPECT_EQ(got[i].at.x, c.expected[i].x) << "line " << i;
        EXPECT_EQ(got[i].at.y, c.expected[i].y) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DrawTextLayout,
    ::testing::Values(
        Layout{"Left", "Hello", {0, 0, 200, 48}, DT_LEFT, {{0, 0, "Hello"}}, 16},
        Layout{"Center", "Hello", {0, 0, 200, 48}, DT_CENTER, {{80, 0, "Hello"}}, 16},
        Layout{"Right", "Hello", {0, 0, 200, 48}, DT_RIGHT, {{160, 0, "Hello"}}, 16},
        Layout{"VCenter", "Hi", {0, 0, 200, 48}, DT_SINGLELINE | DT_VCENTER, {{0, 16, "Hi"}}, 16},
        Layout{"Bottom", "Hi", {0, 0, 200, 48}, DT_SINGLELINE | DT_BOTTOM, {{0, 32, "Hi"}}, 16},
        Layout{"VCenterNeedsSingleLine", "Hi", {0, 0, 200, 48}, DT_VCENTER, {{0, 0, "Hi"}}, 16},
        Layout{"TabsEveryEight", "a\tbc\td", {0, 0, 400, 48}, DT_EXPANDTABS, {{0, 0, "a       bc      d"}}, 16},
        Layout{"TabUnexpanded", "a\tb", {0, 0, 400, 48}, 0, {{0, 0, "a\tb"}}, 16},
        Layout{"Prefix", "&File", {0, 0, 200, 48}, 0, {{0, 0, "File"}}, 16},
        Layout{"DoubledPrefix", "A&&B", {0, 0, 200, 48}, 0, {{0, 0, "A&B"}}, 16},
        Layout{"NoPrefix", "&File", {0, 0, 200, 48}, DT_NOPREFIX, {{0, 0, "&File"}}, 16},
        Layout{"CrLfLines", "one\r\ntwo", {0, 0, 200, 48}, 0, {{0, 0, "one"}, {0, 16, "two"}}, 32},
        Layout{"SingleLineKeepsBreaks", "a\r\nb", {0, 0, 200, 48}, DT_SINGLELINE, {{0, 0, "a\r\nb"}}, 16},
        Layout{"ClippedAtRight", "abcdefghij", {0, 0, 40, 48}, 0, {{0, 0, "abcde"}}, 16},
        Layout{"ClippedBelow", "a\r\nb\r\nc", {0, 0, 40, 32}, 0, {{0, 0, "a"}, {0, 16, "b"}}, 48},
        Layout{"NoClip", "abcdefghij", {0, 0, 40, 48}, DT_NOCLIP, {{0, 0, "abcdefghij"}}, 16},
        Layout{"CenteredWiderThanBox", "abcdefghij", {0, 0, 40, 48}, DT_CENTER,
               {{-4, 0, "cdefg"}}, 16},
        Layout{"Offset", "x", {10, 20, 100, 100}, 0, {{10, 20, "x"}}, 16}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

class DrawTextMisc : public usertest::Desktop {};

TEST_F(DrawTextMisc, CalcRectMeasuresWithoutDrawing)
{
    HWND hwnd = Overlapped("Canvas", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
    HDC hdc = GetDC(hwnd);
    RECT rc{10, 10, 20, 20};
    EXPECT_EQ(DrawText(hdc, "ab\r\nlonger", -1, &rc, DT_CALCRECT), 32);
    EXPECT_EQ(rc.right, 10 + 6 * 8);
    EXPECT_EQ(rc.bottom, 10 + 32);
    ReleaseDC(hwnd, hdc);
    EXPECT_TRUE(desktop::WindowText(hwnd).empty());
}

TEST_F(DrawTextMisc, UnderlinedCharacterIsRecorded)
{
    HWND hwnd = Overlapped("Canvas", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
    HDC hdc = GetDC(hwnd);
    RECT rc{0, 0, 200, 20};
    DrawText(hdc, "E&xit &Now", 10, &rc, DT_LEFT);
    ReleaseDC(hwnd, hdc);
    const auto got = desktop::WindowText(hwnd);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "Exit Now");
    EXPECT_EQ(got[0].underlined, (std::vector<int>{1, 5}));
}

TEST_F(DrawTextMisc, FillRectPaintsOverEarlierText)
{
    HWND hwnd = Overlapped("Canvas", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
    HDC hdc = GetDC(hwnd);
    TextOut(hdc, 0, 0, "old", 3);
    TextOut(hdc, 0, 40, "kept", 4);
    RECT rc{0, 0, 100, 20};
    FillRect(hdc, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
    ReleaseDC(hwnd, hdc);
    const auto got = desktop::WindowText(hwnd);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "kept");
}

TEST_F(DrawTextMisc, SystemFontMetrics)
{
    HWND hwnd = Overlapped("Canvas", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
    HDC hdc = GetDC(hwnd);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(hdc, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    EXPECT_EQ(GetTextExtent(hdc, "abc", 3), (DWORD)MAKELONG(24, 16));
    ReleaseDC(hwnd, hdc);
    EXPECT_EQ(ReleaseDC(hwnd, hdc), 0);
}

}  // namespace
