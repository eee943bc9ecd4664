#include <gtest/gtest.h>

#include <cstring>
#include <malloc.h>
#include <string>

#include "desktop.h"
#include "kernel/atoms.h"
#include "windows.h"

namespace {

class Atoms : public ::testing::Test {
protected:
    desktop::Session m_session;

    static std::string NameOf(ATOM atom, int cb = 256)
    {
        char buffer[300];
        std::memset(buffer, '?', sizeof buffer);
        const UINT length = GlobalGetAtomName(atom, buffer, cb);
        EXPECT_EQ(length, std::strlen(buffer));
        return buffer;
    }

    static unsigned References(ATOM atom)
    {
        for (const auto& info : desktop::GlobalAtoms())
            if (info.atom == atom)
                return info.references;
        return 0;
    }
};

TEST_F(Atoms, NamesMatchWithoutRegardToCaseAndCountReferences)
{
    const ATOM first = GlobalAddAtom("TolvexName");
    EXPECT_EQ(first, 0xC000);
    EXPECT_EQ(GlobalAddAtom("TOLVEXNAME"), first);
    EXPECT_EQ(GlobalAddAtom("tolvexname"), first);
    EXPECT_EQ(GlobalFindAtom("tOLVEXnAME"), first);
    EXPECT_EQ(References(first), 3u);
    // The name keeps the case it was first added with.
    EXPECT_EQ(NameOf(first), "TolvexName");

    // Letters of code page 1252 fold as well; the sharp s has no capital.
    const ATOM umlaut = GlobalAddAtom("\xC4rger");
    EXPECT_EQ(umlaut, 0xC001);
    EXPECT_EQ(GlobalFindAtom("\xE4RGER"), umlaut);
    EXPECT_NE(GlobalAddAtom("STRASSE"), GlobalAddAtom("STRA\xDF"
                                                      "E"));

    EXPECT_EQ(GlobalDeleteAtom(first), 0);
    EXPECT_EQ(GlobalDeleteAtom(first), 0);
    EXPECT_EQ(References(first), 1u);
    EXPECT_EQ(GlobalFindAtom("TolvexName"), first);
    EXPECT_EQ(GlobalDeleteAtom(first), 0);
    EXPECT_EQ(GlobalFindAtom("TolvexName"), 0);
    EXPECT_EQ(NameOf(first), "");
    EXPECT_EQ(GlobalDeleteAtom(first), first);
    // A deleted atom's number is not handed out again soon.
    EXPECT_EQ(GlobalAddAtom("TolvexName"), 0xC004);
}

TEST_F(Atoms, IntegerAtomsPassThrough)
{
    struct Case {
        LPCSTR name;
        ATOM atom;
    };
    const Case cases[] = {
        {MAKEINTATOM(1), 1},
        {MAKEINTATOM(0xBFFF), 0xBFFF},
        {MAKEINTATOM(0), 0},
        {MAKEINTATOM(0xC000), 0},
        {"#123", 123},
        {"#0123", 123},
        {"#49151", 0xBFFF},
        {"#49152", 0},
        {"#0", 0},
        {"#99999999999999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atom);
        EXPECT_EQ(GlobalAddAtom(c.name), c.atom);
        EXPECT_EQ(GlobalFindAtom(c.name), c.atom);
    }
    EXPECT_TRUE(desktop::GlobalAtoms().empty());
    EXPECT_EQ(NameOf(123), "#123");
    EXPECT_EQ(GlobalDeleteAtom(123), 0);

    // Anything else after "#" makes a string atom.
    EXPECT_EQ(GlobalAddAtom("#12a"), 0xC000);
    EXPECT_EQ(GlobalAddAtom("#"), 0xC001);
    EXPECT_EQ(desktop::GlobalAtoms().size(), 2u);
}

TEST_F(Atoms, NameLengthsAndBadInput)
{
    const std::string longest(255, 'n');
    const ATOM atom = GlobalAddAtom(longest.c_str());
    EXPECT_NE(atom, 0);
    EXPECT_EQ(NameOf(atom), longest);
    const std::string tooLong(256, 'n');
    EXPECT_EQ(GlobalAddAtom(tooLong.c_str()), 0);
    EXPECT_EQ(GlobalFindAtom(tooLong.c_str()), 0);
    EXPECT_EQ(GlobalAddAtom(""), 0);
    EXPECT_EQ(GlobalAddAtom(nullptr), 0);
    EXPECT_EQ(GlobalFindAtom(nullptr), 0);
    EXPECT_EQ(GlobalDeleteAtom(0xC123), 0xC123);
    EXPECT_EQ(GlobalDeleteAtom(0xFFFF), 0xFFFF);
    EXPECT_EQ(NameOf(0), "");
    EXPECT_EQ(NameOf(0xC123), "");
    EXPECT_EQ(desktop::GlobalAtoms().size(), 1u);
}

TEST_F(Atoms, NameIsCutToTheCallersBuffer)
{
    const ATOM atom = GlobalAddAtom("My_Sample_Window");
    struct Case {
        int cb;
        const char* name;
    };
    const Case cases[] = {{17, "My_Sample_Window"}, {16, "My_Sample_Windo"}, {4, "My_"}, {1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(atom, c.cb), c.name) << c.cb;
    EXPECT_EQ(NameOf(123, 3), "#1");

    char untouched[4] = "xyz";
    EXPECT_EQ(GlobalGetAtomName(atom, untouched, 0), 0u);
    EXPECT_EQ(GlobalGetAtomName(atom, untouched, -1), 0u);
    EXPECT_STREQ(untouched, "xyz");
    EXPECT_EQ(GlobalGetAtomName(atom, nullptr, 10), 0u);
}

TEST_F(Atoms, StringAtomsForRegisteredNamesShareTheTable)
{
    const ATOM message = win16::AddStringAtom("#12");
    EXPECT_EQ(message, 0xC000);
    EXPECT_EQ(win16::FindStringAtom("#12"), message);
    EXPECT_EQ(GlobalFindAtom("#12"), 12);
    EXPECT_EQ(win16::AddStringAtom("ActList"), GlobalAddAtom("ACTLIST"));
    EXPECT_EQ(win16::AddStringAtom(""), 0);
    EXPECT_EQ(win16::FindStringAtom("SetValues"), 0);
}

TEST_F(Atoms, LookingUpAKnownNameAllocatesNothing)
{
    const ATOM atom = GlobalAddAtom("TolvexName");
    char name[32];
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 1000; ++i) {
        GlobalFindAtom("TOLVEXNAME");
        GlobalAddAtom("tolvexname");
        GlobalGetAtomName(atom, name, sizeof name);
        GlobalDeleteAtom(atom);
    }
    EXPECT_EQ(mallinfo2().uordblks, before);
}

TEST_F(Atoms, EachSessionStartsWithAnEmptyTable)
{
    GlobalAddAtom("Left over");
    desktop::Shutdown();
    desktop::Boot();
    EXPECT_TRUE(desktop::GlobalAtoms().empty());
    EXPECT_EQ(GlobalAddAtom("Fresh"), 0xC000);
}

}  // namespace
