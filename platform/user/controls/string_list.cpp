#include "user/controls/string_list.h"

#include <cstring>

#include "windows.h"

namespace win16::controls {

namespace {

int CompareNoCase(const std::string& a, const std::string& b)
{
    return lstrcmpi(a.c_str(), b.c_str());
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size())
        return false;
    return CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

int StringList::Add(const std::string& text)
{
    std::size_t at = m_items.size();
    if (m_sorted) {
        at = 0;
        while (at < m_items.size() && CompareNoCase(m_items[at].text, text) <= 0)
            ++at;
    }
    m_items.insert(m_items.begin() + (std::ptrdiff_t)at, Item{text});
    return (int)at;
}

int StringList::Insert(int index, const std::string& text)
{
    if (index == -1)
        index = Count();
    if (index < 0 || index > Count())
        return LB_ERR;
    m_items.insert(m_items.begin() + index, Item{text});
    return index;
}

int StringList::Delete(int index)
{
    if (!Valid(index))
        return LB_ERR;
    m_items.erase(m_items.begin() + index);
    return Count();
}

template <typename Match>
int StringList::Find(int start, Match&& match) const
{
    const int count = Count();
    if (count == 0)
        return LB_ERR;
    const int first = Valid(start) ? start + 1 : 0;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        if (match(m_items[(std::size_t)i].text))
            return i;
    }
    return LB_ERR;
}

int StringList::FindPrefix(int start, const std::string& prefix) const
{
    return Find(start, [&](const std::string& text) { return StartsWithNoCase(text, prefix); });
}

int StringList::FindExact(int start, const std::string& text) const
{
    return Find(start, [&](const std::string& item) { return CompareNoCase(item, text) == 0; });
}

int AddItem(StringList& list, int& current, const std::string& text)
{
    const int at = list.Add(text);
    if (current != LB_ERR && at <= current)
        ++current;
    return at;
}

int InsertItem(StringList& list, int& current, int index, const std::string& text)
{
    const int at = list.Insert(index, text);
    if (at != LB_ERR && current != LB_ERR && at <= current)
        ++current;
    return at;
}

int DeleteItem(StringList& list, int& current, int index)
{
    const int left = list.Delete(index);
    if (left != LB_ERR) {
        if (index == current)
            current = LB_ERR;
        else if (index < current)
            --current;
    }
    return left;
}

std::string ItemTextOf(LPARAM lParam) { return lParam ? (const char*)lParam : ""; }

LRESULT CopyItemText(const StringList& list, int index, LPARAM buffer)
{
    if (!list.Valid(index) || !buffer)
        return LB_ERR;
    const std::string& text = list.At(index).text;
    std::memcpy((char*)buffer, text.c_str(), text.size() + 1);
    return (LRESULT)text.size();
}

LRESULT ItemTextLength(const StringList& list, int index)
{
    return list.Valid(index) ? (LRESULT)list.At(index).text.size() : LB_ERR;
}

LRESULT ItemData(const StringList& list, int index)
{
    return list.Valid(index) ? (LRESULT)list.At(index).data : LB_ERR;
}

LRESULT SetItemData(StringList& list, int index, DWORD data)
{
    if (!list.Valid(index))
        return LB_ERR;
    list.At(index).data = data;
    return LB_OKAY;
}

}  // namespace win16::controls
