#include "user/menus_template.h"

#include <limits>
#include <string>

#include "user/menus_utf16.h"
#include "windows.h"

namespace win16 {

namespace {

class MenuTemplateReader {
public:
    MenuTemplateReader(const BYTE* data, std::size_t size, TemplateText text)
        : m_data(data)
        , m_size(size)
        , m_text(text)
    {
    }

    HMENU Read()
    {
        WORD version = 0;
        WORD headerSize = 0;
        if (!ReadWord(version) || !ReadWord(headerSize) || version != 0)
            return 0;
        m_at += headerSize;
        HMENU bar = CreateMenu();
        if (!bar)
            return 0;
        if (!ReadItems(bar, 0)) {
            DestroyMenu(bar);
            return 0;
        }
        return bar;
    }

private:
    // Items up to and including the one marked MF_END.
    bool ReadItems(HMENU menu, int depth)
    {
        constexpr int kMaxDepth = 32;
        if (depth > kMaxDepth)
            return false;
        for (;;) {
            WORD option = 0;
            WORD id = 0;
            std::string text;
            if (!ReadWord(option))
                return false;
            const bool popup = option & MF_POPUP;
            if (!popup && !ReadWord(id))
                return false;
            if (!ReadText(text))
                return false;
            const UINT itemFlags = option & ~(UINT)(MF_END | MF_POPUP);
            if (popup) {
                HMENU sub = CreatePopupMenu();
                if (!ReadItems(sub, depth + 1) || !AppendMenu(menu, itemFlags | MF_POPUP, sub, text.c_str())) {
                    DestroyMenu(sub);
                    return false;
                }
            } else if (id == 0 && text.empty() && !(itemFlags & (MF_BITMAP | MF_OWNERDRAW))) {
                // The resource compiler writes MENUITEM SEPARATOR as an empty item with id 0.
                AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
            } else {
                AppendMenu(menu, itemFlags, id, text.c_str());
            }
            if (option & MF_END)
                return true;
        }
    }

    bool ReadWord(WORD& value)
    {
        if (m_at > m_size || m_size - m_at < 2)
            return false;
        value = (WORD)(m_data[m_at] | (m_data[m_at + 1] << 8));
        m_at += 2;
        return true;
    }

    bool ReadText(std::string& text)
    {
        if (m_text == TemplateText::Utf16)
            return m_at <= m_size && ReadUtf16String(m_data, m_size, m_at, text);
        text.clear();
        for (; m_at < m_size; ++m_at) {
            if (m_data[m_at] == 0) {
                ++m_at;
                return true;
            }
            text.push_back((char)m_data[m_at]);
        }
        return false;
    }

    const BYTE* m_data;
    std::size_t m_size;
    TemplateText m_text;
    std::size_t m_at = 0;
};

}  // namespace

HMENU BuildMenuFromTemplate(const BYTE* data, std::size_t size, TemplateText text)
{
    if (!data)
        return 0;
    return MenuTemplateReader(data, size, text).Read();
}

}  // namespace win16

HMENU WINAPI LoadMenuIndirect(const void FAR* templ)
{
    // A Windows 3.1 program's template carries no size: like Windows, trust it up to MF_END.
    return win16::BuildMenuFromTemplate((const BYTE*)templ, std::numeric_limits<std::size_t>::max(),
                                        win16::TemplateText::Ansi);
}
