// The driver's statements in a played script: every check reported, a failed
// one not stopping the script, and the reports for tools (JUnit, JSON).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop.h"
#include "session_outcome.h"
#include "test_files.h"

using tolvex::ExitStatus;
using tolvex::testing::Outcome;

namespace {

// The window designator as it stands in a script: a brace list of quoted strings, so it can be
// spliced into any statement that names a window.
const std::string kView = "{\"Kerdane Windows Application\",\"$my_sample_window\"}";

// gtest builds a new fixture for each test, so every test starts with a desktop of its own.
// Several Play calls in one test share that desktop, and what one call changes the next one sees.
class ScriptStatements : public ::testing::Test {
protected:
    // play with these arguments on a script file holding text, KERDANE started.
    Outcome Play(const std::string& arguments, const std::string& text)
    {
        {
            // The inner block closes the file, and so flushes it, before the command opens it.
            // Binary mode keeps the bytes of text as given.
            std::ofstream file(m_script, std::ios::binary);
            file << text;
        }
        // The script's path goes last because play takes flags only before the file's name.
        return tolvex::testing::RunCommandArguments(
            "play", "--start KERDANE --timeout 100 " + arguments + (arguments.empty() ? "" : " ") + m_script);
    }

    // With --json each line of output must be one whole object. A line that is not JSON makes
    // parse throw, which fails the test; empty output gives an empty vector.
    static std::vector<nlohmann::json> JsonLines(const std::string& out)
    {
        std::vector<nlohmann::json> objects;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            objects.push_back(nlohmann::json::parse(line));
        return objects;
    }

    // A file that cannot be opened reads as empty text, so a missing report shows up as a failed
    // search.
    static std::string FileText(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    desktop::Session m_session;
    // TestFilePath asks gtest for the running test, so these must be members, built while a test
    // runs, and not globals. It also lists both files for removal when the test ends.
    const std::string m_script = tolvex::testing::TestFilePath(".script");
    const std::string m_junit = tolvex::testing::TestFilePath(".xml");
};

TEST_F(ScriptStatements, ChecksThatHoldPassAndTheActsChangeTheView)
{
    // The order matters: the first check needs the values KERDANE starts with, and the checks
    // after the act need those it set. SetValues without arguments answers 0 and leaves the text
    // in place, as the checktext after it shows.
    const std::string script =
        "checkwindow(" + kView + ");\n"
        "checkact{" + kView + ",\"GetValues\",none,[1000, \"Present String\"]};\n"
        "act{" + kView + ",\"SetValues\",[42, \"a \\\"b\\\"\"]};\n"
        "checkact{" + kView + ",\"getvalues\",none,[42, \"a \\\"b\\\"\"]};\n"
        "checkact{" + kView + ",\"SetValues\",none,0};\n"
        "checktext{" + kView + ",\"a \\\"b\\\"\"};\n"
        "checknowindow({\"About Kerdane\"});\n"
        "wait(600);\n";
    const DWORD before = desktop::ClockNow();
    Outcome o = Play("--json", script);
    EXPECT_EQ(o.status, ExitStatus::Ok) << o.err;
    EXPECT_GE(desktop::ClockNow() - before, 600u);
    const std::vector<nlohmann::json> objects = JsonLines(o.out);
    // An assertion and not an expectation, since the code below indexes up to objects[7].
    ASSERT_EQ(objects.size(), 8u) << o.out;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]["line"], i + 1);
        EXPECT_EQ(objects[i]["outcome"], "played") << objects[i].dump();
    }
    EXPECT_EQ(objects[2]["statement"], "act{" + kView + ",\"SetValues\",[42, \"a \\\"b\\\"\"]};");
    EXPECT_EQ(objects[2]["detail"], "the act answered 0");

    // A report that cannot be written fails the command before anything plays.
    for (const std::string& report : { ::testing::TempDir() + "no/such/folder/report.xml", ::testing::TempDir() }) {
        // The script ends in wait(600), so a clock that has not moved shows that playing never
        // began. The two paths fail differently: one lies in a folder that does not exist, the
        // other is itself a folder.
        const DWORD unplayed = desktop::ClockNow();
        o = Play("--junit " + report, script);
        EXPECT_EQ(o.status, ExitStatus::Failed) << report;
        EXPECT_EQ(o.err, "tolvex: play: cannot write the JUnit report '" + report + "' (nothing was played)\n");
        EXPECT_EQ(desktop::ClockNow(), unplayed) << report << ": nothing played";
    }
}

TEST_F(ScriptStatements, EveryFailedCheckIsReportedAndTheScriptGoesOn)
{
    // Row i becomes line i + 1 of the script, which ties each row to its JSON object and its line
    // on stderr. The detail is the start of the expected message; the report may say more after
    // it.
    const struct {
        std::string statement;
        std::string detail;
    } checks[] = {
        { "checkact{" + kView + ",\"GetValues\",none,[1, \"x\"]};",
            "the act answered [1000, \"Present String\"], expected [1, \"x\"]" },
        { "checkact{" + kView + ",\"SetValues\",[\"1\", \"a\"],0};",
            "the act answered error(\"ERROR in SetValue Window Act : Invalid Parameters.\"), expected 0" },
        { "checktext{" + kView + ",\"Absent\"};",
            "the window draws 'Absent' on none of its lines (it draws '1000', 'Present String')" },
        { "checkwindow({\"About Kerdane\"});", "no window fits {\"About Kerdane\"}" },
        { "checknowindow(" + kView + ");", "1 window fits the designator once the desktop is idle" },
        { "act{" + kView + ",\"Nothing\",none};",
            "the window offers no act 'Nothing' (its acts: SetValues, GetValues)" },
        { "act{" + kView + ",\"" + std::string(256, 'a') + "\",none};",
            "an act name has at most 255 characters; this one has 256" },
        { "checkact{{\"Kerdane Windows Application\"},\"GetValues\",none,0};",
            "the window offers no act 'GetValues': it answers \"ActList\" with no act list" },
    };
    std::string script;
    for (const auto& c : checks)
        script += c.statement + "\n";
    // This check holds only if the script got this far and no refused act before it changed the
    // values, the SetValues with a text for its number among them.
    script += "checkact{" + kView + ",\"GetValues\",none,[1000, \"Present String\"]};\n";

    Outcome o = Play("--json --junit " + m_junit, script);
    EXPECT_EQ(o.status, ExitStatus::Failed);
    const std::vector<nlohmann::json> objects = JsonLines(o.out);
    ASSERT_EQ(objects.size(), std::size(checks) + 1) << o.out;
    for (std::size_t i = 0; i < std::size(checks); ++i) {
        EXPECT_EQ(objects[i]["outcome"], "failed") << checks[i].statement;
        // rfind with position 0 looks at the start only, so 0 means the detail begins with the
        // expected text.
        EXPECT_EQ(objects[i]["detail"].get<std::string>().rfind(checks[i].detail, 0), 0u)
            << checks[i].statement << ": " << objects[i]["detail"];
        EXPECT_NE(o.err.find(":" + std::to_string(i + 1) + ": "), std::string::npos) << "reported on stderr too";
    }
    EXPECT_EQ(objects.back()["outcome"], "played") << "the script went on after the failed checks";

    const std::string junit = FileText(m_junit);
    // The whole script counts as one test case, so tests and failures are both 1 although eight
    // checks fail. The single checks appear as failure elements, counted below.
    EXPECT_NE(junit.find("<testsuite name=\"" + m_script + "\" tests=\"1\" failures=\"1\" errors=\"0\">\n"
                         "    <testcase name=\"" + std::filesystem::path(m_script).filename().string() + "\" classname=\""),
        std::string::npos) << junit;
    EXPECT_NE(junit.find("<failure message=\"line 1: the act answered [1000, &quot;Present String&quot;], expected "
                         "[1, &quot;x&quot;]\">"),
        std::string::npos) << junit;
    std::size_t failures = 0;
    for (std::size_t at = junit.find("<failure "); at != std::string::npos; at = junit.find("<failure ", at + 1))
        ++failures;
    EXPECT_EQ(failures, std::size(checks));
}

// A caption in a script may hold any byte; the terminal gets none that acts on it.
TEST_F(ScriptStatements, TheReportShowsBytesThatDoNotPrintAsHex)
{
    // The script holds the raw bytes 1B and E9. The report must show each as four printable
    // characters, such as \x1B, in the statement and in the designator alike.
    const Outcome o = Play("", "checkwindow({\"Red \x1B[31m\xE9\"});\n");
    EXPECT_EQ(o.status, ExitStatus::Failed);
    EXPECT_EQ(o.err.rfind("tolvex: " + m_script + ":1: checkwindow({\"Red \\x1B[31m\\xE9\"});: failed: no window fits "
                          "{\"Red \\x1B[31m\\xE9\"}", 0), 0u) << o.err;
    // The comparison above covers only the start of the output; this one covers all of it.
    EXPECT_EQ(o.err.find('\x1B'), std::string::npos) << o.err;
}

TEST_F(ScriptStatements, AScriptThatDoesNotReadIsReportedAndNotPlayed)
{
    // The first line is a good act and only the second is wrong, so this tells reading the whole
    // script first from playing line by line. The x stands at column 6, after the five characters
    // of "wait(".
    Outcome o = Play("--json --junit " + m_junit, "act{" + kView + ",\"SetValues\",[5, \"five\"]};\nwait(x);\n");
    EXPECT_EQ(o.status, ExitStatus::BadInput);
    const std::vector<nlohmann::json> objects = JsonLines(o.out);
    ASSERT_EQ(objects.size(), 1u) << o.out;
    EXPECT_EQ(objects[0], nlohmann::json::parse(R"({"line":2,"column":6,"statement":null,"outcome":"unreadable",)"
                                                R"("detail":"expected milliseconds from 0 to 86400000"})"));
    // JUnit gets an error element here, where a check that does not hold gives a failure element.
    EXPECT_NE(FileText(m_junit).find("<error type=\"unreadable\" message=\"line 2, column 6: expected milliseconds"),
        std::string::npos);
    // A new runner on the same desktop asks the window itself: had the first line been played, the
    // number would be 5.
    o = tolvex::testing::RunCommandArguments("act", kView + " GetValues");
    EXPECT_EQ(o.out, "[1000, \"Present String\"]\n") << o.err << ": nothing was played, SetValues neither";
}

}  // namespace
