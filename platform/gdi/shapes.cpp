// Filled and framed rectangles, lines, icons and scroll bars.
#include <memory>

#include "device_context.h"
#include "gdi.h"
#include "icon_image.h"
#include "user/metrics.h"
#include "windows.h"

using namespace win16;
using namespace win16::gdi;

namespace {

// Both corners go through ToList, so the size stays the same and only the position moves.
RECT ToListRect(const DeviceContext& dc, const RECT& rc)
{
    const POINT a = ToList(dc, rc.left, rc.top);
    const POINT b = ToList(dc, rc.right, rc.bottom);
    return RECT{a.x, a.y, b.x, b.y};
}

void AddShape(DeviceContext& dc, DrawKind kind, const RECT& rect, COLORREF color)
{
    // A DC whose list has been forgotten draws nothing, yet its callers still report success.
    if (!dc.list)
        return;
    DrawItem item;
    item.kind = kind;
    item.rect = rect;
    // The clip is copied as it is now; later changes to the DC don't touch items already drawn.
    item.clip = dc.state.clip;
    item.color = color;
    dc.list->Add(std::move(item));
}

}  // namespace

namespace win16::gdi {

void DrawScrollBar(HDC hdc, const RECT& rc, const ScrollBarPicture& bar)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !dc->list)
        return;
    DrawItem item;
    item.kind = DrawKind::ScrollBar;
    item.rect = ToListRect(*dc, rc);
    item.clip = dc->state.clip;
    // The item gets its own copy, so the caller's bar need not outlive the call.
    item.scrollBar = std::make_shared<const ScrollBarPicture>(bar);
    dc->list->Add(std::move(item));
}

}  // namespace win16::gdi

int WINAPI FillRect(HDC hdc, const RECT FAR* rc, HBRUSH brush)
{
    DeviceContext* dc = FindDC(hdc);
    COLORREF color = 0;
    // A null brush fails BrushColor, so nothing is drawn and the result is 0. FrameRect does the
    // same.
    if (!dc || !rc || !BrushColor(brush, &color))
        return 0;
    AddShape(*dc, DrawKind::Fill, ToListRect(*dc, *rc), color);
    return 1;
}

int WINAPI FrameRect(HDC hdc, const RECT FAR* rc, HBRUSH brush)
{
    DeviceContext* dc = FindDC(hdc);
    COLORREF color = 0;
    if (!dc || !rc || !BrushColor(brush, &color))
        return 0;
    AddShape(*dc, DrawKind::Frame, ToListRect(*dc, *rc), color);
    return 1;
}

void WINAPI InvertRect(HDC hdc, const RECT FAR* rc)
{
    DeviceContext* dc = FindDC(hdc);
    // The 0 is only a placeholder, as inverting needs no colour of its own.
    if (dc && rc)
        AddShape(*dc, DrawKind::Invert, ToListRect(*dc, *rc), 0);
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    const RECT rect = ToListRect(*dc, RECT{(SHORT)left, (SHORT)top, (SHORT)right, (SHORT)bottom});
    COLORREF color = 0;
    // The fill must come before the frame: both have the same box, and a fill added second would
    // make the list drop the frame. A null brush just leaves the fill out.
    if (BrushColor(dc->state.brush, &color))
        AddShape(*dc, DrawKind::Fill, rect, color);
    // Gdi() can't be null here, because FindDC found the DC in its table.
    const GdiObject* pen = Gdi()->objects.Find(dc->state.pen);
    if (pen && !pen->null)
        AddShape(*dc, DrawKind::Frame, rect, pen->color);
    return TRUE;
}

DWORD WINAPI MoveTo(HDC hdc, int x, int y)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    const POINT previous = dc->state.position;
    // The position is stored in logical units and converted only by LineTo, so a viewport change
    // in between moves the start of the line as well.
    dc->state.position = POINT{(SHORT)x, (SHORT)y};
    return (DWORD)MAKELONG(previous.x, previous.y);
}

BOOL WINAPI LineTo(HDC hdc, int x, int y)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    const POINT from = ToList(*dc, dc->state.position.x, dc->state.position.y);
    const POINT to = ToList(*dc, x, y);
    const GdiObject* pen = Gdi()->objects.Find(dc->state.pen);
    // The rectangle carries the two end points in drawing order, so right may be less than left
    // and bottom less than top.
    if (pen && !pen->null)
        AddShape(*dc, DrawKind::Line, RECT{from.x, from.y, to.x, to.y}, pen->color);
    // The position advances even when a null pen draws nothing, so a chain of LineTo calls keeps
    // its path.
    dc->state.position = POINT{(SHORT)x, (SHORT)y};
    return TRUE;
}

BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON icon)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !icon)
        return FALSE;
    if (!dc->list)
        return TRUE;
    DrawItem item;
    item.kind = DrawKind::Icon;
    // The item takes the system icon size, whatever the dimensions of the picture behind the
    // handle.
    item.rect = ToListRect(*dc, RECT{(SHORT)x, (SHORT)y, (SHORT)(x + metrics::kIconSize), (SHORT)(y + metrics::kIconSize)});
    item.clip = dc->state.clip;
    // This may be null for a handle without a picture; the item is added all the same, so the list
    // still shows that an icon was drawn there.
    item.icon = IconPicture(icon);
    dc->list->Add(std::move(item));
    return TRUE;
}
