/*
 * Script names: a window's name for recorded scripts, kept as a global atom
 * in the window's "TolvexName" property.
 */
#ifndef SCRIPTNAME_H
#define SCRIPTNAME_H

#include <windows.h>

/* Gives the window the script name (replacing any it had). */
void SetScriptName(HWND hWnd, LPCSTR lpszName);

/* Takes the window's script name away, with the reference its atom held. */
void RemoveScriptName(HWND hWnd);

#endif /* SCRIPTNAME_H */
