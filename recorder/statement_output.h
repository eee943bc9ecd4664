// Statement output: the append rule of the script buffer and EmitStatement.
#pragma once

#include <windows.h>

#include "statement_text.h"
#include "window_designator.h"

#define SCRIPT_INITIAL_SIZE 1024L
// Once scriptUsed exceeds this, no statement is appended.
#define SCRIPT_FILL_LIMIT 32767L
// The block is grown when fewer than this many bytes would stay free...
#define SCRIPT_FREE_ROOM 256L
// ...to this many bytes beyond the used length.
#define SCRIPT_GROWTH 1024L

// Buffer of the first formatting of a two-stage template.
#define STAGE_BUFFER_SIZE 256
// A one-designator statement: its template and the designator.
#define STATEMENT_SIZE (STAGE_BUFFER_SIZE + DESIGNATOR_SIZE)

// False once the fill limit is passed: a writer need not build its statement.
BOOL ScriptTakesStatements(void);
// Appends one whole statement by the append rule; false when it was refused
// (fill limit, a block that cannot grow, a statement that was cut) and
// nothing changed.
BOOL AppendStatement(LPSTATEMENTTEXT statement);
// Formats the template, whose one "%Fs" takes the designator of hwnd and whose
// "%%" are percent signs, and appends it. A statement that is refused is lost.
void EmitStatement(LPCSTR templ, HWND hwnd);
