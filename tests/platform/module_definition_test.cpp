/*
 * Feeds text and byte buffers to the parsers behind a module's tables and checks what they return.
 * Definition text is tried as a library, as a program and in a list of malformed forms that must
 * each report a line. Packed tables and resource files are read back whole and then cut short at
 * many lengths, to show that incomplete input is refused. No desktop is booted, and the tests
 * share no state.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "kernel/module_definition.h"
#include "kernel/module_package.h"
#include "kernel/module_resources.h"

namespace {

using win16::ModuleKind;
using win16::NameTable;

TEST(ModuleDefinition, ReadsALibraryDefinition)
{
    // A semicolon starts a comment on the first line but is plain text inside the quotes of
    // DESCRIPTION. One line ends in CR LF, and the module name is in mixed case but comes back in
    // capitals. Statements whose result is not checked, such as EXETYPE and IMPORTS, must at least
    // parse.
    const char* text = "; recorder\n"
                       "LIBRARY   TolvexDll\n"
                       "DESCRIPTION 'Tolvex; recorder'\n"
                       "EXETYPE   WINDOWS 3.1\n"
                       "CODE      PRELOAD MOVEABLE DISCARDABLE\n"
                       "DATA      PRELOAD MOVEABLE SINGLE\n"
                       "HEAPSIZE  0x400\r\n"
                       "SEGMENTS\n"
                       "    _TEXT CLASS 'CODE' PRELOAD\n"
                       "EXPORTS   WEP @1 RESIDENTNAME\n"
                       "    DORECORD   @2\n"
                       "    LIBMAIN=LibMain @7 RESIDENTNAME NODATA 4\n"
                       "    QUIET      @9 NONAME\n"
                       "    FIRSTFREE\n"
                       "    SECONDFREE\n"
                       "IMPORTS\n"
                       "    USER.GETMESSAGE\n";
    win16::DefinitionError error;
    const auto definition = win16::ParseModuleDefinition(text, &error);
    ASSERT_TRUE(definition) << error.line << ": " << error.message;
    EXPECT_EQ(definition->name, "TOLVEXDLL");
    EXPECT_EQ(definition->kind, ModuleKind::Library);
    EXPECT_EQ(definition->description, "Tolvex; recorder");
    EXPECT_EQ(definition->data, win16::DataInstances::Single);
    EXPECT_EQ(definition->heapSize, 0x400);

    // The parser returns exports in ordinal order, not in the order written. The text claims 1, 2,
    // 7 and 9, so FIRSTFREE gets 3 and SECONDFREE 4, both ahead of LIBMAIN.
    struct Expected {
        WORD ordinal;
        const char* name;
        const char* internalName;
        NameTable table;
    };
    // Exports without an ordinal take the lowest free ones and go to the resident table.
    const Expected expected[] = {
        { 1, "WEP", "WEP", NameTable::Resident },
        { 2, "DORECORD", "DORECORD", NameTable::NonResident },
        { 3, "FIRSTFREE", "FIRSTFREE", NameTable::Resident },
        { 4, "SECONDFREE", "SECONDFREE", NameTable::Resident },
        { 7, "LIBMAIN", "LibMain", NameTable::Resident },
        { 9, "QUIET", "QUIET", NameTable::None },
    };
    ASSERT_EQ(definition->exports.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const win16::ModuleExport& entry = definition->exports[i];
        EXPECT_EQ(entry.ordinal, expected[i].ordinal);
        EXPECT_EQ(entry.name, expected[i].name);
        EXPECT_EQ(entry.internalName, expected[i].internalName);
        EXPECT_EQ(entry.table, expected[i].table) << entry.name;
    }
    // Lookup ignores case and returns a pointer into exports, so the element's address is
    // compared.
    EXPECT_EQ(definition->FindName("dorecord"), &definition->exports[1]);
    EXPECT_EQ(definition->FindName("QUIET"), nullptr) << "NONAME exports have no name to find";
    EXPECT_EQ(definition->FindOrdinal(9), &definition->exports[5]);
    EXPECT_EQ(definition->FindOrdinal(5), nullptr);
}

TEST(ModuleDefinition, ReadsAProgramDefinition)
{
    // Passing null for the error is allowed. With no DATA statement a program gets Multiple.
    const auto definition = win16::ParseModuleDefinition(
        "NAME KERDANE WINDOWAPI\nSTUB 'WINSTUB.EXE'\nHEAPSIZE 1024\nSTACKSIZE 8192\n", nullptr);
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->kind, ModuleKind::Program);
    EXPECT_EQ(definition->data, win16::DataInstances::Multiple);
    EXPECT_EQ(definition->stackSize, 8192);
    EXPECT_TRUE(definition->exports.empty());
}

TEST(ModuleDefinition, RejectsWhatTheLinkerRejects)
{
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        { "", 1 },
        { "EXPORTS\n  A @1\n", 3 },
        { "LIBRARY\n", 1 },
        { "LIBRARY A\nNAME B\n", 2 },
        { "LIBRARY A\nHEAPSIZE 65536\n", 2 },
        { "LIBRARY A\nHEAPSIZE lots\n", 2 },
        { "LIBRARY A\nDESCRIPTION 'open\n", 2 },
        { "LIBRARY A\nFROBNICATE\n", 2 },
        { "LIBRARY A\nEXPORTS\n  X @0\n", 3 },
        { "LIBRARY A\nEXPORTS\n  X @65536\n", 3 },
        { "LIBRARY A\nEXPORTS\n  X @1\n  Y @1\n", 4 },
        { "LIBRARY A\nEXPORTS\n  X @1\n  x @2\n", 4 },
        { "LIBRARY A\nEXPORTS\n  X RESIDENTNAME\n", 3 },
        { "LIBRARY A\nEXPORTS\n  X @1 SOMETIMES\n", 3 },
        { "LIBRARY A\nEXPORTS\n  =X @1\n", 3 },
    };
    for (const Case& c : cases) {
        win16::DefinitionError error;
        EXPECT_FALSE(win16::ParseModuleDefinition(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_FALSE(error.message.empty()) << c.text;
    }
}

TEST(ModuleTables, PackAndUnpack)
{
    // The resource bytes are arbitrary, which shows that unpacking carries them without parsing
    // them.
    const win16::ModulePackage package { "LIBRARY A\n", { 1, 2, 3 } };
    const std::vector<BYTE> packed = win16::PackModuleTables(package);
    const auto unpacked = win16::UnpackModuleTables(packed);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->definition, package.definition);
    EXPECT_EQ(unpacked->resources, package.resources);
    for (std::size_t cut = 0; cut < packed.size(); ++cut)
        EXPECT_FALSE(win16::UnpackModuleTables(std::vector<BYTE>(packed.begin(), packed.begin() + (std::ptrdiff_t)cut)))
            << cut;
}

// A .res with the marker entry and one RCDATA named "DATA" of three bytes.
std::vector<BYTE> SmallResourceFile()
{
    std::vector<BYTE> bytes = { 0, 0, 0, 0, 0x20, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0 };
    bytes.resize(0x20, 0);
    const BYTE entry[] = { 3, 0, 0, 0, 0x28, 0, 0, 0, 0xFF, 0xFF, 10, 0, 'D', 0, 'a', 0, 't', 0, 'A', 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0x30, 0x10, 0x09, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 0 };
    bytes.insert(bytes.end(), std::begin(entry), std::end(entry));
    return bytes;
}

TEST(ModuleTables, ReadsResourceFiles)
{
    // 76 bytes: the 32-byte marker, then a 40-byte header, three data bytes and one byte of
    // padding. The cuts below start at 33, since 32 leaves a complete marker, and stop at 74,
    // since 75 would lose only the padding.
    const std::vector<BYTE> bytes = SmallResourceFile();
    std::string error;
    const auto directory = win16::ResourceDirectory::Parse(bytes, &error);
    ASSERT_TRUE(directory) << error;
    // The marker entry is not listed, so only the DATA resource counts.
    ASSERT_EQ(directory->Entries().size(), 1u);
    const win16::ResourceEntry* entry = directory->Find(MAKEINTRESOURCE(10), "data");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->size, 3u);
    EXPECT_EQ(directory->Data(*entry)[0], 7);
    // A name of the form "#1" means integer id 1, which no entry here has.
    EXPECT_EQ(directory->Find(MAKEINTRESOURCE(10), "#1"), nullptr);
    EXPECT_TRUE(win16::ResourceDirectory::Parse({}, &error)) << "no resources at all";

    // Every cut inside an entry's header or data is malformed, never read past.
    for (std::size_t cut = 0x21; cut < bytes.size() - 1; ++cut)
        EXPECT_FALSE(win16::ResourceDirectory::Parse(
            std::vector<BYTE>(bytes.begin(), bytes.begin() + (std::ptrdiff_t)cut), &error))
            << cut;
    std::vector<BYTE> oversized = bytes;
    // The entry's data size starts at 0x20; its low byte goes from 3 to 255, far more than the
    // bytes that follow.
    oversized[0x20] = 0xFF;
    EXPECT_FALSE(win16::ResourceDirectory::Parse(oversized, &error));
}

TEST(ModuleTables, ResourceTextInCodePage1252)
{
    struct Case {
        WORD unit;
        char ansi;
    };
    // The last two units have no character in code page 1252 and become a question mark. The other
    // units above 0xFF map into the range 0x80 to 0x9F.
    const Case cases[] = { { 'A', 'A' }, { 0x00E9, '\xe9' }, { 0x20AC, '\x80' }, { 0x2122, '\x99' }, { 0x0178, '\x9f' },
        { 0x0081, '?' }, { 0x4E00, '?' } };
    for (const Case& c : cases)
        EXPECT_EQ(win16::AnsiFromUtf16(c.unit), c.ansi) << c.unit;
}

} // namespace
