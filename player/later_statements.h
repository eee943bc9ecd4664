// What the statements after one say about the window it names, where
// several windows fit its designator (tool windows that share a caption):
// the user's statements for that designator follow one window until the
// next raise, where the user may have turned to another of them.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <windows.h>

#include "recorded_statements.h"
#include "script_syntax.h"

namespace tolvex {

// The window rectangle in the coordinates SetWindowRect gives it in: the
// screen's for a top-level window, the parent's client area's for a child.
RECT RectangleOf(HWND hwnd);

// Whether one drag takes a window from now to want: a move keeps the size,
// a size keeps an edge of each axis. A rectangle it has already is none.
bool OneDragAway(const RECT& now, const RectangleArguments& want);

struct LaterChoice {
    std::vector<HWND> windows;  // the candidates the later statements could all have been written for
    std::size_t line = 0;       // the script line of the furthest statement that told them apart
};

// Of the candidates (in z-order), those for which the statements from
// statements[from] on could all have been written: the statements for the
// same designator name the window named now up to its next raise, then one
// of the windows it fits (an icon too, after a click on it that wrote
// nothing), followed through a few raises; statements for other windows
// between leave it the highest of those the designator fits, unless they
// are a menu command, a close or typing that works a menu for the
// candidates' program, which may open or close another, and end the search. What the statements say:
// the window's state and normal rectangle (maximised, minimised, restored
// to where the SetWindowRect after says, moved or sized by one drag) and
// where they click in it; once it closed, the statements for the designator
// go to another of its windows. Nothing when they tell none apart.
std::optional<LaterChoice> TellApartByLaterStatements(const std::vector<Statement>& statements, std::size_t from,
                                                      const std::vector<HWND>& candidates);
// Whether the same statements could all have been written for the window.
bool LaterStatementsSuit(const std::vector<Statement>& statements, std::size_t from, HWND window);

}  // namespace tolvex
