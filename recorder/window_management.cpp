#include "window_management.h"

#include "keyboard.h"
#include "mouse.h"
#include "recorder_state.h"
#include "statement_output.h"
#include "statement_text.h"
#include "window_designator.h"

// The title windows under the icons of minimised windows.
static const char iconTitleClass[] = "#32772";

static LPCSTR const maximiseTemplate = "maxwindow(%Fs);\r\n";
static LPCSTR const restoreTemplate = "restorewindow(%Fs);\r\n";

static void FlushPending(void)
{
    FlushTyping();
    FlushMouse();
}

// Writes a maximise or restore toggle of hwnd from state unless the same
// toggle was just written.
static void WriteToggle(HWND hwnd, SHORT state, LPCSTR templ)
{
    if (lastToggleWindow == hwnd && lastToggleState == state)
        return;
    lastToggleWindow = hwnd;
    lastToggleState = state;
    EmitStatement(templ, hwnd);
}

// Minimising or restoring changes the window's state, so a toggle remembered
// for it no longer stands for the toggle that comes next.
static void ForgetToggle(HWND hwnd)
{
    if (lastToggleWindow == hwnd)
        lastToggleWindow = 0;
}

void RecordCaptionDoubleClick(HWND hwnd)
{
    SHORT state = TOGGLE_STATE_NORMAL;

    if (IsIconic(hwnd))
        state = TOGGLE_STATE_MINIMISED;
    if (IsZoomed(hwnd))
        state = TOGGLE_STATE_MAXIMISED;
    FlushMouse();
    FlushTyping();
    WriteToggle(hwnd, state, state == TOGGLE_STATE_NORMAL ? maximiseTemplate : restoreTemplate);
}

void RecordClose(HWND hwnd)
{
    if (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)
        return;
    FlushPending();
    EmitStatement("closewindow(%Fs);\r\n", hwnd);
}

void RecordSysCommand(HWND hwnd, WPARAM command)
{
    FlushPending();
    switch (command & 0xFFF0) {
    case SC_MINIMIZE:
        ForgetToggle(hwnd);
        EmitStatement("minwindow(%Fs);\r\n", hwnd);
        break;
    case SC_MAXIMIZE:
        if (IsZoomed(hwnd))
            WriteToggle(hwnd, TOGGLE_STATE_MAXIMISED, restoreTemplate);
        else
            WriteToggle(hwnd, TOGGLE_STATE_NORMAL, maximiseTemplate);
        break;
    case SC_CLOSE:
        EmitStatement("closewindow(%Fs);\r\n", hwnd);
        break;
    case SC_RESTORE:
        ForgetToggle(hwnd);
        EmitStatement(restoreTemplate, hwnd);
        break;
    default:
        break;
    }
}

static LPCSTR ZOrderTemplate(HWND insertAfter)
{
    switch (insertAfter) {
    case HWND_TOP:
        return "BringWindowToTop(%Fs);\r\n";
    case HWND_TOPMOST:
        return "BringWindowToTopmost(%Fs);\r\n";
    case HWND_NOTOPMOST:
        return "BringBackTopmost(%Fs);\r\n";
    default:
        return NULL;
    }
}

void RecordWindowPosChanged(const WINDOWPOS FAR* pos)
{
    char className[NAME_BUFFER_SIZE];
    HWND hwnd;
    LONG style;
    BOOL moved, sized;

    if (!pos)
        return;
    hwnd = pos->hwnd;
    className[0] = '\0';
    GetClassName(hwnd, className, sizeof(className));
    if (SameText(className, iconTitleClass))
        return;
    // An icon counts only when it is moved on the desktop.
    if (IsIconic(hwnd) && (pos->flags & (SWP_NOSIZE | SWP_NOZORDER)) != (SWP_NOSIZE | SWP_NOZORDER))
        return;
    FlushPending();

    if (!(pos->flags & SWP_NOZORDER)) {
        LPCSTR templ = ZOrderTemplate(pos->hwndInsertAfter);

        if (templ)
            EmitStatement(templ, hwnd);
    }

    style = GetWindowLong(hwnd, GWL_STYLE);
    moved = !(pos->flags & SWP_NOMOVE) && !IsZoomed(hwnd) && (style & WS_CAPTION) == WS_CAPTION;
    sized = !(pos->flags & SWP_NOSIZE) && !IsZoomed(hwnd) && (style & WS_THICKFRAME);
    if (moved || sized) {
        char stage[STAGE_BUFFER_SIZE];

        wsprintf(stage, "SetWindowRect{%%Fs,{{%d,%d},{%d,%d}}};\r\n", (int)pos->x, (int)pos->y,
                 (int)(SHORT)(pos->x + pos->cx), (int)(SHORT)(pos->y + pos->cy));
        EmitStatement(stage, hwnd);
    }
}
