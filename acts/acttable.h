/*
 * The act table: pairs of act name and description in a module's string
 * resources, from a base id on (name at base + 2k, description at
 * base + 2k + 1), ended by a name of "!". Each act is performed through the
 * registered window message of its name.
 */
#ifndef ACTTABLE_H
#define ACTTABLE_H

#include <windows.h>

/* Registers one window message per act, in table order, into lpwmActs,
   which has room for cActs numbers; acts beyond that room are not
   registered. */
void RegisterActs(HINSTANCE hInstance, UINT idBase, UINT FAR* lpwmActs, UINT cActs);

/* The name of the act whose message is wMsg, at most cbBuffer - 1
   characters, or an empty text when no act has that message. */
void GetActName(HINSTANCE hInstance, UINT wMsg, UINT idBase, LPSTR lpBuffer, UINT cbBuffer);

/* The act list: a t_array with one [name, description] pair of t_string
   blocks per act, in a new GMEM_DDESHARE block; 0 when it cannot be built. */
HGLOBAL MakeActList(HINSTANCE hInstance, UINT idBase);

#endif /* ACTTABLE_H */
