// A bounded text under construction on the stack: statements and designators
// are built piece by piece and never run past their buffer.
#pragma once

#include <windows.h>

typedef struct tagSTATEMENTTEXT {
    LPSTR buffer;
    int size;       // bytes of the buffer, the NUL included
    int length;     // characters written, the NUL not counted
    BOOL overflow;  // something did not fit and was cut
} STATEMENTTEXT, FAR* LPSTATEMENTTEXT;

void TextInit(LPSTATEMENTTEXT text, LPSTR buffer, int size);
void TextAddChar(LPSTATEMENTTEXT text, char c);
void TextAddString(LPSTATEMENTTEXT text, LPCSTR s);
// One signed 16-bit decimal with the given prefix, for example "," and -16.
void TextAddNumber(LPSTATEMENTTEXT text, LPCSTR prefix, int value);
// Room left before the NUL.
int TextRoom(LPSTATEMENTTEXT text);
// Exact, case-sensitive comparison.
BOOL SameText(LPCSTR a, LPCSTR b);
