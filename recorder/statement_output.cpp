#include "statement_output.h"

#include "recorder_state.h"

BOOL ScriptTakesStatements(void)
{
    return scriptUsed <= SCRIPT_FILL_LIMIT;
}

// Grows the block to newSize; false, with the block as it was, when it cannot.
static BOOL GrowScript(LONG newSize)
{
    HGLOBAL grown = GlobalReAlloc(scriptHandle, (DWORD)newSize, 0);

    if (!grown)
        return FALSE;
    scriptHandle = grown;
    scriptSize = newSize;
    return TRUE;
}

BOOL AppendStatement(LPSTATEMENTTEXT statement)
{
    LPSTR script;

    if (statement->overflow || !ScriptTakesStatements())
        return FALSE;
    if (scriptUsed + SCRIPT_FREE_ROOM > scriptSize && !GrowScript(scriptUsed + SCRIPT_GROWTH))
        return FALSE;
    // A statement longer than the free room grows the block again, so that
    // it is written whole.
    if (scriptUsed + statement->length + 1 > scriptSize && !GrowScript(scriptUsed + statement->length + SCRIPT_GROWTH))
        return FALSE;

    script = (LPSTR)GlobalLock(scriptHandle);
    if (!script)
        return FALSE;
    for (int i = 0; i <= statement->length; i++)
        script[scriptUsed + i] = statement->buffer[i];
    scriptUsed += statement->length;
    GlobalUnlock(scriptHandle);
    return TRUE;
}

void EmitStatement(LPCSTR templ, HWND hwnd)
{
    char designator[DESIGNATOR_SIZE];
    char buffer[STATEMENT_SIZE];
    STATEMENTTEXT statement;

    if (!ScriptTakesStatements())
        return;
    DescribeWindow(hwnd, designator, sizeof(designator));

    // The designator is put in as it is: a percent sign inside it is text.
    TextInit(&statement, buffer, sizeof(buffer));
    while (*templ) {
        if (templ[0] == '%' && templ[1] == '%') {
            TextAddChar(&statement, '%');
            templ += 2;
        } else if (templ[0] == '%' && templ[1] == 'F' && templ[2] == 's') {
            TextAddString(&statement, designator);
            templ += 3;
        } else {
            TextAddChar(&statement, *templ++);
        }
    }
    AppendStatement(&statement);
}
