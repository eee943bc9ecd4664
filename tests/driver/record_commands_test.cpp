// record, stop and hasdone: a recording made from a session, with the user's
// input arriving between its lines.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "desktop.h"
#include "driver/session_runner.h"
#include "test_files.h"
#include "kernel/scheduler.h"
#include "windows.h"

using tolvex::ExitStatus;

namespace {

LRESULT CALLBACK PlainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class RecordCommands : public ::testing::Test {
protected:
    // One line of the session; its output and errors.
    ExitStatus Line(const std::string& line)
    {
        m_out.str("");
        m_err.str("");
        return m_runner.RunLine(line, "t:1");
    }

    desktop::Session m_session;
    std::ostringstream m_out, m_err;
    tolvex::SessionRunner m_runner{m_out, m_err};
};

TEST_F(RecordCommands, ARecordingShowsItsScriptAsText)
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = PlainWindowProc;
    wc.lpszClassName = "Plain";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("Plain", "Notes - Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 400, 300, 0, 0, 0, nullptr);
    SetFocus(hwnd);

    // stop shows one statement a line; --value the exact text, and an
    // odd-length script still shows as text: its value has the pad byte.
    const struct {
        std::string keys;
        std::string stop;
        std::string shown;
    } cases[] = {
        {"OK", "stop", "typetext{{\"Notes\"},\"ok\",16};\n"},
        {"OK", "stop --value", "\"typetext{{\\\"Notes\\\"},\\\"ok\\\",16};\\r\\n\"\n"},
        {"OKX", "stop --value", "\"typetext{{\\\"Notes\\\"},\\\"okx\\\",16};\\r\\n\"\n"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Line("record"), ExitStatus::Ok) << m_err.str();
        EXPECT_EQ(m_out.str(), "");
        ASSERT_EQ(Line("hasdone"), ExitStatus::Ok);
        EXPECT_EQ(m_out.str(), "0\n");

        std::vector<UINT> keys(c.keys.begin(), c.keys.end());
        keys.push_back(VK_SHIFT);
        keys.push_back(VK_ESCAPE);
        for (UINT key : keys) {
            desktop::KeyDown(key);
            MSG msg;
            while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
        }
        for (UINT key : keys)
            desktop::KeyUp(key);
        ASSERT_EQ(Line("hasdone"), ExitStatus::Ok);
        EXPECT_EQ(m_out.str(), "1\n");
        ASSERT_EQ(Line(c.stop), ExitStatus::Ok) << m_err.str();
        EXPECT_EQ(m_out.str(), c.shown) << c.keys;
    }
}

TEST_F(RecordCommands, OutOfTurnIsAnError)
{
    EXPECT_EQ(Line("stop"), ExitStatus::Failed);
    EXPECT_NE(m_err.str().find("no recording runs"), std::string::npos) << m_err.str();

    ASSERT_EQ(Line("record"), ExitStatus::Ok);
    EXPECT_EQ(Line("record"), ExitStatus::Failed);
    EXPECT_NE(m_err.str().find("DORECORD answered 0"), std::string::npos) << m_err.str();
    // Both ways of giving the script at once is bad input, and the recording goes on.
    const std::string file = tolvex::testing::TestFilePath(".script");
    EXPECT_EQ(Line("stop --value " + file), ExitStatus::BadInput);
    EXPECT_EQ(m_err.str(), "tolvex: t:1:14: stop takes --value or FILE, not both (FILE gets the exact text)\n");
    EXPECT_FALSE(std::ifstream(file)) << "no file is written";
    ASSERT_EQ(Line("stop --value"), ExitStatus::Ok);
    EXPECT_EQ(m_out.str(), "\"\"\n") << "an empty recording is an empty text";

    EXPECT_EQ(Line("record now"), ExitStatus::BadInput);
}

TEST_F(RecordCommands, AScriptCutShortByTheRecordersLimitIsShownAndFails)
{
    // A program of its own takes the clicks from its queue, where the
    // recorder's hook sees them.
    win16::Scheduler::Get()->Start("NOTES", [] {
        WNDCLASS wc = {};
        wc.lpfnWndProc = PlainWindowProc;
        wc.lpszClassName = "Plain";
        RegisterClass(&wc);
        CreateWindow("Plain", "Notes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 400, 300, 0, 0, 0, nullptr);
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0))
            DispatchMessage(&msg);
    });
    desktop::RunUntilIdle();
    // Each pair of clicks records 60 bytes: 600 pairs pass the 32767-byte limit.
    std::string session = "record\n";
    for (int i = 0; i < 600; ++i)
        session += "click left 100 100\nclick left 200 200\n";
    const std::string file = tolvex::testing::TestFilePath(".script");
    for (const std::string& stop : std::vector<std::string>{"stop", "stop --value", "stop " + file}) {
        std::istringstream in(session);
        ASSERT_EQ(m_runner.RunSession(in, "t"), ExitStatus::Ok) << m_err.str();
        m_out.str("");
        m_err.str("");
        EXPECT_EQ(m_runner.RunLine(stop, "t:9"), ExitStatus::Failed) << stop;
        std::ifstream written(file, std::ios::binary);
        const std::string shown = stop == "stop " + file ? std::string(std::istreambuf_iterator<char>(written), {}) : m_out.str();
        EXPECT_NE(shown.find("},{156,146},0};"), std::string::npos) << stop << ": the script is shown or written";
        EXPECT_NE(m_err.str().find("the script reached the recorder's limit of 32767 bytes"), std::string::npos)
            << stop << ": " << m_err.str();
    }
}

}  // namespace
