#include <windows.h>

#include "panels.h"

static HINSTANCE hInst;
static HWND hwndMain;

// The window's own bars and the controls keep the position they are
// scrolled to, as a program that shows a long document does.
static void Scroll(HWND hwnd, int bar, WPARAM code, int thumb)
{
    int min, max;
    GetScrollRange(hwnd, bar, &min, &max);
    int pos = GetScrollPos(hwnd, bar);
    switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= 10; break;
    case SB_PAGEDOWN: pos += 10; break;
    case SB_THUMBPOSITION: pos = thumb; break;
    case SB_TOP: pos = min; break;
    case SB_BOTTOM: pos = max; break;
    default: return;
    }
    if (pos < min)
        pos = min;
    if (pos > max)
        pos = max;
    SetScrollPos(hwnd, bar, pos, TRUE);
}

static void CreateControls(HWND hwnd)
{
    CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 200, 24, hwnd,
                 (HMENU)IDC_EDIT, hInst, NULL);
    CreateWindow("Button", "&Apply", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 220, 10, 80, 24, hwnd,
                 (HMENU)IDC_APPLY, hInst, NULL);
    HWND list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, 10, 44, 200, 100, hwnd,
                             (HMENU)IDC_LIST, hInst, NULL);
    static const char* const items[] = {"alpha", "beta", "gamma", "delta"};
    for (int i = 0; i < 4; i++)
        SendMessage(list, LB_ADDSTRING, 0, (LPARAM)items[i]);
    HWND vbar = CreateWindow("ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 320, 10, 17, 150, hwnd,
                             (HMENU)IDC_VBAR, hInst, NULL);
    SetScrollRange(vbar, SB_CTL, 0, 20, FALSE);
    HWND hbar = CreateWindow("ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 170, 300, 17, hwnd,
                             (HMENU)IDC_HBAR, hInst, NULL);
    SetScrollRange(hbar, SB_CTL, -100, 100, FALSE);
}

static void OpenTools(void)
{
    CreateWindow("PanelsTool", "Tools", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 380, 200, 200, 150, hwndMain, 0, hInst, NULL);
}

extern "C" LRESULT CALLBACK PANELSWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (!hwndMain) {
            hwndMain = hwnd;
            CreateControls(hwnd);
            SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
            SetScrollRange(hwnd, SB_HORZ, 0, 50, FALSE);
        }
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL: {
        const HWND control = (HWND)HIWORD(lParam);
        if (control)
            Scroll(control, SB_CTL, wParam, (SHORT)LOWORD(lParam));
        else
            Scroll(hwnd, message == WM_VSCROLL ? SB_VERT : SB_HORZ, wParam, (SHORT)LOWORD(lParam));
        return 0;
    }
    case WM_COMMAND:
        switch (wParam) {
        case IDM_CLEAR:
            SetDlgItemText(hwnd, IDC_EDIT, "");
            return 0;
        case IDM_TOOLS:
            OpenTools();
            return 0;
        case IDM_EXIT:
            DestroyWindow(hwnd);
            return 0;
        }
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        return 0;
    case WM_DESTROY:
        if (hwnd == hwndMain)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    hInst = instance;
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = PANELSWNDPROC;
    wc.hInstance = instance;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "Panels";
    if (!RegisterClass(&wc))
        return 0;
    wc.lpszClassName = "PanelsTool";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("Panels", "Panels", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0, 0, 360, 300, 0,
                             LoadMenu(instance, "PANELSMENU"), instance, NULL);
    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}
