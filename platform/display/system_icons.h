// The display's own icons: the pictures of IDI_APPLICATION, IDI_HAND,
// IDI_QUESTION, IDI_EXCLAMATION and IDI_ASTERISK.
#pragma once

#include <memory>

#include "gdi/display_list.h"

namespace win16::display {

// Null for an id that is no system icon.
std::shared_ptr<const gdi::IconBits> SystemIcon(int id);

}  // namespace win16::display
