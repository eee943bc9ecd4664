// A cursor over resource data as the resource compiler writes it (little-
// endian words, UTF-16 or ANSI text) that never reads past the data's end:
// resources come from any module, whole or cut short.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16 {

class ResourceReader {
public:
    ResourceReader(const BYTE* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    std::size_t Offset() const { return m_at; }
    // Moves to offset; beyond the end it fails and stays.
    bool Seek(std::size_t offset);
    // Moves on by count bytes, past the end too: every read there fails.
    void Skip(std::size_t count) { m_at += count; }
    void AlignToDword() { m_at = (m_at + 3) & ~(std::size_t)3; }

    // The word at offset, without moving.
    bool WordAt(std::size_t offset, WORD& value) const;
    bool ReadWord(WORD& value);
    bool ReadDword(DWORD& value);
    bool ReadBytes(std::size_t count, std::vector<BYTE>& out);
    // A NUL-terminated string, read into code page 1252 from UTF-16 ('?' for
    // what the code page lacks) or taken as it is from ANSI. Fails, staying,
    // when the terminator is missing; on success the cursor is past it.
    bool ReadUtf16String(std::string& out);
    bool ReadAnsiString(std::string& out);

private:
    std::size_t Left() const { return m_at < m_size ? m_size - m_at : 0; }

    const BYTE* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

}  // namespace win16
