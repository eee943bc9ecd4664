// The view's script name, read as the recorder reads it, and the atoms
// behind it.
#include "acts/scriptname.h"
#include "kerdane_fixture.h"

namespace kerdane_test {
namespace {

using ScriptNameTest = KerdaneTest;

TEST_F(ScriptNameTest, OnlyTheViewHasTheScriptName)
{
    EXPECT_EQ(ReadScriptName(m_view), "My_Sample_Window");
    EXPECT_EQ(ReadScriptName(m_view, 8), "My_Samp");
    EXPECT_EQ(ReadScriptName(m_frame), "");
}

TEST_F(ScriptNameTest, ReadingLeavesTheAtomTableAsItWas)
{
    const auto atoms = desktop::GlobalAtoms();
    ReadScriptName(m_view);
    ReadScriptName(m_frame);
    const auto after = desktop::GlobalAtoms();
    ASSERT_EQ(after.size(), atoms.size());
    for (size_t i = 0; i < atoms.size(); i++) {
        EXPECT_EQ(after[i].name, atoms[i].name);
        EXPECT_EQ(after[i].references, atoms[i].references);
    }
}

TEST_F(ScriptNameTest, TheProgramHoldsOneReferenceToEachAtom)
{
    EXPECT_EQ(AtomReferences("TolvexName"), 1u);
    EXPECT_EQ(AtomReferences("My_Sample_Window"), 1u);
    // The view's name goes with its window; the key stays for the program's run.
    CloseKerdane(m_frame);
    EXPECT_EQ(AtomReferences("My_Sample_Window"), 0u);
}

// The operations themselves, on a window of the test's own.
class ScriptNameOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS wc = {};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ScriptNameTestWindow";
        RegisterClass(&wc);
        m_window = CreateWindow("ScriptNameTestWindow", "named", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, 0, 0, 0,
                                NULL);
        ASSERT_NE(m_window, 0);
    }
    void TearDown() override { DestroyWindow(m_window); }

    desktop::Session m_session;
    HWND m_window = 0;
};

TEST_F(ScriptNameOperations, SetReplaceAndRemove)
{
    // Nothing to remove: no atom is touched.
    RemoveScriptName(m_window);
    EXPECT_EQ(AtomReferences("TolvexName"), 0u);

    SetScriptName(m_window, "First_Name");
    EXPECT_EQ(ReadScriptName(m_window), "First_Name");
    EXPECT_EQ(AtomReferences("TolvexName"), 1u);
    EXPECT_EQ(AtomReferences("First_Name"), 1u);

    // A new name replaces the old, and the old name's reference goes.
    SetScriptName(m_window, "Second_Name");
    EXPECT_EQ(ReadScriptName(m_window), "Second_Name");
    EXPECT_EQ(AtomReferences("First_Name"), 0u);
    EXPECT_EQ(AtomReferences("Second_Name"), 1u);
    SetScriptName(m_window, "Second_Name");
    EXPECT_EQ(AtomReferences("Second_Name"), 1u);

    RemoveScriptName(m_window);
    EXPECT_EQ(ReadScriptName(m_window), "");
    EXPECT_EQ(AtomReferences("Second_Name"), 0u);
    EXPECT_EQ(AtomReferences("TolvexName"), 1u);
    RemoveScriptName(m_window);
    EXPECT_EQ(AtomReferences("TolvexName"), 1u);
}

}  // namespace
}  // namespace kerdane_test
