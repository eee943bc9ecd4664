/*
 * Keeps the items drawn into a window and works out what of them can be seen. Add and ClearInside
 * compare items by their visible box, the drawn area cut to the item's clip, and drop those that
 * are wholly covered. Texts reads the remaining items in drawing order and returns the characters
 * that VisiblePart lets through.
 */
#include "display_list.h"

#include <algorithm>

#include "user/metrics.h"

namespace win16::gdi {

namespace {

RECT Intersect(const RECT& a, const RECT& b)
{
    RECT out{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (out.left >= out.right || out.top >= out.bottom)
        out = RECT{0, 0, 0, 0};
    return out;
}

bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

RECT VisibleBox(const DrawItem& item)
{
    if (item.kind == DrawKind::Line) {
        // A line may run in either direction, so its ends are sorted first. The added 1 makes the
        // box include the end point and keeps a level line from being empty: (2, 5) to (9, 5)
        // gives 2, 5, 10, 6.
        RECT box{std::min(item.rect.left, item.rect.right), std::min(item.rect.top, item.rect.bottom),
                 (SHORT)(std::max(item.rect.left, item.rect.right) + 1),
                 (SHORT)(std::max(item.rect.top, item.rect.bottom) + 1)};
        return Intersect(box, item.clip);
    }
    return Intersect(item.rect, item.clip);
}

// Only kinds that cover their whole box may erase what lies under them; a frame or a transparent
// text lets it show through.
bool PaintsOpaque(const DrawItem& item)
{
    return item.kind == DrawKind::Fill || item.kind == DrawKind::ScrollBar || (item.kind == DrawKind::Text && item.opaque);
}

}  // namespace

VisibleText VisiblePart(const DrawItem& item)
{
    VisibleText out;
    if (item.kind != DrawKind::Text && item.kind != DrawKind::Mark)
        return out;
    const int centreY = item.rect.top + metrics::kCharHeight / 2;
    if (centreY < item.clip.top || centreY >= item.clip.bottom)
        return out;
    int first = -1;
    for (int i = 0; i < (int)item.text.size(); ++i) {
        // With 8-pixel cells, text at 0 and a clip starting at 10, the first centre is 4 and drops
        // out, the second is 12 and stays, so the visible part starts at x 8.
        const int centreX = item.rect.left + i * metrics::kCharWidth + metrics::kCharWidth / 2;
        if (centreX >= item.clip.left && centreX < item.clip.right) {
            if (first < 0)
                first = i;
            // Underlines are renumbered to the visible text: its current length is the index this
            // character is about to get.
            if (std::find(item.underlined.begin(), item.underlined.end(), i) != item.underlined.end())
                out.underlined.push_back((int)out.text.size());
            out.text.push_back(item.text[(size_t)i]);
        } else if (first >= 0) {
            break;
        }
    }
    if (first >= 0)
        out.at = POINT{(SHORT)(item.rect.left + first * metrics::kCharWidth), item.rect.top};
    return out;
}

void DisplayList::Add(DrawItem item)
{
    const RECT box = VisibleBox(item);
    if (IsEmpty(box))
        return;
    // This has to precede the push, or the new item would find itself inside its own box and be
    // erased.
    if (PaintsOpaque(item))
        std::erase_if(m_items, [&](const DrawItem& old) { return Inside(VisibleBox(old), box); });
    m_items.push_back(std::move(item));
}

void DisplayList::ClearInside(const RECT& rc)
{
    std::erase_if(m_items, [&](const DrawItem& old) { return Inside(VisibleBox(old), rc); });
}

std::vector<VisibleText> DisplayList::Texts() const
{
    std::vector<VisibleText> out;
    for (const DrawItem& item : m_items) {
        VisibleText part = VisiblePart(item);
        if (!part.text.empty())
            out.push_back(std::move(part));
    }
    return out;
}

}  // namespace win16::gdi
