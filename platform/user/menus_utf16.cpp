/*
 * Decodes little-endian UTF-16 units to ANSI characters up to a NUL; offset moves only on success,
 * while out may keep partial text on failure.
 */
#include "user/menus_utf16.h"

#include "kernel/module_resources.h"

namespace win16 {

bool ReadUtf16String(const BYTE* data, std::size_t size, std::size_t& offset, std::string& out)
{
    out.clear();
    for (std::size_t at = offset; at + 2 <= size; at += 2) {
        const WORD unit = (WORD)(data[at] | (data[at + 1] << 8));
        if (unit == 0) {
            offset = at + 2;
            return true;
        }
        out.push_back(AnsiFromUtf16(unit));
    }
    return false;
}

}  // namespace win16
