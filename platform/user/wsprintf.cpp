// wsprintf: the conversions of Windows' own formatter,
// %[-][#][0][width][.precision][l][F|N]type with the types d, i, u, x, X, c
// and s, and %% for a percent sign. Numbers are 16 bits wide unless the l
// prefix makes them 32; F and N (far and near) change nothing, as every
// pointer here is far.
//
// Arguments arrive with their types, so no conversion reads what was not
// passed: a number or character conversion given a pointer formats the
// number 0, %s given a number or a null pointer formats "(null)", and a
// conversion without an argument left formats nothing.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "win16/wsprintf.h"

namespace win16 {

namespace {

// The output holds at most 1024 bytes, its terminating NUL included.
constexpr int kLimit = 1024;

class Output {
public:
    explicit Output(char* out)
        : m_out(out)
    {
    }

    void Put(char c)
    {
        if (m_length < kLimit - 1)
            m_out[m_length++] = c;
    }
    void Put(std::string_view text)
    {
        for (char c : text)
            Put(c);
    }
    void Repeat(char c, int count)
    {
        for (int i = 0; i < count; ++i)
            Put(c);
    }
    int Finish()
    {
        m_out[m_length] = '\0';
        return m_length;
    }

private:
    char* m_out;
    int m_length = 0;
};

struct Conversion {
    bool leftAlign = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    bool wide = false;
    char type = 0;
};

// Reads digits into a count no larger than the output can hold.
int ReadCount(const char*& p)
{
    int count = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        count = std::min(count * 10 + (*p - '0'), kLimit);
    return count;
}

// p is just past the '%'; on return it is past the type, or at the format's
// end when the conversion is cut off (type 0).
Conversion ReadConversion(const char*& p)
{
    Conversion conversion;
    for (;; ++p) {
        if (*p == '-')
            conversion.leftAlign = true;
        else if (*p == '#')
            conversion.alternate = true;
        else if (*p == '0')
            conversion.zeroPad = true;
        else
            break;
    }
    conversion.width = ReadCount(p);
    if (*p == '.') {
        ++p;
        conversion.precision = ReadCount(p);
    }
    for (;; ++p) {
        if (*p == 'l')
            conversion.wide = true;
        else if (*p != 'h' && *p != 'F' && *p != 'N')
            break;
    }
    conversion.type = *p;
    if (*p)
        ++p;
    return conversion;
}

void PutPadded(Output& out, const Conversion& conversion, std::string_view text)
{
    const int padding = conversion.width - (int)text.size();
    if (!conversion.leftAlign)
        out.Repeat(' ', padding);
    out.Put(text);
    if (conversion.leftAlign)
        out.Repeat(' ', padding);
}

void PutNumber(Output& out, const Conversion& conversion, long long argument)
{
    const bool isSigned = conversion.type == 'd' || conversion.type == 'i';
    const bool isHex = conversion.type == 'x' || conversion.type == 'X';
    long long value;
    if (isSigned)
        value = conversion.wide ? (long long)(std::int32_t)argument : (long long)(std::int16_t)argument;
    else
        value = conversion.wide ? (long long)(std::uint32_t)argument : (long long)(std::uint16_t)argument;

    const bool negative = value < 0;
    unsigned long long magnitude = negative ? (unsigned long long)(-value) : (unsigned long long)value;
    const char* digitSet = conversion.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const unsigned base = isHex ? 16 : 10;
    char digits[24];
    int count = 0;
    for (; magnitude; magnitude /= base)
        digits[count++] = digitSet[magnitude % base];
    const int minimumDigits = conversion.precision >= 0 ? conversion.precision : 1;

    std::string_view prefix;
    if (negative)
        prefix = "-";
    else if (isHex && conversion.alternate && value != 0)
        prefix = conversion.type == 'X' ? "0X" : "0x";
    const int zeros = std::max(minimumDigits - count, 0);
    const int length = (int)prefix.size() + zeros + count;
    const bool padWithZeros = conversion.zeroPad && !conversion.leftAlign && conversion.precision < 0;
    const int padding = std::max(conversion.width - length, 0);

    if (!conversion.leftAlign && !padWithZeros)
        out.Repeat(' ', padding);
    out.Put(prefix);
    if (padWithZeros)
        out.Repeat('0', padding);
    out.Repeat('0', zeros);
    while (count)
        out.Put(digits[--count]);
    if (conversion.leftAlign)
        out.Repeat(' ', padding);
}

const char* StringOf(const FormatArg& argument)
{
    switch (argument.kind()) {
    case FormatArg::Kind::String:
        return argument.string();
    case FormatArg::Kind::Pointer:
        return (const char*)(std::uintptr_t)argument.integer();
    case FormatArg::Kind::Integer:
        break;
    }
    return nullptr;
}

void PutString(Output& out, const Conversion& conversion, const FormatArg& argument)
{
    const char* text = StringOf(argument);
    if (!text)
        text = "(null)";
    const std::size_t length = conversion.precision >= 0 ? strnlen(text, (std::size_t)conversion.precision)
                                                         : std::strlen(text);
    PutPadded(out, conversion, std::string_view(text, length));
}

long long NumberOf(const FormatArg& argument)
{
    return argument.kind() == FormatArg::Kind::Integer ? argument.integer() : 0;
}

}  // namespace

int FormatWindowsString(char* out, const char* format, const FormatArg* args, int count)
{
    if (!out)
        return 0;
    Output output(out);
    int next = 0;
    for (const char* p = format ? format : ""; *p;) {
        if (*p != '%') {
            output.Put(*p++);
            continue;
        }
        ++p;
        if (*p == '%') {
            output.Put(*p++);
            continue;
        }
        const Conversion conversion = ReadConversion(p);
        switch (conversion.type) {
        case 0:
            break;
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
            if (next < count)
                PutNumber(output, conversion, NumberOf(args[next++]));
            break;
        case 'c':
            if (next < count) {
                const char c = (char)(BYTE)NumberOf(args[next++]);
                PutPadded(output, conversion, std::string_view(&c, 1));
            }
            break;
        case 's':
            if (next < count)
                PutString(output, conversion, args[next++]);
            break;
        default:
            // Not a conversion: the character stands for itself.
            output.Put(conversion.type);
            break;
        }
    }
    return output.Finish();
}

}  // namespace win16
