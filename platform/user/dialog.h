// The dialog manager: what dialog windows keep beside their window, and the
// steps DialogBox, CreateDialog, MessageBox and the common dialogs share.
#pragma once

#include "user/dialog_template.h"
#include "win16/types.h"

namespace win16 {

struct DialogState {
    DLGPROC proc = nullptr;
    HWND focus = 0;  // the control that has (or last had) the focus
    WORD defId = 0;
    bool hasDefId = false;
    // Modal dialogs.
    bool modal = false;
    bool ended = false;
    int result = 0;
    bool waitingForInput = false;
    // A message box: its background is CTLCOLOR_MSGBOX's.
    bool messageBox = false;
    // What the system's own dialogs (the common file dialogs) keep for their procedure.
    void* systemData = nullptr;
};

// The state of a dialog window; null for other windows.
DialogState* FindDialogState(HWND hdlg);

// Creates a dialog from a template: the window (hidden unless the template
// says WS_VISIBLE), its controls in template order, then WM_INITDIALOG and the
// focus. 0 when the window or any control cannot be created.
HWND CreateDialogFromTemplate(const DialogTemplate& dlg, HINSTANCE instance, HWND owner, DLGPROC proc,
                              LPARAM param);

// Runs a dialog made by CreateDialogFromTemplate modally: the owner is
// disabled, input comes through GetMessage, and the dialog is destroyed when
// EndDialog ends it. Returns EndDialog's result, or -1 when hdlg is 0.
int RunModalDialog(HWND hdlg, HWND owner);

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
