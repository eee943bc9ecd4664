/*
 * Draws the button styles and turns mouse, keyboard and BM_ messages into pushed and check states.
 * ButtonProc finds a window's ButtonState in g_buttons, which it fills at WM_NCCREATE and empties
 * at WM_NCDESTROY. A mouse or space bar press only sets the pushed look; the release ends in
 * ClickButton, which changes the check of the automatic styles and notifies the parent. Calls that
 * send messages may end the button's life, so the state is looked up again after them or not used
 * any more.
 */
#include "user/controls/button.h"

#include <string>

#include "gdi/gdi.h"
#include "user/controls/control_state.h"
#include "user/dialog.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16::controls {

namespace {

// BM_GETSTATE bits beside the check state.
constexpr UINT kStatePushed = 0x0004;
constexpr UINT kStateFocus = 0x0008;

struct ButtonState {
    UINT check = 0;  // 0 unchecked, 1 checked, 2 indeterminate
    bool pushed = false;
    bool focus = false;
    bool tracking = false;  // the mouse button went down on it
};

ControlStates<ButtonState> g_buttons;

// The low four bits of the style hold one BS_ value, not flags, so kinds are compared for
// equality.
DWORD Kind(HWND hwnd) { return ControlStyle(hwnd) & 0x0F; }

bool IsRadio(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }

bool IsPush(DWORD kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON; }

std::string Text(HWND hwnd)
{
    char text[metrics::kMaxWindowText + 1];
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

void SetCheck(HWND hwnd, ButtonState& state, UINT check)
{
    if (state.check != check) {
        state.check = check;
        Redraw(hwnd);
    }
}

// An automatic radio button checks itself and clears the others of its group.
void CheckInGroup(HWND button)
{
    // Walks back to the sibling that starts the group, the nearest one with WS_GROUP, or to the
    // first sibling when none has it.
    HWND first = button;
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
        const HWND prev = GetWindow(first, GW_HWNDPREV);
        if (!prev)
            break;
        first = prev;
    }
    // The group ends before the next WS_GROUP. With siblings A (WS_GROUP), B, C and D (WS_GROUP),
    // a click on C starts at A, checks C, clears A and B and stops at D. The start itself is
    // exempt from the test, or the loop would end at once.
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h != first && (GetWindowLong(h, GWL_STYLE) & WS_GROUP))
            break;
        // Siblings that are no buttons have no state here, and plain radio buttons keep their
        // check.
        if (ButtonState* other = g_buttons.Find(h); other && Kind(h) == BS_AUTORADIOBUTTON)
            SetCheck(h, *other, h == button ? 1 : 0);
    }
}

// One line of a face's edge in a system colour.
void EdgeLine(HDC hdc, int colorIndex, int x1, int y1, int x2, int y2)
{
    const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colorIndex));
    const HGDIOBJ previous = SelectObject(hdc, pen);
    MoveTo(hdc, x1, y1);
    LineTo(hdc, x2, y2);
    // A pen must be out of the device context before it is deleted.
    SelectObject(hdc, previous);
    DeleteObject(pen);
}

// A push button's face stands out, lit from the top left with a two-pixel
// shadow; pushed, it sinks: a shadow along its top and left only.
void DrawFaceEdges(HDC hdc, const RECT& face, bool pushed)
{
    // A RECT's right and bottom lie one past the last pixel, so a face with right 20 has its last
    // column at 19.
    const int left = face.left, top = face.top, right = face.right - 1, bottom = face.bottom - 1;
    if (pushed) {
        EdgeLine(hdc, COLOR_BTNSHADOW, left, bottom, left, top);
        // LineTo leaves out its end point, so the line aims one pixel past the last column to
        // cover it.
        EdgeLine(hdc, COLOR_BTNSHADOW, left, top, right + 1, top);
        return;
    }
    EdgeLine(hdc, COLOR_BTNHIGHLIGHT, left, bottom, left, top);
    EdgeLine(hdc, COLOR_BTNHIGHLIGHT, left, top, right, top);
    // The second pass moves one pixel inwards and also starts one pixel further from the left and
    // top, which bevels the shadow's ends.
    for (int i = 0; i < 2; ++i) {
        EdgeLine(hdc, COLOR_BTNSHADOW, left + i, bottom - i, right + 1 - i, bottom - i);
        EdgeLine(hdc, COLOR_BTNSHADOW, right - i, top + i, right - i, bottom - i);
    }
}

void Paint(HWND hwnd, const ButtonState& state)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    const DWORD kind = Kind(hwnd);
    const std::string text = Text(hwnd);
    const HBRUSH background = ControlColor(hwnd, hdc, CTLCOLOR_BTN);
    // A group box leaves what lies inside it to the controls there.
    if (!IsPush(kind) && kind != BS_GROUPBOX)
        FillRect(hdc, &rc, background);
    // This must follow ControlColor, whose WM_CTLCOLOR may set a text colour in hdc; grey has to
    // win on a disabled button.
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(hdc, TRANSPARENT);
    if (IsPush(kind)) {
        FillRect(hdc, &rc, (HBRUSH)(COLOR_BTNFACE + 1));
        FrameRect(hdc, &rc, (HBRUSH)GetStockObject(BLACK_BRUSH));
        if (kind == BS_DEFPUSHBUTTON) {
            RECT inner = rc;
            InflateRect(&inner, -1, -1);
            FrameRect(hdc, &inner, (HBRUSH)GetStockObject(BLACK_BRUSH));
        }
        RECT face = rc;
        // The face begins inside the black frame, which is two pixels thick on a default button
        // and one on others.
        InflateRect(&face, kind == BS_DEFPUSHBUTTON ? -2 : -1, kind == BS_DEFPUSHBUTTON ? -2 : -1);
        DrawFaceEdges(hdc, face, state.pushed);
        RECT textRect = rc;
        if (state.pushed)
            OffsetRect(&textRect, 1, 1);
        DrawText(hdc, text.c_str(), (int)text.size(), &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else if (kind == BS_GROUPBOX) {
        RECT frame = rc;
        // The frame's top edge runs through the middle of the caption: 8 pixels down for a
        // character height of 16.
        frame.top = (SHORT)(frame.top + metrics::kCharHeight / 2);
        FrameRect(hdc, &frame, (HBRUSH)GetStockObject(BLACK_BRUSH));
        RECT textRect = rc;
        textRect.left = (SHORT)(textRect.left + metrics::kCharWidth);
        // The caption is drawn over the frame's top line, and its opaque background is what breaks
        // the line behind it.
        SetBkMode(hdc, OPAQUE);
        DrawText(hdc, text.c_str(), (int)text.size(), &textRect, DT_LEFT | DT_TOP | DT_SINGLELINE);
    } else {
        // Check boxes and radio buttons: a mark, then the text.
        const char* mark = IsRadio(kind) ? (state.check ? "(o)" : "( )")
                                         : (state.check == 2 ? "[-]" : state.check ? "[x]" : "[ ]");
        RECT textRect = rc;
        gdi::DrawMark(hdc, rc.left, rc.top + (rc.bottom - rc.top - metrics::kCharHeight) / 2, mark);
        // Room for the three characters of the mark and a blank.
        textRect.left = (SHORT)(textRect.left + 4 * metrics::kCharWidth);
        DrawText(hdc, text.c_str(), (int)text.size(), &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    EndPaint(hwnd, &ps);
}

UINT DialogCode(DWORD kind)
{
    switch (kind) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

void SetPushed(HWND hwnd, ButtonState& state, bool pushed)
{
    if (state.pushed != pushed) {
        state.pushed = pushed;
        Redraw(hwnd);
    }
}

bool Inside(HWND hwnd, LPARAM lParam)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return PtInRect(&rc, MAKEPOINT(lParam));
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that arrive before WM_NCCREATE or after WM_NCDESTROY find no state. They end here,
    // so the cases below may use state freely, except WM_NCCREATE itself.
    ButtonState* state = g_buttons.Find(hwnd);
    if (!state && message != WM_NCCREATE)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCCREATE:
        g_buttons.Attach(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_NCDESTROY:
        g_buttons.Detach(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_PAINT:
        Paint(hwnd, *state);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // painted whole in WM_PAINT
    case WM_NCHITTEST:
        // Lets the mouse reach the controls that lie inside the group box.
        if (Kind(hwnd) == BS_GROUPBOX)
            return HTTRANSPARENT;
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE:
        return DialogCode(Kind(hwnd));
    case WM_SETTEXT:
    case WM_ENABLE: {
        // The default handling comes first, so that the repaint sees the new text or enabled
        // state.
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        Redraw(hwnd);
        return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        state->focus = message == WM_SETFOCUS;
        // Losing the focus cancels a press by the space bar. A press by the mouse goes on, since
        // tracking still follows it.
        if (message == WM_KILLFOCUS && state->pushed && !state->tracking)
            SetPushed(hwnd, *state, false);
        Redraw(hwnd);
        // The wParam of WM_KILLFOCUS is the window that gets the focus, so the dialog can move its
        // default button there.
        if (IsPush(Kind(hwnd)))
            DialogShowDefaultButton(GetParent(hwnd), message == WM_SETFOCUS ? hwnd : (HWND)wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Kind(hwnd) == BS_GROUPBOX)
            return 0;
        SetFocus(hwnd);
        SetCapture(hwnd);
        // SetFocus and SetCapture send messages whose handlers may destroy this button, so the
        // earlier pointer can't be used.
        state = g_buttons.Find(hwnd);
        if (!state)
            return 0;
        state->tracking = true;
        SetPushed(hwnd, *state, true);
        return 0;
    case WM_MOUSEMOVE:
        // Dragging off the button raises it and dragging back sinks it again; a release outside
        // therefore makes no click.
        if (state->tracking)
            SetPushed(hwnd, *state, Inside(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP:
        if (!state->tracking)
            return 0;
        state->tracking = false;
        ReleaseCapture();
        if (ButtonState* s = g_buttons.Find(hwnd); s && s->pushed) {
            // The button rises before the click, because the parent may destroy it while handling
            // BN_CLICKED.
            SetPushed(hwnd, *s, false);
            ClickButton(hwnd);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && Kind(hwnd) != BS_GROUPBOX)
            SetPushed(hwnd, *state, true);
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && state->pushed) {
            SetPushed(hwnd, *state, false);
            ClickButton(hwnd);
        }
        return 0;
    case BM_GETCHECK:
        return state->check;
    case BM_SETCHECK: {
        const DWORD kind = Kind(hwnd);
        // Three-state kinds cap the value at 2, others reduce it to 0 or 1: a wParam of 5 gives 2
        // or 1. Push buttons and group boxes ignore it.
        if (!IsPush(kind) && kind != BS_GROUPBOX)
            SetCheck(hwnd, *state, (kind == BS_3STATE || kind == BS_AUTO3STATE) ? (wParam > 2 ? 2 : wParam)
                                                                                 : (wParam ? 1 : 0));
        return 0;
    }
    case BM_GETSTATE:
        // A checked button that is pushed and has no focus answers 0x0001 | 0x0004 = 0x0005.
        return state->check | (state->pushed ? kStatePushed : 0) | (state->focus ? kStateFocus : 0);
    case BM_SETSTATE:
        SetPushed(hwnd, *state, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        const LONG style = GetWindowLong(hwnd, GWL_STYLE);
        // Only the low word, where the BS_ bits are, is replaced; the window styles in the high
        // word stay.
        SetWindowLong(hwnd, GWL_STYLE, (style & ~0xFFFFL) | (LONG)(wParam & 0xFFFF));
        if (LOWORD(lParam))
            Redraw(hwnd);
        return 0;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The comma expression gives the constant a value, so that its initialiser runs the registration.
const bool g_registered = (RegisterControlClass("Button", ButtonProc, CS_DBLCLKS | CS_PARENTDC, 0), true);

}  // namespace

void ClickButton(HWND button)
{
    ButtonState* state = g_buttons.Find(button);
    if (!state || !IsWindowEnabled(button))
        return;
    // Plain check boxes and radio buttons keep their check here; changing it is left to the parent
    // through BM_SETCHECK.
    switch (Kind(button)) {
    case BS_AUTOCHECKBOX: SetCheck(button, *state, state->check ? 0 : 1); break;
    // Steps 0, 1, 2 and back to 0.
    case BS_AUTO3STATE: SetCheck(button, *state, (state->check + 1) % 3); break;
    case BS_AUTORADIOBUTTON: CheckInGroup(button); break;
    case BS_GROUPBOX: return;
    default: break;
    }
    // Comes last, as state may be gone when the parent has handled the message.
    NotifyParent(button, BN_CLICKED);
}

}  // namespace win16::controls
