// Windows found by their designators on the live tree: the highest in
// z-order first when several fit, icon titles never, and the nearest
// candidates when none fits.
#include "player/window_finder.h"

#include <gtest/gtest.h>

#include "desktop.h"

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class WindowFinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Plain", "#32772", "MDIClient"}) {
            WNDCLASS wc = {};
            wc.lpfnWndProc = PlainProc;
            wc.lpszClassName = name;
            RegisterClass(&wc);
        }
    }

    HWND Window(const char* className, const char* caption, DWORD style, HWND parent, int x = 0, int y = 0)
    {
        HWND hwnd = CreateWindow(className, caption, style | WS_VISIBLE, x, y, 200, 120, parent, 0, 0, NULL);
        EXPECT_NE(hwnd, 0) << className << " " << caption;
        return hwnd;
    }

    desktop::Session m_session;
};

TEST_F(WindowFinderTest, SeveralFitHighestInZOrderFirst)
{
    HWND lower = Window("Plain", "Twin", WS_OVERLAPPEDWINDOW, 0);
    HWND upper = Window("Plain", "Twin - Program", WS_OVERLAPPEDWINDOW, 0);
    Window("#32772", "Twin", WS_POPUP, 0);  // an icon's title: never named
    EXPECT_EQ(tolvex::FindWindows("{\"Twin\"}").fits, (std::vector<HWND>{upper, lower}));
    EXPECT_EQ(tolvex::DesignatorOf(upper), "{\"Twin\"}");
}

TEST_F(WindowFinderTest, DesignatorsLeadBackToTheirWindows)
{
    HWND frame = Window("Plain", "Untitled - Program", WS_OVERLAPPEDWINDOW, 0);
    HWND first = Window("edit", "text", WS_CHILD, frame);
    HWND second = Window("edit", "", WS_CHILD, frame);
    HWND pane = Window("Plain", "", WS_CHILD | WS_CAPTION, frame, 30, 40);
    HWND inner = Window("Plain", "", WS_CHILD | WS_THICKFRAME, pane, 10, 10);
    HWND mdiFrame = Window("Plain", "Documents", WS_OVERLAPPEDWINDOW, 0);
    HWND client = Window("MDIClient", "", WS_CHILD, mdiFrame);
    HWND letter = Window("Plain", "Letter", WS_CHILD | WS_CAPTION, client);
    const struct {
        HWND hwnd;
        const char* designator;
    } cases[] = {
        {first, "{\"Untitled\",\">edit\"}"},
        {second, "{\"Untitled\",\">>edit\"}"},
        {pane, "{\"Untitled\",{130,100}}"},
        {inner, "{\"Untitled\",{130,100},{110,70}}"},
        {client, "GuessClient({\"Documents\"})"},
        {letter, "{\"Documents\",\">mdiclient\",\"Letter\"}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tolvex::DesignatorOf(c.hwnd), c.designator);
        EXPECT_EQ(tolvex::FindWindows(c.designator).fits, std::vector<HWND>{c.hwnd}) << c.designator;
    }
}

TEST_F(WindowFinderTest, NoneFitsTheNearestAreNamed)
{
    HWND frame = Window("Plain", "Untitled", WS_OVERLAPPEDWINDOW, 0);
    Window("button", "OK", WS_CHILD, frame);
    Window("button", "Cancel", WS_CHILD, frame);
    const tolvex::WindowSearch search = tolvex::FindWindows("{\"Untitled\",\"Help\"}");
    EXPECT_TRUE(search.fits.empty());
    EXPECT_EQ(search.nearest, (std::vector<std::string>{"{\"Untitled\",\"OK\"}", "{\"Untitled\",\"Cancel\"}"}));
    EXPECT_EQ(tolvex::FindWindows("{\"Other\"}").nearest, std::vector<std::string>{"{\"Untitled\"}"});
    EXPECT_TRUE(tolvex::FindWindows("{}").fits.empty());
}

}  // namespace
