/*
 * Checks how window properties count references on the global atoms that name them. A string name
 * holds one reference while its property is set, an integer atom takes none, and destroying a
 * window releases those its properties still hold. Each test changes properties on a window and
 * compares the counts read back from the desktop's atom list.
 */
#include <string>

#include "user_fixture.h"

namespace {

class Props : public usertest::Desktop {
protected:
    static unsigned References(const std::string& name)
    {
        // Ignores case, as atom names do. A name without an atom counts 0, the same as one whose
        // last reference was released.
        for (const auto& atom : desktop::GlobalAtoms())
            if (lstrcmpi(atom.name.c_str(), name.c_str()) == 0)
                return atom.references;
        return 0;
    }
};

TEST_F(Props, AStringNameHoldsOneAtomReference)
{
    HWND hwnd = Overlapped("Props");
    ASSERT_TRUE(SetProp(hwnd, "TolvexName", 0x1234));
    EXPECT_EQ(References("TolvexName"), 1u);
    // Replacing the value takes no second reference; names ignore case.
    ASSERT_TRUE(SetProp(hwnd, "TOLVEXNAME", 0x5678));
    EXPECT_EQ(References("TolvexName"), 1u);
    EXPECT_EQ(GetProp(hwnd, "tolvexname"), 0x5678);

    // The recorder's way: the name's atom given as an integer atom.
    const ATOM atom = GlobalAddAtom("TolvexName");
    EXPECT_EQ(GetProp(hwnd, MAKEINTATOM(atom)), 0x5678);
    GlobalDeleteAtom(atom);
    EXPECT_EQ(References("TolvexName"), 1u);

    EXPECT_EQ(RemoveProp(hwnd, "TolvexName"), 0x5678);
    EXPECT_EQ(References("TolvexName"), 0u);
    EXPECT_EQ(GetProp(hwnd, "TolvexName"), 0);
    EXPECT_EQ(RemoveProp(hwnd, "TolvexName"), 0);
}

TEST_F(Props, IntegerAtomsTakeNoReference)
{
    HWND hwnd = Overlapped("Props");
    const ATOM atom = GlobalAddAtom("Shared");
    ASSERT_TRUE(SetProp(hwnd, MAKEINTATOM(atom), 7));
    EXPECT_EQ(References("Shared"), 1u);
    EXPECT_EQ(GetProp(hwnd, "Shared"), 7);
    EXPECT_EQ(RemoveProp(hwnd, MAKEINTATOM(atom)), 7);
    // The reference left is GlobalAddAtom's own, so removing the property must not release it.
    EXPECT_EQ(References("Shared"), 1u);
    GlobalDeleteAtom(atom);
    EXPECT_FALSE(SetProp(hwnd, MAKEINTATOM(0), 1));
    EXPECT_FALSE(SetProp(0, "Nowhere", 1));
    EXPECT_EQ(GetProp(hwnd, "Unknown"), 0);
}

TEST_F(Props, ADestroyedWindowGivesItsAtomsBack)
{
    HWND hwnd = Overlapped("Props");
    SetProp(hwnd, "One", 1);
    SetProp(hwnd, "Two", 2);
    const auto tree = desktop::WindowTree();
    ASSERT_FALSE(tree.children.empty());
    // Stops here on a wrong count, since index 1 is read next. The properties are expected in the
    // order they were set.
    ASSERT_EQ(tree.children[0].properties.size(), 2u);
    EXPECT_EQ(tree.children[0].properties[1].name, "Two");
    EXPECT_EQ(tree.children[0].properties[1].data, 2);
    DestroyWindow(hwnd);
    EXPECT_EQ(References("One"), 0u);
    EXPECT_EQ(References("Two"), 0u);
}

}  // namespace
