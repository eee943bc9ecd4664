/*
 * Checks menu queries, edits and lifetimes, and the building of menus from binary templates. Tests
 * start from a SampleMenu, from single menus, or from template bytes put together with Word, Ansi
 * and Utf16. A lookup by command searches down through popups, so tests often pass the bar and
 * expect the effect in a popup; a lookup by position sees only the menu it is given. Two tests
 * also rely on handles being given out in a fixed order, and create and destroy a menu first to
 * learn where that order stands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "user/menus_template.h"
#include "windows.h"

namespace {

// With MF_BYPOSITION in flags, id is a position. The buffer holds 63 characters, so longer texts
// would come back cut.
std::string ItemText(HMENU menu, UINT id, UINT flags = MF_BYCOMMAND)
{
    char buffer[64];
    GetMenuString(menu, id, buffer, sizeof buffer, flags);
    return buffer;
}

// File (New 10, Open 11, separator, Recent grayed 12) and Help (About 20).
struct SampleMenu {
    // The initializers run before the constructor body, so all three handles exist when items are
    // added. There is no destructor: tests may destroy any of the menus themselves without a
    // second destroy following.
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU help = CreatePopupMenu();
    SampleMenu()
    {
        AppendMenu(file, MF_STRING, 10, "&New\tCtrl+N");
        AppendMenu(file, MF_STRING, 11, "&Open...");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING | MF_GRAYED, 12, "Recent File");
        AppendMenu(help, MF_STRING, 20, "&About");
        // For MF_POPUP the submenu's handle takes the place of the command id.
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, help, "&Help");
    }
};

class MenuData : public ::testing::Test {
protected:
    // As a member it exists before a test body begins and outlives it.
    desktop::Session session;
};

}  // namespace

TEST_F(MenuData, QueriesSeeItemsByPositionAndByCommandThroughPopups)
{
    SampleMenu m;
    // Only the bar's own items count, not those inside its popups.
    EXPECT_EQ(GetMenuItemCount(m.bar), 2);
    EXPECT_EQ(GetMenuItemCount(m.file), 4);
    EXPECT_EQ(GetSubMenu(m.bar, 0), m.file);
    EXPECT_EQ(GetSubMenu(m.bar, 1), m.help);
    // A position past the end and an item without a popup both give 0.
    EXPECT_EQ(GetSubMenu(m.bar, 2), 0);
    EXPECT_EQ(GetSubMenu(m.file, 0), 0);
    EXPECT_EQ(GetMenuItemID(m.bar, 0), 0xFFFFu);  // a popup item
    EXPECT_EQ(GetMenuItemID(m.file, 1), 11u);
    EXPECT_EQ(GetMenuItemID(m.file, 2), 0u);      // a separator
    // A position past the end gives the same 0xFFFF as a popup item, so the value alone does not
    // tell them apart.
    EXPECT_EQ(GetMenuItemID(m.file, 9), 0xFFFFu);
    EXPECT_EQ(ItemText(m.bar, 11), "&Open...");   // found in the popup
    EXPECT_EQ(ItemText(m.bar, 1, MF_BYPOSITION), "&Help");
    EXPECT_EQ(GetMenuState(m.bar, 12, MF_BYCOMMAND), (UINT)MF_GRAYED);
    EXPECT_EQ(GetMenuState(m.file, 2, MF_BYPOSITION), (UINT)MF_SEPARATOR);
    // A popup item: its flags in the low byte, the popup's item count in the high byte.
    EXPECT_EQ(GetMenuState(m.bar, 0, MF_BYPOSITION), (UINT)MAKEWORD(MF_POPUP, 4));
    EXPECT_EQ(GetMenuState(m.bar, 99, MF_BYCOMMAND), 0xFFFFu);
    // A handle that names no menu gives -1, which an empty menu's 0 cannot be mistaken for.
    EXPECT_EQ(GetMenuItemCount(0x1234), -1);
}

TEST_F(MenuData, GetMenuStringCutsToTheBuffer)
{
    SampleMenu m;
    char small[5] = "xxxx";
    // Five bytes hold four characters and the NUL. The ampersand counts as a character, so "&New"
    // is what fits.
    EXPECT_EQ(GetMenuString(m.bar, 10, small, sizeof small, MF_BYCOMMAND), 4);
    EXPECT_STREQ(small, "&New");
    EXPECT_EQ(GetMenuString(m.bar, 99, small, sizeof small, MF_BYCOMMAND), 0);
    // A separator has no text: the length is 0 and the buffer is emptied.
    EXPECT_EQ(GetMenuString(m.file, 2, small, sizeof small, MF_BYPOSITION), 0);
    EXPECT_STREQ(small, "");
}

TEST_F(MenuData, EnableAndCheckReturnThePreviousState)
{
    SampleMenu m;
    // Each result is the state before the call. Item 12 starts grayed, so enabling it returns
    // MF_GRAYED and disabling it next returns MF_ENABLED.
    EXPECT_EQ(EnableMenuItem(m.bar, 12, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(m.bar, 12, MF_BYCOMMAND | MF_DISABLED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(m.file, 12, MF_BYCOMMAND), (UINT)MF_DISABLED);
    EXPECT_EQ(EnableMenuItem(m.file, 0, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    // An unknown command gives -1, since 0 already means MF_ENABLED.
    EXPECT_EQ(EnableMenuItem(m.file, 77, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(CheckMenuItem(m.bar, 20, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(m.bar, 20, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(m.bar, 77, MF_BYCOMMAND | MF_CHECKED), -1);
    // Unlike the two calls above, this one reports success and not the earlier state.
    EXPECT_TRUE(HiliteMenuItem(0, m.bar, 1, MF_BYPOSITION | MF_HILITE));
    // Masked because the state of a popup item also carries MF_POPUP and the item count.
    EXPECT_EQ(GetMenuState(m.bar, 1, MF_BYPOSITION) & MF_HILITE, (UINT)MF_HILITE);
}

TEST_F(MenuData, InsertModifyDeleteAndRemove)
{
    SampleMenu m;
    // By command: before the item, in whichever popup holds it.
    ASSERT_TRUE(InsertMenu(m.bar, 11, MF_BYCOMMAND | MF_STRING, 15, "Insert&ed"));
    EXPECT_EQ(GetMenuItemID(m.file, 1), 15u);
    EXPECT_FALSE(InsertMenu(m.bar, 99, MF_BYCOMMAND | MF_STRING, 16, "x"));
    // By position; -1 appends.
    ASSERT_TRUE(InsertMenu(m.help, 0, MF_BYPOSITION | MF_STRING, 21, "First"));
    ASSERT_TRUE(InsertMenu(m.help, (UINT)-1, MF_BYPOSITION | MF_STRING, 22, "Last"));
    // Help now holds 21, 20, 22.
    EXPECT_EQ(GetMenuItemID(m.help, 0), 21u);
    EXPECT_EQ(GetMenuItemID(m.help, 2), 22u);

    // The item is replaced as a whole, id included, so command 15 is no longer found afterwards.
    ASSERT_TRUE(ModifyMenu(m.bar, 15, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 17, "Changed"));
    EXPECT_EQ(ItemText(m.bar, 17), "Changed");
    EXPECT_EQ(GetMenuState(m.bar, 17, MF_BYCOMMAND), (UINT)MF_CHECKED);
    EXPECT_EQ(GetMenuState(m.bar, 15, MF_BYCOMMAND), 0xFFFFu);

    ASSERT_TRUE(DeleteMenu(m.bar, 17, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(m.file), 4);
    EXPECT_FALSE(DeleteMenu(m.bar, 17, MF_BYCOMMAND));

    // RemoveMenu keeps the popup; DeleteMenu destroys it.
    ASSERT_TRUE(RemoveMenu(m.bar, 1, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(m.help));
    ASSERT_TRUE(DeleteMenu(m.bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(m.file));
    EXPECT_EQ(GetMenuItemCount(m.bar), 0);
    // Once removed, the popup no longer hangs on the bar and has to be destroyed on its own.
    EXPECT_TRUE(DestroyMenu(m.help));
}

TEST_F(MenuData, ModifyingAPopupItemDestroysTheOldPopup)
{
    SampleMenu m;
    // The item becomes a plain string, which leaves nothing holding Help.
    ASSERT_TRUE(ModifyMenu(m.bar, 1, MF_BYPOSITION | MF_STRING, 30, "&Window"));
    EXPECT_FALSE(IsMenu(m.help));
    EXPECT_EQ(GetMenuItemID(m.bar, 1), 30u);
}

TEST_F(MenuData, DestroyMenuTakesItsPopupsAlong)
{
    SampleMenu m;
    EXPECT_TRUE(DestroyMenu(m.bar));
    EXPECT_FALSE(IsMenu(m.bar));
    EXPECT_FALSE(IsMenu(m.file));
    EXPECT_FALSE(IsMenu(m.help));
    // A handle that is already destroyed is refused.
    EXPECT_FALSE(DestroyMenu(m.bar));
    // A popup put into its own menu is destroyed once, without looping.
    HMENU loop = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(loop, MF_POPUP, loop, "self"));
    // The search for a command must end as well, although the only item leads back to the same
    // menu.
    EXPECT_EQ(GetMenuState(loop, 1, MF_BYCOMMAND), 0xFFFFu);
    EXPECT_TRUE(DestroyMenu(loop));
    EXPECT_FALSE(IsMenu(loop));
}

TEST_F(MenuData, PopupItemsMustNameAMenu)
{
    HMENU bar = CreateMenu();
    // A handle that names no menu makes the append fail before an item is added.
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, 0x1234, "bad"));
    EXPECT_EQ(GetMenuItemCount(bar), 0);
}

TEST_F(MenuData, MenusBelongToTheirDesktop)
{
    HMENU menu = CreateMenu();
    ASSERT_TRUE(IsMenu(menu));
    desktop::Shutdown();
    desktop::Boot();
    // The handle must stay invalid although a desktop is running again.
    EXPECT_FALSE(IsMenu(menu));
}

namespace {

// Templates store words low byte first: 0x0102 becomes 02 01.
void Word(std::vector<BYTE>& out, WORD w)
{
    out.push_back((BYTE)(w & 0xFF));
    out.push_back((BYTE)(w >> 8));
}

// An empty string is a lone NUL byte.
void Ansi(std::vector<BYTE>& out, const std::string& s)
{
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}

// Each UTF-16 unit takes one word, and a zero word ends the text.
void Utf16(std::vector<BYTE>& out, const std::u16string& s)
{
    for (char16_t c : s)
        Word(out, (WORD)c);
    Word(out, 0);
}

}  // namespace

TEST_F(MenuData, APopupMarkedAsSeparatorIsASeparatorAndItsMenuIsFreed)
{
    // Handles come in a fixed order: the template's popup is the one after the bar.
    HMENU probe = CreatePopupMenu();
    DestroyMenu(probe);
    std::vector<BYTE> t;
    // Two zero words form the header. After that an item is its flags, an id unless it is a popup,
    // and its text.
    Word(t, 0);
    Word(t, 0);
    // A popup is followed by its own items even when it is also marked as a separator, so the
    // reader has to consume them to stay in step. MF_END marks the last item of a level.
    Word(t, MF_POPUP | MF_SEPARATOR | MF_END);
    Ansi(t, "");
    Word(t, MF_END);
    Word(t, 0);
    Ansi(t, "");

    HMENU bar = LoadMenuIndirect(t.data());
    ASSERT_NE(bar, 0);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), (UINT)MF_SEPARATOR);
    // Handles are evenly spaced, so the step from probe to bar leads on to the popup: with probe
    // at 100 and bar at 104, it was 108.
    EXPECT_FALSE(IsMenu((HMENU)(bar + (bar - probe))));
    DestroyMenu(bar);
}

TEST_F(MenuData, LoadMenuIndirectReadsAWindows31Template)
{
    std::vector<BYTE> t;
    Word(t, 0);
    Word(t, 0);
    Word(t, MF_POPUP);
    Ansi(t, "&File");
    Word(t, 0);
    Word(t, 57600);
    Ansi(t, "&New\tCtrl+N");
    Word(t, 0);
    Word(t, 0);
    Ansi(t, "");  // MENUITEM SEPARATOR
    // MF_END here closes File, and reading goes on with the bar's next item.
    Word(t, MF_GRAYED | MF_END);
    Word(t, 57616);
    Ansi(t, "Recent File");
    // This MF_END closes the bar, but takes effect only after Help's own items have been read.
    Word(t, MF_POPUP | MF_END);
    Ansi(t, "&Help");
    Word(t, MF_END);
    Word(t, 57664);
    Ansi(t, "&About Kerdane...");

    HMENU bar = LoadMenuIndirect(t.data());
    ASSERT_NE(bar, 0);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), (UINT)MF_SEPARATOR);
    // Equality with MF_GRAYED also shows that MF_END is not kept in the item's state.
    EXPECT_EQ(GetMenuState(bar, 57616, MF_BYCOMMAND), (UINT)MF_GRAYED);
    EXPECT_EQ(ItemText(bar, 57600), "&New\tCtrl+N");
    EXPECT_EQ(ItemText(bar, 1, MF_BYPOSITION), "&Help");
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 1), 0), 57664u);
}

TEST_F(MenuData, ResourceTemplatesHaveUtf16TextInCodePage1252)
{
    std::vector<BYTE> t;
    Word(t, 0);
    Word(t, 0);
    Word(t, MF_END);
    Word(t, 5);
    Utf16(t, u"Caf\u00E9 \u20AC \u4E00");
    HMENU bar = win16::BuildMenuFromTemplate(t.data(), t.size(), win16::TemplateText::Utf16);
    ASSERT_NE(bar, 0);
    // In code page 1252 the accented e is 0xE9 and the euro sign 0x80. The ideograph has no code
    // there and becomes a question mark.
    EXPECT_EQ(ItemText(bar, 5), "Caf\xE9 \x80 ?");
}

TEST_F(MenuData, MalformedTemplatesGiveNoMenuAndLeaveNoneBehind)
{
    std::vector<BYTE> t;
    Word(t, 0);
    Word(t, 0);
    // Neither this popup nor its item carries MF_END, so the data runs out where another item
    // should begin.
    Word(t, MF_POPUP);
    Utf16(t, u"&File");
    Word(t, 0);
    Word(t, 1);
    Utf16(t, u"no end mark");
    const HMENU next = CreateMenu();  // the handle the failed load would have used next
    DestroyMenu(next);
    EXPECT_EQ(win16::BuildMenuFromTemplate(t.data(), t.size(), win16::TemplateText::Utf16), 0);
    // Half of the last zero word is gone, so the text has no complete end within the given size.
    t.resize(t.size() - 1);  // text without its terminator
    EXPECT_EQ(win16::BuildMenuFromTemplate(t.data(), t.size(), win16::TemplateText::Utf16), 0);
    // Low byte first, the opening word is 1, where the templates above have 0.
    std::vector<BYTE> extended{1, 0, 4, 0};  // MENUEX templates are not Windows 3.1's
    EXPECT_EQ(win16::BuildMenuFromTemplate(extended.data(), extended.size(), win16::TemplateText::Utf16), 0);
    // Handles are 4 apart, so this looks at 16 of them, more than the failed loads could have
    // used.
    for (HMENU h = next; h < next + 64; h = (HMENU)(h + 4))
        EXPECT_FALSE(IsMenu(h)) << h;
}
