/*
 * The act table and the act list built from it.
 *
 * A table without its "!" mark ends at the first name that is missing (an
 * empty string) or at the last string id, so no walk runs past the string
 * table.
 */
#include "acttable.h"

#include "varobj.h"

#define ACT_TEXTMAX 256

/* Loads the name of act k; FALSE at the end of the table. */
static BOOL LoadActName(HINSTANCE hInstance, UINT idBase, UINT k, LPSTR lpBuffer)
{
    DWORD dwId = (DWORD)idBase + 2 * (DWORD)k;
    lpBuffer[0] = '\0';
    if (dwId + 1 > 0xFFFF)
        return FALSE;
    if (LoadString(hInstance, (UINT)dwId, lpBuffer, ACT_TEXTMAX) <= 0)
        return FALSE;
    return lstrcmp(lpBuffer, "!") != 0;
}

void RegisterActs(HINSTANCE hInstance, UINT idBase, UINT FAR* lpwmActs, UINT cActs)
{
    char szName[ACT_TEXTMAX];
    UINT k;

    for (k = 0; k < cActs && LoadActName(hInstance, idBase, k, szName); k++)
        lpwmActs[k] = RegisterWindowMessage(szName);
}

void GetActName(HINSTANCE hInstance, UINT wMsg, UINT idBase, LPSTR lpBuffer, UINT cbBuffer)
{
    char szName[ACT_TEXTMAX];
    UINT k;

    if (cbBuffer == 0)
        return;
    for (k = 0; LoadActName(hInstance, idBase, k, szName); k++) {
        if (RegisterWindowMessage(szName) == wMsg) {
            lstrcpyn(lpBuffer, szName, (int)cbBuffer);
            return;
        }
    }
    lpBuffer[0] = '\0';
}

/* Writes a t_string of the text at lpDest; returns its size. */
static WORD PutString(BYTE FAR* lpDest, LPCSTR lpszText, WORD cch)
{
    t_string FAR* lpString = (t_string FAR*)lpDest;
    lpString->vtype = VT_STRING;
    lpString->length = cch;
    hmemcpy(lpString->value, lpszText, cch);
    return (WORD)((cch + 5) & ~1);
}

HGLOBAL MakeActList(HINSTANCE hInstance, UINT idBase)
{
    char szName[ACT_TEXTMAX];
    char szDesc[ACT_TEXTMAX];
    HGLOBAL hList;
    HGLOBAL hNew;
    BYTE FAR* lpList;
    t_array FAR* lpPair;
    DWORD dwUsed = 4;
    DWORD dwAllocated = 1024;
    DWORD dwEstimate;
    WORD cchName, cchDesc, cbPair;
    UINT k;

    hList = GlobalAlloc(GMEM_DDESHARE, dwAllocated);
    if (hList == 0)
        return 0;
    lpList = (BYTE FAR*)GlobalLock(hList);
    ((t_array FAR*)lpList)->vtype = VT_ARRAY;
    ((t_array FAR*)lpList)->elements = 0;
    GlobalUnlock(hList);

    for (k = 0; LoadActName(hInstance, idBase, k, szName); k++) {
        szDesc[0] = '\0';
        LoadString(hInstance, idBase + 2 * k + 1, szDesc, sizeof(szDesc));
        cchName = (WORD)lstrlen(szName);
        cchDesc = (WORD)lstrlen(szDesc);
        dwEstimate = (DWORD)cchName + cchDesc + 12;

        /* The list is one value block, which lies within 64 KB. */
        if (dwUsed + dwEstimate + 2 > VAR_MAXBLOCK)
            break;
        if (dwUsed + dwEstimate + 32 > dwAllocated) {
            dwAllocated = dwUsed + dwEstimate + 1024;
            hNew = GlobalReAlloc(hList, dwAllocated, 0);
            if (hNew == 0) {
                GlobalFree(hList);
                return 0;
            }
            hList = hNew;
        }

        lpList = (BYTE FAR*)GlobalLock(hList);
        lpPair = (t_array FAR*)(lpList + dwUsed);
        lpPair->vtype = VT_ARRAY;
        lpPair->elements = 2;
        cbPair = 4;
        cbPair += PutString(lpList + dwUsed + cbPair, szName, cchName);
        cbPair += PutString(lpList + dwUsed + cbPair, szDesc, cchDesc);
        dwUsed += cbPair;
        GlobalUnlock(hList);
    }

    lpList = (BYTE FAR*)GlobalLock(hList);
    ((t_array FAR*)lpList)->elements = (short)k;
    GlobalUnlock(hList);

    hNew = GlobalReAlloc(hList, dwUsed, 0);
    if (hNew == 0) {
        GlobalFree(hList);
        return 0;
    }
    return hNew;
}
