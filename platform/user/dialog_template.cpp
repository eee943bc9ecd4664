#include "user/dialog_template.h"

#include "user/menus_utf16.h"
#include "windows.h"

namespace win16 {

namespace {

constexpr WORD kOrdinalMark = 0xFFFF;
constexpr WORD kExtendedSignature = 0xFFFF;

class DialogTemplateReader {
public:
    DialogTemplateReader(const BYTE* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    std::optional<DialogTemplate> Read()
    {
        DialogTemplate dlg;
        WORD count = 0;
        const bool extended = m_size >= 4 && Word(0) == 1 && Word(2) == kExtendedSignature;
        if (extended) {
            DWORD helpId = 0;
            m_at = 4;
            if (!ReadDword(helpId) || !ReadDword(dlg.exStyle) || !ReadDword(dlg.style))
                return std::nullopt;
        } else if (!ReadDword(dlg.style) || !ReadDword(dlg.exStyle)) {
            return std::nullopt;
        }
        if (!ReadWord(count) || !ReadRect(dlg.x, dlg.y, dlg.cx, dlg.cy) || !ReadName(dlg.menu) ||
            !ReadName(dlg.className) || !ReadString(dlg.caption))
            return std::nullopt;
        if (dlg.style & DS_SETFONT) {
            WORD weight = 0, italicAndCharset = 0;
            if (!ReadWord(dlg.pointSize))
                return std::nullopt;
            if (extended && (!ReadWord(weight) || !ReadWord(italicAndCharset)))
                return std::nullopt;
            if (!ReadString(dlg.faceName))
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
        AlignToDword();
        if (extended) {
            DWORD helpId = 0, id = 0;
            if (!ReadDword(helpId) || !ReadDword(item.exStyle) || !ReadDword(item.style) ||
                !ReadRect(item.x, item.y, item.cx, item.cy) || !ReadDword(id))
                return false;
            item.id = (WORD)id;
        } else if (!ReadDword(item.style) || !ReadDword(item.exStyle) || !ReadRect(item.x, item.y, item.cx, item.cy) ||
                   !ReadWord(item.id)) {
            return false;
        }
        TemplateName className;
        WORD extra = 0;
        if (!ReadName(className) || !ReadName(item.text) || !ReadWord(extra))
            return false;
        if (className.isOrdinal) {
            const char* standard = StandardControlClass(className.ordinal);
            if (!*standard)
                return false;
            item.className = standard;
        } else {
            item.className = className.text;
        }
        if (extra > m_size - m_at)
            return false;
        item.creationData.assign(m_data + m_at, m_data + m_at + extra);
        m_at += extra;
        return true;
    }

    WORD Word(std::size_t at) const { return (WORD)(m_data[at] | (m_data[at + 1] << 8)); }

    bool ReadWord(WORD& value)
    {
        if (m_at > m_size || m_size - m_at < 2)
            return false;
        value = Word(m_at);
        m_at += 2;
        return true;
    }

    bool ReadDword(DWORD& value)
    {
        WORD low = 0, high = 0;
        if (!ReadWord(low) || !ReadWord(high))
            return false;
        value = MAKELONG(low, high);
        return true;
    }

    bool ReadRect(SHORT& x, SHORT& y, SHORT& cx, SHORT& cy)
    {
        WORD v[4];
        for (WORD& w : v)
            if (!ReadWord(w))
                return false;
        x = (SHORT)v[0];
        y = (SHORT)v[1];
        cx = (SHORT)v[2];
        cy = (SHORT)v[3];
        return true;
    }

    bool ReadString(std::string& text) { return m_at <= m_size && ReadUtf16String(m_data, m_size, m_at, text); }

    bool ReadName(TemplateName& name)
    {
        name = TemplateName{};
        if (m_at > m_size || m_size - m_at < 2)
            return false;
        if (Word(m_at) == kOrdinalMark) {
            m_at += 2;
            name.isOrdinal = true;
            return ReadWord(name.ordinal);
        }
        return ReadString(name.text);
    }

    void AlignToDword() { m_at = (m_at + 3) & ~(std::size_t)3; }

    const BYTE* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(const BYTE* data, std::size_t size)
{
    if (!data)
        return std::nullopt;
    return DialogTemplateReader(data, size).Read();
}

const char* StandardControlClass(WORD ordinal)
{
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
