#include "window_designator.h"

#include "statement_text.h"

// Structural characters of the items (quotes, braces, commas and the numbers
// of a position item, at most 16 per level) always find room behind the names.
#define DESIGNATOR_RESERVE (WINDOW_PATH_ENTRIES * 16 + 16)
// Captions are cut at a " - " that starts here or later.
#define CAPTION_CUT_FROM 4

static const char scriptNameProperty[] = "TolvexName";
static LPCSTR const multipleDocumentClients[] = {"MDIClient", "OpusDesk", "XLDESK"};
static LPCSTR const contentControlFragments[] = {"COMBO", "EDIT", "LIST", "STATIC"};

static BOOL ContainsText(LPCSTR text, LPCSTR fragment)
{
    for (; *text; text++) {
        int i = 0;
        while (fragment[i] && text[i] == fragment[i])
            i++;
        if (!fragment[i])
            return TRUE;
    }
    return FALSE;
}

static BOOL IsMultipleDocumentClient(LPCSTR className)
{
    for (int i = 0; i < (int)(sizeof(multipleDocumentClients) / sizeof(multipleDocumentClients[0])); i++) {
        if (SameText(className, multipleDocumentClients[i]))
            return TRUE;
    }
    return FALSE;
}

static BOOL IsContentControl(LPCSTR upperClassName)
{
    for (int i = 0; i < (int)(sizeof(contentControlFragments) / sizeof(contentControlFragments[0])); i++) {
        if (ContainsText(upperClassName, contentControlFragments[i]))
            return TRUE;
    }
    return FALSE;
}

// Names go in only while the reserve for the structure stays free.
static void AddName(LPSTATEMENTTEXT text, LPCSTR name)
{
    while (*name && TextRoom(text) > DESIGNATOR_RESERVE)
        TextAddChar(text, *name++);
}

// A caption as a designator shows it: up to the first " - " at index 4 or
// later, without any "&".
static void TrimCaption(LPSTR caption)
{
    int from, to;

    for (from = 0; caption[from]; from++) {
        if (from >= CAPTION_CUT_FROM && caption[from] == ' ' && caption[from + 1] == '-' && caption[from + 2] == ' ') {
            caption[from] = '\0';
            break;
        }
    }
    for (from = 0, to = 0; caption[from]; from++) {
        if (caption[from] != '&')
            caption[to++] = caption[from];
    }
    caption[to] = '\0';
}

// Rank of hwnd among the children of parent with the same lower-case class
// name, counted from the top of the z-order.
static int ClassRank(HWND parent, HWND hwnd, LPCSTR lowerClassName)
{
    char siblingClass[NAME_BUFFER_SIZE];
    int rank = 1;

    for (HWND sibling = GetWindow(parent, GW_CHILD); sibling && sibling != hwnd; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        siblingClass[0] = '\0';
        GetClassName(sibling, siblingClass, sizeof(siblingClass));
        AnsiLower(siblingClass);
        if (SameText(siblingClass, lowerClassName))
            rank++;
    }
    return rank;
}

// One item of the designator for path[level]; reference is the window whose
// client coordinates a position item is given in.
static void DescribeLevel(LPSTATEMENTTEXT text, HWND FAR* path, int level, HWND FAR* reference)
{
    HWND hwnd = path[level];
    char caption[NAME_BUFFER_SIZE];
    char className[NAME_BUFFER_SIZE];
    LONG style;

    caption[0] = '\0';
    className[0] = '\0';
    GetWindowText(hwnd, caption, sizeof(caption));
    GetClassName(hwnd, className, sizeof(className));
    style = GetWindowLong(hwnd, GWL_STYLE);
    AnsiUpper(className);

    if (ReadScriptName(hwnd, className, sizeof(className))) {
        AnsiLower(className);
        TextAddString(text, "\"$");
        AddName(text, className);
        TextAddChar(text, '"');
    } else if (caption[0] && !IsContentControl(className)) {
        TrimCaption(caption);
        TextAddChar(text, '"');
        AddName(text, caption);
        TextAddChar(text, '"');
        *reference = hwnd;
    } else if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME)) {
        RECT rc;
        POINT topLeft, bottomRight;

        GetWindowRect(hwnd, &rc);
        topLeft.x = rc.left;
        topLeft.y = rc.top;
        bottomRight.x = rc.right;
        bottomRight.y = rc.bottom;
        ScreenToClient(*reference, &topLeft);
        ScreenToClient(*reference, &bottomRight);
        *reference = hwnd;
        TextAddNumber(text, "{", (SHORT)(topLeft.x + bottomRight.x) / 2);
        TextAddNumber(text, ",", (SHORT)(topLeft.y + bottomRight.y) / 2);
        TextAddChar(text, '}');
    } else {
        className[0] = '\0';
        GetClassName(hwnd, className, sizeof(className));
        AnsiLower(className);
        int rank = ClassRank(path[level - 1], hwnd, className);
        // A rank too high for the buffer is cut before the class name is.
        int room = TextRoom(text) - DESIGNATOR_RESERVE - lstrlen(className) - 2;

        // The first ">" marks the item as a class item and always goes in.
        TextAddString(text, "\">");
        for (rank--; rank > 0 && room > 0; rank--, room--)
            TextAddChar(text, '>');
        AddName(text, className);
        TextAddChar(text, '"');
    }
}

int FindChildPath(HWND hwnd, HWND FAR* path, int level)
{
    // A tree deeper than the path is not descended into.
    if (level + 1 >= WINDOW_PATH_ENTRIES)
        return 0;
    path[level + 1] = GetWindow(path[level], GW_CHILD);
    while (path[level + 1]) {
        int found;

        if (path[level + 1] == hwnd)
            return level + 1;
        found = FindChildPath(hwnd, path, level + 1);
        if (found)
            return found;
        path[level + 1] = GetWindow(path[level + 1], GW_HWNDNEXT);
    }
    return 0;
}

void DescribeWindow(HWND hwnd, LPSTR designator, int size)
{
    HWND path[WINDOW_PATH_ENTRIES];
    HWND reference;
    BOOL guess = FALSE;
    STATEMENTTEXT text;
    int levels;

    path[0] = GetDesktopWindow();
    reference = path[0];
    levels = hwnd ? FindChildPath(hwnd, path, 0) : 0;
    if (levels >= 2) {
        char className[NAME_BUFFER_SIZE];

        className[0] = '\0';
        GetClassName(path[levels], className, sizeof(className));
        if (IsMultipleDocumentClient(className)) {
            guess = TRUE;
            levels = 1;
        }
    }

    TextInit(&text, designator, size);
    if (guess)
        TextAddString(&text, "GuessClient(");
    TextAddChar(&text, '{');
    for (int level = 1; level <= levels; level++) {
        DescribeLevel(&text, path, level, &reference);
        if (level < levels)
            TextAddChar(&text, ',');
    }
    TextAddChar(&text, '}');
    if (guess)
        TextAddChar(&text, ')');
}

BOOL ReadScriptName(HWND hwnd, LPSTR buffer, int size)
{
    ATOM property = GlobalAddAtom(scriptNameProperty);
    HANDLE name;
    char found[NAME_BUFFER_SIZE];

    if (!property)
        return FALSE;
    name = GetProp(hwnd, MAKEINTATOM(property));
    GlobalDeleteAtom(property);
    if (!name)
        return FALSE;
    // A value that is no atom (no name to read) is no script name.
    if (!GlobalGetAtomName((ATOM)name, found, size < (int)sizeof(found) ? size : (int)sizeof(found)))
        return FALSE;
    lstrcpy(buffer, found);
    return TRUE;
}
