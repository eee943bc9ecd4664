#include "excerpt.h"

#include <cstdio>

namespace tolvex {

std::string Printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = (unsigned char)c;
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
            continue;
        }
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        shown += escape;
    }
    return shown;
}

std::string Excerpt(std::string_view text, std::size_t most)
{
    if (text.size() <= most)
        return "'" + Printable(text) + "'";
    return "'" + Printable(text.substr(0, most)) + "...' (" + std::to_string(text.size()) + " characters)";
}

}  // namespace tolvex
