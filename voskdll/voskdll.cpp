/*
 * VOSKDLL: script functions for the test driver. SUMOFPOS sums the positive
 * numbers of a value block, walking nested arrays. The library keeps no
 * state: its one data segment holds only the run time's data.
 */
#include <windows.h>

#include "varobj.h"

/* VOSKDLL reads the rounded size of a t_string as unsigned, that of t_error
   and t_equation as signed. */
LONG GetVarSize(LPCVAROBJ op1, DWORD cbAvail)
{
    if (cbAvail >= 2 && op1->vtype == VT_ARRAY)
        return VarArraySize(op1, cbAvail, GetVarSize);
    return VarLeafSize(op1, cbAvail, VARSTR_UNSIGNED);
}

/* The number a block holds for the sum: tags 1, 2, 3 and 9; 0.0 for the rest. */
static double NumberOf(LPCVAROBJ lpVar)
{
    switch (lpVar->vtype) {
    case VT_INT:
        return (double)lpVar->tint.value;
    case VT_FLOAT:
        return (double)lpVar->tfloat.value;
    case VT_DOUBLE:
        return lpVar->tdouble.value;
    case VT_COMPLEX:
        return lpVar->tcomplex.realpart;
    default:
        return 0.0;
    }
}

static short TagAt(const BYTE FAR* lpPos)
{
    return ((LPCVAROBJ)lpPos)->vtype;
}

static double DoubleAt(const BYTE FAR* lpPos)
{
    return ((LPCVAROBJ)lpPos)->tdouble.value;
}

/* Whether the four elements from lpPos, if each were a t_double, all are:
   one test for the four tags. */
static BOOL FourDoublesAt(const BYTE FAR* lpPos)
{
    return ((TagAt(lpPos) ^ VT_DOUBLE) | (TagAt(lpPos + sizeof(t_double)) ^ VT_DOUBLE)
               | (TagAt(lpPos + 2 * sizeof(t_double)) ^ VT_DOUBLE) | (TagAt(lpPos + 3 * sizeof(t_double)) ^ VT_DOUBLE))
        == 0;
}

/* Adds a run of t_double elements from *lplpPos, at most cMax of them (as
   many as lie within the block and are left in the array), one after
   another, four to a tag test while four are at hand, and steps *lplpPos
   past them. Returns the number of elements taken. */
static WORD SumDoubleRun(const BYTE FAR* FAR* lplpPos, WORD cMax, double FAR* lpSum)
{
    const BYTE FAR* lpPos = *lplpPos;
    double sum = *lpSum;
    WORD cLeft = cMax;

    while (cLeft >= 4 && FourDoublesAt(lpPos)) {
        double a = DoubleAt(lpPos);
        double b = DoubleAt(lpPos + sizeof(t_double));
        double c = DoubleAt(lpPos + 2 * sizeof(t_double));
        double d = DoubleAt(lpPos + 3 * sizeof(t_double));

        if (a > 0.0)
            sum += a;
        if (b > 0.0)
            sum += b;
        if (c > 0.0)
            sum += c;
        if (d > 0.0)
            sum += d;
        lpPos += 4 * sizeof(t_double);
        cLeft -= 4;
    }
    while (cLeft != 0 && TagAt(lpPos) == VT_DOUBLE) {
        double a = DoubleAt(lpPos);

        if (a > 0.0)
            sum += a;
        lpPos += sizeof(t_double);
        cLeft--;
    }
    *lplpPos = lpPos;
    *lpSum = sum;
    return (WORD)(cMax - cLeft);
}

/* Goes on with the walk from where it stands, adding the positive numbers
   and opening and closing arrays, for as long as every element met is a
   number or an array that lies within the block (none of those is larger
   than a t_complex); stops at anything else and leaves it to VarWalkNext.
   Each element's code goes straight on to the next element's through the
   table of tags, one jump per element. Kept out of line: with no call
   inside, the running sum, the position and the levels stay in registers. */
[[gnu::noinline]] static double SumNumbers(VARWALK FAR* lpWalk, double sum)
{
    static const void* const alpByTag[VT_LAST + 1] = {
        &&handBack, &&takeInt, &&takeFloat, &&takeDouble, &&handBack, &&handBack,
        &&handBack, &&handBack, &&handBack, &&takeComplex, &&handBack, &&takeArray,
    };
    const BYTE FAR* lpPos = lpWalk->lpPos;
    const BYTE FAR* lpEnd = lpWalk->lpEnd;
    const BYTE FAR* lpLast; /* the last place where a t_complex would fit */
    VARLEVELS levels = lpWalk->levels;
    LPCVAROBJ lpVar;
    WORD wTag;
    double value;

/* On to the next element, with an array open: hands back near the end of
   the block or at a tag it does not take. */
#define NEXT_ELEMENT()                                                 \
    do {                                                               \
        if (lpPos > lpLast)                                            \
            goto handBack;                                             \
        lpVar = (LPCVAROBJ)lpPos;                                      \
        wTag = (WORD)lpVar->vtype;                                     \
        if (wTag > VT_LAST)                                            \
            goto handBack;                                             \
        goto* alpByTag[wTag];                                          \
    } while (0)
/* After the elements left in the innermost array were counted down: the
   walk ends here when no array is left open. */
#define CLOSE_DONE()                                                   \
    do {                                                               \
        if (levels.wLeft == 0 && !VarWalkCloseDone(&levels))           \
            goto handBack;                                             \
    } while (0)
/* Adds the number just read if it is positive, counts it, goes on. */
#define ADD_VALUE()                                                    \
    do {                                                               \
        if (value > 0.0)                                               \
            sum += value;                                              \
        levels.wLeft--;                                                \
        CLOSE_DONE();                                                  \
        NEXT_ELEMENT();                                                \
    } while (0)

    if (lpEnd - lpPos < (long)sizeof(t_complex) || !VarWalkCloseDone(&levels))
        goto handBack;
    lpLast = lpEnd - sizeof(t_complex);
    NEXT_ELEMENT();
takeDouble:
    if (TagAt(lpPos + sizeof(t_double)) == VT_DOUBLE) {
        DWORD cFit = (DWORD)(lpEnd - lpPos) / sizeof(t_double);

        levels.wLeft -= SumDoubleRun(&lpPos, cFit < levels.wLeft ? (WORD)cFit : levels.wLeft, &sum);
        CLOSE_DONE();
        NEXT_ELEMENT();
    }
    value = lpVar->tdouble.value;
    lpPos += sizeof(t_double);
    ADD_VALUE();
takeInt:
    value = (double)lpVar->tint.value;
    lpPos += sizeof(t_int);
    ADD_VALUE();
takeFloat:
    value = (double)lpVar->tfloat.value;
    lpPos += sizeof(t_float);
    ADD_VALUE();
takeComplex:
    value = lpVar->tcomplex.realpart;
    lpPos += sizeof(t_complex);
    ADD_VALUE();
takeArray:
    if (!VarWalkTake(&levels, VarArrayCount(lpVar)))
        goto handBack;
    lpPos += 4;
    CLOSE_DONE(); /* an empty array was counted like a number */
    NEXT_ELEMENT();
#undef ADD_VALUE
#undef CLOSE_DONE
#undef NEXT_ELEMENT
handBack:
    lpWalk->lpPos = lpPos;
    lpWalk->levels = levels;
    return sum;
}

/* Adds every positive number of the block, depth first in stored order, to
   *ptotal. The walk ends at the first element that does not lie within the
   block, keeping what came before it. Numbers and arrays are stepped
   through by SumNumbers; everything else goes the walk's careful way. */
static void process1array(double FAR* ptotal, LPCVAROBJ op1, DWORD cbAvail)
{
    VARWALK walk;
    LPCVAROBJ lpVar;
    double sum = 0.0;

    VarWalkBegin(&walk, op1, cbAvail, GetVarSize);
    while ((lpVar = VarWalkNext(&walk)) != NULL) {
        double value = NumberOf(lpVar);

        if (value > 0.0)
            sum += value;
        sum = SumNumbers(&walk, sum);
    }
    VarWalkEnd(&walk);
    *ptotal += sum;
}

extern "C" HGLOBAL WINAPI sumofpos(HGLOBAL hData)
{
    double total = 0.0;
    HGLOBAL hResult;
    varObj FAR* lpResult;

    if (hData) {
        LPCVAROBJ lpData = (LPCVAROBJ)GlobalLock(hData);

        if (lpData) {
            process1array(&total, lpData, GlobalSize(hData));
            GlobalUnlock(hData);
        }
    }

    hResult = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(t_double));
    if (!hResult)
        return 0;
    lpResult = VarLockOrFree(&hResult);
    if (!lpResult)
        return 0;
    lpResult->tdouble.vtype = VT_DOUBLE;
    lpResult->tdouble.value = total;
    GlobalUnlock(hResult);
    return hResult;
}

extern "C" int WINAPI LibMain(HINSTANCE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine)
{
    (void)hModule;
    (void)wDataSeg;
    (void)cbHeapSize;
    (void)lpszCmdLine;
    return 1;
}

extern "C" int WINAPI WEP(int bSystemExit)
{
    (void)bSystemExit;
    return 1;
}
