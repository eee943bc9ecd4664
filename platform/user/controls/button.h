// The "Button" control: push buttons, check boxes, radio buttons, group boxes.
#pragma once

#include "win16/types.h"

namespace win16::controls {

// What a click on the button does: the automatic styles change their check,
// then the parent gets BN_CLICKED. For the dialog manager (Enter, mnemonics)
// and the desktop's dialog calls.
void ClickButton(HWND button);

}  // namespace win16::controls
