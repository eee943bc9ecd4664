#include "scroll.h"

#include "keyboard.h"
#include "mouse.h"
#include "recorder_state.h"
#include "statement_output.h"
#include "thumb_percentage.h"

// Templates by scroll code SB_LINEUP to SB_BOTTOM; SB_THUMBPOSITION's are two-stage,
// SB_THUMBTRACK writes nothing.
static LPCSTR const horizontalTemplates[SB_BOTTOM + 1] = {
    "hscrolllineleft(%Fs);\r\n", "hscrolllineright(%Fs);\r\n", "hscrollpageleft(%Fs);\r\n",
    "hscrollpageright(%Fs);\r\n", "hscrollthumb{%%Fs,%d%%%%};\r\n", NULL,
    "hscrollthumb{%Fs,0};\r\n", "hscrollthumb{%Fs,1};\r\n",
};
static LPCSTR const verticalTemplates[SB_BOTTOM + 1] = {
    "vscrolllineup(%Fs);\r\n", "vscrolllinedown(%Fs);\r\n", "vscrollpageup(%Fs);\r\n",
    "vscrollpagedown(%Fs);\r\n", "vscrollthumb{%%Fs,%d%%%%};\r\n", NULL,
    "vscrollthumb{%Fs,0};\r\n", "vscrollthumb{%Fs,1};\r\n",
};

void RecordScroll(HWND hwnd, UINT message, WPARAM code, LPARAM lParam)
{
    HWND bar = (HWND)HIWORD(lParam);
    LPCSTR templ;

    FlushTyping();
    // The press on a scroll-bar control started a click there; the scroll
    // statement takes its place.
    if (pendingMouseMsg && bar && bar == inputWindow)
        pendingMouseMsg = 0;
    FlushMouse();

    if (code > SB_BOTTOM)
        return;
    templ = message == WM_HSCROLL ? horizontalTemplates[code] : verticalTemplates[code];
    if (!templ)
        return;
    if (code == SB_THUMBPOSITION) {
        char stage[STAGE_BUFFER_SIZE];
        int minPos = 0, maxPos = 0;

        if (bar)
            GetScrollRange(bar, SB_CTL, &minPos, &maxPos);
        else
            GetScrollRange(hwnd, message == WM_HSCROLL ? SB_HORZ : SB_VERT, &minPos, &maxPos);
        wsprintf(stage, templ, ThumbPercentage((SHORT)LOWORD(lParam), minPos, maxPos));
        EmitStatement(stage, hwnd);
    } else {
        EmitStatement(templ, hwnd);
    }
}
