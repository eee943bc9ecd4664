// check: a script read as play reads it, every statement that does not read
// named at its line and column; with programs started, the designators
// looked up on their desktop.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "desktop.h"
#include "session_outcome.h"
#include "test_files.h"

using tolvex::ExitStatus;
using tolvex::testing::Outcome;

namespace {

const std::string kView = "{\"Kerdane Windows Application\",\"$my_sample_window\"}";

class CheckCommand : public ::testing::Test {
protected:
    // check with these arguments on a script file holding text.
    Outcome Check(const std::string& arguments, const std::string& text)
    {
        {
            std::ofstream file(m_path, std::ios::binary);
            file << text;
        }
        return tolvex::testing::RunCommandArguments("check", arguments + (arguments.empty() ? "" : " ") + m_path);
    }

    desktop::Session m_session;
    const std::string m_path = tolvex::testing::TestFilePath(".script");
};

TEST_F(CheckCommand, AScriptThatReadsIsCleanAndEveryStatementThatDoesNotIsNamed)
{
    const std::string clean = "// values\r\n"
                              "checkact{" + kView + ",\"GetValues\",none,[1000, \"Present String\"]};\r\n"
                              "  act{" + kView + ",\"SetValues\",[5, \"a, b}\"]};\n"
                              "\n"
                              "checktext{" + kView + ",\"a, b}\"};\n"
                              "checkwindow({\"Kerdane Windows Application\"});\n"
                              "checknowindow({\"About Kerdane\"});\n"
                              "wait(250);\n"
                              "lclick{" + kView + ",{196,158},0};\n";
    Outcome o = Check("", clean);
    EXPECT_EQ(o.status, ExitStatus::Ok) << o.err;
    EXPECT_EQ(o.out, "7 statements read\n");

    const struct {
        std::string statement;
        std::string error;  // after "line:" of its own line, the second
    } bad[] = {
        { "checkact{" + kView + ",\"GetValues\",none};", "78: expected \",\" before the expected result" },
        { "act{{\"K\"},\"SetValues\",[5, x]};", "27: expected the act's value in the value notation (unknown word 'x')" },
        { "act{{\"K\"},5,none};", "11: expected the act's name in quotes" },
        { "checktext{{\"K\"},5};", "17: expected the text in quotes" },
        { "checktext{{\"K\"},raw(04 00 FF 00)};", "17: expected the text in quotes" },
        { "wait(-1);", "6: expected milliseconds from 0 to 86400000" },
        { "wait(86400001);", "6: expected milliseconds from 0 to 86400000" },
        { "checkwindow({\"K\"},1);", "18: expected \")\" closing the statement" },
        { "act{{\"K\"},\"SetValues\",[1, \"a\"]}", "32: expected \";\" and a line end ending the statement" },
        { "frob{{\"K\"}};", "1: expected a statement name" },
    };
    for (const auto& c : bad) {
        o = Check("", "wait(1);\n" + c.statement + "\nwait(2);\n");
        EXPECT_EQ(o.status, ExitStatus::BadInput) << c.statement;
        EXPECT_EQ(o.out, "") << c.statement;
        EXPECT_EQ(o.err, "tolvex: " + m_path + ":2:" + c.error + "\ntolvex: check: 1 of 3 statements of '" + m_path +
                             "' do not read\n") << c.statement;
    }
}

TEST_F(CheckCommand, WithProgramsStartedADesignatorThatNamesNoWindowIsAnError)
{
    const std::string script = "checkact{" + kView + ",\"GetValues\",none,0};\n"
                               "checkwindow({\"Kerdane Windows Application\",\"$my_sample_windoww\"});\n"
                               "checknowindow({\"Kerdane Windows Application\",\"$nobody\"});\n"
                               "typetext{{\"About Kerdane\",\"OK\"},13};\n";
    Outcome o = Check("--start KERDANE", script);
    EXPECT_EQ(o.status, ExitStatus::Failed);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "tolvex: " + m_path + ":2:13: no window fits the designator "
                     "{\"Kerdane Windows Application\",\"$my_sample_windoww\"}\n"
                     "tolvex: " + m_path + ":4:10: note: no window fits the designator {\"About Kerdane\",\"OK\"} "
                     "before the script plays (one it opens is not checked)\n"
                     "tolvex: check: 1 designator names no window once the programs have started\n");

    o = Check("--start KERDANE", "checkact{" + kView + ",\"GetValues\",none,0};\n");
    EXPECT_EQ(o.status, ExitStatus::Ok) << o.err;
    EXPECT_EQ(o.out, "1 statement read, every designator checked names a window\n");
}

}  // namespace
