/*
 * Turns a binary menu template into live menus in one forward pass over its bytes.
 * BuildMenuFromTemplate refuses null data and hands the rest to a reader, which checks the header,
 * creates the bar and fills it, recursing once for each popup. The text kind decides only how item
 * strings are decoded. A failed read unwinds through the levels to a result of 0, destroying the
 * menus built on the way.
 */
#include "user/menus_template.h"

#include <limits>
#include <string>

#include "kernel/resource_reader.h"
#include "windows.h"

namespace win16 {

namespace {

class MenuTemplateReader {
public:
    MenuTemplateReader(const BYTE* data, std::size_t size, TemplateText text)
        : m_reader(data, size)
        , m_text(text)
    {
    }

    HMENU Read()
    {
        WORD version = 0;
        WORD headerSize = 0;
        // After these two words come headerSize extra bytes, skipped to reach the first item.
        if (!m_reader.ReadWord(version) || !m_reader.ReadWord(headerSize) || version != 0)
            return 0;
        m_reader.Skip(headerSize);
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
        // The bar is depth 0, so popups may nest 32 deep; one level more fails the whole template.
        constexpr int kMaxDepth = 32;
        if (depth > kMaxDepth)
            return false;
        for (;;) {
            WORD option = 0;
            WORD id = 0;
            std::string text;
            if (!m_reader.ReadWord(option))
                return false;
            const bool popup = option & MF_POPUP;
            // A popup record has no id word; reading one would swallow the start of its text.
            if (!popup && !m_reader.ReadWord(id))
                return false;
            if (!ReadText(text))
                return false;
            const UINT itemFlags = option & ~(UINT)(MF_END | MF_POPUP);
            if (popup) {
                HMENU sub = CreatePopupMenu();
                // Read even under a separator, so that the reader ends up behind the nested items.
                const bool read = ReadItems(sub, depth + 1);
                // A separator takes no popup: its items are read past and dropped.
                const bool separator = itemFlags & MF_SEPARATOR;
                const bool attached = read && !separator && AppendMenu(menu, itemFlags | MF_POPUP, sub, text.c_str());
                // Until AppendMenu takes it, sub belongs to no menu, and destroying the bar would
                // not free it.
                if (!attached)
                    DestroyMenu(sub);
                if (!read || (!separator && !attached))
                    return false;
                if (separator)
                    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
            } else if (id == 0 && text.empty() && !(itemFlags & (MF_BITMAP | MF_OWNERDRAW))) {
                // The resource compiler writes MENUITEM SEPARATOR as an empty item with id 0.
                AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
            } else {
                AppendMenu(menu, itemFlags, id, text.c_str());
            }
            // Tests this item's own word: a nested list has its own MF_END, already consumed by
            // the recursion.
            if (option & MF_END)
                return true;
        }
    }

    bool ReadText(std::string& text)
    {
        return m_text == TemplateText::Utf16 ? m_reader.ReadUtf16String(text) : m_reader.ReadAnsiString(text);
    }

    ResourceReader m_reader;
    TemplateText m_text;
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
