#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop.h"
#include "player/script_syntax.h"
#include "driver/session_runner.h"
#include "driver/value_notation.h"
#include "kernel/scheduler.h"
#include "session_outcome.h"
#include "windows.h"

using tolvex::ExitStatus;
using tolvex::testing::Outcome;

namespace {

// A message the application's window took: mouse, key and character messages.
struct Taken {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    bool operator==(const Taken&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Taken& t)
{
    return out << "{0x" << std::hex << t.message << ", 0x" << t.wParam << ", 0x" << (DWORD)t.lParam << std::dec << "}";
}

std::vector<Taken>* g_taken = nullptr;
int g_timerTicks = 0;

LRESULT CALLBACK TargetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER) {
        ++g_timerTicks;
        return 0;
    }
    if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || (message >= WM_KEYFIRST && message <= WM_KEYLAST))
        g_taken->push_back({ message, wParam, lParam });
    return DefWindowProc(hwnd, message, wParam, lParam);
}

constexpr UINT kTimerElapse = 100;

// A desktop with an application task whose one window, "Target" at (100, 50)
// and 300 x 200, takes its input with an ordinary message loop.
class DesktopCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_taken = &m_taken;
        g_timerTicks = 0;
        win16::Scheduler::Get()->Start("TARGET", [this] {
            WNDCLASS wc {};
            wc.style = CS_DBLCLKS;
            wc.lpfnWndProc = TargetProc;
            wc.hbrBackground = COLOR_WINDOW + 1;
            wc.lpszClassName = "Target";
            RegisterClass(&wc);
            m_target = CreateWindow("Target", "Target", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0,
                nullptr);
            m_button = CreateWindow("Button", "OK", WS_CHILD | WS_VISIBLE, 200, 130, 80, 24, m_target, (HMENU)1, 0,
                nullptr);
            CreateWindow("Static", "", WS_CHILD, 10, 40, 80, 16, m_target, (HMENU)2, 0, nullptr);
            SetFocus(m_target);
            SetTimer(m_target, 1, kTimerElapse, nullptr);
            MSG msg;
            while (GetMessage(&msg, 0, 0, 0)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        });
        desktop::RunUntilIdle();
        ASSERT_NE(m_target, 0);
        ClientToScreen(m_target, &m_origin);
        m_taken.clear();
    }
    void TearDown() override { g_taken = nullptr; }

    // The lines in one session, up to the first that fails.
    static Outcome Run(const std::string& lines) { return tolvex::testing::RunSessionText(lines, "t"); }
    // lParam of a client point given at a screen point.
    LPARAM At(int x, int y) const { return (LPARAM)(DWORD)MAKELONG(x - m_origin.x, y - m_origin.y); }
    std::vector<Taken> Messages(UINT first, UINT last) const
    {
        std::vector<Taken> found;
        for (const Taken& t : m_taken)
            if (t.message >= first && t.message <= last)
                found.push_back(t);
        return found;
    }

    desktop::Session m_session;
    HWND m_target = 0;
    HWND m_button = 0;
    POINT m_origin {};
    std::vector<Taken> m_taken;
};

TEST_F(DesktopCommands, MouseCommandsGiveTheButtonMessagesAtThePoints)
{
    struct Case {
        std::string lines;
        std::vector<Taken> expected;
    };
    const Case cases[] = {
        { "move 150 100\n", { { WM_MOUSEMOVE, 0, At(150, 100) } } },
        { "click left 150 100\n",
            { { WM_MOUSEMOVE, 0, At(150, 100) }, { WM_LBUTTONDOWN, MK_LBUTTON, At(150, 100) },
                { WM_LBUTTONUP, 0, At(150, 100) } } },
        { "move 200 120\nclick right\n",
            { { WM_MOUSEMOVE, 0, At(200, 120) }, { WM_RBUTTONDOWN, MK_RBUTTON, At(200, 120) },
                { WM_RBUTTONUP, 0, At(200, 120) } } },
        { "dblclick left 150 100\n",
            { { WM_MOUSEMOVE, 0, At(150, 100) }, { WM_LBUTTONDOWN, MK_LBUTTON, At(150, 100) },
                { WM_LBUTTONUP, 0, At(150, 100) }, { WM_LBUTTONDBLCLK, MK_LBUTTON, At(150, 100) },
                { WM_LBUTTONUP, 0, At(150, 100) } } },
        { "dblclick middle 150 100\n",
            { { WM_MOUSEMOVE, 0, At(150, 100) }, { WM_MBUTTONDOWN, MK_MBUTTON, At(150, 100) },
                { WM_MBUTTONUP, 0, At(150, 100) }, { WM_MBUTTONDBLCLK, MK_MBUTTON, At(150, 100) },
                { WM_MBUTTONUP, 0, At(150, 100) } } },
        { "drag left 120 90 250 200\n",
            { { WM_MOUSEMOVE, 0, At(120, 90) }, { WM_LBUTTONDOWN, MK_LBUTTON, At(120, 90) },
                { WM_MOUSEMOVE, MK_LBUTTON, At(250, 200) }, { WM_LBUTTONUP, 0, At(250, 200) } } },
        { "move 150 100\npress left\nmove 160 110\nrelease left\n",
            { { WM_MOUSEMOVE, 0, At(150, 100) }, { WM_LBUTTONDOWN, MK_LBUTTON, At(150, 100) },
                { WM_MOUSEMOVE, MK_LBUTTON, At(160, 110) }, { WM_LBUTTONUP, 0, At(160, 110) } } },
        { "keydown shift\nclick left 150 100\nkeyup shift\n",
            { { WM_MOUSEMOVE, MK_SHIFT, At(150, 100) }, { WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, At(150, 100) },
                { WM_LBUTTONUP, MK_SHIFT, At(150, 100) } } },
    };
    for (const Case& c : cases) {
        m_taken.clear();
        Outcome outcome = Run(c.lines);
        EXPECT_EQ(outcome.status, ExitStatus::Ok) << c.lines << outcome.err;
        EXPECT_EQ(outcome.out, "") << c.lines;
        EXPECT_EQ(Messages(WM_MOUSEFIRST, WM_MOUSELAST), c.expected) << c.lines;
        // Far enough apart that no press pairs with one of the case before.
        Run("wait 1000\n");
    }
}

TEST_F(DesktopCommands, TwoClicksApartAreNoDoubleClick)
{
    ASSERT_EQ(Run("click left 150 100\nwait 600\nclick left\n").status, ExitStatus::Ok);
    EXPECT_EQ(Messages(WM_LBUTTONDOWN, WM_LBUTTONDBLCLK),
        (std::vector<Taken> { { WM_LBUTTONDOWN, MK_LBUTTON, At(150, 100) }, { WM_LBUTTONUP, 0, At(150, 100) },
            { WM_LBUTTONDOWN, MK_LBUTTON, At(150, 100) }, { WM_LBUTTONUP, 0, At(150, 100) } }));
}

TEST_F(DesktopCommands, KeyNamesGiveTheirVirtualKeys)
{
    struct Case {
        std::string name;
        UINT vkey;
    };
    const Case cases[] = {
        { "control", VK_CONTROL }, { "ctrl", VK_CONTROL }, { "return", VK_RETURN }, { "Enter", VK_RETURN },
        { "escape", VK_ESCAPE }, { "tab", VK_TAB }, { "space", VK_SPACE }, { "back", VK_BACK },
        { "delete", VK_DELETE }, { "insert", VK_INSERT }, { "home", VK_HOME }, { "end", VK_END },
        { "prior", VK_PRIOR }, { "pageup", VK_PRIOR }, { "next", VK_NEXT }, { "pagedown", VK_NEXT },
        { "left", VK_LEFT }, { "up", VK_UP }, { "right", VK_RIGHT }, { "down", VK_DOWN }, { "f1", VK_F1 },
        { "F9", VK_F9 }, { "f12", VK_F12 }, { "f16", VK_F16 }, { "numpad0", VK_NUMPAD0 }, { "numpad9", VK_NUMPAD9 },
        { "a", 'A' }, { "Z", 'Z' }, { "0", '0' }, { "7", '7' }, { ";", 0xBA }, { "\\", 0xDC }, { "'", 0xDE },
        { "multiply", VK_MULTIPLY },
    };
    for (const Case& c : cases) {
        m_taken.clear();
        Outcome outcome = Run("key " + c.name + "\n");
        EXPECT_EQ(outcome.status, ExitStatus::Ok) << c.name << ": " << outcome.err;
        std::vector<Taken> keys = Messages(WM_KEYDOWN, WM_KEYUP);
        ASSERT_EQ(keys.size(), 2u) << c.name;
        EXPECT_EQ(keys[0].message, (UINT)WM_KEYDOWN) << c.name;
        EXPECT_EQ(keys[0].wParam, c.vkey) << c.name;
        EXPECT_EQ(keys[1].message, (UINT)WM_KEYUP) << c.name;
        EXPECT_EQ(keys[1].wParam, c.vkey) << c.name;
        EXPECT_GE(GetAsyncKeyState((int)c.vkey), 0) << c.name << " is up again";
    }
}

TEST_F(DesktopCommands, KeysAndTextReachTheFocusAsKeysAndCharacters)
{
    struct Case {
        std::string lines;
        std::string characters;  // the WM_CHAR messages' characters
    };
    const Case cases[] = {
        { "type \"Hello, World!\"\n", "Hello, World!" },
        { "type \"a\\tb\\\"c\\\\ ~{}\"\n", "a\tb\"c\\ ~{}" },
        { "type \"line\\n\"\n", "line\r" },
        { "key a\nkey 1\nkey space\nkey return\n", "a1 \r" },
        { "keydown shift\nkey a\nkey 1\ntype \"b\"\nkeyup shift\nkey a\n", "A!Ba" },
        { "keydown control\nkey c\nkeyup control\n", "\x03" },
        { "type \"\"\n", "" },
    };
    for (const Case& c : cases) {
        m_taken.clear();
        Outcome outcome = Run(c.lines);
        EXPECT_EQ(outcome.status, ExitStatus::Ok) << c.lines << outcome.err;
        std::string characters;
        for (const Taken& t : Messages(WM_CHAR, WM_CHAR))
            characters += (char)t.wParam;
        EXPECT_EQ(characters, c.characters) << c.lines;
        EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0) << c.lines;
    }
}

TEST_F(DesktopCommands, TypeHoldsShiftOnlyForCapitalsAndShiftedSymbols)
{
    ASSERT_EQ(Run("type \"aB!\"\n").status, ExitStatus::Ok);
    std::vector<Taken> downs;
    for (const Taken& t : Messages(WM_KEYDOWN, WM_KEYUP))
        if (t.message == WM_KEYDOWN || t.wParam == VK_SHIFT)
            downs.push_back({ t.message, t.wParam, 0 });
    EXPECT_EQ(downs,
        (std::vector<Taken> { { WM_KEYDOWN, 'A', 0 }, { WM_KEYDOWN, VK_SHIFT, 0 }, { WM_KEYDOWN, 'B', 0 },
            { WM_KEYUP, VK_SHIFT, 0 }, { WM_KEYDOWN, VK_SHIFT, 0 }, { WM_KEYDOWN, '1', 0 },
            { WM_KEYUP, VK_SHIFT, 0 } }));
}

TEST_F(DesktopCommands, HeldKeysRepeatAndAltGivesSystemKeys)
{
    ASSERT_EQ(Run("keydown a\nkeydown a\nkeyup a\nkeydown alt\nkey x\nkeyup alt\n").status, ExitStatus::Ok);
    std::vector<Taken> keys;
    for (const Taken& t : Messages(WM_KEYDOWN, WM_SYSKEYUP))
        if (t.message != WM_CHAR && t.message != WM_SYSCHAR)
            keys.push_back(t);
    auto previousState = [](const Taken& t) { return (((DWORD)t.lParam) >> 30) & 1; };
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0].message, (UINT)WM_KEYDOWN);
    EXPECT_EQ(previousState(keys[0]), 0u);
    EXPECT_EQ(keys[1].message, (UINT)WM_KEYDOWN);
    EXPECT_EQ(previousState(keys[1]), 1u) << "the second press is a repeat";
    EXPECT_EQ(keys[2].message, (UINT)WM_KEYUP);
    std::vector<std::pair<UINT, WPARAM>> rest;
    for (std::size_t i = 3; i < keys.size(); ++i)
        rest.emplace_back(keys[i].message, keys[i].wParam);
    EXPECT_EQ(rest,
        (std::vector<std::pair<UINT, WPARAM>> { { WM_SYSKEYDOWN, VK_MENU }, { WM_SYSKEYDOWN, 'X' },
            { WM_SYSKEYUP, 'X' }, { WM_KEYUP, VK_MENU } }))
        << "Alt released after a combination is a plain key-up";
}

TEST_F(DesktopCommands, WaitLetsTimersFireAsOftenAsTheTimePassing)
{
    const DWORD before = desktop::ClockNow();
    const int ticksBefore = g_timerTicks;
    Outcome outcome = Run("wait 1000\nwait 0\n");
    EXPECT_EQ(outcome.status, ExitStatus::Ok) << outcome.err;
    EXPECT_EQ(desktop::ClockNow() - before, 1000u);
    EXPECT_EQ(g_timerTicks - ticksBefore, (int)(1000 / kTimerElapse));
}

TEST_F(DesktopCommands, ScreenShowsTheWholeScreen)
{
    Outcome outcome = Run("screen\n");
    EXPECT_EQ(outcome.status, ExitStatus::Ok) << outcome.err;
    EXPECT_EQ(outcome.out, desktop::ScreenText());
    EXPECT_NE(outcome.out.find("Target"), std::string::npos) << outcome.out;
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), desktop::kScreenRows);
}

TEST_F(DesktopCommands, WindowsShowsTheTreeWithDesignatorsInZOrder)
{
    Outcome outcome = Run("windows\n");
    EXPECT_EQ(outcome.status, ExitStatus::Ok) << outcome.err;
    char expected[512];
    std::snprintf(expected, sizeof expected,
        "{\"Target\"} 0x%04X \"Target\" \"Target\" (100,50)-(400,250) active focus\n"
        "  {\"Target\",\"OK\"} 0x%04X \"Button\" \"OK\" (%d,%d)-(%d,%d)\n"
        "  {\"Target\",\">static\"} 0x%04X \"Static\" \"\" (%d,%d)-(%d,%d) hidden\n",
        m_target, m_button, m_origin.x + 200, m_origin.y + 130, m_origin.x + 280, m_origin.y + 154,
        GetWindow(m_button, GW_HWNDNEXT), m_origin.x + 10, m_origin.y + 40, m_origin.x + 90, m_origin.y + 56);
    EXPECT_EQ(outcome.out, expected);

    SetWindowText(m_button, "Say \"yes\"\t");
    EXPECT_NE(Run("windows\n").out.find(" \"Button\" \"Say \\\"yes\\\"\\t\" "), std::string::npos)
        << "texts are shown in the value notation";
}

TEST_F(DesktopCommands, WindowsThatShareADesignatorAreListedAndReachedByTheirPlace)
{
    // The twin has no children, so the children's designators name them alone.
    HWND twin = CreateWindow("Button", "Target", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, 0, 0, 0, nullptr);
    ASSERT_NE(twin, 0);
    std::istringstream lines(Run("windows\n").out);
    std::vector<std::string> designators;
    for (std::string line; std::getline(lines, line);)
        designators.push_back(line.substr(0, line.find(" 0x")));
    EXPECT_EQ(designators,
        (std::vector<std::string> { "{\"Target\"}@1", "{\"Target\"}@2", "  {\"Target\",\"OK\"}",
            "  {\"Target\",\">static\"}" }));

    // What the listing shows, a command takes: the twin is first in z-order.
    const struct {
        std::string line;
        ExitStatus status;
        std::string err;
    } cases[] = {
        { "show {\"Target\"}@1", ExitStatus::Ok, "" },
        { "show {\"Target\"}@2 ", ExitStatus::Ok, "" },
        { "show {\"Target\"}", ExitStatus::Failed,
            "tolvex: t:1:6: 2 windows fit the designator '{\"Target\"}': add @1 to @2 for one of them (windows lists them)\n" },
        { "show {\"Target\"}@3", ExitStatus::Failed,
            "tolvex: t:1:6: the designator '{\"Target\"}' fits 2 windows, not 3\n" },
        { "show {\"Target\"}@0", ExitStatus::BadInput,
            "tolvex: t:1:16: @ after a designator takes a window's place among those it fits: 1, 2, ...\n" },
        { "show {\"Target\"}@1x", ExitStatus::BadInput,
            "tolvex: t:1:16: @ after a designator takes a window's place among those it fits: 1, 2, ...\n" },
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.line + "\n");
        EXPECT_EQ(outcome.status, c.status) << c.line;
        EXPECT_EQ(outcome.err, c.err) << c.line;
    }
    DestroyWindow(twin);
    EXPECT_EQ(Run("windows\n").out.find("@"), std::string::npos);
}

TEST_F(DesktopCommands, BadInputNamesTheWordAndGivesNoInput)
{
    struct Case {
        std::string line;
        std::string err;
    };
    const Case cases[] = {
        { "move 10", "tolvex: t:1:8: expected Y\n" },
        { "move", "tolvex: t:1:5: expected X\n" },
        { "move 10 20 30", "tolvex: t:1:12: unexpected '30'\n" },
        { "move x 20", "tolvex: t:1:6: bad number 'x' for X\n" },
        { "move 10 2O", "tolvex: t:1:9: bad number '2O' for Y\n" },
        { "move 640 0", "tolvex: t:1:6: X 640 is out of range (0 to 639)\n" },
        { "move 0 -1", "tolvex: t:1:8: Y -1 is out of range (0 to 479)\n" },
        { "click", "tolvex: t:1:6: expected a button (left, right or middle)\n" },
        { "click up 10 10", "tolvex: t:1:7: unknown button 'up' (left, right or middle)\n" },
        { "click left 10", "tolvex: t:1:14: expected Y\n" },
        { "dblclick left 1.5 3", "tolvex: t:1:15: bad number '1.5' for X\n" },
        { "drag left 1 2 3", "tolvex: t:1:16: expected Y2\n" },
        { "press", "tolvex: t:1:6: expected a button (left, right or middle)\n" },
        { "release left", "tolvex: t:1:9: the left button is not down\n" },
        { "key", "tolvex: t:1:4: expected a key name\n" },
        { "key f17", "tolvex: t:1:5: unknown key 'f17'\n" },
        { "key f01", "tolvex: t:1:5: unknown key 'f01'\n" },
        { "keydown shiftt", "tolvex: t:1:9: unknown key 'shiftt'\n" },
        { "key a b", "tolvex: t:1:7: unexpected 'b'\n" },
        { "keyup a", "tolvex: t:1:7: the key 'a' is not down\n" },
        { "type", "tolvex: t:1:5: expected a text in quotes: type \"hello\" (in a shell: type '\"hello\"')\n" },
        { "type hello world", "tolvex: t:1:6: expected a text in quotes: type \"hello\" (in a shell: type '\"hello\"')\n" },
        { "type 5", "tolvex: t:1:6: expected a text in quotes: type \"hello\" (in a shell: type '\"hello\"')\n" },
        { "type [\"ab\"]", "tolvex: t:1:6: expected a text in quotes: type \"hello\" (in a shell: type '\"hello\"')\n" },
        { "type \"abc", "tolvex: t:1:6: unterminated text\n" },
        { "type \"ab\" \"c\"", "tolvex: t:1:11: unexpected '\"c\"'\n" },
        { "type \"ab\\x01\"", "tolvex: t:1:6: no key types the character \\x01 (nothing was typed)\n" },
        { "type \"caf\\xE9\"", "tolvex: t:1:6: no key types the character \\xE9 (nothing was typed)\n" },
        { "wait", "tolvex: t:1:5: expected MS\n" },
        { "wait -1", "tolvex: t:1:6: MS -1 is out of range (0 to 86400000)\n" },
        { "wait 1s", "tolvex: t:1:6: bad number '1s' for MS\n" },
        { "screen now", "tolvex: t:1:8: unexpected 'now'\n" },
        // Flags match exactly and name themselves; input is quoted short and printable.
        { "move --x 1", "tolvex: t:1:6: unknown flag '--x' (the command takes none)\n" },
        { "key \x01\x7F", "tolvex: t:1:5: unknown key '\\x01\\x7F'\n" },
        { "move 1 2 " + std::string(1000, 'z'),
            "tolvex: t:1:10: unexpected '" + std::string(40, 'z') + "...' (1000 characters)\n" },
    };
    for (const Case& c : cases) {
        const DWORD clock = desktop::ClockNow();
        Outcome outcome = Run(c.line + "\n");
        EXPECT_EQ(outcome.status, ExitStatus::BadInput) << c.line;
        EXPECT_EQ(outcome.err, c.err) << c.line;
        EXPECT_EQ(outcome.out, "") << c.line;
        EXPECT_EQ(desktop::ClockNow(), clock) << c.line << ": no input was given";
    }
    EXPECT_EQ(m_taken, std::vector<Taken> {});
}

TEST_F(DesktopCommands, AButtonThatIsDownCannotBePressedAgain)
{
    ASSERT_EQ(Run("press left\n").status, ExitStatus::Ok);
    for (const std::string line : { "press left", "click left", "dblclick left 10 10", "drag left 1 1 2 2" }) {
        Outcome outcome = Run(line + "\n");
        EXPECT_EQ(outcome.status, ExitStatus::BadInput) << line;
        EXPECT_EQ(outcome.err, "tolvex: t:1:" + std::to_string(line.find("left") + 1) +
                                   ": the left button is already down\n") << line;
    }
    EXPECT_EQ(Run("press right\nrelease right\nrelease left\n").status, ExitStatus::Ok);
}

// An example session in a desktop of its own, as tolvex runs it.
std::string RunExample(const std::string& name)
{
    desktop::BootOptions options;
    options.hostName = "TOLVEX";
    desktop::Session session(options);
    std::ifstream file(std::string(TOLVEX_SOURCE_DIR) + "/examples/" + name);
    std::ostringstream out, err;
    tolvex::SessionRunner runner(out, err);
    EXPECT_EQ(runner.RunSession(file, name), ExitStatus::Ok) << err.str();
    return out.str();
}

TEST(RecordKerdaneExample, RecordsTheSameWellFormedScriptEveryRun)
{
    const std::string first = RunExample("record_kerdane.tolvex");
    EXPECT_EQ(RunExample("record_kerdane.tolvex"), first);

    EXPECT_EQ(first.rfind("{\"Kerdane Windows Application\"} ", 0), 0u) << "the windows first: " << first;
    const std::size_t hasDone = first.rfind("\n1\n");
    ASSERT_NE(hasDone, std::string::npos) << "HASDONE saw Shift+Esc: " << first;
    // stop shows the script one statement a line.
    std::istringstream lines(first.substr(hasDone + 3));
    std::string text;
    for (std::string line; std::getline(lines, line);)
        text += line + "\r\n";
    tolvex::SyntaxError error;
    EXPECT_TRUE(tolvex::ParseScript(text, &error)) << error.message << " at " << error.offset << ": " << text;
    for (const char* statement : {
             "SelectMenu{{\"Kerdane Windows Application\"},-7872};\r\n",
             "typetext{{\"About Kerdane\",\"OK\"},13};\r\n",
             "ldoubleclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{96,108},0};\r\n",
             "maxwindow({\"Kerdane Windows Application\"});\r\n",
             "typetext{{\"Kerdane Windows Application\",\"$my_sample_window\"},17,\"c\",-17};\r\n"
             "ldoubleclick{{\"Kerdane Windows Application\",\"$my_sample_window\"},{300,212},shift};\r\n",
         })
        EXPECT_NE(text.find(statement), std::string::npos) << statement << " in " << text;
}

}  // namespace
