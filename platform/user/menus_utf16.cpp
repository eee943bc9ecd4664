#include "user/menus_utf16.h"

#include <array>

namespace win16 {

namespace {

// The code points of bytes 0x80 to 0x9F in code page 1252; 0 where the byte is unassigned.
constexpr std::array<WORD, 32> kHighControlBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

char Cp1252FromUtf16(WORD unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return (char)(BYTE)unit;
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i)
        if (kHighControlBlock[i] != 0 && kHighControlBlock[i] == unit)
            return (char)(BYTE)(0x80 + i);
    return '?';
}

bool ReadUtf16String(const BYTE* data, std::size_t size, std::size_t& offset, std::string& out)
{
    out.clear();
    for (std::size_t at = offset; at + 2 <= size; at += 2) {
        const WORD unit = (WORD)(data[at] | (data[at + 1] << 8));
        if (unit == 0) {
            offset = at + 2;
            return true;
        }
        out.push_back(Cp1252FromUtf16(unit));
    }
    return false;
}

}  // namespace win16
