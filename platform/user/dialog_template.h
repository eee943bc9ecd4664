// Dialog templates in the form the resource compiler writes (DIALOG and
// DIALOGEX, UTF-16 text), read into what the dialog manager creates.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16 {

// A resource name as a template gives it: an ordinal or a string; empty when absent.
struct TemplateName {
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::string text;

    bool Empty() const { return !isOrdinal && text.empty(); }
};

struct DialogItemTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    WORD id = 0;
    std::string className;  // the standard class of an ordinal 0x0080 to 0x0085, or the name given
    TemplateName text;      // the caption, or an icon's resource name
    std::vector<BYTE> creationData;
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    TemplateName menu;
    TemplateName className;  // empty: the system dialog class
    std::string caption;
    WORD pointSize = 0;  // with DS_SETFONT
    std::string faceName;
    std::vector<DialogItemTemplate> items;
};

// Nothing when the template is malformed or runs past size.
std::optional<DialogTemplate> ReadDialogTemplate(const BYTE* data, std::size_t size);

// A visible child control of a template the system builds itself (message
// boxes, its own dialogs); the position and size in dialog units.
DialogItemTemplate MakeDialogItem(const char* className, DWORD style, int x, int y, int cx, int cy, WORD id,
                                  const std::string& text);

// The class of a control ordinal (0x0080 Button ... 0x0085 ComboBox); empty for others.
const char* StandardControlClass(WORD ordinal);

}  // namespace win16
