// MessageBox: a small modal dialog built from its arguments.
#include <algorithm>
#include <string>
#include <vector>

#include "user/dialog.h"
#include "user/metrics.h"
#include "windows.h"

namespace win16 {

namespace {

// The type packs three choices into four bits each: 0x0124 means button set 4, icon style 0x20 and
// the second button as default.
constexpr UINT kButtonsMask = 0x000F;
constexpr UINT kIconMask = 0x00F0;
constexpr UINT kDefaultMask = 0x0F00;

// Layout, in dialog units.
constexpr int kMargin = 8;
constexpr int kIconSize = 16;  // 32 pixels
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
// In dialog units a character cell is 16 / 2 = 8 high and 8 / 2 = 4 wide.
constexpr int kLineHeight = metrics::kCharHeight / metrics::kDialogUnitY;
constexpr int kCharWidth = metrics::kCharWidth / metrics::kDialogUnitX;
// Both ids lie outside IDOK to IDNO, so MessageBoxProc cannot take the text or the icon for an
// answer.
constexpr WORD kTextId = 0xFFFF;
constexpr WORD kIconId = 0xFFFE;

struct Choice {
    int id;
    const char* text;
};

// The order is both the left-to-right order on screen and the index that the default-button bits
// count. An unknown button set gets a lone OK.
std::vector<Choice> ChoicesOf(UINT type)
{
    switch (type & kButtonsMask) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

// The system icon of an MB_ICON style; 0 for none.
WORD IconOf(UINT type)
{
    switch (type & kIconMask) {
    case MB_ICONHAND: return 32513;
    case MB_ICONQUESTION: return 32514;
    case MB_ICONEXCLAMATION: return 32515;
    case MB_ICONASTERISK: return 32516;
    default: return 0;
    }
}

// Used for measuring only; the control receives the text unsplit. The list starts with one empty
// line, so empty text still has a height, and a final newline adds another line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines{""};
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back().push_back(c);
    }
    return lines;
}

// Sizes the box around its text and buttons. "Hello" with only OK and no icon: the text is 20 wide
// at 8, the button 40, so width is max(28, 48) + 8 = 56 and height 8 + 8 + 8 + 14 + 8 = 46.
// Centred on 320 by 240 units, that puts the box at (132, 97) and the button at x = 8.
DialogTemplate MessageBoxTemplate(const std::string& text, const std::string& caption, UINT type)
{
    const auto lines = Lines(text);
    std::size_t widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, line.size());
    const auto choices = ChoicesOf(type);
    const WORD icon = IconOf(type);
    const int textLeft = kMargin + (icon ? kIconSize + kMargin : 0);
    const int textWidth = (int)widest * kCharWidth;
    // An icon is as high as two text lines, so beside it a single line still reserves 16 units.
    const int textHeight = std::max<int>((int)lines.size() * kLineHeight, icon ? kIconSize : 0);
    const int buttonsWidth = (int)choices.size() * kButtonWidth + ((int)choices.size() - 1) * kButtonGap;
    // 640 / 2 - 16 = 304 units, which leaves a margin at both screen edges.
    const int maxWidth = metrics::kScreenWidth / metrics::kDialogUnitX - 2 * kMargin;
    const int width = std::min(maxWidth, std::max(textLeft + textWidth, buttonsWidth + kMargin) + kMargin);

    DialogTemplate dlg;
    dlg.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN |
                ((type & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
    dlg.caption = caption;
    dlg.cx = (SHORT)width;
    dlg.cy = (SHORT)(kMargin + textHeight + kMargin + kButtonHeight + kMargin);
    // Centred on the screen.
    const int screenWidth = metrics::kScreenWidth / metrics::kDialogUnitX;
    const int screenHeight = metrics::kScreenHeight / metrics::kDialogUnitY;
    dlg.x = (SHORT)std::max(0, (screenWidth - dlg.cx) / 2);
    dlg.y = (SHORT)std::max(0, (screenHeight - dlg.cy) / 2);
    if (icon) {
        DialogItemTemplate iconItem = MakeDialogItem("Static", SS_ICON, kMargin, kMargin, kIconSize, kIconSize, kIconId, "");
        // The icon is named by its number, which replaces the empty text passed above.
        iconItem.text = TemplateName{true, icon, ""};
        dlg.items.push_back(iconItem);
    }
    // SS_NOPREFIX shows an ampersand in the text as it is. Without word wrap, lines break only
    // where Lines counted them.
    dlg.items.push_back(MakeDialogItem("Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, textLeft, kMargin, textWidth, textHeight,
                             kTextId, text));
    // The third hex digit is a zero-based index, clamped to the last button: 0x0200 with Yes and
    // No gives index 1, No.
    const std::size_t defaultIndex = std::min<std::size_t>(((type & kDefaultMask) >> 8), choices.size() - 1);
    int x = (width - buttonsWidth) / 2;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Only the first button opens a group, so the arrow keys move among all the buttons.
        const DWORD style = WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        dlg.items.push_back(MakeDialogItem("Button", style, x, dlg.cy - kMargin - kButtonHeight, kButtonWidth, kButtonHeight,
                                 (WORD)choices[i].id, choices[i].text));
        x += kButtonWidth + kButtonGap;
    }
    return dlg;
}

BOOL CALLBACK MessageBoxProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // The default button takes the focus.
        if (const HWND button = GetDlgItem(hdlg, DialogDefaultId(hdlg))) {
            DialogSetFocus(hdlg, button);
            // FALSE tells the dialog manager that the focus is already set; TRUE would let it
            // choose a control itself.
            return FALSE;
        }
        return TRUE;
    case WM_COMMAND: {
        const int id = wParam;
        // Yes/No and Abort/Retry/Ignore boxes have neither Cancel nor OK, so IDCANCEL leaves them
        // open.
        if (id == IDCANCEL && !GetDlgItem(hdlg, IDCANCEL)) {
            // Escape closes a box with only OK as OK; otherwise it needs a Cancel button.
            if (GetDlgItem(hdlg, IDOK) && !GetDlgItem(hdlg, IDNO) && !GetDlgItem(hdlg, IDRETRY))
                EndDialog(hdlg, IDOK);
            return TRUE;
        }
        // Only an id whose button exists in this box ends it, so the result is one of the choices
        // offered.
        if (id >= IDOK && id <= IDNO && GetDlgItem(hdlg, id))
            EndDialog(hdlg, id);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

}  // namespace

// A message box is recognised by its dialog procedure, so a dialog run with another procedure does
// not count.
bool IsMessageBox(HWND hdlg)
{
    const DialogState* state = FindDialogState(hdlg);
    return state && state->proc == MessageBoxProc;
}

}  // namespace win16

int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    const win16::DialogTemplate dlg = win16::MessageBoxTemplate(text ? text : "", caption ? caption : "Error", type);
    // Task-modal without an owner: every top-level window of the task waits.
    std::vector<HWND> disabled;
    // Done before the box exists, so the box itself is not disabled. Only windows enabled now are
    // listed; those already disabled stay so afterwards.
    if ((type & MB_TASKMODAL) && !owner) {
        const HTASK task = GetCurrentTask();
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (GetWindowTask(h) == task && IsWindowEnabled(h))
                disabled.push_back(h);
        for (HWND h : disabled)
            EnableWindow(h, FALSE);
    }
    MessageBeep(type & 0x00F0);
    // A dialog that yields no result makes MessageBox return 0, which is no button's id.
    const int result = win16::RunDialogBox(dlg, 0, owner, win16::MessageBoxProc, 0).value_or(0);
    // A listed window may have been destroyed while the box was open.
    for (HWND h : disabled)
        if (IsWindow(h))
            EnableWindow(h, TRUE);
    return result;
}
