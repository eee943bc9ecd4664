// win16-modgen: the build step that turns a module's .def file and compiled
// resource script into the tables its shared object carries.
//
//   win16-modgen tables --kind library|program --def FILE [--res FILE] --out FILE.cpp
//       checks the definition and resources and writes a C++ source that puts
//       them into the module's tables section.
//   win16-modgen check FILE.so
//       after linking: every export of the definition must name code that the
//       shared object defines.
//   win16-modgen rc-header BUILTINS MACROS OUT
//       writes the #defines of MACROS (cpp -dM of a platform header) that are
//       not the compiler's or its library's, as the header a resource script
//       includes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kernel/module_definition.h"
#include "kernel/module_elf.h"
#include "kernel/module_package.h"
#include "kernel/module_resources.h"
#include "kernel/module_text.h"

namespace {

using namespace win16;

// Returns 1 so a caller can hand the result straight back as the exit status. CheckModule instead
// ignores the value where it wants to go on and report more problems.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "win16-modgen: %s\n", message.c_str());
    return 1;
}

// Gives nothing only when the file can't be opened; an empty file gives an empty vector. Binary
// mode keeps the bytes of a compiled resource unchanged.
std::optional<std::vector<BYTE>> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The output is opened only after the definition and resources have passed their checks, so
// rejected input leaves an earlier output file as it was.
int WriteTables(const std::map<std::string, std::string>& options)
{
    for (const char* required : { "--kind", "--def", "--out" })
        if (!options.count(required))
            return Fail(std::string("tables needs ") + required);
    const std::string& defPath = options.at("--def");
    const std::optional<std::vector<BYTE>> defText = ReadFile(defPath);
    if (!defText)
        return Fail("cannot read " + defPath);
    // The package carries the definition as raw text, not in parsed form, and CheckModule parses
    // that text again from the linked object.
    ModulePackage package;
    package.definition.assign(defText->begin(), defText->end());
    DefinitionError error;
    const std::optional<ModuleDefinition> definition = ParseModuleDefinition(package.definition, &error);
    if (!definition)
        return Fail(defPath + ":" + std::to_string(error.line) + ": " + error.message);
    const std::string& kind = options.at("--kind");
    // Any kind other than program counts as Library here, so the spelling test that follows has to
    // come before wanted is used.
    const ModuleKind wanted = SameName(kind, "program") ? ModuleKind::Program : ModuleKind::Library;
    if (!SameName(kind, "program") && !SameName(kind, "library"))
        return Fail("--kind is library or program, not " + kind);
    if (definition->kind != wanted)
        return Fail(defPath + ": a " + kind + " needs a " + (wanted == ModuleKind::Program ? "NAME" : "LIBRARY")
            + " statement");
    if (options.count("--res")) {
        const std::optional<std::vector<BYTE>> resources = ReadFile(options.at("--res"));
        if (!resources)
            return Fail("cannot read " + options.at("--res"));
        std::string resourceError;
        // Parsed only to find errors: the result is dropped and the raw bytes go into the package.
        if (!ResourceDirectory::Parse(*resources, &resourceError))
            return Fail(options.at("--res") + ": " + resourceError);
        package.resources = *resources;
    }
    const std::vector<BYTE> tables = PackModuleTables(package);
    std::ofstream out(options.at("--out"), std::ios::binary | std::ios::trunc);
    out << "// Module tables of " << definition->name << ", written by win16-modgen from " << defPath << ".\n";
    // Nothing in the generated source refers to the array, so the used attribute is what stops the
    // compiler from dropping it. CheckModule looks the section up by the same constant.
    out << "__attribute__((section(\"" << kModuleTablesSection
        << "\"), used)) static const unsigned char kModuleTables[] = {";
    // Sixteen values go on a line, so entries 0, 16 and 32 each start a new one. The cast prints a
    // number, not a character: byte 65 comes out as "65," and not "A,".
    for (std::size_t i = 0; i < tables.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << (unsigned)tables[i] << ",";
    out << "\n};\n";
    // Closing flushes the buffer, so a late write error shows in the stream state tested next. A
    // failed open ends up there too, because writes to a failed stream do nothing.
    out.close();
    return out ? 0 : Fail("cannot write " + options.at("--out"));
}

int CheckModule(const std::string& path)
{
    std::string error;
    const std::optional<ElfFile> file = ElfFile::Read(path, &error);
    if (!file)
        return Fail(error);
    const std::optional<std::vector<BYTE>> section = file->Section(kModuleTablesSection);
    // An absent section and one that can't be unpacked both leave the package empty and share one
    // message.
    const std::optional<ModulePackage> package = section ? UnpackModuleTables(*section) : std::nullopt;
    if (!package)
        return Fail(path + " carries no module tables");
    DefinitionError definitionError;
    const std::optional<ModuleDefinition> definition = ParseModuleDefinition(package->definition, &definitionError);
    if (!definition)
        return Fail(path + ": " + definitionError.message);
    const std::vector<ElfSymbol> symbols = file->DefinedSymbols();
    // Problems are counted from here on, not returned at the first one, so a single run reports
    // them all.
    int missing = 0;
    for (const ModuleExport& entry : definition->exports) {
        if (FindSymbol(symbols, entry.internalName))
            continue;
        Fail(path + ": export " + entry.name + " (ordinal " + std::to_string(entry.ordinal) + ") names no code "
            + entry.internalName + ": define it once, extern \"C\"");
        ++missing;
    }
    // An entry point the loader calls by name is no use with a C++ name.
    for (const char* entryPoint : {kLibMainSymbol, kWepSymbol, kWinMainSymbol}) {
        // C++ mangling of a plain function is _Z, the length of the name, the name and then codes
        // for the parameters. A function WinMain thus starts with _Z7WinMain, and comparing only
        // the prefix catches it whatever its parameters are.
        const std::string mangled = "_Z" + std::to_string(std::strlen(entryPoint)) + entryPoint;
        // An entry point found under its plain name passes. One found under neither name passes
        // this loop as well, so leaving it out is an error only for a program's main function,
        // tested further down.
        if (FindSymbol(symbols, entryPoint))
            continue;
        for (const ElfSymbol& symbol : symbols)
            if (symbol.name.rfind(mangled, 0) == 0) {
                Fail(path + ": " + entryPoint + " has a C++ name; declare it extern \"C\"");
                ++missing;
                // One report per entry point is enough, even when several overloads match the
                // prefix.
                break;
            }
    }
    if (definition->kind == ModuleKind::Program && !FindSymbol(symbols, kWinMainSymbol)) {
        Fail(path + ": a program needs an extern \"C\" " + kWinMainSymbol);
        ++missing;
    }
    // The count is reduced to 0 or 1 because an exit status keeps only its low eight bits: 256
    // problems would otherwise read as success.
    return missing ? 1 : 0;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int WriteRcHeader(const std::string& builtinsPath, const std::string& macrosPath, const std::string& outPath)
{
    const std::vector<std::string> builtins = ReadLines(builtinsPath);
    // Whole lines are compared, so a macro is left out only when both its name and its value match
    // a built-in. The same name with another value is still written.
    const std::set<std::string> compilerOwn(builtins.begin(), builtins.end());
    std::vector<std::string> macros = ReadLines(macrosPath);
    // Sorting makes the header independent of the order in which the preprocessor lists its
    // macros.
    std::sort(macros.begin(), macros.end());
    if (macros.empty())
        return Fail("no macros in " + macrosPath);
    std::ofstream out(outPath, std::ios::trunc);
    out << "// The constants of the platform header, as a resource script reads them; written by win16-modgen.\n";
    out << "#pragma once\n";
    // Names with a leading underscore belong to the compiler and its library.
    for (const std::string& line : macros)
        if (!compilerOwn.count(line) && line.rfind("#define _", 0) != 0)
            out << line << "\n";
    out.close();
    return out ? 0 : Fail("cannot write " + outPath);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "rc-header")
        return WriteRcHeader(args[1], args[2], args[3]);
    if (args.size() == 2 && args[0] == "check")
        return CheckModule(args[1]);
    // The command plus name and value pairs makes an odd count: three options give 7 arguments. An
    // even count means an option lacks its value and falls through to the usage message.
    if (!args.empty() && args[0] == "tables" && args.size() % 2 == 1) {
        std::map<std::string, std::string> options;
        // A repeated option keeps its last value, and an unknown one is stored but not looked at.
        for (std::size_t i = 1; i + 1 < args.size(); i += 2)
            options[args[i]] = args[i + 1];
        return WriteTables(options);
    }
    return Fail("usage: win16-modgen tables --kind library|program --def FILE [--res FILE] --out FILE.cpp"
                " | check FILE.so | rc-header BUILTINS MACROS OUT");
}
