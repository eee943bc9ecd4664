#include <windows.h>

#include "gallery.h"

static HWND hwndMain;

/* A bar keeps the position it is scrolled to. */
static void Scroll(HWND hwnd, int bar, UINT code, int thumb)
{
    int pos = GetScrollPos(hwnd, bar);
    int low, high;

    GetScrollRange(hwnd, bar, &low, &high);
    switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= 10; break;
    case SB_PAGEDOWN: pos += 10; break;
    case SB_TOP: pos = low; break;
    case SB_BOTTOM: pos = high; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = thumb; break;
    default: return;
    }
    if (pos < low)
        pos = low;
    if (pos > high)
        pos = high;
    SetScrollPos(hwnd, bar, pos, TRUE);
}

extern "C" LRESULT CALLBACK GALLERYWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_VSCROLL:
        if (HIWORD(lParam))
            Scroll((HWND)HIWORD(lParam), SB_CTL, wParam, (int)(short)LOWORD(lParam));
        else
            Scroll(hwnd, SB_VERT, wParam, (int)(short)LOWORD(lParam));
        return 0;
    case WM_HSCROLL:
        Scroll(hwnd, SB_HORZ, wParam, (int)(short)LOWORD(lParam));
        return 0;
    case WM_COMMAND:
        if (wParam == IDM_FILE_EXIT && LOWORD(lParam) == 0)
            DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        if (hwnd == hwndMain)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

static void CreateControls(HWND parent, HINSTANCE hInstance)
{
    HWND list, bar;
    const DWORD child = WS_CHILD | WS_VISIBLE;

    CreateWindow("Button", "&OK", child | BS_PUSHBUTTON, 10, 10, 60, 24, parent, (HMENU)IDC_OK, hInstance, NULL);
    CreateWindow("Edit", "", child | WS_BORDER | ES_AUTOHSCROLL, 80, 10, 120, 24, parent, (HMENU)IDC_NAME, hInstance,
        NULL);
    CreateWindow("Static", "Label:", child | SS_LEFT, 10, 50, 60, 20, parent, (HMENU)IDC_LABEL, hInstance, NULL);
    list = CreateWindow("ListBox", "", child | WS_BORDER | LBS_NOTIFY, 80, 50, 120, 60, parent, (HMENU)IDC_LIST,
        hInstance, NULL);
    SendMessage(list, LB_ADDSTRING, 0, (LPARAM)(LPCSTR) "one");
    SendMessage(list, LB_ADDSTRING, 0, (LPARAM)(LPCSTR) "two");
    SendMessage(list, LB_ADDSTRING, 0, (LPARAM)(LPCSTR) "three");
    bar = CreateWindow("ScrollBar", "", child | SBS_VERT, 220, 10, 17, 100, parent, (HMENU)IDC_BAR, hInstance, NULL);
    SetScrollRange(bar, SB_CTL, 0, 10, FALSE);
}

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    MSG msg;
    HACCEL accel;

    (void)lpszCmdLine;
    if (!hPrevInstance) {
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = GALLERYWNDPROC;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(0, IDI_APPLICATION);
        wc.hCursor = LoadCursor(0, IDC_ARROW);
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszMenuName = NULL;
        wc.lpszClassName = GALLERY_CLASS;
        if (!RegisterClass(&wc))
            return 1;
    }
    hwndMain = CreateWindow(GALLERY_CLASS, GALLERY_CAPTION, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, GALLERY_X,
        GALLERY_Y, GALLERY_WIDTH, GALLERY_HEIGHT, 0, LoadMenu(hInstance, "GALLERY"), hInstance, NULL);
    if (!hwndMain)
        return 1;
    SetScrollRange(hwndMain, SB_VERT, 0, 100, FALSE);
    SetScrollRange(hwndMain, SB_HORZ, 0, 100, FALSE);
    CreateControls(hwndMain, hInstance);
    accel = LoadAccelerators(hInstance, "GALLERY");
    ShowWindow(hwndMain, nCmdShow);
    UpdateWindow(hwndMain);

    while (GetMessage(&msg, 0, 0, 0)) {
        if (!TranslateAccelerator(hwndMain, accel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return (int)msg.wParam;
}
