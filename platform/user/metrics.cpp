// GetSystemMetrics and the system colours.
#include "metrics.h"

#include "windows.h"

using namespace win16;

// Maps each index to a fixed value from metrics.h, so the answers do not depend on the host's
// display. An unknown index gives 0.
int WINAPI GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        return metrics::kScreenWidth;
    case SM_CYSCREEN:
        return metrics::kScreenHeight;
    // The height left below a caption: 480 - 20 = 460. The full-screen width loses nothing and
    // shares the case above.
    case SM_CYFULLSCREEN:
        return metrics::kScreenHeight - metrics::kCaptionHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return metrics::kScrollBarWidth;
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return metrics::kScrollArrowLength;
    // The thumb is reported as long as an arrow button, 17 pixels.
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return metrics::kScrollArrowLength;
    case SM_CYCAPTION:
        return metrics::kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return metrics::kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return metrics::kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return metrics::kSizingFrame;
    case SM_CXICON:
    case SM_CYICON:
        return metrics::kIconSize;
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return metrics::kCursorSize;
    case SM_CYMENU:
        return metrics::kMenuBarHeight;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return metrics::kMinTrackWidth;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return metrics::kMinTrackHeight;
    case SM_CXSIZE:
        return metrics::kCaptionButtonWidth;
    case SM_CYSIZE:
        return metrics::kCaptionButtonHeight;
    // The distance counts to either side of the first click, so the full width and height are 2 *
    // 4 = 8 pixels.
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 2 * metrics::kDoubleClickDistance;
    case SM_CXICONSPACING:
        return metrics::kIconSpacingX;
    case SM_CYICONSPACING:
        return metrics::kIconSpacingY;
    default:
        return 0;
    }
}

// The index is the position in the table, so the rows must stay in the order of the COLOR_
// constants; inserting one would shift every colour after it. Index 2, the active caption, gives
// RGB(0, 0, 128), which is 0x00800000 because a COLORREF keeps blue in the third byte.
DWORD WINAPI GetSysColor(int index)
{
    // The standard colour scheme of a VGA display.
    static const COLORREF kColors[] = {
        RGB(192, 192, 192),  // COLOR_SCROLLBAR
        RGB(192, 192, 192),  // COLOR_BACKGROUND
        RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
        RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
        RGB(255, 255, 255),  // COLOR_MENU
        RGB(255, 255, 255),  // COLOR_WINDOW
        RGB(0, 0, 0),        // COLOR_WINDOWFRAME
        RGB(0, 0, 0),        // COLOR_MENUTEXT
        RGB(0, 0, 0),        // COLOR_WINDOWTEXT
        RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
        RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
        RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
        RGB(255, 255, 255),  // COLOR_APPWORKSPACE
        RGB(0, 0, 128),      // COLOR_HIGHLIGHT
        RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192),  // COLOR_BTNFACE
        RGB(128, 128, 128),  // COLOR_BTNSHADOW
        RGB(128, 128, 128),  // COLOR_GRAYTEXT
        RGB(0, 0, 0),        // COLOR_BTNTEXT
        RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    };
    // The bound follows the table's length, here 0 to 20. The cast keeps the comparison signed. An
    // index outside gives 0, which equals black, so a caller cannot tell the two apart.
    if (index < 0 || index >= (int)(sizeof kColors / sizeof kColors[0]))
        return 0;
    return kColors[index];
}
