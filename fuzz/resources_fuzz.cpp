// The resource reader over any bytes: a .res file's directory, each menu and
// dialog template it holds, and the same bytes taken as a template of each
// kind (so that the templates are reached without a directory around them).
// Every read gets exactly the bytes given, so a read past them is caught.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "desktop.h"
#include "kernel/module_resources.h"
#include "user/dialog_template.h"
#include "user/menus_template.h"
#include "windows.h"

namespace {

constexpr WORD kMenuType = 4;    // RT_MENU
constexpr WORD kDialogType = 5;  // RT_DIALOG

[[noreturn]] void Fault(const char* what)
{
    std::fprintf(stderr, "resources: %s\n", what);
    std::abort();
}

void ReadMenu(const BYTE* data, std::size_t size, win16::TemplateText text)
{
    HMENU menu = win16::BuildMenuFromTemplate(data, size, text);
    if (menu && !DestroyMenu(menu))
        Fault("a menu built from a template cannot be destroyed");
}

// Each template reader over a copy of exactly these bytes.
void ReadTemplates(const BYTE* data, std::size_t size)
{
    auto copy = std::make_unique<BYTE[]>(size);
    std::memcpy(copy.get(), data, size);
    win16::ReadDialogTemplate(copy.get(), size);
    ReadMenu(copy.get(), size, win16::TemplateText::Utf16);
    ReadMenu(copy.get(), size, win16::TemplateText::Ansi);
}

void ReadDirectory(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    auto directory = win16::ResourceDirectory::Parse(std::vector<BYTE>(data, data + size), &error);
    if (!directory)
        return;
    for (const win16::ResourceEntry& entry : directory->Entries()) {
        if (entry.offset > size || entry.size > size - entry.offset)
            Fault("a resource entry lies outside the file");
        if (directory->Find(entry.type, entry.name) == nullptr)
            Fault("a resource entry cannot be found by its type and name");
        if (!entry.type.isNumber)
            continue;
        const BYTE* bytes = directory->Data(entry);
        if (entry.type.number == kMenuType)
            ReadMenu(bytes, entry.size, win16::TemplateText::Utf16);
        else if (entry.type.number == kDialogType)
            win16::ReadDialogTemplate(bytes, entry.size);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Menus are USER objects: they live in a booted desktop.
    static desktop::Session session;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadDirectory(data, size);
    ReadTemplates(data, size);
    return 0;
}
