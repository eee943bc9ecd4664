/*
 * Keeps the brushes, pens, font and device contexts in handle tables and implements the calls that
 * create, select, save and query them. The state is a single GdiState, made and destroyed by the
 * layer callbacks, so handle lookups find nothing outside that span. A DC refers to its objects by
 * handle in a DcState, a plain value that SaveDC and RestoreDC copy whole. Callers pass logical
 * coordinates; ToList moves them into those of the display list, in which the clip is kept.
 */
#include "device_context.h"

#include <algorithm>

#include "gdi.h"
#include "user/metrics.h"
#include "session/layers.h"
#include "windows.h"

namespace win16::gdi {

namespace {

std::unique_ptr<GdiState> g_gdi;

// The comma expression runs RegisterLayer during static initialisation and leaves a bool to
// initialise. The first callback creates the GDI state and the last destroys it, and with it all
// objects and DCs.
const bool g_registered = (RegisterLayer(LayerOrder::Gdi, {[] { g_gdi = std::make_unique<GdiState>(); }, nullptr,
                                                           [] { g_gdi.reset(); }}),
                           true);

HGDIOBJ AddStock(GdiState& gdi, ObjectKind kind, COLORREF color, bool null)
{
    auto object = std::make_unique<GdiObject>();
    object->kind = kind;
    object->color = color;
    object->null = null;
    object->stock = true;
    return gdi.objects.Add(std::move(object));
}

}  // namespace

GdiState::GdiState()
{
    stock[WHITE_BRUSH] = AddStock(*this, ObjectKind::Brush, RGB(255, 255, 255), false);
    stock[LTGRAY_BRUSH] = AddStock(*this, ObjectKind::Brush, RGB(192, 192, 192), false);
    stock[GRAY_BRUSH] = AddStock(*this, ObjectKind::Brush, RGB(128, 128, 128), false);
    stock[DKGRAY_BRUSH] = AddStock(*this, ObjectKind::Brush, RGB(64, 64, 64), false);
    stock[BLACK_BRUSH] = AddStock(*this, ObjectKind::Brush, RGB(0, 0, 0), false);
    stock[NULL_BRUSH] = AddStock(*this, ObjectKind::Brush, 0, true);
    stock[WHITE_PEN] = AddStock(*this, ObjectKind::Pen, RGB(255, 255, 255), false);
    stock[BLACK_PEN] = AddStock(*this, ObjectKind::Pen, RGB(0, 0, 0), false);
    stock[NULL_PEN] = AddStock(*this, ObjectKind::Pen, 0, true);
    // Every font is the system font: one object serves each stock font.
    const HGDIOBJ font = AddStock(*this, ObjectKind::Font, 0, false);
    // DEFAULT_PALETTE lies within this range but is no font; its slot stays 0, which
    // GetStockObject then returns.
    for (int i = OEM_FIXED_FONT; i <= SYSTEM_FIXED_FONT; ++i)
        if (i != DEFAULT_PALETTE)
            stock[i] = font;
}

GdiState* Gdi() { return g_gdi.get(); }

DeviceContext* FindDC(HDC hdc) { return g_gdi ? g_gdi->dcs.Find(hdc) : nullptr; }

// The sum is narrowed to 16 bits at the end. With origin 100, viewport -10 and x 5 the list
// coordinate is 95.
POINT ToList(const DeviceContext& dc, int x, int y)
{
    return POINT{(SHORT)(dc.state.origin.x + dc.state.viewport.x + x),
                 (SHORT)(dc.state.origin.y + dc.state.viewport.y + y)};
}

// The DC only points at the list and doesn't own it, so ForgetDisplayList has to run before the
// list is destroyed.
HDC OpenDisplayDC(DisplayList* list, POINT origin, const RECT& clip)
{
    if (!g_gdi)
        return 0;
    auto dc = std::make_unique<DeviceContext>();
    dc->list = list;
    dc->state.origin = origin;
    dc->state.clip = clip;
    dc->state.brush = g_gdi->stock[WHITE_BRUSH];
    dc->state.pen = g_gdi->stock[BLACK_PEN];
    dc->state.font = g_gdi->stock[SYSTEM_FONT];
    return g_gdi->dcs.Add(std::move(dc));
}

bool CloseDisplayDC(HDC hdc) { return g_gdi && g_gdi->dcs.Remove(hdc) != nullptr; }

void ForgetDisplayList(const DisplayList* list)
{
    if (!g_gdi)
        return;
    // The DCs stay open and keep their state; the drawing calls test for the null list.
    g_gdi->dcs.ForEach([&](HDC, DeviceContext& dc) {
        if (dc.list == list)
            dc.list = nullptr;
    });
}

bool BrushColor(HBRUSH brush, COLORREF* color)
{
    // System colour brushes are the colour index plus one, so brush 6 means GetSysColor(5). They
    // are tested before the object table and need no GDI state.
    if (brush >= 1 && brush <= COLOR_BTNHIGHLIGHT + 1) {
        *color = GetSysColor(brush - 1);
        return true;
    }
    const GdiObject* object = g_gdi ? g_gdi->objects.Find(brush) : nullptr;
    // On failure color is left as the caller set it.
    if (!object || object->kind != ObjectKind::Brush || object->null)
        return false;
    *color = object->color;
    return true;
}

}  // namespace win16::gdi

using namespace win16::gdi;

HGDIOBJ WINAPI GetStockObject(int index)
{
    if (!Gdi() || index < 0 || index > SYSTEM_FIXED_FONT)
        return 0;
    return Gdi()->stock[index];
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ obj)
{
    DeviceContext* dc = FindDC(hdc);
    const GdiObject* object = Gdi() ? Gdi()->objects.Find(obj) : nullptr;
    if (!dc || !object)
        return 0;
    // The object's kind decides which slot is replaced, so a caller can restore the old object by
    // selecting the returned handle again.
    HGDIOBJ* slot = object->kind == ObjectKind::Brush ? &dc->state.brush
                    : object->kind == ObjectKind::Pen ? &dc->state.pen
                                                      : &dc->state.font;
    const HGDIOBJ previous = *slot;
    *slot = obj;
    return previous;
}

BOOL WINAPI DeleteObject(HGDIOBJ obj)
{
    const GdiObject* object = Gdi() ? Gdi()->objects.Find(obj) : nullptr;
    if (!object)
        return FALSE;
    // Deleting a stock object reports success but keeps it, since the stock table and other DCs go
    // on using its handle.
    if (object->stock)
        return TRUE;
    Gdi()->objects.Remove(obj);
    return TRUE;
}

namespace {

HGDIOBJ AddObject(ObjectKind kind, COLORREF color, bool null)
{
    if (!Gdi())
        return 0;
    auto object = std::make_unique<GdiObject>();
    object->kind = kind;
    object->color = color;
    object->null = null;
    return Gdi()->objects.Add(std::move(object));
}

}  // namespace

HBRUSH WINAPI CreateSolidBrush(COLORREF color) { return AddObject(ObjectKind::Brush, color, false); }

// The pen's width is ignored; the style matters only for PS_NULL, which makes a pen that draws
// nothing.
HPEN WINAPI CreatePen(int style, int, COLORREF color)
{
    return AddObject(ObjectKind::Pen, color, style == PS_NULL);
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color)
{
    DeviceContext* dc = FindDC(hdc);
    // RGB leaves the top byte zero, so this error value can't be mistaken for a colour it made.
    if (!dc)
        return 0x80000000;
    const COLORREF previous = dc->state.textColor;
    dc->state.textColor = color;
    return previous;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0x80000000;
    const COLORREF previous = dc->state.bkColor;
    dc->state.bkColor = color;
    return previous;
}

int WINAPI SetBkMode(HDC hdc, int mode)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int previous = dc->state.bkMode;
    dc->state.bkMode = mode;
    return previous;
}

int WINAPI SaveDC(HDC hdc)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    dc->saved.push_back(dc->state);
    // The depth after the push is the save's number for RestoreDC: the first save is 1.
    return (int)dc->saved.size();
}

BOOL WINAPI RestoreDC(HDC hdc, int saved)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    const int count = (int)dc->saved.size();
    // A negative number counts back from the newest save.
    const int level = saved < 0 ? count + 1 + saved : saved;
    // With three saves, -1 gives 3 + 1 - 1 = 3, the newest, and -3 gives 1. Zero, and numbers
    // beyond the stack either way, change nothing.
    if (level < 1 || level > count)
        return FALSE;
    dc->state = dc->saved[(size_t)level - 1];
    // The restored save goes too, along with the newer ones: restoring level 1 of three empties
    // the stack.
    dc->saved.resize((size_t)level - 1);
    return TRUE;
}

DWORD WINAPI SetViewportOrg(HDC hdc, int x, int y)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    const POINT previous = dc->state.viewport;
    dc->state.viewport = POINT{(SHORT)x, (SHORT)y};
    // The old origin is packed with x in the low word and y in the high word.
    return (DWORD)MAKELONG(previous.x, previous.y);
}

DWORD WINAPI GetViewportOrg(HDC hdc)
{
    DeviceContext* dc = FindDC(hdc);
    return dc ? (DWORD)MAKELONG(dc->state.viewport.x, dc->state.viewport.y) : 0;
}

namespace {
const int kNullRegion = 1;
const int kSimpleRegion = 2;
const int kRegionError = 0;
}  // namespace

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return kRegionError;
    const POINT a = ToList(*dc, left, top);
    const POINT b = ToList(*dc, right, bottom);
    RECT& clip = dc->state.clip;
    // The clip can only shrink here; to widen it again, a caller restores a state saved earlier
    // with SaveDC.
    clip.left = std::max(clip.left, a.x);
    clip.top = std::max(clip.top, a.y);
    clip.right = std::min(clip.right, b.x);
    clip.bottom = std::min(clip.bottom, b.y);
    if (clip.left >= clip.right || clip.top >= clip.bottom) {
        // An empty clip becomes the zero rectangle, and further intersections can't reopen it,
        // because left stays at least 0 and right at most 0.
        clip = RECT{0, 0, 0, 0};
        return kNullRegion;
    }
    return kSimpleRegion;
}

int WINAPI GetClipBox(HDC hdc, RECT FAR* rc)
{
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rc)
        return kRegionError;
    // The list position of logical (0, 0) is subtracted from the clip to give the box in logical
    // coordinates.
    const POINT shift = ToList(*dc, 0, 0);
    const RECT& clip = dc->state.clip;
    *rc = RECT{(SHORT)(clip.left - shift.x), (SHORT)(clip.top - shift.y), (SHORT)(clip.right - shift.x),
               (SHORT)(clip.bottom - shift.y)};
    return clip.left >= clip.right ? kNullRegion : kSimpleRegion;
}

int WINAPI GetDeviceCaps(HDC hdc, int index)
{
    if (!FindDC(hdc))
        return 0;
    switch (index) {
    case HORZRES:
        return win16::metrics::kScreenWidth;
    case VERTRES:
        return win16::metrics::kScreenHeight;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return win16::metrics::kPixelsPerInch;
    default:
        return 0;
    }
}
