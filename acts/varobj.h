/*
 * Value blocks: the typed values that the test driver, KERDANE and VOSKDLL
 * hand to one another in global memory blocks of their own.
 *
 * Every block is a 16-bit tag followed by its payload, little-endian and
 * without gaps; an array holds complete blocks back to back. A block can come
 * from anyone, so every reader here is given the number of bytes that lie
 * between the block and the end of its memory block (cbAvail) and never reads
 * past them.
 */
#ifndef VAROBJ_H
#define VAROBJ_H

#include <windows.h>

/* Tags (vtype) */
#define VT_NONE 0
#define VT_INT 1
#define VT_FLOAT 2
#define VT_DOUBLE 3
#define VT_STRING 4
#define VT_BOOLEAN 5
#define VT_ERROR 6
#define VT_DATE 7
#define VT_HMS 8
#define VT_COMPLEX 9
#define VT_EQUATION 10
#define VT_ARRAY 11
#define VT_LAST VT_ARRAY

/* A block and everything it nests lie within this many bytes: the positions
   inside a block are 16-bit offsets. */
#define VAR_MAXBLOCK 65535L

/* What a size routine answers for a block that is not there whole (cut short,
   a tag above 11, a negative size). */
#define VAR_BADSIZE (-1L)

#pragma pack(push, 1)

typedef struct tagt_int {
    short vtype;
    LONG value;
} t_int;

typedef struct tagt_float {
    short vtype;
    float value;
} t_float;

typedef struct tagt_double {
    short vtype;
    double value;
} t_double;

typedef struct tagt_string {
    short vtype;
    WORD length;
    char value[1]; /* length characters, no NUL */
} t_string;

typedef struct tagt_boolean {
    short vtype;
    LONG value;
} t_boolean;

typedef struct tagt_error {
    short vtype;
    short length;
    char value[1];
} t_error;

typedef struct tagt_date {
    short vtype;
    short day;
    short month;
    short year;
} t_date;

typedef struct tagt_hms {
    short vtype;
    short hours;
    short minutes;
    short seconds;
} t_hms;

typedef struct tagt_complex {
    short vtype;
    double realpart;
    double imagepart;
} t_complex;

typedef struct tagt_equation {
    short vtype;
    short length;
    char value[1];
} t_equation;

typedef struct tagt_array {
    short vtype;
    short elements;
    BYTE value[1]; /* the elements, each a complete block */
} t_array;

typedef union tagvarObj {
    short vtype;
    t_int tint;
    t_float tfloat;
    t_double tdouble;
    t_string tstring;
    t_boolean tboolean;
    t_error terror;
    t_date tdate;
    t_hms thms;
    t_complex tcomplex;
    t_equation tequation;
    t_array tarray;
} varObj;

#pragma pack(pop)

static_assert(sizeof(t_int) == 6 && sizeof(t_double) == 10 && sizeof(t_date) == 8, "value block layouts have no gaps");
static_assert(sizeof(varObj) == 18, "varObj is as large as t_complex");

typedef const varObj FAR* LPCVAROBJ;

/* A module's size rule for one block (its GetVarSize): the block's size in
   bytes, or VAR_BADSIZE when it does not lie whole within cbAvail bytes. */
typedef LONG(FAR* VARSIZEPROC)(LPCVAROBJ op1, DWORD cbAvail);

/* ---- Building a block, for every module ---- */

/* Locks a block that is being built for the first write; a block that cannot
   be locked is freed and *lphVar set to 0, so that no half-built block is
   handed on. */
inline varObj FAR* VarLockOrFree(HGLOBAL FAR* lphVar)
{
    varObj FAR* lpVar = (varObj FAR*)GlobalLock(*lphVar);

    if (!lpVar) {
        GlobalFree(*lphVar);
        *lphVar = 0;
    }
    return lpVar;
}

/* ---- The bounded reader, shared by every module (varwalk.cpp) ---- */

/* How a size rule reads the rounded size of a t_string: KERDANE as a signed
   16-bit number like t_error and t_equation, VOSKDLL as unsigned. */
#define VARSTR_SIGNED 0
#define VARSTR_UNSIGNED 1

/* The size of a block that is not an array, by the size table, or 4 (the
   header) for an array; VAR_BADSIZE if it does not fit in cbAvail bytes. */
LONG VarLeafSize(LPCVAROBJ op1, DWORD cbAvail, UINT fuString);

/* The size of an array with all its elements, walked with lpfnSize for the
   blocks that are not arrays; VAR_BADSIZE if any part does not fit. */
LONG VarArraySize(LPCVAROBJ op1, DWORD cbAvail, VARSIZEPROC lpfnSize);

/* A depth-first walk over a block and everything it nests, in stored order,
   without recursion: any depth that fits in a block can be walked. */
#define VARWALK_LOCALLEVELS 16

/* The arrays a walk has open. */
typedef struct tagVARLEVELS {
    WORD cLevels; /* arrays still open */
    WORD wLeft; /* elements still to walk in the innermost open array */
    WORD cRoom; /* levels that lpLeft holds */
    WORD FAR* lpLeft; /* wLeft of each enclosing open array, outermost first */
} VARLEVELS;

typedef struct tagVARWALK {
    const BYTE FAR* lpStart;
    const BYTE FAR* lpPos; /* the next element */
    const BYTE FAR* lpEnd; /* the end of the memory block */
    VARSIZEPROC lpfnSize;
    BOOL bStarted;
    BOOL bStopped; /* an element did not fit: the walk ended before the end */
    VARLEVELS levels;
    HGLOBAL hLeft; /* lpLeft's block, once the local levels are used up */
    WORD aLeft[VARWALK_LOCALLEVELS];
} VARWALK;

/* lpfnSize, the module's size rule, measures the string-like elements. */
void VarWalkBegin(VARWALK FAR* lpWalk, LPCVAROBJ op1, DWORD cbAvail, VARSIZEPROC lpfnSize);
void VarWalkEnd(VARWALK FAR* lpWalk);

/* The next block in walking order (an array comes before its elements), or
   NULL at the end; bStopped then tells whether an element did not fit. */
LPCVAROBJ VarWalkNext(VARWALK FAR* lpWalk);

/* Stepping through the walk in the caller's own loop, the way a module sums
   numbers: the caller reads each block at lpPos that it can take whole
   (it checks that one lies within lpEnd), counts it in the levels with
   VarWalkTake and steps lpPos past it; VarWalkNext goes on from wherever
   the caller left lpPos and the levels. A caller may work on a copy of the
   levels, which then stays in registers, and put it back before going on. */

/* The elements of an array: a stored count of 0 or below gives none. */
inline WORD VarArrayCount(LPCVAROBJ op1)
{
    return op1->tarray.elements > 0 ? (WORD)op1->tarray.elements : 0;
}

/* Closes the arrays whose elements are all walked; FALSE when none is left
   open, where only VarWalkNext goes on (at the top block, or at the end). */
inline BOOL VarWalkCloseDone(VARLEVELS FAR* lpLevels)
{
    /* With no array open there is no element left either. */
    while (lpLevels->wLeft == 0) {
        if (lpLevels->cLevels <= 1) {
            lpLevels->cLevels = 0;
            return FALSE;
        }
        lpLevels->cLevels--;
        lpLevels->wLeft = lpLevels->lpLeft[lpLevels->cLevels - 1];
    }
    return TRUE;
}

/* Counts a block taken from the innermost open array; for an array (its
   header taken) opens a level with its cElements. FALSE, changing nothing,
   when the enclosing count needs more room than is at hand: VarWalkNext
   then takes the array. */
inline BOOL VarWalkTake(VARLEVELS FAR* lpLevels, WORD cElements)
{
    WORD wLeft = (WORD)(lpLevels->wLeft - 1);

    if (cElements) {
        /* The last element of its array takes over its parent's level: a
           chain of arrays nested in last place needs no room. */
        if (wLeft == 0) {
            wLeft = cElements;
        } else {
            if ((WORD)(lpLevels->cLevels - 1) >= lpLevels->cRoom)
                return FALSE;
            lpLevels->lpLeft[lpLevels->cLevels - 1] = wLeft;
            lpLevels->cLevels++;
            wLeft = cElements;
        }
    }
    lpLevels->wLeft = wLeft;
    return TRUE;
}

/* ---- Each module's own size rule ---- */

LONG GetVarSize(LPCVAROBJ op1, DWORD cbAvail);

/* ---- KERDANE's builders and readers (varobj.cpp, varerror.cpp) ---- */

/* Builders return a new, unlocked GMEM_DDESHARE block, or 0. */
HGLOBAL MakeIntVar(LONG lValue);
HGLOBAL MakeStringVar(LPCSTR lpszText);
HGLOBAL MakeErrorVar(HINSTANCE hInstance, UINT idString);
/* Consume their parts, also on failure. */
HGLOBAL MakeArrayVar(const HGLOBAL FAR* lphParts, UINT cParts);
HGLOBAL MakeVarPair(HGLOBAL hFirst, HGLOBAL hSecond);

/* Readers set *lpValid to 1 or 0; a block cut short is not valid. */
LONG GetVarLong(LPCVAROBJ op1, DWORD cbAvail, WORD FAR* lpValid);
double GetVarDouble(LPCVAROBJ op1, DWORD cbAvail, WORD FAR* lpValid);
void GetVarString(LPCVAROBJ op1, DWORD cbAvail, WORD FAR* lpValid, LPSTR lpBuffer, UINT cbBuffer);

#endif /* VAROBJ_H */
