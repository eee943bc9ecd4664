// The window designator: the text by which a statement names its window, one
// item per window of the chain from the top-level window down to it.
#pragma once

#include <windows.h>

// The desktop and one entry per level below it, down to 19 levels.
#define WINDOW_PATH_ENTRIES 20
// Captions, class names and script names are read into buffers of this size.
#define NAME_BUFFER_SIZE 256
// Room for the longest designator that 19 levels of 255-character names give;
// longer ones (only a very high class rank gets there) have their names cut,
// never their quotes, braces and commas.
#define DESIGNATOR_SIZE 5376

// Writes the designator of hwnd, NUL-terminated, into designator (size bytes).
void DescribeWindow(HWND hwnd, LPSTR designator, int size);
// Depth-first search, in z-order, of the subtree of path[level] for hwnd. On
// success returns hwnd's level, with path[level + 1] up to it holding the
// chain; returns 0 when the subtree does not hold it.
int FindChildPath(HWND hwnd, HWND FAR* path, int level);
// The window's script name, from its "TolvexName" property: returns 1 and the
// name in buffer, or 0 with buffer untouched when the window has none.
BOOL ReadScriptName(HWND hwnd, LPSTR buffer, int size);
