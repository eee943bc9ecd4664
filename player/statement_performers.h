// The performers of the recorder's statements, each the gesture that
// records its statement again; and what they share.
#pragma once

#include <optional>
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
// The top-level window that hwnd is or lies in.
HWND TopLevelOf(HWND hwnd);
// Whether the mouse can be at the screen point.
bool OnScreen(POINT screen);
// Whether a press at the screen point reaches hwnd with the hit-test code hit.
bool Reaches(HWND hwnd, POINT screen, int hit);
// A point of the box on the screen where a press reaches hwnd with hit:
// its middle, else the one nearest it (a box the screen's edge cuts is
// pressed where it shows); nothing when no part of it is reached.
std::optional<POINT> PointOfBox(HWND hwnd, const RECT& box, int hit);
desktop::MouseButton ButtonOf(char letter);
class PlayContext;
// Opens the top-level window's system menu with the mouse and closes it
// again: a gesture that records no statement itself, but activates the
// window and has the recorder write the typing and the mouse statement that
// wait. False when the window shows no system-menu box.
bool TouchSystemMenu(PlayContext& context, HWND window);
// The same with the active window.
bool WriteWhatWaits(PlayContext& context);
// A window the script acts on as on top without raising it first was on
// top in the recording: a click that writes nothing, on the icon of the
// program that owns it, had brought it there (owned windows come up with
// their owner). So it is here. Only where a window the owner does not own
// lies above it (the owner's own windows keep their order); true when it
// clicked the icon.
bool RaiseOverItsOwnersIcon(PlayContext& context, HWND hwnd);
// Opens the Task List from the active window's system menu with the mouse:
// its system command writes what waits, and nothing of its own. False when
// that menu offers no Task List.
bool OpenTaskList(PlayContext& context);
// Closes the popup menus open now with a click on what opened them (their
// bar item, the system-menu box): the recorder takes no statement from it.
void CloseOpenMenus(PlayContext& context);
// Whether the key, pressed now (Control or Shift held or not), works the
// popup menu open on top: closes it or the loop, chooses or opens an item.
// Each of these hides or shows a popup, which writes the typing listed so far.
// highlighted: an item of that popup is highlighted (Enter chooses nothing
// in one with none).
bool KeyWorksOpenMenu(int key, bool control, bool shift, bool highlighted);
// Whether the key, pressed now, chooses a program's command that opens a
// dialog box (its item ends in "...") by its mnemonic from the popup menu
// open on top.
bool KeyOpensProgramDialog(int key, bool control, bool shift);
// Whether the screen point lies on a popup menu open now.
bool UnderOpenMenu(POINT screen);

}  // namespace tolvex
