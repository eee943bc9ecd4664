#include "live_session.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>

#include "desktop.h"
#include "driver/value_notation.h"
#include "windows.h"

namespace tolvex::viewer {

namespace {

constexpr const char* kInputCommands[] = { "move", "press", "release", "click", "dblclick", "drag",
    "keydown", "keyup", "key", "type" };
// However long the user paused, the clock moves on by a second at most.
constexpr long kLongestPause = 1000;

std::string FirstWord(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return "";
    return line.substr(start, line.find_first_of(" \t", start) - start);
}

std::set<HGLOBAL> HostBlocks()
{
    std::set<HGLOBAL> blocks;
    for (const desktop::GlobalBlockInfo& block : desktop::GlobalBlocks())
        if (block.owner.kind == desktop::BlockOwner::Kind::Task && block.owner.handle == GetCurrentTask())
            blocks.insert(block.handle);
    return blocks;
}

} // namespace

LiveSession::LiveSession(std::filesystem::path scratch)
    : m_runner(m_out, m_err)
    , m_scratch(std::move(scratch))
{
}

CommandResult LiveSession::RunLine(const std::string& line)
{
    m_out.str("");
    m_err.str("");
    const ExitStatus status = m_runner.RunLine(line, "page");
    desktop::RunUntilIdle();
    return { status, m_out.str(), m_err.str() };
}

CommandResult LiveSession::Run(const std::string& line)
{
    const std::string word = FirstWord(line);
    if (std::find(std::begin(kInputCommands), std::end(kInputCommands), word) != std::end(kInputCommands)) {
        const auto now = std::chrono::steady_clock::now();
        if (m_lastInput) {
            const long pause = (long)std::chrono::duration_cast<std::chrono::milliseconds>(now - *m_lastInput).count();
            desktop::AdvanceClock((DWORD)std::clamp(pause, 0L, kLongestPause));
        }
        m_lastInput = now;
    }
    if (word == "record")
        return Record();
    if (word == "stop" && FirstWord(line.substr(line.find("stop") + 4)).empty())
        return Stop();
    // Any other stop (stop FILE, stop --value) ends the recording as well.
    CommandResult result = RunLine(line);
    if (word == "stop")
        m_recordBlock = 0;
    return result;
}

CommandResult LiveSession::RunFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return { ExitStatus::BadInput, "", "tolvex: cannot open session file " + path + "\n" };
    m_out.str("");
    m_err.str("");
    const ExitStatus status = m_runner.RunSession(file, path);
    desktop::RunUntilIdle();
    return { status, m_out.str(), m_err.str() };
}

CommandResult LiveSession::Record()
{
    // The recorder keeps its script in a block of the task that starts it:
    // the one that is new after the start.
    const std::set<HGLOBAL> before = HostBlocks();
    CommandResult result = RunLine("record");
    if (result.status != ExitStatus::Ok)
        return result;
    for (HGLOBAL block : HostBlocks())
        if (!before.count(block))
            m_recordBlock = block;
    return result;
}

CommandResult LiveSession::Stop()
{
    // As a text value the script comes byte for byte: its bytes are those
    // after the four of the value's header.
    CommandResult result = RunLine("stop --value");
    m_recordBlock = 0;
    std::string shown = result.out;
    while (!shown.empty() && shown.back() == '\n')
        shown.pop_back();
    const ParsedValue value = ParseWholeValue(shown);
    if (!value.error && value.block.size() >= 4)
        m_lastScript.assign(value.block.begin() + 4,
            value.block.begin() + 4 + std::min<std::size_t>(value.block.size() - 4, value.block[2] | value.block[3] << 8));
    result.out = m_lastScript;
    return result;
}

CommandResult LiveSession::Play(const std::string& path)
{
    std::string file = path;
    if (file.empty()) {
        if (m_lastScript.empty())
            return { ExitStatus::BadInput, "", "tolvex: there is no recording to play yet\n" };
        file = (m_scratch / "last_recording.tst").string();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << m_lastScript;
        if (!out.flush())
            return { ExitStatus::Failed, "", "tolvex: cannot write " + file + "\n" };
    }
    return RunLine("play " + file);
}

std::string LiveSession::Script() const
{
    if (!m_recordBlock)
        return m_lastScript;
    const auto info = desktop::FindGlobalBlock(m_recordBlock);
    const char* text = info ? (const char*)GlobalLock(m_recordBlock) : nullptr;
    if (!text)
        return "";
    const std::string script(text, strnlen(text, info->size));
    GlobalUnlock(m_recordBlock);
    return script;
}

std::uint64_t LiveSession::ScreenVersion() const
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (COLORREF c : desktop::ScreenPixels().pixels) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

} // namespace tolvex::viewer
