// The dialog manager: what dialog windows keep beside their window, and the
// steps DialogBox, CreateDialog, MessageBox and the common dialogs share.
#pragma once

#include <optional>

#include "user/dialog_template.h"
#include "win16/types.h"

namespace win16 {

struct DialogState {
    DLGPROC proc = nullptr;
    HWND focus = 0;  // the control that has (or last had) the focus
    WORD defId = 0;
    bool hasDefId = false;
    HFONT font = 0;  // as WM_SETFONT gave it
    // Modal dialogs.
    bool modal = false;
    HWND disabledOwner = 0;  // the owner it disabled, enabled again as it ends
    bool ended = false;
    int result = 0;
    bool waitingForInput = false;
    // What the system's own dialogs (the common file dialogs) keep for their procedure.
    void* systemData = nullptr;
};

// A dialog that MessageBox made: its background is CTLCOLOR_MSGBOX's.
bool IsMessageBox(HWND hdlg);

// The state of a dialog window; null for other windows.
DialogState* FindDialogState(HWND hdlg);

// Creates a dialog from a template: the window (hidden unless the template
// says WS_VISIBLE), its font (DS_SETFONT), its controls in template order,
// then WM_INITDIALOG and the focus. 0 when the window or any control cannot
// be created. A modal dialog is told the owner it disabled.
HWND CreateDialogFromTemplate(const DialogTemplate& dlg, HINSTANCE instance, HWND owner, DLGPROC proc,
                              LPARAM param, bool modal = false, HWND disabledOwner = 0);

// A modal dialog box from a template, as DialogBox runs it: the top-level
// window of owner is disabled before the dialog is made, input comes
// through GetMessage (the owner hearing WM_ENTERIDLE while the dialog
// waits), and the dialog is destroyed when EndDialog has ended it. Returns
// EndDialog's result; nothing when the dialog could not be made.
std::optional<int> RunDialogBox(const DialogTemplate& dlg, HINSTANCE instance, HWND owner, DLGPROC proc,
                                LPARAM param);

// Moves the focus within a dialog as the dialog manager does: an edit's text
// is selected.
void DialogSetFocus(HWND hdlg, HWND control);

// A push button with the focus shows as the default; with the focus
// elsewhere the dialog's default does. Push buttons call this as the focus
// comes and goes; nothing happens outside a dialog.
void DialogShowDefaultButton(HWND hdlg, HWND focus);

// The dialog's default push button id (DM_GETDEFID's answer without the mark), or 0.
WORD DialogDefaultId(HWND hdlg);

}  // namespace win16
