// wsprintf: Windows' own formatter. Each argument is captured with its type, so
// a conversion that does not match its argument prints a defined result instead
// of reading the wrong bytes off a varargs list.
#pragma once

#include <type_traits>

#include "win16/types.h"

namespace win16 {

class FormatArg {
public:
    enum class Kind { Integer, String, Pointer };

    template <typename T>
    FormatArg(T value)
    {
        if constexpr (std::is_same_v<std::decay_t<T>, char*> || std::is_same_v<std::decay_t<T>, const char*>) {
            m_kind = Kind::String;
            m_string = value;
        } else if constexpr (std::is_pointer_v<std::decay_t<T>> || std::is_null_pointer_v<T>) {
            m_kind = Kind::Pointer;
            m_integer = (long long)(std::uintptr_t)(const void*)value;
        } else if constexpr (std::is_enum_v<T>) {
            m_kind = Kind::Integer;
            m_integer = (long long)value;
        } else {
            static_assert(std::is_integral_v<T>, "wsprintf takes integers, characters and strings");
            m_kind = Kind::Integer;
            m_integer = (long long)value;
        }
    }

    Kind kind() const { return m_kind; }
    long long integer() const { return m_integer; }
    const char* string() const { return m_string; }

private:
    Kind m_kind = Kind::Integer;
    long long m_integer = 0;
    const char* m_string = nullptr;
};

// Formats into out (at most 1024 bytes with the terminating NUL, as Windows
// limits it) and returns the number of characters written, NUL excluded.
int FormatWindowsString(char* out, const char* format, const FormatArg* args, int count);

}  // namespace win16

template <typename... Args>
int wsprintf(LPSTR out, LPCSTR format, Args... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return win16::FormatWindowsString(out, format, nullptr, 0);
    } else {
        const win16::FormatArg captured[] = {win16::FormatArg(args)...};
        return win16::FormatWindowsString(out, format, captured, (int)sizeof...(Args));
    }
}
