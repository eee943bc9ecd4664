#include "mouse.h"

#include "keyboard.h"
#include "recorder_state.h"
#include "statement_output.h"
#include "window_management.h"

// The three messages of each button follow each other: press, release, double-click.
#define BUTTON_MESSAGES 3
#define BUTTON_PRESS 0
#define BUTTON_RELEASE 1
#define BUTTON_DOUBLE 2

// Mouse statements: letter, kind, designator, two points, suffix, end.
#define MOUSE_STATEMENT_SIZE (DESIGNATOR_SIZE + 64)

static UINT ButtonBase(UINT message)
{
    return WM_LBUTTONDOWN + (message - WM_LBUTTONDOWN) / BUTTON_MESSAGES * BUTTON_MESSAGES;
}

static char ButtonLetter(UINT message)
{
    static const char letters[] = "lrm";

    return letters[(message - WM_LBUTTONDOWN) / BUTTON_MESSAGES];
}

static LPCSTR ModifierSuffix(WORD modifiers)
{
    switch (modifiers & MODIFIER_BITS) {
    case MODIFIER_SHIFT:
        return ",shift";
    case MODIFIER_CONTROL:
        return ",control";
    case MODIFIER_BITS:
        return ",shift+control";
    default:
        return ",0";
    }
}

void FlushMouse(void)
{
    char designator[DESIGNATOR_SIZE];
    char buffer[MOUSE_STATEMENT_SIZE];
    STATEMENTTEXT statement;

    if (!pendingMouseMsg || !ScriptTakesStatements())
        return;
    DescribeWindow(inputWindow, designator, sizeof(designator));
    // Reading a caption can let another task run and write this statement first.
    if (!pendingMouseMsg)
        return;

    TextInit(&statement, buffer, sizeof(buffer));
    TextAddChar(&statement, ButtonLetter(pendingMouseMsg));
    if (clickKind == CLICK_KIND_CLICK && !buttonHeld &&
        (mouseUpPoint.x != mouseDownPoint.x || mouseUpPoint.y != mouseDownPoint.y)) {
        TextAddString(&statement, "drag{");
        TextAddString(&statement, designator);
        TextAddNumber(&statement, ",{", mouseDownPoint.x);
        TextAddNumber(&statement, ",", mouseDownPoint.y);
        TextAddNumber(&statement, "},{", mouseUpPoint.x);
        TextAddNumber(&statement, ",", mouseUpPoint.y);
    } else {
        TextAddString(&statement, clickKind == CLICK_KIND_CLICK ? "click{" : "doubleclick{");
        TextAddString(&statement, designator);
        TextAddNumber(&statement, ",{", mouseDownPoint.x);
        TextAddNumber(&statement, ",", mouseDownPoint.y);
    }
    TextAddChar(&statement, '}');
    TextAddString(&statement, ModifierSuffix(modifiersSinceClick ? clickModifiers : modifiersDown));
    TextAddString(&statement, "};\r\n");
    if (!AppendStatement(&statement))
        return;

    // The modifiers held during the action count as released for the typing.
    pendingMouseMsg = 0;
    if (modifiersSinceClick) {
        // As though written when its modifiers first changed: the changes
        // since then are the typing's.
        modifiersChanged = (clickModifiers | modifiersSinceClick) & MODIFIER_BITS;
        modifiersDown &= modifiersSinceClick;
        modifiersSinceClick = 0;
    } else {
        modifiersChanged = modifiersDown & MODIFIER_BITS;
        modifiersDown = 0;
    }
}

// A finished click or drag keeps the modifiers it was made with while Shift
// or Control changes: a press that makes a double-click of it may follow (a
// click, then a Shift-click at the same place, is one double-click), and
// anything else writes it with the modifiers it was made with. A finished
// double-click is over and is written before the change.
void NoteModifierChange(WORD modifier)
{
    if (!pendingMouseMsg || buttonHeld)
        return;
    if (clickKind != CLICK_KIND_CLICK) {
        FlushMouse();
        return;
    }
    if (!modifiersSinceClick)
        clickModifiers = modifiersDown & MODIFIER_BITS;
    modifiersSinceClick |= modifier;
}

static void TakePress(HWND hwnd, UINT message, POINT point)
{
    if (pendingMouseMsg)
        FlushMouse();
    mouseDownPoint = point;
    modifiersSinceClick = 0;
    pendingMouseMsg = message;
    inputWindow = hwnd;
    buttonHeld = 1;
    clickKind = CLICK_KIND_CLICK;
}

static void TakeRelease(HWND hwnd, UINT message, POINT point)
{
    UINT base = ButtonBase(message);

    if (pendingMouseMsg != base + BUTTON_PRESS && pendingMouseMsg != base + BUTTON_DOUBLE) {
        // A release that does not end the pending press ends what is pending
        // and is dropped.
        FlushMouse();
        if (!pendingMouseMsg)
            return;
    }
    mouseUpPoint = point;
    pendingMouseMsg = message;
    inputWindow = hwnd;
    buttonHeld = 0;
}

static void TakeDoubleClick(HWND hwnd, UINT message, POINT point)
{
    if (pendingMouseMsg != ButtonBase(message) + BUTTON_RELEASE) {
        FlushMouse();
        mouseDownPoint = point;
    }
    // A double-click after its release keeps the point of the first press;
    // it is written with the modifiers of the press that made it one.
    modifiersSinceClick = 0;
    pendingMouseMsg = message;
    buttonHeld = 1;
    inputWindow = hwnd;
    clickKind = CLICK_KIND_DOUBLE;
}

void RecordMouseButton(HWND hwnd, UINT message, LPARAM lParam)
{
    POINT point = MAKEPOINT(lParam);
    POINT screenPoint = point;
    int hitTest;

    if (keyCount)
        FlushTyping();
    if (inputWindow && inputWindow != hwnd)
        FlushMouse();

    ClientToScreen(hwnd, &screenPoint);
    hitTest = (SHORT)LOWORD(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screenPoint.x, screenPoint.y)));
    if (hitTest == HTCAPTION && message == WM_LBUTTONDBLCLK) {
        RecordCaptionDoubleClick(hwnd);
        return;
    }
    if (hitTest != HTCLIENT && message != WM_LBUTTONUP)
        return;
    // A menu loop holds the capture while it runs: without it no menu is
    // open any more, though no close notification came (an accelerator of a
    // disabled command begins a menu's notifications and ends none).
    if (menuActive == 1 && !GetCapture())
        menuActive = 0;
    // The clicks that work an open menu are not the application's.
    if (menuActive == 1)
        return;

    switch ((message - WM_LBUTTONDOWN) % BUTTON_MESSAGES) {
    case BUTTON_PRESS:
        TakePress(hwnd, message, point);
        break;
    case BUTTON_RELEASE:
        TakeRelease(hwnd, message, point);
        break;
    default:
        TakeDoubleClick(hwnd, message, point);
        break;
    }
}
