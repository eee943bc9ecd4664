/*
 * What a view's window acts answer: ActList (the act list, or the help
 * request for one act), SetValues (the view's number and text from a
 * two-element array) and GetValues (the two as an array). Each view that
 * offers the acts calls these from its message handlers.
 */
#ifndef VIEWVALUES_H
#define VIEWVALUES_H

#include <windows.h>

/* ActList: with wParam 0 the act list block; otherwise the help request
   for the act whose message is wParam, in lpszHelpFile, and 0. */
LRESULT ActListAnswer(HINSTANCE hInstance, HWND hWnd, WPARAM wParam, UINT idBase, LPCSTR lpszHelpFile);

/* SetValues: reads the block [number, text]. Valid, it stores them in
   *lpValue and lpText (cbText bytes) and returns 0; no block returns 0 and
   changes nothing; anything else returns the error block of idError. */
HGLOBAL ReadSetValues(HINSTANCE hInstance, UINT idError, HGLOBAL hInput, LONG FAR* lpValue, LPSTR lpText,
                      UINT cbText, BOOL FAR* lpbSet);

/* GetValues: the block [number, text]. */
HGLOBAL MakeGetValuesAnswer(LONG lValue, LPCSTR lpszText);

#endif /* VIEWVALUES_H */
