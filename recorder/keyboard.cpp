#include "keyboard.h"

#include "mouse.h"
#include "recorder_state.h"
#include "statement_output.h"

// "typetext{", the designator, each key entry as at most 8 characters, the end.
#define TYPING_STATEMENT_SIZE (DESIGNATOR_SIZE + 16 + (KEY_LIST_CAPACITY + 2) * 8)

BOOL IsStopKey(UINT message, WPARAM wParam)
{
    return message == WM_KEYDOWN && wParam == VK_ESCAPE && (SHORT)GetAsyncKeyState(VK_SHIFT) < 0;
}

// A key list that cannot be written out (the script takes no more) stops
// taking entries when it is full.
static BOOL AddKeyEntry(SHORT entry)
{
    if (keyCount >= KEY_LIST_CAPACITY)
        return FALSE;
    keyList[keyCount++] = entry;
    return TRUE;
}

static void FlushTypingWhenLong(void)
{
    if (keyCount > TYPING_FLUSH_THRESHOLD)
        FlushTyping();
}

void WriteModifierChanges(void)
{
    if ((modifiersChanged & MODIFIER_SHIFT) && AddKeyEntry((modifiersDown & MODIFIER_SHIFT) ? VK_SHIFT : KEY_ENTRY_SHIFT_UP))
        modifiersChanged &= ~MODIFIER_SHIFT;
    if ((modifiersChanged & MODIFIER_CONTROL) && AddKeyEntry((modifiersDown & MODIFIER_CONTROL) ? VK_CONTROL : KEY_ENTRY_CONTROL_UP))
        modifiersChanged &= ~MODIFIER_CONTROL;
}

static void ModifierDown(WORD modifier)
{
    if (!(modifiersDown & modifier)) {
        NoteModifierChange(modifier);
        modifiersDown |= modifier;
        modifiersChanged |= modifier;
    }
}

static void ModifierUp(WORD modifier)
{
    if (modifiersDown & modifier) {
        NoteModifierChange(modifier);
        // Writing a statement counts the modifier as released already.
        if (modifiersDown & modifier) {
            modifiersDown &= ~modifier;
            modifiersChanged |= modifier;
        }
    }
}

void RecordKeyDown(HWND hwnd, WPARAM key, DWORD keyData)
{
    // A held key repeats its key-down; the same window, key and key data
    // again is the same press.
    if (hwnd == lastKeyWindow && key == lastKeyCode && keyData == lastKeyData)
        return;
    lastKeyWindow = hwnd;
    lastKeyCode = key;
    lastKeyData = keyData;

    if (key == VK_SHIFT) {
        ModifierDown(MODIFIER_SHIFT);
        return;
    }
    if (key == VK_CONTROL) {
        ModifierDown(MODIFIER_CONTROL);
        return;
    }
    if (pendingMouseMsg)
        FlushMouse();
    if (keyCount && inputWindow != hwnd)
        FlushTyping();
    inputWindow = hwnd;
    WriteModifierChanges();
    AddKeyEntry((SHORT)key);
    FlushTypingWhenLong();
}

void RecordKeyUp(WPARAM key)
{
    lastKeyWindow = 0;
    lastKeyCode = 0;
    lastKeyData = 0;

    if (key == VK_SHIFT)
        ModifierUp(MODIFIER_SHIFT);
    if (key == VK_CONTROL)
        ModifierUp(MODIFIER_CONTROL);
    if (key == VK_MENU) {
        if (!(keyCount && keyList[keyCount - 1] == KEY_ENTRY_ALT_UP))
            AddKeyEntry(KEY_ENTRY_ALT_UP);
        FlushTypingWhenLong();
    }
}

static BOOL IsTypedCharacter(SHORT entry)
{
    return entry == VK_SPACE || (entry >= '0' && entry <= '9') || (entry >= 'A' && entry <= 'Z');
}

// Letters, digits and blanks run together in one quoted lower-case string;
// every other entry is a signed number.
static void AddKeyEntries(LPSTATEMENTTEXT statement, const SHORT FAR* entries, int count, BOOL FAR* quoted)
{
    for (int i = 0; i < count; i++) {
        SHORT entry = entries[i];

        if (IsTypedCharacter(entry)) {
            char character[2];

            character[0] = (char)entry;
            character[1] = '\0';
            AnsiLower(character);
            if (!*quoted) {
                TextAddString(statement, ",\"");
                *quoted = TRUE;
            }
            TextAddChar(statement, character[0]);
        } else {
            if (*quoted) {
                TextAddChar(statement, '"');
                *quoted = FALSE;
            }
            TextAddNumber(statement, ",", entry);
        }
    }
}

void FlushTyping(void)
{
    char designator[DESIGNATOR_SIZE];
    char buffer[TYPING_STATEMENT_SIZE];
    STATEMENTTEXT statement;
    SHORT modifierEntries[2];
    int modifierCount = 0;
    BOOL quoted = FALSE;

    if (!keyCount || !ScriptTakesStatements())
        return;
    DescribeWindow(inputWindow, designator, sizeof(designator));
    // Reading a caption can let another task run and write this typing first.
    if (!keyCount)
        return;

    // The pending Shift and Control changes end the list; they are taken
    // from the pending bits only once the statement is written.
    if (modifiersChanged & MODIFIER_SHIFT)
        modifierEntries[modifierCount++] = (modifiersDown & MODIFIER_SHIFT) ? VK_SHIFT : KEY_ENTRY_SHIFT_UP;
    if (modifiersChanged & MODIFIER_CONTROL)
        modifierEntries[modifierCount++] = (modifiersDown & MODIFIER_CONTROL) ? VK_CONTROL : KEY_ENTRY_CONTROL_UP;

    TextInit(&statement, buffer, sizeof(buffer));
    TextAddString(&statement, "typetext{");
    TextAddString(&statement, designator);
    AddKeyEntries(&statement, keyList, keyCount, &quoted);
    AddKeyEntries(&statement, modifierEntries, modifierCount, &quoted);
    if (quoted)
        TextAddChar(&statement, '"');
    TextAddString(&statement, "};\r\n");
    if (!AppendStatement(&statement))
        return;
    modifiersChanged &= ~MODIFIER_BITS;
    keyCount = 0;
}
