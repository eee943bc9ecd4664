// Strings in the Windows character set (code page 1252): case conversion,
// character classes and the lstr functions.
#include <array>
#include <cstring>

#include "win16/kernel.h"

namespace {

enum class Case : BYTE { None, Upper, Lower };

struct CharInfo {
    bool letter = false;
    Case letterCase = Case::None;
    BYTE upper = 0;
    BYTE lower = 0;
};

// The letters of code page 1252: A to Z, the accented letters from 0xC0 on
// (not the signs 0xD7 and 0xF7; 0xDF has no capital), and the pairs S/s with
// caron, OE/oe and Y/y with diaeresis, whose halves lie apart.
constexpr std::array<CharInfo, 256> BuildTable()
{
    std::array<CharInfo, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c].upper = (BYTE)c;
        table[c].lower = (BYTE)c;
    }
    auto pair = [&](int upper, int lower) {
        table[upper] = {true, Case::Upper, (BYTE)upper, (BYTE)lower};
        table[lower] = {true, Case::Lower, (BYTE)upper, (BYTE)lower};
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            pair(c, c + 0x20);
    pair(0x8A, 0x9A);
    pair(0x8C, 0x9C);
    pair(0x9F, 0xFF);
    table[0xDF] = {true, Case::Lower, 0xDF, 0xDF};
    return table;
}

constexpr std::array<CharInfo, 256> kChars = BuildTable();

const CharInfo& Info(char c) { return kChars[(BYTE)c]; }

// AnsiUpper and AnsiLower take a single character in place of a pointer when
// the pointer's high word is 0.
bool IsCharacterArgument(LPCSTR s) { return (std::uintptr_t)s < 0x10000; }

template <typename Convert>
LPSTR ConvertString(LPSTR s, Convert convert)
{
    if (IsCharacterArgument(s))
        return (LPSTR)(std::uintptr_t)convert((BYTE)(std::uintptr_t)s);
    for (char* p = s; *p; ++p)
        *p = (char)convert((BYTE)*p);
    return s;
}

template <typename Convert>
UINT ConvertBuffer(LPSTR s, UINT cb, Convert convert)
{
    // Windows reads a length of 0 as 64K, beyond any buffer but a whole
    // segment; here 0 converts nothing.
    if (!s)
        return 0;
    for (UINT i = 0; i < cb; ++i)
        s[i] = (char)convert((BYTE)s[i]);
    return cb;
}

BYTE ToUpper(BYTE c) { return kChars[c].upper; }
BYTE ToLower(BYTE c) { return kChars[c].lower; }

int Sign(int difference) { return (difference > 0) - (difference < 0); }

}  // namespace

LPSTR WINAPI AnsiUpper(LPSTR s) { return ConvertString(s, ToUpper); }
LPSTR WINAPI AnsiLower(LPSTR s) { return ConvertString(s, ToLower); }
UINT WINAPI AnsiUpperBuff(LPSTR s, UINT cb) { return ConvertBuffer(s, cb, ToUpper); }
UINT WINAPI AnsiLowerBuff(LPSTR s, UINT cb) { return ConvertBuffer(s, cb, ToLower); }

// Code page 1252 has one byte a character.
LPSTR WINAPI AnsiNext(LPCSTR s)
{
    if (!s)
        return nullptr;
    return const_cast<LPSTR>(*s ? s + 1 : s);
}

LPSTR WINAPI AnsiPrev(LPCSTR start, LPCSTR s)
{
    if (!start || !s)
        return const_cast<LPSTR>(s);
    return const_cast<LPSTR>(s > start ? s - 1 : start);
}

BOOL WINAPI IsCharAlpha(char c) { return Info(c).letter; }
BOOL WINAPI IsCharAlphaNumeric(char c) { return Info(c).letter || (c >= '0' && c <= '9'); }
BOOL WINAPI IsCharUpper(char c) { return Info(c).letterCase == Case::Upper; }
BOOL WINAPI IsCharLower(char c) { return Info(c).letterCase == Case::Lower; }

// A null pointer is read as an empty string and never written through.
int WINAPI lstrlen(LPCSTR s) { return s ? (int)std::strlen(s) : 0; }

LPSTR WINAPI lstrcpy(LPSTR dst, LPCSTR src)
{
    if (!dst)
        return nullptr;
    std::strcpy(dst, src ? src : "");
    return dst;
}

LPSTR WINAPI lstrcpyn(LPSTR dst, LPCSTR src, int cch)
{
    if (!dst || cch <= 0)
        return dst;
    const std::size_t length = src ? strnlen(src, (std::size_t)cch - 1) : 0;
    if (length)
        std::memcpy(dst, src, length);
    dst[length] = '\0';
    return dst;
}

LPSTR WINAPI lstrcat(LPSTR dst, LPCSTR src)
{
    if (!dst)
        return nullptr;
    std::strcat(dst, src ? src : "");
    return dst;
}

// Both comparisons go by the character codes of code page 1252, lstrcmpi
// after turning both sides to upper case.
int WINAPI lstrcmp(LPCSTR a, LPCSTR b)
{
    return Sign(std::strcmp(a ? a : "", b ? b : ""));
}

int WINAPI lstrcmpi(LPCSTR a, LPCSTR b)
{
    const char* p = a ? a : "";
    const char* q = b ? b : "";
    for (;; ++p, ++q) {
        const int difference = ToUpper((BYTE)*p) - ToUpper((BYTE)*q);
        if (difference || !*p)
            return Sign(difference);
    }
}
