// The "ScrollBar" control: a bar whose range and position the window system
// keeps (SetScrollRange, SetScrollPos with SB_CTL); it draws them and turns
// keys into scroll notifications to its parent.
#include <algorithm>

#include "user/controls/control_state.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::controls {

namespace {

bool IsVertical(HWND hwnd) { return ControlStyle(hwnd) & SBS_VERT; }

void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    const HBRUSH frame = (HBRUSH)GetStockObject(BLACK_BRUSH);
    FillRect(hdc, &rc, (HBRUSH)(COLOR_SCROLLBAR + 1));
    if (!(ControlStyle(hwnd) & SBS_SIZEBOX)) {
        const bool vertical = IsVertical(hwnd);
        const int length = vertical ? rc.bottom - rc.top : rc.right - rc.left;
        const int arrow = std::min(metrics::kScrollArrowLength, length / 2);
        RECT first = rc, second = rc;
        if (vertical) {
            first.bottom = (SHORT)(rc.top + arrow);
            second.top = (SHORT)(rc.bottom - arrow);
        } else {
            first.right = (SHORT)(rc.left + arrow);
            second.left = (SHORT)(rc.right - arrow);
        }
        FrameRect(hdc, &first, frame);
        FrameRect(hdc, &second, frame);
        DrawText(hdc, vertical ? "^" : "<", 1, &first, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        DrawText(hdc, vertical ? "v" : ">", 1, &second, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        int minPos = 0, maxPos = 0;
        GetScrollRange(hwnd, SB_CTL, &minPos, &maxPos);
        const int track = length - 2 * arrow;
        const int thumb = std::max(metrics::kMinThumb, std::min(arrow, track));
        if (maxPos > minPos && track >= thumb && IsWindowEnabled(hwnd)) {
            const int pos = std::clamp(GetScrollPos(hwnd, SB_CTL), minPos, maxPos);
            const int offset = arrow + (int)((long)(track - thumb) * (pos - minPos) / (maxPos - minPos));
            RECT box = rc;
            if (vertical) {
                box.top = (SHORT)(rc.top + offset);
                box.bottom = (SHORT)(box.top + thumb);
            } else {
                box.left = (SHORT)(rc.left + offset);
                box.right = (SHORT)(box.left + thumb);
            }
            FillRect(hdc, &box, (HBRUSH)(COLOR_BTNFACE + 1));
            FrameRect(hdc, &box, frame);
        }
    }
    EndPaint(hwnd, &ps);
}

// Keys act as the arrows and the page areas would: the code, then SB_ENDSCROLL.
void KeyDown(HWND hwnd, WPARAM key)
{
    int code = -1;
    switch (key) {
    case VK_UP:
    case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN:
    case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return;
    }
    const HWND parent = GetParent(hwnd);
    const UINT message = IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    const WORD pos = (WORD)GetScrollPos(hwnd, SB_CTL);
    SendMessage(parent, message, (WPARAM)code, MAKELPARAM(pos, hwnd));
    SendMessage(parent, message, SB_ENDSCROLL, MAKELPARAM(pos, hwnd));
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        KeyDown(hwnd, wParam);
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const bool g_registered = (RegisterControlClass("ScrollBar", ScrollBarProc, CS_DBLCLKS | CS_PARENTDC, 0), true);

}  // namespace

}  // namespace win16::controls
