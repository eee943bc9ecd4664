#include "statement_text.h"

void TextInit(LPSTATEMENTTEXT text, LPSTR buffer, int size)
{
    text->buffer = buffer;
    text->size = size;
    text->length = 0;
    text->overflow = FALSE;
    if (size > 0)
        buffer[0] = '\0';
}

int TextRoom(LPSTATEMENTTEXT text)
{
    return text->size - 1 - text->length;
}

void TextAddChar(LPSTATEMENTTEXT text, char c)
{
    if (TextRoom(text) <= 0) {
        text->overflow = TRUE;
        return;
    }
    text->buffer[text->length++] = c;
    text->buffer[text->length] = '\0';
}

void TextAddString(LPSTATEMENTTEXT text, LPCSTR s)
{
    while (*s)
        TextAddChar(text, *s++);
}

void TextAddNumber(LPSTATEMENTTEXT text, LPCSTR prefix, int value)
{
    char number[16];

    TextAddString(text, prefix);
    wsprintf(number, "%d", (int)(SHORT)value);
    TextAddString(text, number);
}

BOOL SameText(LPCSTR a, LPCSTR b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}
