#include "kernel/resource_reader.h"

#include "kernel/module_resources.h"

namespace win16 {

bool ResourceReader::Seek(std::size_t offset)
{
    if (offset > m_size)
        return false;
    m_at = offset;
    return true;
}

bool ResourceReader::WordAt(std::size_t offset, WORD& value) const
{
    if (offset > m_size || m_size - offset < 2)
        return false;
    value = (WORD)(m_data[offset] | (m_data[offset + 1] << 8));
    return true;
}

bool ResourceReader::ReadWord(WORD& value)
{
    if (!WordAt(m_at, value))
        return false;
    m_at += 2;
    return true;
}

bool ResourceReader::ReadDword(DWORD& value)
{
    WORD low = 0;
    WORD high = 0;
    if (!ReadWord(low) || !ReadWord(high))
        return false;
    value = (DWORD)low | ((DWORD)high << 16);
    return true;
}

bool ResourceReader::ReadBytes(std::size_t count, std::vector<BYTE>& out)
{
    if (count > Left())
        return false;
    out.assign(m_data + m_at, m_data + m_at + count);
    m_at += count;
    return true;
}

bool ResourceReader::ReadUtf16String(std::string& out)
{
    out.clear();
    WORD unit = 0;
    for (std::size_t at = m_at; WordAt(at, unit); at += 2) {
        if (unit == 0) {
            m_at = at + 2;
            return true;
        }
        out.push_back(AnsiFromUtf16(unit));
    }
    return false;
}

bool ResourceReader::ReadAnsiString(std::string& out)
{
    out.clear();
    for (std::size_t at = m_at; at < m_size; ++at) {
        if (m_data[at] == 0) {
            m_at = at + 1;
            return true;
        }
        out.push_back((char)m_data[at]);
    }
    return false;
}

}  // namespace win16
