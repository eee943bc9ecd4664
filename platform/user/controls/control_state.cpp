/*
 * Connects the standard controls with the rest of the system. RegisterControlClass defers
 * registration to a layer callback, and the other functions carry notifications and colour
 * requests to a control's parent and read its style.
 */
#include "user/controls/control_state.h"

#include "windows.h"

namespace win16::controls {

void RegisterControlClass(const char* name, WNDPROC proc, UINT style, int windowExtra)
{
    // The callback runs after this function has returned, so it captures by value. Only the
    // pointer to name is copied, hence the string must live on, as a literal does.
    RegisterLayer(LayerOrder::Controls, {[=] {
                                             WNDCLASS wc{};
                                             wc.style = style | CS_GLOBALCLASS;
                                             wc.lpfnWndProc = proc;
                                             wc.cbWndExtra = windowExtra;
                                             wc.lpszClassName = name;
                                             RegisterClass(&wc);
                                         },
                                         {}, {}});
}

void NotifyParent(HWND control, WORD code)
{
    const HWND parent = GetParent(control);
    if (parent)
        SendMessage(parent, WM_COMMAND, (WPARAM)GetDlgCtrlID(control), MAKELPARAM(control, code));
}

HBRUSH ControlColor(HWND control, HDC hdc, UINT type)
{
    const HWND parent = GetParent(control);
    const LPARAM which = MAKELPARAM(control, type);
    HBRUSH brush = parent ? (HBRUSH)SendMessage(parent, WM_CTLCOLOR, hdc, which) : 0;
    if (!brush)
        brush = (HBRUSH)DefWindowProc(control, WM_CTLCOLOR, hdc, which);
    return brush;
}

DWORD ControlStyle(HWND control) { return (DWORD)GetWindowLong(control, GWL_STYLE) & 0xFFFF; }

}  // namespace win16::controls
