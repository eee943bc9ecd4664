// Physical input as the host injects it: the mouse at screen points, its
// buttons, and keys by virtual-key code. Each event enters the system queue
// and advances the virtual clock by one input step. Not Windows API.
#pragma once

#include <string>

#include "win16/types.h"

namespace desktop {

enum class MouseButton { Left, Right, Middle };

void MouseMove(int x, int y);
void MouseDown(MouseButton button);
void MouseUp(MouseButton button);
void KeyDown(UINT vkey);
void KeyUp(UINT vkey);
// Presses and releases the keys that give each character, with Shift for
// capitals and shifted symbols. False (and nothing typed) when a character
// has no key.
bool TypeText(const std::string& text);

}  // namespace desktop
