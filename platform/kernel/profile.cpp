// Profile files: INI files on disk, read and written as Windows 3.1 does.
//
// A file name without a folder lies in the desktop's Windows directory: the
// folder named by the environment variable WIN16_WINDOWS_DIR, or else the
// folder "windows" beside the build's module folder. As on Windows, its name
// matches without regard to case. Sections and keys match without regard to
// case too; every other line of a file (comments, blank lines, lines outside
// any section) is kept as it is when the file is written back.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "win16/kernel.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNewLine = "\r\n";
constexpr const char* kWindowsDirVariable = "WIN16_WINDOWS_DIR";
constexpr const char* kSystemProfile = "WIN.INI";

char Folded(char c) { return (char)(BYTE)(std::uintptr_t)AnsiUpper((LPSTR)(std::uintptr_t)(BYTE)c); }

bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i]))
            return false;
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

fs::path WindowsDirectory()
{
    if (const char* configured = std::getenv(kWindowsDirVariable); configured && *configured)
        return configured;
    return fs::path(WIN16_DEFAULT_MODULE_DIR).parent_path() / "windows";
}

// Where a profile file lies; empty for a name that names nothing.
fs::path ResolveFile(LPCSTR file)
{
    if (!file || !*file)
        return {};
    std::string name(file);
    for (char& c : name)
        if (c == '\\')
            c = '/';
    if (name.find('/') != std::string::npos)
        return name;
    const fs::path folder = WindowsDirectory();
    std::error_code error;
    if (!fs::exists(folder / name, error)) {
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (SameText(entry.path().filename().string(), name))
                return entry.path();
    }
    return folder / name;
}

class ProfileFile {
public:
    // A file that does not exist reads as an empty one.
    static ProfileFile Read(const fs::path& path)
    {
        ProfileFile profile;
        std::ifstream in(path, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        while (start < content.size()) {
            const std::size_t end = content.find('\n', start);
            Line line;
            if (end == std::string::npos) {
                line.text = content.substr(start);
                start = content.size();
            } else {
                const bool crlf = end > start && content[end - 1] == '\r';
                line.text = content.substr(start, end - start - (crlf ? 1 : 0));
                line.ending = crlf ? "\r\n" : "\n";
                start = end + 1;
            }
            profile.m_lines.push_back(std::move(line));
        }
        return profile;
    }

    // Writes a new file beside the old one and then puts it in its place, so
    // that a failure leaves the old file whole and a reader never sees half
    // of one. The new file's name is this process's own, as several desktops
    // (test programs run side by side) may share a Windows directory.
    bool Write(const fs::path& path) const
    {
        std::error_code error;
        if (path.has_parent_path() && path.parent_path() == WindowsDirectory())
            fs::create_directories(path.parent_path(), error);
        fs::path temporary = path;
        temporary += ".new" + std::to_string(getpid());
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            for (const Line& line : m_lines)
                out << line.text << line.ending;
            if (!out.flush())
                return false;
        }
        fs::rename(temporary, path, error);
        if (error) {
            fs::remove(temporary, error);
            return false;
        }
        return true;
    }

    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const
    {
        const auto range = FindSection(section);
        if (!range)
            return std::nullopt;
        for (std::size_t i = range->first; i < range->last; ++i)
            if (auto entry = EntryOf(m_lines[i].text); entry && SameText(entry->key, key))
                return Unquoted(entry->value);
        return std::nullopt;
    }

    std::vector<std::string_view> Keys(std::string_view section) const
    {
        std::vector<std::string_view> keys;
        if (const auto range = FindSection(section))
            for (std::size_t i = range->first; i < range->last; ++i)
                if (auto entry = EntryOf(m_lines[i].text))
                    keys.push_back(entry->key);
        return keys;
    }

    void Set(std::string_view section, std::string_view key, std::string_view value)
    {
        std::string text = std::string(Trimmed(key)) + "=" + std::string(value);
        auto range = FindSection(section);
        if (!range) {
            if (!m_lines.empty() && !Trimmed(m_lines.back().text).empty())
                Append(m_lines.size(), "");
            Append(m_lines.size(), "[" + std::string(section) + "]");
            Append(m_lines.size(), std::move(text));
            return;
        }
        for (std::size_t i = range->first; i < range->last; ++i) {
            if (auto entry = EntryOf(m_lines[i].text); entry && SameText(entry->key, key)) {
                m_lines[i].text = std::move(text);
                return;
            }
        }
        // After the section's last line that is not blank.
        std::size_t at = range->last;
        while (at > range->first && Trimmed(m_lines[at - 1].text).empty())
            --at;
        Append(at, std::move(text));
    }

    // True when something was removed.
    bool RemoveKey(std::string_view section, std::string_view key)
    {
        const auto range = FindSection(section);
        if (!range)
            return false;
        bool removed = false;
        for (std::size_t i = range->last; i-- > range->first;) {
            if (auto entry = EntryOf(m_lines[i].text); entry && SameText(entry->key, key)) {
                m_lines.erase(m_lines.begin() + (std::ptrdiff_t)i);
                removed = true;
            }
        }
        return removed;
    }

    bool RemoveSection(std::string_view section)
    {
        const auto range = FindSection(section);
        if (!range)
            return false;
        m_lines.erase(m_lines.begin() + (std::ptrdiff_t)range->first - 1, m_lines.begin() + (std::ptrdiff_t)range->last);
        return true;
    }

private:
    struct Line {
        std::string text;
        std::string ending;
    };
    struct Entry {
        std::string_view key;
        std::string_view value;
    };
    // The lines after a section's header, up to the next header.
    struct Range {
        std::size_t first;
        std::size_t last;
    };

    static std::optional<std::string_view> SectionOf(std::string_view text)
    {
        text = Trimmed(text);
        if (text.empty() || text.front() != '[')
            return std::nullopt;
        const auto close = text.find(']');
        return Trimmed(text.substr(1, close == std::string_view::npos ? close : close - 1));
    }

    static std::optional<Entry> EntryOf(std::string_view text)
    {
        const std::string_view trimmed = Trimmed(text);
        const auto equals = trimmed.find('=');
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[' || equals == std::string_view::npos)
            return std::nullopt;
        return Entry{Trimmed(trimmed.substr(0, equals)), Trimmed(trimmed.substr(equals + 1))};
    }

    // A value in matching single or double quotation marks is given without them.
    static std::string_view Unquoted(std::string_view value)
    {
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            return value.substr(1, value.size() - 2);
        return value;
    }

    std::optional<Range> FindSection(std::string_view section) const
    {
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            if (auto name = SectionOf(m_lines[i].text); name && SameText(*name, section)) {
                std::size_t last = i + 1;
                while (last < m_lines.size() && !SectionOf(m_lines[last].text))
                    ++last;
                return Range{i + 1, last};
            }
        }
        return std::nullopt;
    }

    void Append(std::size_t at, std::string text)
    {
        if (at > 0 && m_lines[at - 1].ending.empty())
            m_lines[at - 1].ending = kNewLine;
        m_lines.insert(m_lines.begin() + (std::ptrdiff_t)at, Line{std::move(text), std::string(kNewLine)});
    }

    std::vector<Line> m_lines;
};

// Copies text cut to the buffer, NUL-terminated; returns the characters copied.
int CopyCut(std::string_view text, LPSTR buffer, int cb)
{
    const std::size_t length = std::min<std::size_t>(text.size(), (std::size_t)cb - 1);
    text.copy(buffer, length);
    buffer[length] = '\0';
    return (int)length;
}

// Keys one after another, each ending in a NUL, with one more NUL after the
// last. Cut short, the list ends in two NULs; the result counts every byte
// but the last NUL.
int CopyKeyList(const std::vector<std::string_view>& keys, LPSTR buffer, int cb)
{
    std::string list;
    for (std::string_view key : keys) {
        list += key;
        list += '\0';
    }
    if (list.size() + 1 <= (std::size_t)cb) {
        list.copy(buffer, list.size());
        buffer[list.size()] = '\0';
        return (int)list.size();
    }
    if (cb < 2) {
        buffer[0] = '\0';
        return 0;
    }
    list.copy(buffer, (std::size_t)cb - 2);
    buffer[cb - 2] = '\0';
    buffer[cb - 1] = '\0';
    return cb - 2;
}

// Text that would end a line or start a new key or section in the file is
// refused, so a write can never change more than the one entry.
bool Writable(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

}  // namespace

int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buffer, int cb, LPCSTR file)
{
    if (!buffer || cb <= 0)
        return 0;
    buffer[0] = '\0';
    const fs::path path = ResolveFile(file);
    if (!section || path.empty())
        return CopyCut(def ? def : "", buffer, cb);
    const ProfileFile profile = ProfileFile::Read(path);
    if (!key)
        return CopyKeyList(profile.Keys(section), buffer, cb);
    const auto value = profile.Value(section, key);
    return CopyCut(value ? *value : std::string_view(def ? def : ""), buffer, cb);
}

UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int def, LPCSTR file)
{
    const fs::path path = ResolveFile(file);
    if (!section || !key || path.empty())
        return (UINT)def;
    const ProfileFile profile = ProfileFile::Read(path);
    const auto value = profile.Value(section, key);
    if (!value)
        return (UINT)def;
    // The leading decimal digits, in 16 bits; none gives 0.
    UINT number = 0;
    for (char c : *value) {
        if (c < '0' || c > '9')
            break;
        number = (UINT)(number * 10 + (UINT)(c - '0'));
    }
    return number;
}

BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    const fs::path path = ResolveFile(file);
    if (path.empty())
        return FALSE;
    // All three null asks to flush a cache; every write here goes to disk at once.
    if (!section)
        return !key && !value;
    if (!Writable(section) || std::string_view(section).find(']') != std::string_view::npos)
        return FALSE;
    ProfileFile profile = ProfileFile::Read(path);
    if (!key)
        return !profile.RemoveSection(section) || profile.Write(path);
    if (!Writable(key) || Trimmed(key).empty() || std::string_view(key).find('=') != std::string_view::npos)
        return FALSE;
    if (!value)
        return !profile.RemoveKey(section, key) || profile.Write(path);
    if (!Writable(value))
        return FALSE;
    profile.Set(section, key, value);
    return profile.Write(path);
}

int WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buffer, int cb)
{
    return GetPrivateProfileString(section, key, def, buffer, cb, kSystemProfile);
}

UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, int def)
{
    return GetPrivateProfileInt(section, key, def, kSystemProfile);
}

BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value)
{
    return WritePrivateProfileString(section, key, value, kSystemProfile);
}
