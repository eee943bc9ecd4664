// Menu templates: the Windows 3.1 form that LoadMenuIndirect takes (ANSI text)
// and the resource compiler's form that LoadMenu reads (UTF-16 text).
#pragma once

#include <cstddef>

#include "win16/types.h"

namespace win16 {

enum class TemplateText { Ansi, Utf16 };

// Builds the menu a template describes; 0 when the template is malformed.
HMENU BuildMenuFromTemplate(const BYTE* data, std::size_t size, TemplateText text);

}  // namespace win16
