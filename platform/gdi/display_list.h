// What a window drew: the items its device contexts added, in drawing order,
// in the window's client coordinates. Tests, the driver and the screen
// renderer read it; nothing reads pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16::gdi {

// Mark: a check box's or radio button's mark, drawn in the system's own
// picture of it; its text is how it reads: "[ ]", "[x]", "[-]", "( )", "(o)".
enum class DrawKind { Text, Fill, Frame, Invert, Line, Icon, Mark, ScrollBar };

// A scroll bar as the system draws it: arrows at the ends, the thumb, the
// track between in its own colour; lengths from the bar's start.
struct ScrollBarPicture {
    bool vertical = false;
    bool enabled = true;
    int arrow = 0;  // length of each arrow
    bool hasThumb = false;
    int thumbAt = 0;
    int thumb = 0;
    COLORREF track = 0xC0C0C0;
};

// An icon's picture: its colours row by row from the top, and where it is
// opaque (elsewhere what lies under it shows).
struct IconBits {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colors;
    std::vector<bool> opaque;
};

struct DrawItem {
    DrawKind kind = DrawKind::Fill;
    // Text: the box of the whole string; Fill, Frame, Invert, Icon,
    // ScrollBar: the rectangle; Line: from (left, top) to (right, bottom).
    RECT rect{};
    // What the device context let through when the item was drawn.
    RECT clip{};
    std::string text;
    // Text: indexes of the characters drawn underlined (the "&" prefix).
    std::vector<int> underlined;
    COLORREF color = 0;
    // Text drawn in OPAQUE mode fills its box with this first.
    COLORREF background = 0xFFFFFF;
    // Icon: its picture; none for an icon without bits.
    std::shared_ptr<const IconBits> icon;
    // Text drawn in TRANSPARENT mode leaves what lies under it.
    bool opaque = true;
    // ScrollBar: its parts; rect is the whole bar.
    std::shared_ptr<const ScrollBarPicture> scrollBar;
};

// One drawn line of text as a reader sees it: only the characters whose cell
// centre lies inside the clip rectangle.
struct VisibleText {
    POINT at{};
    std::string text;
    std::vector<int> underlined;  // indexes into text
};

class DisplayList {
public:
    // Drops what the new item paints over entirely, then keeps it.
    void Add(DrawItem item);
    // Forgets what lay inside rc: it is about to be painted again.
    void ClearInside(const RECT& rc);
    void Clear() { m_items.clear(); }
    const std::vector<DrawItem>& Items() const { return m_items; }
    std::vector<VisibleText> Texts() const;

private:
    std::vector<DrawItem> m_items;
};

// The part of a text item that its clip lets through; empty text when none.
VisibleText VisiblePart(const DrawItem& item);

}  // namespace win16::gdi
