// The application's dialog colours for every dialog of its task: a CBT hook
// subclasses each dialog window as it is created; the subclass answers
// WM_CTLCOLOR with the colours unless the window is a CDialog, which answers
// for itself.
#include <map>

#include "afxapp.h"
#include "afxdlg.h"

namespace {

HHOOK g_hCbtHook = 0;
// The procedure each subclassed dialog had, as GetWindowLong gave it.
std::map<HWND, LONG> g_oldProcs;

const char kDialogClass[] = "#32770";

LRESULT CALLBACK AfxDialogColorProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto found = g_oldProcs.find(hWnd);
    if (found == g_oldProcs.end())
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    const WNDPROC oldProc = (WNDPROC)(std::intptr_t)found->second;
    if (message == WM_CTLCOLOR && CWnd::FromHandlePermanent(hWnd) == NULL) {
        if (HBRUSH hbr = AfxDialogColor((HDC)wParam, HIWORD(lParam)))
            return (LRESULT)hbr;
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLong(hWnd, GWL_WNDPROC, found->second);
        g_oldProcs.erase(found);
    }
    return ::CallWindowProc(oldProc, hWnd, message, wParam, lParam);
}

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const HWND hWnd = (HWND)wParam;
        char className[sizeof kDialogClass + 1];
        if (::GetClassName(hWnd, className, sizeof className) && lstrcmp(className, kDialogClass) == 0 &&
            !g_oldProcs.count(hWnd)) {
            g_oldProcs[hWnd] = ::GetWindowLong(hWnd, GWL_WNDPROC);
            ::SetWindowLong(hWnd, GWL_WNDPROC, (LONG)(std::intptr_t)AfxDialogColorProc);
        }
    }
    return ::CallNextHookEx(g_hCbtHook, code, wParam, lParam);
}

} // namespace

void AfxHookDialogColors()
{
    if (g_hCbtHook == 0)
        g_hCbtHook = ::SetWindowsHookEx(WH_CBT, AfxCbtFilterHook, AfxGetInstanceHandle(), ::GetCurrentTask());
}

void AfxUnhookDialogColors()
{
    if (g_hCbtHook != 0)
        ::UnhookWindowsHookEx(g_hCbtHook);
    g_hCbtHook = 0;
}
