/*
 * Tests the sum command from its notation to its printed result, at three levels: single lines and
 * whole sessions run in this process on a simulated desktop, and the built program run through the
 * shell. The in-process tests go through the helpers that give back status, output and errors,
 * with a new runner for each call. The desktop lives as long as its test, so a module loaded by
 * one line is still loaded for the next, and some tests rely on that. The tests at the end leave
 * sum itself for the program's exit statuses, a module that cannot be loaded and the help of every
 * command.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "desktop.h"
#include "driver/command_registry.h"
#include "session_outcome.h"
#include "test_files.h"
#include "windows.h"

using tolvex::ExitStatus;
using tolvex::testing::Outcome;

namespace {

class SumCommand : public ::testing::Test {
protected:
    // The name "t:1" is what error messages start with, so a fault at column 9 reads "t:1:9".
    Outcome Line(const std::string& line) { return tolvex::testing::RunSessionLine(line, "t:1"); }
    // Here messages add the line and the column to the name, as in "s.tolvex:5:8".
    Outcome Session(const std::string& text) { return tolvex::testing::RunSessionText(text, "s.tolvex"); }

    desktop::Session m_session;
};

} // namespace

TEST_F(SumCommand, PrintsTheSumInTheValueNotation)
{
    struct Case {
        std::string line;
        std::string out;
    };
    // Only positive numbers count, arrays are walked into, and a complex number counts by its real
    // part. The first row is 3 + 2.5 + 4.0 = 9.5: -1.5 is negative, and the text and the bool add
    // nothing. The result is a double, so two of the largest 32-bit integers add up without
    // overflow. In the --hex rows, 03 00 is the tag of a double and the eight bytes after it are
    // the number, lowest byte first.
    const Case cases[] = {
        { "sum [3, -1.5, float(2.5), [complex(4.0, -9.0), \"7\"], bool(1)]", "9.5\n" },
        { "sum 5", "5.0\n" },
        { "sum -5", "0.0\n" },
        { "sum complex(-1.0, 100.0)", "0.0\n" },
        { "sum []", "0.0\n" },
        { "sum \"7\"", "0.0\n" },
        { "sum [0.1, 0.2]", "0.30000000000000004\n" },
        { "sum [inf, 1]", "inf\n" },
        { "sum [2147483647, 2147483647]", "4294967294.0\n" },
        { "sum", "0.0\n" }, // a null handle
        { "sum --hex none", "03 00 00 00 00 00 00 00 00 00\n" },
        { "sum --hex 5", "03 00 00 00 00 00 00 00 14 40\n" },
        { "  sum   [1, 2]   # a comment", "3.0\n" },
    };
    for (const Case& c : cases) {
        Outcome outcome = Line(c.line);
        EXPECT_EQ(outcome.status, ExitStatus::Ok) << c.line << ": " << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << c.line;
        EXPECT_EQ(outcome.err, "") << c.line;
    }
}

// Malformed blocks give a result (the walk keeps what came before the fault).
TEST_F(SumCommand, MalformedRawBlocksGiveAResult)
{
    struct Case {
        std::string value;
        std::string out;
    };
    // An array is tag 0B 00, a 16-bit count, then its elements. In the fourth row the count is 3:
    // the integer 2 is added, the unknown tag 0C ends the walk, and the 5 behind it is never
    // reached. A count larger than the elements keeps what was there (7F FF with one element gives
    // 2.0), and a negative count gives 0.0.
    const Case cases[] = {
        { "raw()", "0.0\n" },
        { "raw(01)", "0.0\n" },
        { "raw(0C 00 00 00 00 00)", "0.0\n" },
        { "raw(0B 00 03 00 01 00 02 00 00 00 0C 00 01 00 00 00 01 00 05 00 00 00)", "2.0\n" },
        { "raw(0B 00 FF 7F 01 00 02 00 00 00)", "2.0\n" },
        { "raw(0B 00 00 80 01 00 02 00 00 00)", "0.0\n" },
        { "raw(0B 00 02 00 04 00 FF FF 61 62 01 00 05 00 00 00)", "0.0\n" },
        { "raw(0B 00 02 00 01 00 07 00 00 00 03 00 00 00)", "7.0\n" },
        { "[1, raw(0B 00 05 00), 2]", "3.0\n" },
    };
    for (const Case& c : cases) {
        Outcome outcome = Line("sum " + c.value);
        EXPECT_EQ(outcome.status, ExitStatus::Ok) << c.value << ": " << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << c.value;
    }
}

TEST_F(SumCommand, FreesBothBlocks)
{
    Line("sum 1"); // loads VOSKDLL once
    // Counted after a first sum, so that blocks which loading the module may leave behind are not
    // taken for a leak. The argument block and the result block must both be gone afterwards.
    auto before = desktop::GlobalBlocks().size();
    EXPECT_EQ(Line("sum [1, 2, [3]]").out, "6.0\n");
    EXPECT_EQ(desktop::GlobalBlocks().size(), before);
}

TEST_F(SumCommand, BadNotationSaysWhereAndCallsNothing)
{
    struct Case {
        std::string line;
        std::string err;
    };
    // Columns count from 1 over the whole line, the command's name included: in "sum [1, x]" the x
    // is at 9. Input that ends too soon is reported one past its last character, so the 15
    // characters of "sum --hex [1, 2" give 16.
    const Case cases[] = {
        { "sum [1, x]", "tolvex: t:1:9: unknown word 'x'\n" },
        { "sum --hex [1, 2", "tolvex: t:1:16: unterminated array: expected ',' or ']'\n" },
        { "sum --hex [1,", "tolvex: t:1:14: expected a value\n" },
        { "sum 1 2", "tolvex: t:1:7: unexpected '2'\n" },
        { "sum 5000000000", "tolvex: t:1:5: an integer (write 5.0 for a real) must fit 32 bits signed\n" },
        { "summ 1", "tolvex: t:1:1: unknown command 'summ' (tolvex help lists them)\n" },
        { "sum --HEX 5", "tolvex: t:1:5: unknown flag '--HEX' (the command takes --hex)\n" },
        { "sum --hex --hex 5", "tolvex: t:1:11: the flag '--hex' is given twice\n" },
    };
    for (const Case& c : cases) {
        Outcome outcome = Line(c.line);
        EXPECT_EQ(outcome.status, ExitStatus::BadInput) << c.line;
        EXPECT_EQ(outcome.err, c.err) << c.line;
        EXPECT_EQ(outcome.out, "") << c.line;
    }
    // This holds only because no line in this test is well formed: a single good sum would load
    // the module into this test's desktop.
    EXPECT_EQ(GetModuleHandle("VOSKDLL"), 0) << "nothing was loaded or called";
}

TEST_F(SumCommand, ANullResultIsAFailure)
{
    // Loads the module while there is still memory, so that the limit set below meets the call and
    // not the loading.
    Line("sum 1");
    DWORD inUse = 0;
    // A limit equal to the bytes already in use leaves no room for another block. The sum below
    // has no value and passes a null handle, so it is the result that cannot be allocated.
    for (const auto& block : desktop::GlobalBlocks())
        inUse += block.size;
    desktop::SetGlobalMemoryLimit(inUse);
    Outcome outcome = Line("sum");
    EXPECT_EQ(outcome.status, ExitStatus::Failed);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("SUMOFPOS gave no block"), std::string::npos) << outcome.err;
}

TEST_F(SumCommand, SessionsRunLineByLineUpToTheFirstFailure)
{
    Outcome outcome = Session("# sums\n\nsum 1   # one\nsum \"#\"\r\nsum [1,\nsum 2\n");
    EXPECT_EQ(outcome.status, ExitStatus::BadInput);
    EXPECT_EQ(outcome.out, "1.0\n0.0\n");
    EXPECT_EQ(outcome.err, "tolvex: s.tolvex:5:8: expected a value\n"
                           "tolvex: s.tolvex: the session stopped at line 5; 1 line after it was not run\n");
}

TEST_F(SumCommand, ASessionFileRunsInsideASessionAndOneThatRunsItselfStops)
{
    const std::string shared = tolvex::testing::TestFilePath("-shared.tolvex");
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the session reads it.
    std::ofstream(shared) << "sum 2\n";
    Outcome outcome = Session("run " + shared + "\nsum 3\n");
    EXPECT_EQ(outcome.status, ExitStatus::Ok) << outcome.err;
    EXPECT_EQ(outcome.out, "2.0\n3.0\n");

    const std::string itself = tolvex::testing::TestFilePath("-itself.tolvex");
    std::ofstream(itself) << "sum 1\nrun " << itself << "\n";
    outcome = Session("run " + itself + "\n");
    EXPECT_EQ(outcome.status, ExitStatus::BadInput);
    // The session text is the first of the 8 levels allowed, which leaves seven for the file. Each
    // run prints its sum before it runs the file again, hence seven lines; the eighth run is
    // refused.
    EXPECT_EQ(outcome.out, "1.0\n1.0\n1.0\n1.0\n1.0\n1.0\n1.0\n");
    EXPECT_EQ(outcome.err.rfind("tolvex: " + itself + ":2:1: session files run one another more than 8 deep\n", 0), 0u)
        << outcome.err;
}

namespace {

// The status is the exit status, or -1 when the shell did not exit normally.
struct ProgramRun {
    int status;
    std::string out;
};

// Runs the built tolvex program through the shell, with input (no single
// quotes in it) on its standard input; standard error joins the output.
ProgramRun RunTolvex(const std::string& arguments, const std::string& input = "")
{
    // The input is printf's format string, so a backslash followed by n becomes a line end there,
    // and a percent sign would start a conversion. The status of a pipeline is that of its last
    // command, here tolvex. The arguments are read by the shell too, which is why values with
    // brackets stand in single quotes below.
    std::string command = "printf '" + input + "' | " + TOLVEX_PROGRAM + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 256> buffer {};
    // Reads until the program closes its output; only then does pclose wait for it and give its
    // status.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    int status = pclose(pipe);
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, out };
}

} // namespace

TEST(TolvexProgram, ExitStatusesAndOutput)
{
    struct Case {
        std::string arguments;
        int status;
        std::string out;
    };
    // For a command given as arguments, columns count from the start of those arguments: the x of
    // '[1, x]' is at 5, not at 9 as in a session line. In the play row the flag after the file's
    // name is taken as part of the name, and the message says so.
    const Case cases[] = {
        { "sum '[3, -1.5, float(2.5), [complex(4.0, -9.0), \"7\"], bool(1)]'", 0, "9.5\n" },
        { "sum --hex none", 0, "03 00 00 00 00 00 00 00 00 00\n" },
        { "sum '[1, x]'", 2, "tolvex: sum: column 5: unknown word 'x'\n" },
        { "frobnicate", 2, "tolvex: unknown command 'frobnicate' (tolvex help lists them)\n" },
        { "run /nonexistent.tolvex", 2, "tolvex: run: cannot open session file '/nonexistent.tolvex': there is no such file\n" },
        { "play " TOLVEX_SOURCE_DIR "/examples/kerdane.script --json", 2,
            "tolvex: play: cannot open script '" TOLVEX_SOURCE_DIR "/examples/kerdane.script --json': there is no such "
            "file (flags go before the file's name)\n" },
        { "run " TOLVEX_SOURCE_DIR "/examples", 2,
            "tolvex: run: session file '" TOLVEX_SOURCE_DIR "/examples' is a folder\n" },
        { "", 2, "usage: tolvex COMMAND [ARGUMENTS...]   (tolvex help lists the commands)\n" },
        { "help sum", 0,
            "sum [--hex] [VALUE]\n    VOSKDLL's SUMOFPOS: the sum of the positive numbers in VALUE (--hex: the result "
            "block's bytes)\nexample:\n    sum [3, -1.5, float(2.5), [complex(4.0, -9.0), \"7\"], bool(1)]\n" },
        { "help summ", 2, "tolvex: help: column 1: no command 'summ' (tolvex help lists them)\n" },
        { "--version", 0, "tolvex " TOLVEX_VERSION "\n" },
        { "--version now", 2, "usage: tolvex COMMAND [ARGUMENTS...]   (tolvex help lists the commands)\n" },
        { "--png", 2, "tolvex: --png takes a FILE, then a command: tolvex --png FILE COMMAND [ARGUMENTS...]\n" },
        { "--png /nonexistent/screen.png", 2,
            "tolvex: --png takes a FILE, then a command: tolvex --png FILE COMMAND [ARGUMENTS...]\n" },
        { "serve /nonexistent.tolvex", 2,
            "tolvex: serve: cannot open session file '/nonexistent.tolvex': there is no such file\n" },
        { "serve " TOLVEX_SOURCE_DIR "/examples", 2,
            "tolvex: serve: session file '" TOLVEX_SOURCE_DIR "/examples' is a folder\n" },
        { "record", 0, "tolvex: the recording was never stopped (stop or stop FILE ends it); it held no statement\n" },
    };
    for (const Case& c : cases) {
        ProgramRun run = RunTolvex(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.out;
        EXPECT_EQ(run.out, c.out) << c.arguments;
    }

    ProgramRun fromInput = RunTolvex("run -", "sum 2\\nsum [2, 2]\\n");
    EXPECT_EQ(fromInput.status, 0);
    EXPECT_EQ(fromInput.out, "2.0\n4.0\n");
    // Four lines follow the one that fails, but the empty one and the comment are not counted, so
    // the message says 2.
    fromInput = RunTolvex("run -", "sum 2\\nsum x\\n\\n# done\\nsum 3\\nsum 4\\n");
    EXPECT_EQ(fromInput.status, 2);
    EXPECT_EQ(fromInput.out, "2.0\ntolvex: -:2:5: unknown word 'x'\n"
                             "tolvex: -: the session stopped at line 2; 2 lines after it were not run\n");

    // A session serve cannot run is answered as run answers it, and nothing is served.
    const std::string badSession = tolvex::testing::TestFilePath(".tolvex");
    // The line before the bad one does run, so its 2.0 comes out ahead of the error.
    std::ofstream(badSession) << "sum 2\nbogus\n";
    const ProgramRun serveBad = RunTolvex("serve " + badSession);
    EXPECT_EQ(serveBad.status, 2) << serveBad.out;
    EXPECT_EQ(serveBad.out, "2.0\ntolvex: serve: " + badSession +
                                ":2:1: unknown command 'bogus' (tolvex help lists them)\n");

    // A session saved with a UTF-8 mark at its start.
    fromInput = RunTolvex("run -", "\357\273\277sum 2\n");
    EXPECT_EQ(fromInput.status, 0) << fromInput.out;
    EXPECT_EQ(fromInput.out, "2.0\n");

    // A recording the session never stopped is shown, not lost with the desktop.
    fromInput = RunTolvex("run -", "start KERDANE\nrecord\ntype \"ab\"\n");
    // A recording left open is not a failure: the status stays 0 and the statements are printed.
    EXPECT_EQ(fromInput.status, 0);
    EXPECT_EQ(fromInput.out, "tolvex: the recording was never stopped (stop or stop FILE ends it); it held these statements:\n"
                             "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},\"ab\"};\n");

    // --help and -h are help: every command is listed, run among them.
    for (const char* flag : { "--help", "-h", "help" }) {
        const ProgramRun help = RunTolvex(flag);
        EXPECT_EQ(help.status, 0) << flag;
        EXPECT_EQ(help.out.rfind("usage: tolvex ", 0), 0u) << flag << ": " << help.out;
        // The registry linked into this test gives the names, so a newly registered command is
        // checked without a change here. Each must start a line of its own, followed by its usage
        // if it has one.
        for (const tolvex::Command& command : tolvex::CommandRegistry::Get().All())
            EXPECT_NE(help.out.find("\n" + command.name + (command.usage.empty() ? "\n" : " " + command.usage + "\n")),
                std::string::npos) << flag << ": " << command.name;
    }

    ProgramRun example = RunTolvex("run " TOLVEX_SOURCE_DIR "/examples/sums.tolvex");
    EXPECT_EQ(example.status, 0) << example.out;
    EXPECT_EQ(example.out.rfind("9.5\n", 0), 0u) << example.out;
}

TEST(SumWithoutVoskdll, AMissingModuleIsAFailure)
{
    // A plain TEST, not the fixture, because the desktop must boot with a module path that holds
    // no modules.
    desktop::BootOptions options;
    options.modulePath = "/nonexistent";
    desktop::Session session(options);
    const Outcome r = tolvex::testing::RunSessionLine("sum 5", "t:1");
    // The value reads well and only the loading fails, so the status is Failed and not BadInput.
    EXPECT_EQ(r.status, ExitStatus::Failed);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tolvex: t:1:1: cannot load VOSKDLL: no module VOSKDLL on the module path (LoadLibrary gave 2)\n");
}

TEST(Help, EveryCommandHasAnExampleThatReads)
{
    // Walks the whole registry, so a command added without help text, or whose example does not
    // start with its own name, fails here.
    for (const tolvex::Command& command : tolvex::CommandRegistry::Get().All()) {
        const Outcome o = tolvex::testing::RunCommandArguments("help", command.name);
        EXPECT_EQ(o.status, ExitStatus::Ok) << command.name << ": " << o.err;
        EXPECT_NE(o.out.find("\nexample:\n    " + command.name), std::string::npos) << o.out;
    }
}
