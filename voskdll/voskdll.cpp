/*
 * VOSKDLL: script functions for the test driver. SUMOFPOS sums the positive
 * numbers of a value block, walking nested arrays. The library keeps no
 * state: its one data segment holds only the run time's data.
 */
#include <windows.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "array_shape.h"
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
   table of tags, one jump per element. An array that begins as the shape
   last learned (*lpShape) does, or whose shape can be learned, is added by
   the shape: its elements' places are known in advance, so no element
   waits for the one before it to be read; the arrays after it in the same
   array are tried against the shape straight away. Kept out of line: with
   no call inside but the rare learning, the running sum, the position and
   the levels stay in registers. */
[[gnu::noinline]] static double SumNumbers(VARWALK FAR* lpWalk, ARRAYSHAPE FAR* lpShape, double sum)
{
    static const void* const alpByTag[VT_LAST + 1] = {
        &&handBack, &&takeInt, &&takeFloat, &&takeDouble, &&handBack, &&handBack,
        &&handBack, &&handBack, &&handBack, &&takeComplex, &&handBack, &&takeArray,
    };
    /* The code for each element of a shape, by its tag (VT_NONE: the end):
       each checks the tag where it must lie. */
    static const void* const alpShapeByTag[VT_LAST + 1] = {
        &&shapeEnd, &&shapeInt, &&shapeFloat, &&shapeDouble, &&shapeMissed, &&shapeMissed,
        &&shapeMissed, &&shapeMissed, &&shapeMissed, &&shapeComplex, &&shapeMissed, &&shapeArray,
    };
    const BYTE FAR* lpPos = lpWalk->lpPos;
    const BYTE FAR* lpEnd = lpWalk->lpEnd;
    const BYTE FAR* lpLast; /* the last place where a t_complex would fit */
    VARLEVELS levels = lpWalk->levels;
    LPCVAROBJ lpVar;
    WORD wTag;
    double value;
    SHAPEELEMENT FAR* lpElement = NULL; /* of an array added by its shape: the next element */
    double sumBefore = 0.0; /* the sum before that array, for when it does not fit the shape */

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

/* Adds a number of a shape's element if it is positive, goes on. Without
   a branch: the largest of the number and 0.0 (0.0 for a NaN too) is added,
   and adding 0.0 leaves the sum as it was, since the sum is never -0.0.
   Branches on the signs of a row's numbers are mispredicted whenever the
   pattern of signs is longer than the branch history can tell apart. */
#if defined(__SSE2__)
#define POSITIVE_PART(x) _mm_cvtsd_f64(_mm_max_sd(_mm_set_sd(x), _mm_setzero_pd()))
#else
#define POSITIVE_PART(x) ((x) > 0.0 ? (x) : 0.0)
#endif
#define SHAPE_ADD(number)                                              \
    do {                                                               \
        value = (number);                                              \
        sum += POSITIVE_PART(value);                                   \
        lpElement++;                                                   \
        goto* lpElement->lpStep;                                       \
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
    if (ShapeMayFit(lpShape, lpPos, lpEnd))
        goto shapeRun;
learnShape:
    if (lpShape->lBudget <= 0 || !ShapeLearn(lpShape, lpPos, lpEnd))
        goto openArray;
    lpShape->lBudget -= lpShape->cElements; /* the array it was learned from saves nothing */
    for (lpElement = lpShape->aElements;; lpElement++) {
        lpElement->lpStep = alpShapeByTag[lpElement->wTag];
        if (lpElement->wTag == VT_NONE)
            break;
    }
shapeRun:
    /* Walked element by element, the array's levels would have to fit. */
    if (levels.cLevels + lpShape->cDepth > levels.cRoom)
        goto openArray;
    sumBefore = sum;
    lpElement = lpShape->aElements;
    goto* lpElement->lpStep;
shapeInt:
    lpVar = (LPCVAROBJ)(lpPos + lpElement->wAt);
    if (lpVar->vtype != VT_INT)
        goto shapeMissed;
    SHAPE_ADD((double)lpVar->tint.value);
shapeFloat:
    lpVar = (LPCVAROBJ)(lpPos + lpElement->wAt);
    if (lpVar->vtype != VT_FLOAT)
        goto shapeMissed;
    SHAPE_ADD((double)lpVar->tfloat.value);
shapeDouble:
    lpVar = (LPCVAROBJ)(lpPos + lpElement->wAt);
    if (lpVar->vtype != VT_DOUBLE)
        goto shapeMissed;
    SHAPE_ADD(lpVar->tdouble.value);
shapeComplex:
    lpVar = (LPCVAROBJ)(lpPos + lpElement->wAt);
    if (lpVar->vtype != VT_COMPLEX)
        goto shapeMissed;
    SHAPE_ADD(lpVar->tcomplex.realpart);
shapeArray:
    if (std::memcmp(lpPos + lpElement->wAt, &lpElement->dwArray, sizeof(lpElement->dwArray)) != 0)
        goto shapeMissed;
    lpElement++;
    goto* lpElement->lpStep;
shapeEnd:
    lpShape->lBudget += lpShape->cElements;
    lpPos += lpShape->cbSize;
    levels.wLeft--;
    /* The next element of the same array, when it may have the same
       shape too, needs the same room for levels. */
    if (levels.wLeft != 0 && ShapeMayFit(lpShape, lpPos, lpEnd)) {
        sumBefore = sum;
        lpElement = lpShape->aElements;
        goto* lpElement->lpStep;
    }
    CLOSE_DONE();
    NEXT_ELEMENT();
shapeMissed:
    /* The array is walked again from its start, by the shape learned from
       it or element by element. */
    sum = sumBefore;
    lpVar = (LPCVAROBJ)lpPos;
    goto learnShape;
openArray:
    if (!VarWalkTake(&levels, VarArrayCount(lpVar)))
        goto handBack;
    lpPos += 4;
    CLOSE_DONE(); /* an empty array was counted like a number */
    NEXT_ELEMENT();
#undef SHAPE_ADD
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
    ARRAYSHAPE shape;
    LPCVAROBJ lpVar;
    double sum = 0.0;

    VarWalkBegin(&walk, op1, cbAvail, GetVarSize);
    ShapeBegin(&shape);
    while ((lpVar = VarWalkNext(&walk)) != NULL) {
        double value = NumberOf(lpVar);

        if (value > 0.0)
            sum += value;
        sum = SumNumbers(&walk, &shape, sum);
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
