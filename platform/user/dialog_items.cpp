// The dialog functions that reach a dialog's controls by id.
#include <cctype>
#include <string>

#include "user/metrics.h"
#include "windows.h"

HWND WINAPI GetDlgItem(HWND hdlg, int id)
{
    for (HWND h = GetWindow(hdlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if ((WORD)GetDlgCtrlID(h) == (WORD)id)
            return h;
    return 0;
}

// The id as the 16-bit word it is, so that it compares equal to the
// constant it was created with, 0x8000 and above included.
int WINAPI GetDlgCtrlID(HWND hwnd) { return (int)GetWindowWord(hwnd, GWW_ID); }

void WINAPI SetDlgItemText(HWND hdlg, int id, LPCSTR text)
{
    SendDlgItemMessage(hdlg, id, WM_SETTEXT, 0, (LPARAM)text);
}

int WINAPI GetDlgItemText(HWND hdlg, int id, LPSTR buffer, int cb)
{
    if (buffer && cb > 0)
        buffer[0] = '\0';
    return (int)SendDlgItemMessage(hdlg, id, WM_GETTEXT, (WPARAM)cb, (LPARAM)buffer);
}

void WINAPI SetDlgItemInt(HWND hdlg, int id, UINT value, BOOL isSigned)
{
    char text[8];
    wsprintf(text, isSigned ? "%d" : "%u", value);
    SetDlgItemText(hdlg, id, text);
}

UINT WINAPI GetDlgItemInt(HWND hdlg, int id, BOOL FAR* translated, BOOL isSigned)
{
    if (translated)
        *translated = FALSE;
    char text[win16::metrics::kMaxWindowText + 1];
    if (!GetDlgItem(hdlg, id))
        return 0;
    GetDlgItemText(hdlg, id, text, sizeof text);
    // Leading and trailing spaces, an optional minus for a signed number, and digits.
    const char* p = text;
    while (*p == ' ')
        ++p;
    const bool negative = isSigned && *p == '-';
    if (negative)
        ++p;
    long value = 0;
    int digits = 0;
    for (; std::isdigit((unsigned char)*p); ++p, ++digits) {
        value = value * 10 + (*p - '0');
        if (value > 65535)
            return 0;
    }
    while (*p == ' ')
        ++p;
    if (digits == 0 || *p != '\0')
        return 0;
    if (negative)
        value = -value;
    const long low = isSigned ? -32768 : 0;
    const long high = isSigned ? 32767 : 65535;
    if (value < low || value > high)
        return 0;
    if (translated)
        *translated = TRUE;
    return (UINT)value;
}

LRESULT WINAPI SendDlgItemMessage(HWND hdlg, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND item = GetDlgItem(hdlg, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL WINAPI CheckDlgButton(HWND hdlg, int id, UINT check)
{
    const HWND item = GetDlgItem(hdlg, id);
    if (!item)
        return FALSE;
    SendMessage(item, BM_SETCHECK, (WPARAM)check, 0);
    return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND hdlg, int id)
{
    const HWND item = GetDlgItem(hdlg, id);
    return item ? (UINT)SendMessage(item, BM_GETCHECK, 0, 0) : 0;
}

BOOL WINAPI CheckRadioButton(HWND hdlg, int first, int last, int check)
{
    bool found = false;
    for (HWND h = GetWindow(hdlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(h);
        if (id < first || id > last)
            continue;
        SendMessage(h, BM_SETCHECK, id == check ? 1 : 0, 0);
        found = true;
    }
    return found;
}

void WINAPI MapDialogRect(HWND, RECT FAR* rc)
{
    if (!rc)
        return;
    rc->left = (SHORT)(rc->left * win16::metrics::kDialogUnitX);
    rc->right = (SHORT)(rc->right * win16::metrics::kDialogUnitX);
    rc->top = (SHORT)(rc->top * win16::metrics::kDialogUnitY);
    rc->bottom = (SHORT)(rc->bottom * win16::metrics::kDialogUnitY);
}

DWORD WINAPI GetDialogBaseUnits(void)
{
    // A dialog unit is a quarter of the system font's width and an eighth of its height.
    return MAKELONG(win16::metrics::kCharWidth, win16::metrics::kCharHeight);
}
