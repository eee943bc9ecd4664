#include "round_trip.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <cstdio>

#include <stdlib.h>

#include "desktop.h"
#include "driver/session_runner.h"
#include "player/input.h"
#include "player/player.h"

namespace player_test {

namespace {

// A scratch folder of its own, made the process's current folder and the
// desktop's Windows folder (profiles) while it lives: every desktop starts
// from the same empty disk, and what a program saves stays with it.
struct Scratch {
    std::filesystem::path path;
    std::filesystem::path previous = std::filesystem::current_path();
    // The test's own Windows folder, given back afterwards.
    std::string previousWindows = [] {
        const char* folder = getenv("WIN16_WINDOWS_DIR");
        return std::string(folder ? folder : "");
    }();

    Scratch()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvex-play-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        std::filesystem::create_directories(path / "windows");
        setenv("WIN16_WINDOWS_DIR", (path / "windows").c_str(), 1);
        std::filesystem::current_path(path);
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        if (previousWindows.empty())
            unsetenv("WIN16_WINDOWS_DIR");
        else
            setenv("WIN16_WINDOWS_DIR", previousWindows.c_str(), 1);
        std::filesystem::remove_all(path, ignored);
    }
};

// The bar behind every scroll notification the recorder writes a statement
// for (a line, a page, a thumb released, an end), in the order sent.
std::vector<HWND> BarsOf(const desktop::MessageSpy& spy)
{
    std::vector<HWND> bars;
    for (const desktop::SpyRecord& record : spy.Records()) {
        if (record.event != desktop::SpyEvent::Sent || (record.message != WM_HSCROLL && record.message != WM_VSCROLL) ||
            record.wParam == SB_THUMBTRACK || record.wParam > SB_BOTTOM)
            continue;
        const HWND control = (HWND)HIWORD(record.lParam);
        bars.push_back(control ? control : record.hwnd);
    }
    return bars;
}

std::string Handle(HWND hwnd)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", (unsigned)hwnd);
    return text;
}

bool IsScrollStatement(const std::string& line) { return line.starts_with("hscroll") || line.starts_with("vscroll"); }

std::vector<std::string> LinesOf(const std::string& script)
{
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

desktop::MouseButton ButtonNamed(const std::string& name)
{
    return name == "right" ? desktop::MouseButton::Right : name == "middle" ? desktop::MouseButton::Middle : desktop::MouseButton::Left;
}

// Session lines of the mouse (move, press, release, click, dblclick, drag)
// run as the user's session ran them, the player's hands told where the
// mouse is and which press a next one would make a double-click with. Time
// passed between them in the user's session: a press that is no
// double-click's there makes none with a press of the playback's.
void GiveMouseLines(DriverDesktop& desktop, tolvex::Input& hands, const std::string& lines)
{
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command, button;
        words >> command >> button;
        const bool pressed = command == "press" || command == "click" || command == "dblclick" || command == "drag";
        if (pressed && command != "dblclick") {
            POINT at{};
            GetCursorPos(&at);
            if (int x = 0, y = 0; words >> x >> y)
                at = POINT{(SHORT)x, (SHORT)y};
            hands.BeforePressGivenElsewhere(at, ButtonNamed(button));
        }
        desktop.Run(line + "\n");
        POINT cursor{};
        GetCursorPos(&cursor);
        std::optional<desktop::MouseButton> which;
        if (pressed)
            which = ButtonNamed(button);
        hands.MouseGivenElsewhere(cursor, which, command == "dblclick");
    }
}

}  // namespace

std::optional<std::string> RoundTrip::OtherBarBeforeDifference() const
{
    const std::vector<std::string> recorded = LinesOf(first), played = LinesOf(second);
    std::size_t scrolls = 0;
    for (std::size_t line = 0; line < recorded.size(); line++) {
        if (IsScrollStatement(recorded[line])) {
            if (scrolls >= firstBars.size() || scrolls >= secondBars.size())
                return std::nullopt;
            if (firstBars[scrolls] != secondBars[scrolls])
                return recorded[line] + " on the bar of window " + Handle(secondBars[scrolls]) +
                       ", the user's on that of " + Handle(firstBars[scrolls]);
            scrolls++;
        }
        if (line >= played.size() || recorded[line] != played[line])
            return std::nullopt;
    }
    return std::nullopt;
}

struct DriverDesktop::Parts {
    Scratch scratch;
    desktop::Session session{desktop::BootOptions{WIN16_TEST_MODULE_DIR, "TOLVEX"}};
    std::ostringstream out, err;
    tolvex::SessionRunner runner{out, err};
    tolvex::ExitStatus status = tolvex::ExitStatus::Ok;
};

DriverDesktop::DriverDesktop() : m_parts(new Parts) {}

DriverDesktop::~DriverDesktop() { delete m_parts; }

bool DriverDesktop::Run(const std::string& lines)
{
    std::istringstream in(lines);
    m_parts->out.str("");
    m_parts->err.str("");
    m_parts->status = m_parts->runner.RunSession(in, "session");
    return m_parts->status == tolvex::ExitStatus::Ok;
}

int DriverDesktop::Status() const { return (int)m_parts->status; }
std::string DriverDesktop::Out() const { return m_parts->out.str(); }
std::string DriverDesktop::Err() const { return m_parts->err.str(); }

std::string DriverDesktop::ScratchFile(const std::string& name) const { return (m_parts->scratch.path / name).string(); }

std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

RoundTrip RecordAndPlay(const std::string& setup, const std::string& actions)
{
    return RecordAndPlay(setup, [&](DriverDesktop& desktop) {
        if (!desktop.Run(actions))
            return std::string();
        return actions;
    });
}

RoundTrip RecordAndPlay(const std::string& setup, const std::function<std::string(DriverDesktop&)>& user)
{
    RoundTrip trip;
    {
        DriverDesktop desktop;
        const std::string firstFile = desktop.ScratchFile("first.txt");
        if (!desktop.Run(setup + "record\n"))
            trip.sessionError = desktop.Err();
        const desktop::MessageSpy spy;
        trip.session = user(desktop);
        trip.firstBars = BarsOf(spy);
        if (trip.session.empty() && trip.sessionError.empty())
            trip.sessionError = desktop.Err() + "(the session failed)";
        if (!desktop.Run("stop " + firstFile + "\n"))
            trip.sessionError += desktop.Err();
        trip.first = ReadWholeFile(firstFile);
    }
    if (!trip.sessionError.empty())
        return trip;
    const Playback playback = PlayBack(setup, trip.first);
    trip.second = playback.script;
    trip.playReport = playback.report;
    trip.secondBars = playback.bars;
    return trip;
}

Playback PlayBack(const std::string& setup, const std::string& script, const std::vector<HWND>& scrollBars,
                  const GivenLines& linesBefore)
{
    Playback playback;
    DriverDesktop player;
    const std::string second = player.ScratchFile("second.txt");
    player.Run(setup + "record\n");
    {
        const desktop::MessageSpy spy;
        tolvex::PlayOptions options;
        options.scrollBars = scrollBars;
        // Lines before a statement's typing entry run at the first key the
        // player presses there or after it.
        GivenLines waiting = linesBefore;
        const auto give = [&](GivenPlace upTo, tolvex::Input& hands) {
            for (auto lines = waiting.begin(); lines != waiting.end() && lines->first <= upTo;) {
                GiveMouseLines(player, hands, lines->second);
                lines = waiting.erase(lines);
            }
        };
        options.beforeStatement = [&](std::size_t statement, tolvex::Input& hands) { give({statement, 0}, hands); };
        options.beforeKey = [&](std::size_t statement, std::size_t entry, tolvex::Input& hands) {
            give({statement, entry}, hands);
        };
        std::ostringstream report;
        tolvex::WriteReport(tolvex::Play(script, options), "tolvex: " + player.ScratchFile("first.txt"), report);
        playback.report = report.str();
        playback.bars = BarsOf(spy);
    }
    // A script that fails to play still ends its recording.
    player.Run("stop " + second + "\n");
    playback.script = ReadWholeFile(second);
    return playback;
}

}  // namespace player_test
