// Designators as the driver takes them from a command and finds their
// windows: every designator the recorder writes for a window leads back to
// that window alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "driver/command_failure.h"
#include "driver/window_designator.h"
#include "recorder/window_designator.h"
#include "windows.h"

using tolvex::BadInputAt;
using tolvex::CommandFailure;
using tolvex::ExitStatus;

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A desktop holding one window of each kind the designator rules tell apart.
class WindowDesignatorTest : public ::testing::Test {
protected:
    // The order of the Window calls matters: the tests index m_windows by it, with the frame at 0,
    // the second edit at 3, the pane's edit at 5 and the letter last.
    void SetUp() override
    {
        for (const char* name : {"Plain", "MDIClient"}) {
            WNDCLASS wc = {};
            wc.lpfnWndProc = PlainProc;
            wc.lpszClassName = name;
            ASSERT_NE(RegisterClass(&wc), 0) << name;
        }
        m_frame = Window("Plain", "Untitled - Sample Program", WS_OVERLAPPEDWINDOW, 0);
        Window("button", "&OK", WS_CHILD, m_frame);
        Window("edit", "first text", WS_CHILD, m_frame);
        Window("edit", "second text", WS_CHILD, m_frame);
        // The pane has no caption text, so its designator is a point, the middle of the window:
        // placed at (30,40) and sized 200 by 120, it gives 30 + 100 and 40 + 60, the {130,100}
        // expected below.
        HWND pane = Window("Plain", "", WS_CHILD | WS_CAPTION, m_frame, 30, 40);
        Window("edit", "", WS_CHILD, pane);
        m_named = Window("Plain", "Named Pane", WS_CHILD, m_frame);
        m_nameKey = GlobalAddAtom("TolvexName");
        m_nameValue = GlobalAddAtom("Main_Area");
        SetProp(m_named, MAKEINTATOM(m_nameKey), (HANDLE)m_nameValue);
        Window("Plain", "Ab - short prefix", WS_OVERLAPPEDWINDOW, 0);
        // A caption holding a quote and a blank, written unescaped.
        Window("Plain", "5\" disk", WS_OVERLAPPEDWINDOW, 0);
        HWND mdiFrame = Window("Plain", "Documents", WS_OVERLAPPEDWINDOW, 0);
        m_client = Window("MDIClient", "", WS_CHILD, mdiFrame);
        Window("Plain", "Letter", WS_CHILD | WS_CAPTION, m_client);
    }

    void TearDown() override
    {
        // The property is removed while its window and its key atom still exist, before either
        // goes.
        RemoveProp(m_named, MAKEINTATOM(m_nameKey));
        GlobalDeleteAtom(m_nameValue);
        GlobalDeleteAtom(m_nameKey);
        // Parents were created before their children, so going backwards destroys the children
        // first; IsWindow skips a handle whose window is already gone.
        for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
            if (IsWindow(*it))
                DestroyWindow(*it);
    }

    // Records the window in m_windows for the round-trip loop and for TearDown. A failure is noted
    // with EXPECT_NE because gtest's ASSERT macros need a function that returns void.
    HWND Window(const char* className, const char* caption, DWORD style, HWND parent, int x = 0, int y = 0)
    {
        HWND hwnd = CreateWindow(className, caption, style | WS_VISIBLE, x, y, 200, 120, parent, 0, 0, NULL);
        EXPECT_NE(hwnd, 0) << className << " " << caption;
        m_windows.push_back(hwnd);
        return hwnd;
    }

    static std::string Describe(HWND hwnd)
    {
        std::vector<char> designator(DESIGNATOR_SIZE);
        DescribeWindow(hwnd, designator.data(), DESIGNATOR_SIZE);
        return designator.data();
    }

    desktop::Session m_session;
    std::vector<HWND> m_windows;
    HWND m_frame = 0;
    HWND m_named = 0;
    HWND m_client = 0;
    ATOM m_nameKey = 0;
    ATOM m_nameValue = 0;
};

TEST_F(WindowDesignatorTest, EveryRecordedDesignatorIsTakenWholeAndLeadsBackToItsWindow)
{
    for (HWND hwnd : m_windows) {
        const std::string designator = Describe(hwnd);
        // The arguments hold quotes and blanks too, so the designator must end at its own closing
        // mark, not at the last quote in the command.
        const std::string command = "  " + designator + " GetValues [1, \"x y\"]";
        tolvex::DesignatorText taken = tolvex::TakeDesignator(command, 5);
        EXPECT_EQ(taken.text, designator);
        // The count takes in the two leading blanks, though the text leaves them out.
        EXPECT_EQ(taken.consumed, designator.size() + 2);
        EXPECT_EQ(tolvex::ResolveDesignator(designator), hwnd) << designator;
        // No blank is needed between the designator and the command after it.
        EXPECT_EQ(tolvex::TakeDesignator(designator + "GetValues", 0).text, designator);
    }
    // The rules the recorder followed, as the driver read them back.
    EXPECT_EQ(Describe(m_named), "{\"Untitled\",\"$main_area\"}");
    // Each > counts one more child of that class, so >>edit is the frame's second edit.
    EXPECT_EQ(Describe(m_windows[3]), "{\"Untitled\",\">>edit\"}");
    EXPECT_EQ(Describe(m_windows[5]), "{\"Untitled\",{130,100},\">edit\"}");
    // "Untitled - Sample Program" is shortened to the text before its dash, but a prefix as short
    // as "Ab" is not enough, and the whole caption is written.
    EXPECT_EQ(Describe(m_windows[7]), "{\"Ab - short prefix\"}");
    EXPECT_EQ(Describe(m_windows[8]), "{\"5\" disk\"}");
    EXPECT_EQ(Describe(m_client), "GuessClient({\"Documents\"})");
    EXPECT_EQ(Describe(m_windows.back()), "{\"Documents\",\">mdiclient\",\"Letter\"}");
}

TEST_F(WindowDesignatorTest, TextThatIsNoDesignatorIsBadInputAtItsColumn)
{
    // The expected column is 10 plus the offset of the fault. In the fourth text the blank after
    // the closing quote is at offset 11, which gives 21; in the last one the x is at offset 15,
    // which gives 25.
    const struct {
        const char* text;
        std::size_t column;  // of the fault, the text starting at column 10
    } cases[] = {
        {"", 10},
        {"   ", 13},
        {"Untitled GetValues", 10},
        {"{\"Untitled\" GetValues", 21},
        {"{\"Untitled\",{1,x}} GetValues", 25},
    };
    for (const auto& c : cases) {
        try {
            tolvex::TakeDesignator(c.text, 10);
            ADD_FAILURE() << c.text << ": taken";
        } catch (const BadInputAt& failure) {
            EXPECT_EQ(failure.Column(), c.column) << c.text << ": " << failure.what();
        }
    }
}

// A caption full of blanks, quotes and commas gives many places where the
// designator might end; reading each of them again from the start took
// minutes for a text of this size.
TEST(TakeDesignator, ALongCaptionIsTakenInOnePass)
{
    std::string caption;
    for (int i = 0; i < 4000; i++)
        caption += "w \",\" ";
    const std::string designator = "{\"" + caption + "\"}";
    const tolvex::DesignatorText taken = tolvex::TakeDesignator(designator + "@2 GetValues", 1);
    EXPECT_EQ(taken.text, designator);
    EXPECT_EQ(taken.which, 2);
    try {
        tolvex::TakeDesignator("{\"" + caption, 1);
        ADD_FAILURE() << "a designator without its end taken";
    } catch (const BadInputAt& failure) {
        // after the caption's last quote, where no reading goes on
        EXPECT_EQ(failure.Column(), caption.size() + 2) << failure.what();
    }
}

// Text that cannot be read as a designator is BadInput; a well-formed one that fits no window, or
// two, is Failed. The frame has two edits as direct children and the third sits in the pane, so
// >>>edit fits nothing, and "first text" shows that an edit is not found by its caption.
TEST_F(WindowDesignatorTest, ADesignatorThatNamesNoWindowOrSeveralFailsNamingIt)
{
    Window("Plain", "Twin", WS_OVERLAPPEDWINDOW, 0);
    Window("Plain", "Twin", WS_OVERLAPPEDWINDOW, 0);
    const struct {
        const char* designator;
        ExitStatus status;
        const char* complaint;
    } cases[] = {
        {"{}", ExitStatus::BadInput, "names no window"},
        {"{\"Untitled\"", ExitStatus::BadInput, "bad window designator"},
        // Script names are written in lower case, so this is a caption.
        {"{\"Untitled\",\"$Main_Area\"}", ExitStatus::Failed, "no window fits"},
        {"{\"Untitled\",\">>>edit\"}", ExitStatus::Failed, "no window fits"},
        {"{\"Untitled\",\"first text\"}", ExitStatus::Failed, "no window fits"},
        {"{\"Twin\"}", ExitStatus::Failed, "2 windows fit the designator"},
        {"GuessClient({\"Untitled\"})", ExitStatus::Failed, "no window fits"},
    };
    for (const auto& c : cases) {
        try {
            tolvex::ResolveDesignator(c.designator);
            ADD_FAILURE() << c.designator << ": resolved";
        } catch (const CommandFailure& failure) {
            EXPECT_EQ(failure.Status(), c.status) << c.designator;
            const std::string message = failure.what();
            EXPECT_NE(message.find(c.designator), std::string::npos) << message;
            EXPECT_NE(message.find(c.complaint), std::string::npos) << message;
            EXPECT_EQ(message.find("start the program"), std::string::npos) << message;
        }
    }
}

TEST(WindowDesignatorOnAnEmptyDesktop, NoWindowFitsSaysThatNoProgramRuns)
{
    // No program is started in this session, so the message gains the hint about starting one. The
    // whole text is compared, so a change of wording has to be made here too.
    desktop::Session session;
    try {
        tolvex::ResolveDesignator("{\"Kerdane Windows Application\"}");
        ADD_FAILURE() << "resolved";
    } catch (const CommandFailure& failure) {
        EXPECT_EQ(failure.Status(), ExitStatus::Failed);
        EXPECT_EQ(std::string(failure.what()),
            "no window fits the designator '{\"Kerdane Windows Application\"}' (the desktop has no windows: start "
            "the program first; each tolvex COMMAND boots a fresh desktop)");
    }
}

}  // namespace
