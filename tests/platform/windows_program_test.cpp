// A small Windows 3.1 program, written against <windows.h> alone: it keeps a
// note in a moveable block that it grows and shrinks, names things with
// global atoms, formats numbers with wsprintf, handles ANSI text and calls a
// library by ordinal and by name. Each step checks what Windows 3.1 gives.
// The desktop is only booted from outside.
#include <gtest/gtest.h>

#include <windows.h>

#include "desktop.h"
#include "platform/modules/testlib.h"

namespace {

typedef WORD(WINAPI* ADDWORDSPROC)(WORD, WORD);
typedef int(WINAPI* INTPROC)(void);

// FARPROC is int (FAR*)(): the caller casts it to the export's own type.
template <typename Proc> Proc ExportAs(FARPROC proc)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(proc));
}

class WindowsProgram : public ::testing::Test {
protected:
    desktop::Session m_session;
};

TEST_F(WindowsProgram, KeepsANoteInAMoveableBlock)
{
    HGLOBAL hNote;
    LPSTR lpNote;
    LPSTR lpOld;
    char szFront[12];

    /* 40 bytes asked, 64 given: the global heap counts in 32-byte units. */
    hNote = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40);
    ASSERT_NE(hNote, 0);
    EXPECT_EQ(GlobalSize(hNote), 64u);
    EXPECT_EQ(GlobalFlags(hNote) & GMEM_LOCKCOUNT, 0u);

    lpNote = (LPSTR)GlobalLock(hNote);
    ASSERT_NE(lpNote, nullptr);
    EXPECT_EQ(lpNote[39], '\0');
    lstrcpy(lpNote, "First line");
    /* A second lock gives the same address and counts. */
    EXPECT_EQ((LPSTR)GlobalLock(hNote), lpNote);
    EXPECT_EQ(GlobalFlags(hNote) & GMEM_LOCKCOUNT, 2u);

    /* Locked, the block may not move, so it cannot grow beyond its units... */
    EXPECT_EQ(GlobalReAlloc(hNote, 60, 0), hNote);
    EXPECT_EQ(GlobalReAlloc(hNote, 1000, 0), 0);
    EXPECT_EQ(GlobalSize(hNote), 64u);
    /* ...and it cannot be freed. */
    EXPECT_EQ(GlobalFree(hNote), hNote);

    EXPECT_TRUE(GlobalUnlock(hNote));
    EXPECT_FALSE(GlobalUnlock(hNote));
    EXPECT_EQ(GlobalFlags(hNote) & GMEM_LOCKCOUNT, 0u);

    /* Unlocked, growing moves it to new storage and keeps what it held;
       the new bytes are cleared when asked. */
    lpOld = lpNote;
    EXPECT_EQ(GlobalReAlloc(hNote, 1000, GMEM_ZEROINIT), hNote);
    EXPECT_EQ(GlobalSize(hNote), 1024u);
    lpNote = (LPSTR)GlobalLock(hNote);
    EXPECT_NE(lpNote, lpOld);
    EXPECT_STREQ(lpNote, "First line");
    EXPECT_EQ(lpNote[999], '\0');
    lstrcat(lpNote, ", second line");
    GlobalUnlock(hNote);

    /* Shrinking keeps the front of the note. */
    EXPECT_EQ(GlobalReAlloc(hNote, 11, 0), hNote);
    EXPECT_EQ(GlobalSize(hNote), 32u);
    lpNote = (LPSTR)GlobalLock(hNote);
    lstrcpyn(szFront, lpNote, 12);
    EXPECT_STREQ(szFront, "First line,");
    GlobalUnlock(hNote);

    /* Emptied, the handle lives on with no storage; it can be filled again. */
    EXPECT_EQ(GlobalReAlloc(hNote, 0, 0), hNote);
    EXPECT_EQ(GlobalSize(hNote), 0u);
    EXPECT_EQ(GlobalLock(hNote), nullptr);
    EXPECT_EQ(GlobalFlags(hNote) & GMEM_DISCARDED, (UINT)GMEM_DISCARDED);
    EXPECT_EQ(GlobalReAlloc(hNote, 10, 0), hNote);
    EXPECT_EQ(GlobalSize(hNote), 32u);

    EXPECT_EQ(GlobalFree(hNote), 0);
    /* The freed handle stays dead: every call on it fails. */
    EXPECT_EQ(GlobalLock(hNote), nullptr);
    EXPECT_EQ(GlobalSize(hNote), 0u);
    EXPECT_EQ(GlobalFree(hNote), hNote);
    /* The next block gets a handle of its own, not the freed one. */
    HGLOBAL hNext = GlobalAlloc(GMEM_MOVEABLE, 10);
    EXPECT_NE(hNext, 0);
    EXPECT_NE(hNext, hNote);
    GlobalFree(hNext);
}

TEST_F(WindowsProgram, FixedBlockStaysWhereItIs)
{
    HGLOBAL hFixed = GlobalAlloc(GPTR, 100);
    LPSTR lp = (LPSTR)GlobalLock(hFixed);

    ASSERT_NE(lp, nullptr);
    EXPECT_EQ(GlobalSize(hFixed), 128u);
    /* A fixed block keeps no lock count. */
    EXPECT_EQ(GlobalFlags(hFixed) & GMEM_LOCKCOUNT, 0u);
    EXPECT_FALSE(GlobalUnlock(hFixed));
    /* It grows in place while its units hold the new size. */
    EXPECT_EQ(GlobalReAlloc(hFixed, 120, 0), hFixed);
    EXPECT_EQ((LPSTR)GlobalLock(hFixed), lp);
    EXPECT_EQ(GlobalFree(hFixed), 0);
}

TEST_F(WindowsProgram, NamesThingsWithAtoms)
{
    char szName[32];
    ATOM atom = GlobalAddAtom("Kerdane Settings");

    EXPECT_GE(atom, 0xC000);
    /* Names compare without regard to case; each add counts once more. */
    EXPECT_EQ(GlobalAddAtom("KERDANE SETTINGS"), atom);
    EXPECT_EQ(GlobalFindAtom("kerdane settings"), atom);
    EXPECT_NE(GlobalAddAtom("Kerdane Setting"), atom);

    /* The table keeps the case the name was first added with, and cuts it
       to the caller's buffer. */
    EXPECT_EQ(GlobalGetAtomName(atom, szName, sizeof(szName)), 16u);
    EXPECT_STREQ(szName, "Kerdane Settings");
    EXPECT_EQ(GlobalGetAtomName(atom, szName, 8), 7u);
    EXPECT_STREQ(szName, "Kerdane");

    /* Two adds need two deletes; then the name is gone. */
    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalFindAtom("Kerdane Settings"), atom);
    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalFindAtom("Kerdane Settings"), 0);
    EXPECT_EQ(GlobalGetAtomName(atom, szName, sizeof(szName)), 0u);
    EXPECT_EQ(GlobalDeleteAtom(atom), atom);

    /* An integer atom is its own number and needs no table entry. */
    EXPECT_EQ(GlobalAddAtom(MAKEINTATOM(100)), 100);
    EXPECT_EQ(GlobalFindAtom(MAKEINTATOM(100)), 100);
    EXPECT_EQ(GlobalGetAtomName(100, szName, sizeof(szName)), 4u);
    EXPECT_STREQ(szName, "#100");
    EXPECT_EQ(GlobalDeleteAtom(100), 0);
}

TEST_F(WindowsProgram, FormatsInWindowsWidths)
{
    char szLine[80];

    /* %d takes 16 bits: 0xFFFF is -1. */
    EXPECT_EQ(wsprintf(szLine, "%d", 0xFFFF), 2);
    EXPECT_STREQ(szLine, "-1");
    EXPECT_EQ(wsprintf(szLine, "%u %d", 0xFFFF, 0x8000), 12);
    EXPECT_STREQ(szLine, "65535 -32768");
    /* %d of a value wider than 16 bits keeps the low word. */
    wsprintf(szLine, "%d", 0x12345L);
    EXPECT_STREQ(szLine, "9029");
    wsprintf(szLine, "%ld %lu", -70000L, 0xFFFFFFFFUL);
    EXPECT_STREQ(szLine, "-70000 4294967295");
    wsprintf(szLine, "%c%c %Fs %s 100%%", 'O', 'K', (LPCSTR) "far", "near");
    EXPECT_STREQ(szLine, "OK far near 100%");
    wsprintf(szLine, "{%d,%d}", (int)(short)-5, 7);
    EXPECT_STREQ(szLine, "{-5,7}");
}

TEST_F(WindowsProgram, HandlesTextInTheAnsiCharacterSet)
{
    char szText[32];

    /* Case follows the ANSI character set, accented letters too. */
    lstrcpy(szText, "Caf\xe9 cr\xe8me");
    EXPECT_EQ(AnsiUpper(szText), szText);
    EXPECT_STREQ(szText, "CAF\xc9 CR\xc8ME");
    AnsiLower(szText);
    EXPECT_STREQ(szText, "caf\xe9 cr\xe8me");
    EXPECT_EQ(lstrcmpi("CAF\xc9", "caf\xe9"), 0);
    EXPECT_NE(lstrcmp("CAF\xc9", "caf\xe9"), 0);

    /* lstrcpyn counts the NUL in its limit. */
    lstrcpyn(szText, "Kerdane", 4);
    EXPECT_STREQ(szText, "Ker");
    EXPECT_EQ(lstrlen(szText), 3);
    lstrcat(szText, "dane");
    EXPECT_STREQ(szText, "Kerdane");
}

TEST_F(WindowsProgram, CallsALibraryByOrdinalAndByName)
{
    HINSTANCE hLib;
    FARPROC lpByOrdinal, lpByName;
    char szText[64];

    /* A module that does not exist: an error code below 32. */
    EXPECT_LT(LoadLibrary("NOSUCHLB"), HINSTANCE_ERROR);

    hLib = LoadLibrary("TESTLIB.DLL");
    ASSERT_GE(hLib, HINSTANCE_ERROR);
    EXPECT_EQ(GetModuleHandle("TESTLIB"), GetModuleHandle("testlib.dll"));
    EXPECT_NE(GetModuleHandle("TESTLIB"), 0);
    EXPECT_GT(GetModuleFileName(hLib, szText, sizeof(szText)), 0);

    /* The export table: ADDWORDS is ordinal 2, by either route. */
    lpByOrdinal = GetProcAddress(hLib, MAKEINTRESOURCE(2));
    lpByName = GetProcAddress(hLib, "ADDWORDS");
    ASSERT_NE(lpByOrdinal, nullptr);
    EXPECT_EQ(lpByOrdinal, lpByName);
    /* Names are looked up without regard to case, as the loader upper-cases them. */
    EXPECT_EQ(GetProcAddress(hLib, "AddWords"), lpByName);
    /* The sum wraps at 16 bits. */
    EXPECT_EQ(ExportAs<ADDWORDSPROC>(lpByOrdinal)(0xFFFF, 2), 1);

    /* An export renamed in the definition answers to its exported name only;
       one without a name answers to its ordinal only. */
    EXPECT_EQ(GetProcAddress(hLib, "CountCalls"), nullptr);
    EXPECT_EQ(ExportAs<INTPROC>(GetProcAddress(hLib, "SUMCALLS"))(), 1);
    EXPECT_EQ(GetProcAddress(hLib, "HIDDENPROC"), nullptr);
    EXPECT_EQ(ExportAs<INTPROC>(GetProcAddress(hLib, MAKEINTRESOURCE(5)))(), 5);
    EXPECT_EQ(GetProcAddress(hLib, MAKEINTRESOURCE(99)), nullptr);
    EXPECT_EQ(GetProcAddress(hLib, "NOSUCHPROC"), nullptr);

    /* Its string resources, cut to the buffer. */
    EXPECT_EQ(LoadString(hLib, IDS_HELLO, szText, sizeof(szText)), 5);
    EXPECT_STREQ(szText, "Hello");
    EXPECT_EQ(LoadString(hLib, IDS_HELLO, szText, 4), 3);
    EXPECT_STREQ(szText, "Hel");
    EXPECT_EQ(LoadString(hLib, 999, szText, sizeof(szText)), 0);
    EXPECT_STREQ(szText, "");

    /* A second load counts; the module goes with the last FreeLibrary. */
    EXPECT_EQ(LoadLibrary("TESTLIB"), hLib);
    EXPECT_EQ(GetModuleUsage(hLib), 2);
    FreeLibrary(hLib);
    EXPECT_NE(GetModuleHandle("TESTLIB"), 0);
    FreeLibrary(hLib);
    EXPECT_EQ(GetModuleHandle("TESTLIB"), 0);
    EXPECT_EQ(GetProcAddress(hLib, MAKEINTRESOURCE(2)), nullptr);
}

} // namespace
