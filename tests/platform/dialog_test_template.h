// Dialog templates in the resource compiler's form, written in a test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "windows.h"

namespace dialogtest {

constexpr WORD kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83, kScrollBar = 0x84, kComboBox = 0x85;

// A dialog template in the resource compiler's form, written item by item.
class TemplateWriter {
public:
    TemplateWriter(DWORD style, const std::u16string& caption, int x, int y, int cx, int cy)
    {
        Dword(style);
        Dword(0);
        m_countAt = m_bytes.size();
        Word(0);
        Word((WORD)x);
        Word((WORD)y);
        Word((WORD)cx);
        Word((WORD)cy);
        Word(0);  // no menu
        Word(0);  // the system's dialog class
        Text(caption);
        if (style & DS_SETFONT) {
            Word(8);
            Text(u"Helv");
        }
    }

    TemplateWriter& Item(WORD classOrdinal, DWORD style, int id, const std::u16string& text, int x, int y, int cx, int cy)
    {
        Header(style, id, x, y, cx, cy);
        Word(0xFFFF);
        Word(classOrdinal);
        Finish(text);
        return *this;
    }

    // A control of a class named in the template.
    TemplateWriter& Item(const std::u16string& className, DWORD style, int id, const std::u16string& text, int x,
                         int y, int cx, int cy)
    {
        Header(style, id, x, y, cx, cy);
        Text(className);
        Finish(text);
        return *this;
    }

    const BYTE* Bytes() const { return m_bytes.data(); }
    std::size_t Size() const { return m_bytes.size(); }

    // In global memory, as DialogBoxIndirectParam takes it.
    HGLOBAL Global() const
    {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, m_bytes.size());
        std::copy(m_bytes.begin(), m_bytes.end(), (BYTE*)GlobalLock(h));
        GlobalUnlock(h);
        return h;
    }

private:
    void Header(DWORD style, int id, int x, int y, int cx, int cy)
    {
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
        Dword(WS_CHILD | WS_VISIBLE | style);
        Dword(0);
        Word((WORD)x);
        Word((WORD)y);
        Word((WORD)cx);
        Word((WORD)cy);
        Word((WORD)id);
    }

    void Finish(const std::u16string& text)
    {
        Text(text);
        Word(0);  // no creation data
        ++m_bytes[m_countAt];
    }

    void Word(WORD w)
    {
        m_bytes.push_back((BYTE)w);
        m_bytes.push_back((BYTE)(w >> 8));
    }
    void Dword(DWORD d)
    {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void Text(const std::u16string& s)
    {
        for (char16_t c : s)
            Word((WORD)c);
        Word(0);
    }

    std::vector<BYTE> m_bytes;
    std::size_t m_countAt = 0;
};

}  // namespace dialogtest
