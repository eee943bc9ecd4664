/*
 * KERDANE's error values: a t_error block holding one of the module's
 * string resources. Kept apart because it is the one value operation that
 * needs the module's resources.
 */
#include "varobj.h"

HGLOBAL MakeErrorVar(HINSTANCE hInstance, UINT idString)
{
    char szText[256];
    HGLOBAL hVar;
    varObj FAR* lpVar;

    /* A missing resource gives an empty error text, not stack garbage. */
    szText[0] = '\0';
    LoadString(hInstance, idString, szText, sizeof(szText));
    hVar = MakeStringVar(szText);
    if (!hVar)
        return 0;
    lpVar = VarLockOrFree(&hVar);
    if (!lpVar)
        return 0;
    lpVar->terror.vtype = VT_ERROR;
    GlobalUnlock(hVar);
    return hVar;
}
