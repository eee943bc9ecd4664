// The arguments of one command: the text after its name, taken piece by piece.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "value_notation.h"

namespace tolvex {

class Arguments {
public:
    // firstColumn: the column of text's first character in what the user wrote.
    Arguments(std::string_view text, std::size_t firstColumn)
        : m_text(text)
        , m_firstColumn(firstColumn)
    {
    }

    bool AtEnd();
    // Takes the next word when it is exactly flag (e.g. "--hex"). Every
    // other piece taken after it that starts with "--" is an unknown flag
    // (BadInputAt naming it and the flags the command asked for).
    bool TakeFlag(std::string_view flag);
    // The next blank-separated word; BadInputAt when there is none.
    std::string TakeWord(std::string_view what);
    // The rest of the text, without its surrounding blanks.
    std::string TakeRest();
    // A value in the value notation; BadInputAt with the column when it is malformed.
    Bytes TakeValue();
    // BadInputAt unless everything was taken.
    void ExpectEnd();

    // For a piece read by a parser of the command's own: the text not yet
    // taken (from the next non-blank on), its column, and taking count
    // characters of it.
    std::string_view Rest();
    std::size_t Column();
    void Skip(std::size_t count);
    // The column of the last piece taken, for an error about it.
    std::size_t LastColumn() const { return ColumnAt(m_lastStart); }

private:
    void SkipBlanks();
    // Skips blanks; BadInputAt when what follows is a flag the command does
    // not take.
    void RefuseUnknownFlag();
    std::size_t ColumnAt(std::size_t pos) const { return m_firstColumn + pos; }

    std::string_view m_text;
    std::size_t m_firstColumn;
    std::size_t m_pos = 0;
    std::size_t m_lastStart = 0;
    std::vector<std::string> m_flags;  // the flags the command asked for
};

} // namespace tolvex
