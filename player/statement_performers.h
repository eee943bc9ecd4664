// The performers of the recorder's statements, each the gesture that
// records its statement again; and what they share.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

#include "desktop.h"
#include "statement_kinds.h"

namespace tolvex {

using Performer = decltype(StatementKind::perform);

// The performer of the recorded statement of that name; empty for none.
Performer RecordedPerformer(std::string_view name);

// By family (perform_*.cpp): name is a statement name of the family.
Performer InputPerformer(std::string_view name);
Performer MenuPerformer(std::string_view name);
Performer ScrollPerformer(std::string_view name);
Performer WindowPerformer(std::string_view name);

// What the performers share.
POINT Centre(const RECT& rc);
// Whether a press at the screen point reaches hwnd with the hit-test code hit.
bool Reaches(HWND hwnd, POINT screen, int hit);
desktop::MouseButton ButtonOf(char letter);
class PlayContext;
// Has the recorder write the typing and the mouse statement that wait,
// with a gesture that records nothing itself: the active window's system
// menu opened and closed again with the mouse. False when there is none.
bool WriteWhatWaits(PlayContext& context);

}  // namespace tolvex
