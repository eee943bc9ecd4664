// GetOpenFileName and GetSaveFileName: modal dialogs with a file-name edit,
// OK and Cancel, returning the chosen path.
#include <commdlg.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "user/dialog.h"
#include "windows.h"

namespace {

enum class FileDialogKind { Open, SaveAs };

// Cleared when a dialog call starts, so a FALSE result with 0 here means the user cancelled.
DWORD g_lastError = 0;

// Layout, in dialog units.
constexpr SHORT kWidth = 200;
constexpr SHORT kHeight = 52;

win16::DialogTemplate FileDialogTemplate(FileDialogKind kind, LPCSTR title)
{
    win16::DialogTemplate dlg;
    dlg.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dlg.caption = title ? title : (kind == FileDialogKind::Open ? "Open" : "Save As");
    dlg.x = 20;
    dlg.y = 20;
    dlg.cx = kWidth;
    dlg.cy = kHeight;
    dlg.items.push_back(win16::MakeDialogItem("Static", SS_LEFT, 6, 6, 60, 8, stc3, "File &Name:"));
    dlg.items.push_back(
        win16::MakeDialogItem("Edit", WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL | ES_OEMCONVERT, 6, 16, 188, 12, edt1, ""));
    // The buttons end at 34 + 14 = 48, four units above the bottom edge, and Cancel ends at 148 +
    // 46 = 194, in line with the edit's right edge.
    dlg.items.push_back(win16::MakeDialogItem("Button", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 98, 34, 46, 14, IDOK, "OK"));
    dlg.items.push_back(win16::MakeDialogItem("Button", WS_TABSTOP | BS_PUSHBUTTON, 148, 34, 46, 14, IDCANCEL, "Cancel"));
    return dlg;
}

// Lives on RunFileDialog's stack. The dialog procedure may keep a pointer to it because the dialog
// is modal and ends before that function returns.
struct FileDialogRun {
    FileDialogKind kind;
    OPENFILENAME* ofn;
};

std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    text.erase(0, first);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Where the file part and the extension of a path begin.
std::size_t FileOffset(const std::string& path)
{
    // A drive colon counts as a separator: "C:\DOCS\A.TXT" gives 8, "C:A.TXT" gives 2 and a bare
    // name gives 0.
    const auto sep = path.find_last_of("\\/:");
    return sep == std::string::npos ? 0 : sep + 1;
}

std::size_t ExtensionOffset(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    // A dot in a folder name is no extension: in "C:\V1.0\README" the dot at 5 lies before the
    // file part at 8, so the result is 0. "README." gives 7, the end of the string, which still
    // counts as having an extension.
    return dot == std::string::npos || dot < FileOffset(path) ? 0 : dot + 1;
}

bool Exists(const std::string& path)
{
    // With an error code the lookup answers false for a path it cannot examine, instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool FolderExists(const std::string& path)
{
    const std::size_t offset = FileOffset(path);
    // A bare name lies in the current folder, which is taken to exist.
    if (offset == 0)
        return true;
    std::error_code error;
    return std::filesystem::is_directory(path.substr(0, offset), error);
}

// The name as the user left it, checked as the flags ask; empty to stay in the dialog.
std::string Accept(HWND hdlg, const FileDialogRun& run, std::string name)
{
    const OPENFILENAME& ofn = *run.ofn;
    // Wildcards are refused too, so pressing OK on the filter pattern first shown in the edit only
    // beeps.
    if (name.empty() || name.find_first_of("*?") != std::string::npos) {
        MessageBeep(0);
        return "";
    }
    // Added before the checks, so they and the caller see the final name: "LETTER" with the
    // default "TXT" becomes "LETTER.TXT", while "LETTER." stays as typed.
    if (ExtensionOffset(name) == 0 && ofn.lpstrDefExt && *ofn.lpstrDefExt)
        name += std::string(".") + ofn.lpstrDefExt;
    const std::string caption = run.kind == FileDialogKind::Open ? "Open" : "Save As";
    // A file that must exist needs its folder too, so a missing folder is reported as such before
    // the file is looked for.
    if ((ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !FolderExists(name)) {
        MessageBox(hdlg, (name + "\nPath does not exist.\nPlease verify the correct path was given.").c_str(),
                   caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return "";
    }
    const bool exists = Exists(name);
    if ((ofn.Flags & OFN_FILEMUSTEXIST) && !exists) {
        MessageBox(hdlg, (name + "\nFile not found.\nPlease verify the correct filename was given.").c_str(),
                   caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return "";
    }
    // Reached for a missing file only when OFN_FILEMUSTEXIST is not set. Any answer but Yes keeps
    // the dialog open.
    if ((ofn.Flags & OFN_CREATEPROMPT) && !exists &&
        MessageBox(hdlg, (name + "\nThis file does not exist.\nCreate the file?").c_str(), caption.c_str(),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return "";
    if (run.kind == FileDialogKind::SaveAs && (ofn.Flags & OFN_OVERWRITEPROMPT) && exists &&
        MessageBox(hdlg, (name + " already exists.\nDo you want to replace it?").c_str(), caption.c_str(),
                   MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return "";
    return name;
}

// Hands the chosen path back; false when the caller's buffer is too small.
bool StoreResult(OPENFILENAME& ofn, const std::string& path)
{
    // The extra one is for the terminating null.
    if (path.size() + 1 > ofn.nMaxFile) {
        // Windows leaves the size the path needs in the buffer's first word.
        if (ofn.nMaxFile >= 2) {
            // Stored low byte first: a path of 299 characters needs 300, 0x012C, written as 0x2C
            // then 0x01. A one-byte buffer has no room for this and is left alone.
            const WORD needed = (WORD)(path.size() + 1);
            ofn.lpstrFile[0] = (char)(needed & 0xFF);
            ofn.lpstrFile[1] = (char)(needed >> 8);
        }
        g_lastError = FNERR_BUFFERTOOSMALL;
        return false;
    }
    lstrcpy(ofn.lpstrFile, path.c_str());
    ofn.nFileOffset = (UINT)FileOffset(path);
    ofn.nFileExtension = (UINT)ExtensionOffset(path);
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0)
        lstrcpyn(ofn.lpstrFileTitle, path.c_str() + ofn.nFileOffset, (int)ofn.nMaxFileTitle);
    return true;
}

// The pattern of the chosen filter (pairs of description and pattern, ended
// by an empty string; nFilterIndex counts from 1), as the edit first shows it
// when the caller gives no name.
std::string FilterPattern(const OPENFILENAME& ofn)
{
    if (!ofn.lpstrFilter)
        return "";
    // An index of 0 is treated as the first filter.
    const DWORD wanted = ofn.nFilterIndex ? ofn.nFilterIndex : 1;
    const char* p = ofn.lpstrFilter;
    // With "Text", "*.TXT", "All", "*.*" and index 2, the first round steps over the "Text" pair
    // and the second returns "*.*". An index past the last pair gives an empty string.
    for (DWORD index = 1; *p; ++index) {
        const char* pattern = p + lstrlen(p) + 1;
        if (index == wanted)
            return pattern;
        // An empty string in the pattern's place may be the one that ends the list, so the walk
        // must not step beyond it.
        if (!*pattern)
            break;
        p = pattern + lstrlen(pattern) + 1;
    }
    return "";
}

BOOL CALLBACK FileDialogProc(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    win16::DialogState* state = win16::FindDialogState(hdlg);
    // Messages can only be handled once the dialog's state can be found.
    if (!state)
        return FALSE;
    switch (message) {
    case WM_INITDIALOG: {
        auto* run = (FileDialogRun*)lParam;
        state->systemData = run;
        // Leaves room for the null. The default extension comes on top of this limit: a buffer of
        // 10 allows 9 typed characters, but adding ".TXT" then needs 14, so StoreResult still has
        // to check.
        SendDlgItemMessage(hdlg, edt1, EM_LIMITTEXT, (WPARAM)(run->ofn->nMaxFile ? run->ofn->nMaxFile - 1 : 0), 0);
        const std::string initial = *run->ofn->lpstrFile ? run->ofn->lpstrFile : FilterPattern(*run->ofn);
        SetDlgItemText(hdlg, edt1, initial.c_str());
        return TRUE;
    }
    case WM_COMMAND: {
        auto* run = (FileDialogRun*)state->systemData;
        if (wParam == IDCANCEL) {
            EndDialog(hdlg, IDCANCEL);
        } else if (wParam == IDOK && run) {
            char typed[260];
            GetDlgItemText(hdlg, edt1, typed, sizeof typed);
            const std::string name = Accept(hdlg, *run, Trimmed(typed));
            // Accept has already told the user why, so the dialog stays open with the focus back
            // in the edit.
            if (name.empty()) {
                if (const HWND edit = GetDlgItem(hdlg, edt1))
                    win16::DialogSetFocus(hdlg, edit);
            } else if (StoreResult(*run->ofn, name)) {
                EndDialog(hdlg, IDOK);
            } else {
                // Ends the dialog with something other than IDOK, so the caller gets FALSE and
                // finds the reason StoreResult left in g_lastError.
                EndDialog(hdlg, IDABORT);
            }
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL RunFileDialog(FileDialogKind kind, OPENFILENAME* ofn)
{
    g_lastError = 0;
    // The size is checked before any other field is read, as a different size means a different
    // layout.
    if (!ofn || ofn->lStructSize != sizeof(OPENFILENAME)) {
        g_lastError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    // The buffer is both input and output: its text fills the edit at the start, so it must exist
    // before the dialog opens.
    if (!ofn->lpstrFile || ofn->nMaxFile == 0) {
        g_lastError = CDERR_INITIALIZATION;
        return FALSE;
    }
    FileDialogRun run{kind, ofn};
    const std::optional<int> result = win16::RunDialogBox(FileDialogTemplate(kind, ofn->lpstrTitle), ofn->hInstance,
                                                          ofn->hwndOwner, FileDialogProc, (LPARAM)&run);
    // No result means the dialog could not be run, which is kept apart from a cancel by the error
    // code.
    if (!result) {
        g_lastError = CDERR_DIALOGFAILURE;
        return FALSE;
    }
    return *result == IDOK;
}

}  // namespace

BOOL WINAPI GetOpenFileName(OPENFILENAME FAR* ofn) { return RunFileDialog(FileDialogKind::Open, ofn); }

BOOL WINAPI GetSaveFileName(OPENFILENAME FAR* ofn) { return RunFileDialog(FileDialogKind::SaveAs, ofn); }

DWORD WINAPI CommDlgExtendedError(void) { return g_lastError; }
