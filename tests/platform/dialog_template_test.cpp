/*
 * Feeds byte images of dialog templates to win16::ReadDialogTemplate and compares the parsed
 * fields with known values. A compiled template kept as hex text serves twice: whole, to check the
 * fields of the dialog and its five controls, and cut short or altered, to check that the reader
 * gives no value instead of a partial dialog. The extended form is built by hand as a header and
 * one item, joined at a four-byte boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "user/dialog_template.h"
#include "windows.h"

namespace {

// Takes two digits at a time, so "0aff" gives the bytes 0x0A and 0xFF. An odd last digit is
// dropped, and std::stoi throws if a pair does not start with a hex digit.
std::vector<BYTE> FromHex(const std::string& hex)
{
    std::vector<BYTE> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back((BYTE)std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// What the resource compiler writes for this DIALOG (ICON, LTEXT, DEFPUSHBUTTON,
// EDITTEXT and a CONTROL of a class of its own):
//   100 DIALOG 34, 22, 217, 55  STYLE DS_MODALFRAME|WS_POPUP|WS_CAPTION|WS_SYSMENU
//   CAPTION "About Kerdane"  FONT 8, "MS Sans Serif"
const std::string kAboutBox =
    "c000c88000000000050022001600d900370000000000410062006f007500740020004b0065007200640061006e00650000000800"
    "4d0053002000530061006e007300200053006500720069006600000003000050000000000b00110000000000ffffffff8200ffff"
    "02000000000000500000000028000a0077000800ffffffff82004b0065007200640061006e00650020004100700070006c006900"
    "63006100740069006f006e002000560065007200730069006f006e00200031002e003000000000000100035000000000b0000600"
    "20000e000100ffff80004f004b00000000000000000081500000000001000200030004000700ffff810000000000000000000150"
    "00000000010001000100010009004d00590043004c004100530053000000780000000000";

}  // namespace

TEST(DialogTemplate, ReadsWhatTheResourceCompilerWrites)
{
    const std::vector<BYTE> bytes = FromHex(kAboutBox);
    auto dlg = win16::ReadDialogTemplate(bytes.data(), bytes.size());
    ASSERT_TRUE(dlg.has_value());
    EXPECT_EQ(dlg->style, 0x80C800C0u);
    EXPECT_EQ(dlg->exStyle, 0u);
    EXPECT_EQ(dlg->x, 34);
    EXPECT_EQ(dlg->y, 22);
    EXPECT_EQ(dlg->cx, 217);
    EXPECT_EQ(dlg->cy, 55);
    EXPECT_TRUE(dlg->menu.Empty());
    EXPECT_TRUE(dlg->className.Empty());
    EXPECT_EQ(dlg->caption, "About Kerdane");
    EXPECT_EQ(dlg->pointSize, 8);
    EXPECT_EQ(dlg->faceName, "MS Sans Serif");
    // An assertion and not an expectation, because the checks below index the items directly.
    ASSERT_EQ(dlg->items.size(), 5u);

    const auto& icon = dlg->items[0];
    EXPECT_EQ(icon.className, "Static");
    EXPECT_EQ(icon.style, (DWORD)(WS_CHILD | WS_VISIBLE | SS_ICON));
    // The 16-bit form of -1, the usual id of a control that is never looked up.
    EXPECT_EQ(icon.id, 0xFFFF);
    // A control's text is either a string or a resource number; an icon names its picture by
    // number.
    EXPECT_TRUE(icon.text.isOrdinal);
    EXPECT_EQ(icon.text.ordinal, 2);
    EXPECT_EQ(icon.x, 11);
    EXPECT_EQ(icon.y, 17);

    EXPECT_EQ(dlg->items[1].text.text, "Kerdane Application Version 1.0");
    const auto& ok = dlg->items[2];
    EXPECT_EQ(ok.className, "Button");
    EXPECT_EQ(ok.id, IDOK);
    EXPECT_EQ(ok.style, (DWORD)(WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON));
    EXPECT_EQ(ok.text.text, "OK");
    EXPECT_EQ(dlg->items[3].className, "Edit");
    EXPECT_EQ(dlg->items[3].id, 7);
    EXPECT_EQ(dlg->items[4].className, "MYCLASS");  // the resource compiler upper-cases class names
    EXPECT_EQ(dlg->items[4].text.text, "x");
}

TEST(DialogTemplate, RefusesTruncatedOrUnknownTemplates)
{
    const std::vector<BYTE> bytes = FromHex(kAboutBox);
    // The cuts fall in the header as well as in the items. Even a single missing byte must be
    // refused, so the reader has to check the length up to the very end of the last item.
    for (std::size_t size : {std::size_t{0}, std::size_t{10}, std::size_t{40}, bytes.size() - 30, bytes.size() - 1})
        EXPECT_FALSE(win16::ReadDialogTemplate(bytes.data(), size).has_value()) << size;
    std::vector<BYTE> badClass = bytes;
    badClass[100] = 0x86;  // the icon's class ordinal, now no standard control
    EXPECT_FALSE(win16::ReadDialogTemplate(badClass.data(), badClass.size()).has_value());
}

TEST(DialogTemplate, ReadsTheExtendedForm)
{
    // DIALOGEX 1, 2, 30, 40 with one PUSHBUTTON "Go", id 70000 cut to 16 bits.
    std::vector<BYTE> t = {1, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0xC8, 0x80, 1, 0,
                           1, 0, 2, 0, 30, 0, 40, 0, 0, 0, 0, 0, 'T', 0, 0, 0,
                           8, 0, 0x90, 0x01, 0, 1, 'F', 0, 0, 0};
    // Each item starts at a multiple of four bytes. The header above is 44 bytes long, so nothing
    // is added now; the loop matters once the caption or the face name changes length.
    while (t.size() % 4)
        t.push_back(0);
    const std::vector<BYTE> item = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x50, 5, 0, 6, 0, 7, 0, 8, 0,
                                    0x70, 0x11, 0x01, 0, 0xFF, 0xFF, 0x80, 0, 'G', 0, 'o', 0, 0, 0, 0, 0};
    t.insert(t.end(), item.begin(), item.end());
    auto dlg = win16::ReadDialogTemplate(t.data(), t.size());
    ASSERT_TRUE(dlg.has_value());
    EXPECT_EQ(dlg->style, 0x80C800C0u);
    EXPECT_EQ(dlg->caption, "T");
    EXPECT_EQ(dlg->faceName, "F");
    ASSERT_EQ(dlg->items.size(), 1u);
    // 70000 is 0x11170, so the low word 0x1170, or 4464, is what remains.
    EXPECT_EQ(dlg->items[0].id, (WORD)70000);
    EXPECT_EQ(dlg->items[0].className, "Button");
    EXPECT_EQ(dlg->items[0].text.text, "Go");
    EXPECT_EQ(dlg->items[0].cy, 8);
}
