#include "arguments.h"

#include <algorithm>

#include "command_failure.h"
#include "excerpt.h"

namespace tolvex {

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

void Arguments::SkipBlanks()
{
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
        ++m_pos;
}

bool Arguments::AtEnd()
{
    SkipBlanks();
    return m_pos >= m_text.size();
}

void Arguments::RefuseUnknownFlag()
{
    SkipBlanks();
    const std::string_view rest = m_text.substr(m_pos);
    if (rest.substr(0, 2) != "--")
        return;
    std::string known;
    for (const std::string& flag : m_flags)
        known += (known.empty() ? "" : ", ") + flag;
    const std::string_view word = rest.substr(0, std::min(rest.find_first_of(" \t"), rest.size()));
    // A flag the command took once already, given again.
    if (std::find(m_flags.begin(), m_flags.end(), word) != m_flags.end())
        throw BadInputAt(ColumnAt(m_pos), "the flag " + Excerpt(word) + " is given twice");
    throw BadInputAt(ColumnAt(m_pos), "unknown flag " + Excerpt(word) +
                                          (known.empty() ? " (the command takes none)" : " (the command takes " + known + ")"));
}

bool Arguments::TakeFlag(std::string_view flag)
{
    if (std::find(m_flags.begin(), m_flags.end(), flag) == m_flags.end())
        m_flags.emplace_back(flag);
    SkipBlanks();
    std::string_view rest = m_text.substr(m_pos);
    if (rest.substr(0, flag.size()) != flag || (rest.size() > flag.size() && !IsBlank(rest[flag.size()])))
        return false;
    m_lastStart = m_pos;
    m_pos += flag.size();
    return true;
}

std::string Arguments::TakeWord(std::string_view what)
{
    if (AtEnd())
        throw BadInputAt(ColumnAt(m_pos), "expected " + std::string(what));
    RefuseUnknownFlag();
    std::size_t start = m_pos;
    m_lastStart = start;
    while (m_pos < m_text.size() && !IsBlank(m_text[m_pos]))
        ++m_pos;
    return std::string(m_text.substr(start, m_pos - start));
}

std::string Arguments::TakeRest()
{
    RefuseUnknownFlag();
    m_lastStart = m_pos;
    std::string_view rest = m_text.substr(m_pos);
    while (!rest.empty() && IsBlank(rest.back()))
        rest.remove_suffix(1);
    m_pos = m_text.size();
    return std::string(rest);
}

Bytes Arguments::TakeValue()
{
    RefuseUnknownFlag();
    m_lastStart = m_pos;
    ParsedValue value = ParseValue(m_text.substr(m_pos));
    if (!value)
        throw BadInputAt(ColumnAt(m_pos) + value.error->column - 1, value.error->message);
    m_pos += value.consumed;
    return std::move(value.block);
}

void Arguments::ExpectEnd()
{
    if (!AtEnd())
        throw BadInputAt(ColumnAt(m_pos), "unexpected " + Excerpt(m_text.substr(m_pos)));
}

std::string_view Arguments::Rest()
{
    RefuseUnknownFlag();
    m_lastStart = m_pos;
    return m_text.substr(m_pos);
}

std::size_t Arguments::Column()
{
    SkipBlanks();
    return ColumnAt(m_pos);
}

void Arguments::Skip(std::size_t count) { m_pos = std::min(m_text.size(), m_pos + count); }

}  // namespace tolvex
