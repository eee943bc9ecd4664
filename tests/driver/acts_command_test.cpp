// The acts commands on a running KERDANE: the short "acts" command and the
// session commands that reach a window by its designator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "desktop.h"
#include "desktop/memory.h"
#include "desktop/modules.h"
#include "driver/value_notation.h"
#include "session_outcome.h"
#include "unloadable_program.h"
#include "windows.h"

using tolvex::ExitStatus;
using tolvex::testing::Outcome;

namespace {

const char* const kView = "{\"Kerdane Windows Application\",\"$my_sample_window\"}";

class ActsCommand : public ::testing::Test {
protected:
    Outcome Acts(const std::string& arguments) { return tolvex::testing::RunCommandArguments("acts", arguments); }
    Outcome Session(const std::string& text) { return tolvex::testing::RunSessionText(text, "s.tolvex"); }
    static bool KerdaneLoaded()
    {
        for (const auto& module : desktop::Modules())
            if (module.name == "KERDANE")
                return true;
        return false;
    }

    desktop::Session m_session;
};

TEST_F(ActsCommand, PerformsTheIssueExample)
{
    Outcome o = Acts("GetValues SetValues=[42, \"abc\"] GetValues show");
    EXPECT_EQ(o.status, ExitStatus::Ok) << o.err;
    EXPECT_EQ(o.out, "[1000, \"Present String\"]\n0\n[42, \"abc\"]\n42\nabc\n");
    EXPECT_FALSE(KerdaneLoaded()) << "the command closes its KERDANE";
}

TEST_F(ActsCommand, ListsHelpsAndShowsErrorBlocks)
{
    const struct {
        const char* arguments;
        const char* out;
    } cases[] = {
        {"list",
         "[[\"SetValues\", \"SetValues{IntObj, StringObj} - Sets the value of the integer and strings displayed in "
         "this window.\"], [\"GetValues\", \"Gets the value displayed in this window and returns them as an array: "
         "IntObj, StringObj\"]]\n"},
        {"help GetValues", "0 [\"Kerdane.hlp\", 261, \"GetValues\"]\n"},
        {"SetValues=[1, equation(\"a\")] SetValues",
         "error(\"ERROR in SetValue Window Act : Invalid Parameters.\")\n0\n"},
        {"SetValues=[double(2.75), error(\"x\")] GetValues", "0\n[2, \"x\"]\n"},
        {"--hex GetValues",
         "0B 00 02 00 01 00 E8 03 00 00 04 00 0E 00 50 72 65 73 65 6E 74 20 53 74 72 69 6E 67\n"},
        {"--window frame list", "0\n"},
        // Act names are message names: any case reaches the act.
        {"getVALUES", "[1000, \"Present String\"]\n"},
    };
    for (const auto& c : cases) {
        Outcome o = Acts(c.arguments);
        EXPECT_EQ(o.status, ExitStatus::Ok) << c.arguments << ": " << o.err;
        EXPECT_EQ(o.out, c.out) << c.arguments;
    }
}

TEST_F(ActsCommand, BadInputStartsNothing)
{
    for (const char* arguments : {"", "SetValues=[1,", "SetValues= [1]", "--window side list", "help"}) {
        Outcome o = Acts(arguments);
        EXPECT_EQ(o.status, ExitStatus::BadInput) << arguments;
        EXPECT_EQ(o.out, "") << arguments;
        EXPECT_NE(o.err, "") << arguments;
        EXPECT_FALSE(KerdaneLoaded()) << arguments;
    }
}

TEST_F(ActsCommand, AnActTheWindowDoesNotOfferIsRefusedAndNothingIsLeftBehind)
{
    const std::string longName(256, 'a');
    const struct {
        std::string arguments;
        ExitStatus status;
        std::string err;
    } cases[] = {
        {"GetValues Nothing", ExitStatus::Failed,
         "tolvex: acts: column 11: the window offers no act 'Nothing' (its acts: SetValues, GetValues)\n"},
        {"help Nothing", ExitStatus::Failed,
         "tolvex: acts: column 6: the window offers no act 'Nothing' (its acts: SetValues, GetValues)\n"},
        {"--window frame GetValues", ExitStatus::Failed,
         "tolvex: acts: column 16: the window offers no act 'GetValues': it answers \"ActList\" with no act list\n"},
        // A name no message can have is refused before KERDANE starts.
        {"help " + longName, ExitStatus::BadInput,
         "tolvex: acts: column 6: an act name has at most 255 characters; this one has 256\n"},
        {longName + "=[1]", ExitStatus::BadInput,
         "tolvex: acts: column 1: an act name has at most 255 characters; this one has 256\n"},
    };
    for (const auto& c : cases) {
        const std::size_t blocks = desktop::GlobalBlocks().size();
        Outcome o = Acts(c.arguments);
        EXPECT_EQ(o.status, c.status) << c.arguments;
        EXPECT_EQ(o.err, c.err) << c.arguments;
        EXPECT_FALSE(KerdaneLoaded()) << c.arguments << ": a failed acts closes its KERDANE";
        EXPECT_EQ(desktop::GlobalBlocks().size(), blocks) << c.arguments << ": no block is left behind";
    }
    const std::string view = kView;
    Outcome o = Session("start KERDANE\nact " + view + " Nothing\nacthelp " + view + " " + longName + "\n");
    EXPECT_EQ(o.status, ExitStatus::Failed);
    EXPECT_EQ(o.err, "tolvex: s.tolvex:2:" + std::to_string(view.size() + 6) +
                         ": the window offers no act 'Nothing' (its acts: SetValues, GetValues)\n"
                         "tolvex: s.tolvex: the session stopped at line 2; 1 line after it was not run\n");
}

TEST_F(ActsCommand, StartPassesACommandLine)
{
    Outcome o = Session("start KERDANE some.doc /x\nwindows\n");
    EXPECT_EQ(o.status, ExitStatus::Ok) << o.err;
    EXPECT_NE(o.out.find("$my_sample_window"), std::string::npos) << "KERDANE opens nothing from it: " << o.out;
    o = Session("start NOSUCHPROGRAM a b\n");
    EXPECT_EQ(o.status, ExitStatus::Failed);
    EXPECT_EQ(o.err.rfind("tolvex: s.tolvex:1:7: cannot start 'NOSUCHPROGRAM a b': ", 0), 0u) << o.err;
}

TEST(StartCommand, FailsWhenTheProgramsImageCannotLoad)
{
    const tolvex::testing::UnloadableProgram program("KERDANE");
    desktop::Session session({ .modulePath = program.Folder() });
    Outcome o = tolvex::testing::RunSessionText("start KERDANE\nwindows\n", "s.tolvex");
    EXPECT_EQ(o.status, ExitStatus::Failed);
    EXPECT_EQ(o.err.rfind("tolvex: s.tolvex:1:7: cannot start 'KERDANE': " + program.Folder() + "/KERDANE.so: libwin17.so: ", 0), 0u)
        << o.err;
    EXPECT_EQ(o.out, "");
}

TEST_F(ActsCommand, SessionCommandsReachTheViewByItsDesignator)
{
    const std::string view = kView;
    Outcome o = Session("start KERDANE\n"
                        "act " + view + " SetValues [-5, \"a\\tb & c\"]\n"
                        "actlist " + view + "\n"
                        "acthelp " + view + " SetValues\n"
                        "show " + view + "\n");
    EXPECT_EQ(o.status, ExitStatus::Ok) << o.err;
    EXPECT_EQ(o.out.substr(0, 2), "0\n");
    EXPECT_NE(o.out.find("[[\"SetValues\", "), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("0 [\"Kerdane.hlp\", 261, \"SetValues\"]\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\n-5\na       b & c\n"), std::string::npos) << o.out;
}

TEST_F(ActsCommand, AnUnknownDesignatorIsAnErrorThatNamesIt)
{
    Outcome o = Session("start KERDANE\nact {\"Kerdane Windows Application\",\"$nobody\"} GetValues\n");
    EXPECT_EQ(o.status, ExitStatus::Failed);
    EXPECT_NE(o.err.find("$nobody"), std::string::npos) << o.err;
    o = Session("act {\"Kerdane\" GetValues\n");
    EXPECT_EQ(o.status, ExitStatus::BadInput) << o.err;
}

// A window of the test's own that misbehaves on purpose, one way per act.
LRESULT CALLBACK MisbehavingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == RegisterWindowMessage("ActList") && wParam == 0) {
        const tolvex::ParsedValue list =
            tolvex::ParseWholeValue(R"([["Leak", ""], ["Scribble", ""], ["Steal", ""], ["Bogus", ""]])");
        HGLOBAL handle = GlobalAlloc(GMEM_DDESHARE, list.block.size());
        std::copy(list.block.begin(), list.block.end(), (BYTE*)GlobalLock(handle));
        GlobalUnlock(handle);
        return (LRESULT)handle;
    }
    if (message == RegisterWindowMessage("Leak")) {
        GlobalAlloc(GMEM_DDESHARE, 16);
        return 0;
    }
    if (message == RegisterWindowMessage("Scribble")) {
        BYTE* p = (BYTE*)GlobalLock((HGLOBAL)wParam);
        p[0] ^= 0xFF;
        GlobalUnlock((HGLOBAL)wParam);
        return 0;
    }
    if (message == RegisterWindowMessage("Steal")) {
        GlobalFree((HGLOBAL)wParam);
        return 0;
    }
    if (message == RegisterWindowMessage("Bogus"))
        return 0x1234;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(ActsCommand, AProgramThatMishandlesBlocksFailsTheCommand)
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = MisbehavingProc;
    wc.lpszClassName = "Misbehaving";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND window = CreateWindow("Misbehaving", "Misbehaving", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, 0, 0, 0, NULL);
    ASSERT_NE(window, 0);
    const struct {
        const char* line;
        const char* complaint;
    } cases[] = {
        {"act {\"Misbehaving\"} Leak", "left block"},
        {"act {\"Misbehaving\"} Scribble [1]", "changed or freed"},
        {"act {\"Misbehaving\"} Steal [1]", "changed or freed"},
        {"act {\"Misbehaving\"} Bogus", "no new block"},
    };
    for (const auto& c : cases) {
        Outcome o = Session(std::string(c.line) + "\n");
        EXPECT_EQ(o.status, ExitStatus::Failed) << c.line;
        EXPECT_NE(o.err.find(c.complaint), std::string::npos) << c.line << ": " << o.err;
    }
    DestroyWindow(window);
}

}  // namespace
