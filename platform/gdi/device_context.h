// GDI's own state: objects (brushes, pens, the font) and device contexts.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "display_list.h"
#include "kernel/handle_table.h"
#include "windows.h"

namespace win16::gdi {

enum class ObjectKind { Brush, Pen, Font };

struct GdiObject {
    ObjectKind kind = ObjectKind::Brush;
    COLORREF color = 0;
    bool null = false;   // NULL_BRUSH, NULL_PEN
    bool stock = false;  // never deleted
};

struct DcState {
    POINT origin{};     // device origin, in display-list coordinates
    POINT viewport{};   // SetViewportOrg, added to the origin
    RECT clip{};        // display-list coordinates
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2;  // OPAQUE
    HBRUSH brush = 0;
    HPEN pen = 0;
    HFONT font = 0;
    POINT position{};  // MoveTo
};

struct DeviceContext {
    DisplayList* list = nullptr;
    DcState state;
    std::vector<DcState> saved;
};

class GdiState {
public:
    GdiState();
    HandleTable<GdiObject> objects{0x0200, 2};
    HandleTable<DeviceContext> dcs{0x0600, 2};
    HGDIOBJ stock[SYSTEM_FIXED_FONT + 1]{};
    // The pictures of icon handles, for DrawIcon.
    std::map<HICON, std::shared_ptr<const IconBits>> icons;
};

// The booted desktop's GDI; null when none is booted.
GdiState* Gdi();
DeviceContext* FindDC(HDC hdc);
// Logical point to display-list point.
POINT ToList(const DeviceContext& dc, int x, int y);

}  // namespace win16::gdi
