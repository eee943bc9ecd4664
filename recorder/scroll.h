// Scroll bar recording: WM_HSCROLL and WM_VSCROLL become line, page, end and
// thumb statements for the window that owns the bar.
#pragma once

#include <windows.h>

// message is WM_HSCROLL or WM_VSCROLL, sent to hwnd with code and lParam.
void RecordScroll(HWND hwnd, UINT message, WPARAM code, LPARAM lParam);
