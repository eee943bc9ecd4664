// The "Static" control: text, icons, rectangles and frames.

#include "user/controls/control_state.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::controls {

namespace {

// Shows a caption, an icon, or a filled or framed rectangle, chosen by the low four bits of the
// window style. The caption stays with the window and is fetched on each paint, so the icon is the
// one thing kept here. It comes from the window name at creation or from WM_SETTEXT, or directly
// from STM_SETICON, and each change invalidates the window so that Paint draws it again.
struct StaticState {
    HICON icon = 0;
};

ControlStates<StaticState> g_statics;

// The low four bits hold one value, not separate flags; options such as SS_NOPREFIX lie above
// them.
DWORD Kind(HWND hwnd) { return ControlStyle(hwnd) & 0x0F; }

// An icon is named by its resource name, or by an ordinal written as 0xFF and
// the 16-bit number (as a dialog template gives it).
HICON LoadNamedIcon(HWND hwnd, LPCSTR name)
{
    if (!name)
        return 0;
    const HINSTANCE instance = (HINSTANCE)GetWindowWord(hwnd, GWW_HINSTANCE);
    const BYTE* bytes = (const BYTE*)name;
    // Tested before the name is used as a string. The low byte comes first: 0xFF, 0x05, 0x01 gives
    // 5 + 256 = ordinal 261.
    if (bytes[0] == 0xFF)
        return LoadIcon(instance, MAKEINTRESOURCE(bytes[1] | (bytes[2] << 8)));
    return *name ? LoadIcon(instance, name) : 0;
}

UINT TextFormat(DWORD style)
{
    UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & 0x0F) {
    case SS_CENTER: return format | DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;
    case SS_RIGHT: return format | DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS;
    // The one kind drawn as a single line, with neither wrapping nor tab expansion.
    case SS_SIMPLE: return format | DT_LEFT | DT_SINGLELINE;
    case SS_LEFTNOWORDWRAP: return format | DT_LEFT | DT_EXPANDTABS;
    default: return format | DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
    }
}

void Paint(HWND hwnd, const StaticState& state)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    const DWORD style = ControlStyle(hwnd);
    switch (style & 0x0F) {
    case SS_ICON:
        FillRect(hdc, &rc, ControlColor(hwnd, hdc, CTLCOLOR_STATIC));
        if (state.icon)
            DrawIcon(hdc, 0, 0, state.icon);
        break;
    // FillRect takes a system colour index plus one in place of a brush; the one keeps index 0
    // apart from a null handle.
    case SS_BLACKRECT: FillRect(hdc, &rc, (HBRUSH)(COLOR_WINDOWFRAME + 1)); break;
    case SS_GRAYRECT: FillRect(hdc, &rc, (HBRUSH)(COLOR_BACKGROUND + 1)); break;
    case SS_WHITERECT: FillRect(hdc, &rc, (HBRUSH)(COLOR_WINDOW + 1)); break;
    case SS_BLACKFRAME: FrameRect(hdc, &rc, (HBRUSH)(COLOR_WINDOWFRAME + 1)); break;
    case SS_GRAYFRAME: FrameRect(hdc, &rc, (HBRUSH)(COLOR_BACKGROUND + 1)); break;
    case SS_WHITEFRAME: FrameRect(hdc, &rc, (HBRUSH)(COLOR_WINDOW + 1)); break;
    default: {
        FillRect(hdc, &rc, ControlColor(hwnd, hdc, CTLCOLOR_STATIC));
        char text[metrics::kMaxWindowText + 1];
        const int length = GetWindowText(hwnd, text, sizeof text);
        if (!IsWindowEnabled(hwnd))
            SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
        // Keeps DrawText from painting its own background over the brush just filled in.
        SetBkMode(hdc, TRANSPARENT);
        DrawText(hdc, text, length, &rc, TextFormat(style));
        break;
    }
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    StaticState* state = g_statics.Find(hwnd);
    if (!state && message != WM_NCCREATE)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCCREATE: {
        StaticState& created = g_statics.Attach(hwnd);
        auto* cs = (CREATESTRUCT*)lParam;
        if ((cs->style & 0x0F) != SS_ICON)
            return DefWindowProc(hwnd, message, wParam, lParam);
        // An icon's name is no caption.
        created.icon = LoadNamedIcon(hwnd, cs->lpszName);
        // The name is emptied in a copy, so the creator's structure stays as it was. DefWindowProc
        // then stores no caption for an icon.
        CREATESTRUCT withoutText = *cs;
        withoutText.lpszName = "";
        return DefWindowProc(hwnd, message, wParam, (LPARAM)&withoutText);
    }
    case WM_NCDESTROY:
        g_statics.Detach(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_PAINT:
        Paint(hwnd, *state);
        return 0;
    case WM_NCHITTEST:
        // Mouse input passes through to the window beneath, so the control gets no clicks.
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_SETTEXT:
        if (Kind(hwnd) == SS_ICON) {
            state->icon = LoadNamedIcon(hwnd, (LPCSTR)lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        }
        [[fallthrough]];
    case WM_ENABLE: {
        // The default handling runs first, so that the repaint finds the new text or enabled
        // state.
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    case STM_SETICON: {
        const HICON previous = state->icon;
        state->icon = (HICON)wParam;
        InvalidateRect(hwnd, nullptr, TRUE);
        // The old icon is handed back to the caller, not destroyed.
        return previous;
    }
    case STM_GETICON:
        return state->icon;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const bool g_registered = (RegisterControlClass("Static", StaticProc, CS_PARENTDC, 0), true);

}  // namespace

}  // namespace win16::controls
