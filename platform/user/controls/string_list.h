// The strings of a list box or of a combo box's list, with their data and
// selection marks.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace win16::controls {

class StringList {
public:
    struct Item {
        std::string text;
        DWORD data = 0;
        bool selected = false;
    };

    explicit StringList(bool sorted = false)
        : m_sorted(sorted)
    {
    }

    int Count() const { return (int)m_items.size(); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    Item& At(int index) { return m_items[(std::size_t)index]; }
    const Item& At(int index) const { return m_items[(std::size_t)index]; }

    // The index the string went to: in sorted order, or at the end.
    int Add(const std::string& text);
    // At index, or at the end for -1; LB_ERR for an index beyond the end.
    int Insert(int index, const std::string& text);
    // The count left, or LB_ERR.
    int Delete(int index);
    void Clear() { m_items.clear(); }

    // The first item after start (from the top for -1), wrapping round, whose
    // text begins with prefix (or equals it), ignoring case; LB_ERR for none.
    int FindPrefix(int start, const std::string& prefix) const;
    int FindExact(int start, const std::string& text) const;

private:
    template <typename Match>
    int Find(int start, Match&& match) const;

    bool m_sorted;
    std::vector<Item> m_items;
};

// The list's edits as the list and combo box messages make them: current
// (the selected or caret item, or LB_ERR) goes on naming the same item, and
// becomes LB_ERR when that item is deleted. Each returns what Add, Insert or
// Delete does.
int AddItem(StringList& list, int& current, const std::string& text);
int InsertItem(StringList& list, int& current, int index, const std::string& text);
int DeleteItem(StringList& list, int& current, int index);

// The string an LB_ or CB_ message carries in lParam; none is empty.
std::string ItemTextOf(LPARAM lParam);

// Copies an item's text the way LB_GETTEXT does: the whole text and a NUL.
LRESULT CopyItemText(const StringList& list, int index, LPARAM buffer);
// LB_GETTEXTLEN, LB_GETITEMDATA and LB_SETITEMDATA: LB_ERR for no such item.
LRESULT ItemTextLength(const StringList& list, int index);
LRESULT ItemData(const StringList& list, int index);
LRESULT SetItemData(StringList& list, int index, DWORD data);

}  // namespace win16::controls
