/*
 * Turns the bytes of a dialog resource, classic or extended, into a DialogTemplate for the dialog
 * manager. One reader goes through them once, front to back: header, optional font, then the
 * items, each step relying on the one before to have consumed exactly its own fields. A field that
 * cannot be read gives up the whole template, so the caller gets a complete one or nothing.
 * Dialogs the system builds itself need no bytes and fill in their items directly.
 */
#include "user/dialog_template.h"

#include "kernel/resource_reader.h"
#include "windows.h"

namespace win16 {

namespace {

constexpr WORD kOrdinalMark = 0xFFFF;
constexpr WORD kExtendedSignature = 0xFFFF;

// Good for one Read: a classic header is read from wherever the reader stands, which is offset 0
// only at the start.
class DialogTemplateReader {
public:
    DialogTemplateReader(const BYTE* data, std::size_t size)
        : m_reader(data, size)
    {
    }

    std::optional<DialogTemplate> Read()
    {
        DialogTemplate dlg;
        WORD count = 0;
        WORD version = 0, signature = 0;
        // An extended template opens with the words 1 and 0xFFFF, which a classic reading would
        // take for the style 0xFFFF0001. WordAt looks at an offset without consuming it, so a
        // classic header can still be read from its first byte.
        const bool extended = m_reader.WordAt(0, version) && m_reader.WordAt(2, signature) && version == 1 &&
                              signature == kExtendedSignature;
        if (extended) {
            DWORD helpId = 0;
            // Passes the two words just tested. The extended header then has a help id, read only
            // to get past it, and the extended style before the style, the reverse of the classic
            // order.
            m_reader.Seek(4);
            if (!m_reader.ReadDword(helpId) || !m_reader.ReadDword(dlg.exStyle) || !m_reader.ReadDword(dlg.style))
                return std::nullopt;
        } else if (!m_reader.ReadDword(dlg.style) || !m_reader.ReadDword(dlg.exStyle)) {
            return std::nullopt;
        }
        if (!m_reader.ReadWord(count) || !ReadRect(dlg.x, dlg.y, dlg.cx, dlg.cy) || !ReadName(dlg.menu) ||
            !ReadName(dlg.className) || !m_reader.ReadUtf16String(dlg.caption))
            return std::nullopt;
        if (dlg.style & DS_SETFONT) {
            WORD weight = 0, italicAndCharset = 0;
            if (!m_reader.ReadWord(dlg.pointSize))
                return std::nullopt;
            // Weight, italic and charset are not kept, but they stand between the point size and
            // the face name and must be consumed.
            if (extended && (!m_reader.ReadWord(weight) || !m_reader.ReadWord(italicAndCharset)))
                return std::nullopt;
            if (!m_reader.ReadUtf16String(dlg.faceName))
                return std::nullopt;
        }
        for (WORD i = 0; i < count; ++i) {
            DialogItemTemplate item;
            if (!ReadItem(item, extended))
                return std::nullopt;
            dlg.items.push_back(std::move(item));
        }
        return dlg;
    }

private:
    bool ReadItem(DialogItemTemplate& item, bool extended)
    {
        // Items start on a DWORD boundary, while the strings or creation data before them can end
        // off one.
        m_reader.AlignToDword();
        if (extended) {
            DWORD helpId = 0, id = 0;
            if (!m_reader.ReadDword(helpId) || !m_reader.ReadDword(item.exStyle) || !m_reader.ReadDword(item.style) ||
                !ReadRect(item.x, item.y, item.cx, item.cy) || !m_reader.ReadDword(id))
                return false;
            // The extended form stores the id as a DWORD; the low word is kept, so 0xFFFFFFFF
            // becomes 0xFFFF.
            item.id = (WORD)id;
        } else if (!m_reader.ReadDword(item.style) || !m_reader.ReadDword(item.exStyle) ||
                   !ReadRect(item.x, item.y, item.cx, item.cy) || !m_reader.ReadWord(item.id)) {
            return false;
        }
        TemplateName className;
        WORD extra = 0;
        if (!ReadName(className) || !ReadName(item.text) || !m_reader.ReadWord(extra))
            return false;
        if (className.isOrdinal) {
            const char* standard = StandardControlClass(className.ordinal);
            // An ordinal outside the standard six, such as 0x0086, fails the item and with it the
            // whole template.
            if (!*standard)
                return false;
            item.className = standard;
        } else {
            item.className = className.text;
        }
        return m_reader.ReadBytes(extra, item.creationData);
    }

    bool ReadRect(SHORT& x, SHORT& y, SHORT& cx, SHORT& cy)
    {
        // Read as unsigned words and cast to signed, so 0xFFFE becomes -2. The outputs are written
        // only once all four words are in.
        WORD v[4];
        for (WORD& w : v)
            if (!m_reader.ReadWord(w))
                return false;
        x = (SHORT)v[0];
        y = (SHORT)v[1];
        cx = (SHORT)v[2];
        cy = (SHORT)v[3];
        return true;
    }

    bool ReadName(TemplateName& name)
    {
        name = TemplateName{};
        WORD first = 0;
        // Only peeks: if the word is not the ordinal mark it is already the string's first
        // character, and ReadUtf16String must still find it.
        if (!m_reader.WordAt(m_reader.Offset(), first))
            return false;
        if (first == kOrdinalMark) {
            m_reader.Skip(2);
            name.isOrdinal = true;
            return m_reader.ReadWord(name.ordinal);
        }
        return m_reader.ReadUtf16String(name.text);
    }

    ResourceReader m_reader;
};

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(const BYTE* data, std::size_t size)
{
    if (!data)
        return std::nullopt;
    return DialogTemplateReader(data, size).Read();
}

DialogItemTemplate MakeDialogItem(const char* className, DWORD style, int x, int y, int cx, int cy, WORD id,
                                  const std::string& text)
{
    DialogItemTemplate item;
    item.className = className;
    // Callers pass just the styles particular to the control. The extended style and creation data
    // keep their empty defaults.
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.x = (SHORT)x;
    item.y = (SHORT)y;
    item.cx = (SHORT)cx;
    item.cy = (SHORT)cy;
    item.id = id;
    item.text.text = text;
    return item;
}

const char* StandardControlClass(WORD ordinal)
{
    // Unknown ordinals give an empty string, not null, so callers can test the first character
    // directly.
    switch (ordinal) {
    case 0x0080: return "Button";
    case 0x0081: return "Edit";
    case 0x0082: return "Static";
    case 0x0083: return "ListBox";
    case 0x0084: return "ScrollBar";
    case 0x0085: return "ComboBox";
    default: return "";
    }
}

}  // namespace win16
