// DefMDIChildProc: what a document window of an MDI frame does with the
// messages its procedure leaves.
#include "mdi.h"
#include "metrics.h"

using namespace win16;
using namespace win16::user;

namespace {

// Maximised, a child's client area fills the MDI client: its frame and
// caption lie outside, hidden.
void MaximizedPlacement(HWND hwnd, MINMAXINFO* info)
{
    if (!info)
        return;
    const DWORD style = (DWORD)GetWindowLong(hwnd, GWL_STYLE);
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? metrics::kCaptionHeight : 0;
    info->ptMaxPosition.y = (SHORT)(info->ptMaxPosition.y - caption);
    info->ptMaxSize.y = (SHORT)(info->ptMaxSize.y + caption);
}

}  // namespace

LRESULT WINAPI DefMDIChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND client = 0;
    MdiClient* mdi = MdiClientOfChild(hwnd, &client);
    if (!mdi)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        MdiChildRetitled(client, hwnd);
        return result;
    }
    case WM_CLOSE:
        SendMessage(client, WM_MDIDESTROY, (WPARAM)hwnd, 0);
        return 0;
    case WM_MOUSEACTIVATE:
    case WM_SETFOCUS:
    case WM_CHILDACTIVATE:
        // A press anywhere in a child, or the focus coming into it, makes it
        // the active child.
        if (mdi->active != hwnd)
            MdiActivate(client, hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETMINMAXINFO: {
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        MaximizedPlacement(hwnd, (MINMAXINFO*)lParam);
        return result;
    }
    case WM_SIZE:
        MdiChildSized(client, hwnd, wParam);
        // An icon holds no focus: the client keeps it for the keyboard.
        if (wParam == SIZE_MINIMIZED && mdi->active == hwnd && (!GetFocus() || IsChild(hwnd, GetFocus())))
            SetFocus(client);
        // Restored or maximised, the active child takes it back.
        else if (wParam != SIZE_MINIMIZED && mdi->active == hwnd && GetFocus() == client)
            SetFocus(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_DESTROY:
        MdiForgetChild(client, hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_NEXTWINDOW:
        case SC_PREVWINDOW:
            SendMessage(client, WM_MDINEXT, (WPARAM)hwnd, (wParam & 0xFFF0) == SC_PREVWINDOW);
            return 0;
        case SC_MOVE:
        case SC_SIZE:
            // A maximised child stays where it is.
            if (IsZoomed(hwnd))
                return 0;
            break;
        case SC_KEYMENU:
            // Alt+- opens this child's system menu: in the frame's menu bar
            // when maximised, else at its own system-menu box.
            if (LOWORD((DWORD)lParam) == '-') {
                if (IsZoomed(hwnd))
                    return SendMessage(mdi->frame, message, SC_KEYMENU, '-');
                return DefWindowProc(hwnd, message, SC_KEYMENU, ' ');
            }
            break;
        default:
            break;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}
