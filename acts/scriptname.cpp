/*
 * Script names. The property's key is the atom of "TolvexName", added once
 * and kept for the program's run; each window's name atom holds one
 * reference for as long as the window has the property.
 */
#include "scriptname.h"

static ATOM atomNameProp = 0;

void SetScriptName(HWND hWnd, LPCSTR lpszName)
{
    ATOM atomName;
    ATOM atomOld;

    if (atomNameProp == 0)
        atomNameProp = GlobalAddAtom("TolvexName");
    /* Without the key there is no property to set; the next call tries again. */
    if (atomNameProp == 0)
        return;
    atomName = GlobalAddAtom(lpszName);
    /* A name given again replaces the old one, whose reference goes with it. */
    atomOld = (ATOM)GetProp(hWnd, MAKEINTATOM(atomNameProp));
    SetProp(hWnd, MAKEINTATOM(atomNameProp), (HANDLE)atomName);
    if (atomOld != 0)
        GlobalDeleteAtom(atomOld);
}

void RemoveScriptName(HWND hWnd)
{
    ATOM atomName;

    if (atomNameProp == 0)
        return;
    atomName = (ATOM)GetProp(hWnd, MAKEINTATOM(atomNameProp));
    if (atomName != 0)
        GlobalDeleteAtom(atomName);
    RemoveProp(hWnd, MAKEINTATOM(atomNameProp));
}
