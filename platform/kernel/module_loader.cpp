/*
 * Turns a requested name into a loaded module and a started instance. OpenModule asks the table
 * first, then searches the path, takes the file's tables through a process-wide cache and enters
 * the module in the table. LoadLibraryModule gives that module an instance, loads its image, sets
 * up its local heap and calls LibMain; FreeLibraryModule takes the instance away when the usage
 * count runs out. A failure travels as a LoadError code, with the explanation, where there is one,
 * in table.lastError.
 */
#include "module_loader.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "file_version.h"
#include "module_package.h"
#include "module_text.h"
#include "win16/kernel.h"

namespace win16 {

namespace {

namespace fs = std::filesystem;

// The size test must come first: with a text shorter than the suffix the subtraction would wrap
// and substr would throw.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && SameName(text.substr(text.size() - suffix.size()), suffix);
}

// The module's shared object on the search path: the first folder holding
// NAME.so in any case (the first such name in byte order, so that a search
// always finds the same file).
std::string FindModuleFile(const std::vector<std::string>& searchPath, std::string_view requested, LoadError* error)
{
    // The error_code overloads keep the file system calls from throwing, so a search folder that
    // cannot be opened is passed over and the next one is tried.
    std::error_code status;
    // A request with a slash is used as it stands: the search path is not consulted and no
    // extension is added. If "dir/x.so" is not a regular file, the answer is FileNotFound when dir
    // exists and PathNotFound when it does not.
    if (requested.find('/') != std::string_view::npos) {
        const fs::path given(requested);
        if (fs::is_regular_file(given, status))
            return given.string();
        *error = fs::is_directory(given.parent_path(), status) ? LoadError::FileNotFound : LoadError::PathNotFound;
        return {};
    }
    // A request for "kerdane.exe" looks for KERDANE.SO, which a file called kerdane.so matches.
    const std::string wanted = ModuleNameOf(requested) + ".SO";
    for (const std::string& folder : searchPath) {
        std::string best;
        for (fs::directory_iterator it(folder, status), end; !status && it != end; it.increment(status)) {
            const std::string name = it->path().filename().string();
            if (SameName(name, wanted) && it->is_regular_file(status) && (best.empty() || name < best))
                best = name;
        }
        if (!best.empty())
            return (fs::path(folder) / best).string();
    }
    *error = LoadError::FileNotFound;
    return {};
}

// What the loader takes from a module's file.
struct ModuleFileTables {
    FileVersion version;
    ModuleDefinition definition;
    ResourceDirectory resources;
    std::shared_ptr<const std::vector<ElfSymbol>> symbols;
};

// Goes from file to section, package, definition and resources, and stops at the first step that
// fails, with the reason in *error. The object is only read here, not loaded.
std::optional<ModuleFileTables> ReadModuleTables(const std::string& path, std::string* error)
{
    // Looked at before it is read: a file that changes while it is read has
    // another version by the next look.
    const std::optional<FileVersion> version = VersionOf(path);
    std::optional<ElfFile> file = ElfFile::Read(path, error);
    if (!file)
        return std::nullopt;
    // Without a version the cache in ReadModuleFile could not tell later whether the file had
    // changed, so the tables are refused.
    if (!version) {
        *error = "cannot open " + path;
        return std::nullopt;
    }
    // A missing section and one that does not unpack end in the same message below.
    const std::optional<std::vector<BYTE>> section = file->Section(kModuleTablesSection);
    const std::optional<ModulePackage> package = section ? UnpackModuleTables(*section) : std::nullopt;
    if (!package) {
        *error = path + " carries no module tables";
        return std::nullopt;
    }
    DefinitionError definitionError;
    std::optional<ModuleDefinition> definition = ParseModuleDefinition(package->definition, &definitionError);
    if (!definition) {
        *error = path + ": module definition line " + std::to_string(definitionError.line) + ": "
            + definitionError.message;
        return std::nullopt;
    }
    std::string resourceError;
    std::optional<ResourceDirectory> resources = ResourceDirectory::Parse(package->resources, &resourceError);
    if (!resources) {
        *error = path + ": " + resourceError;
        return std::nullopt;
    }
    return ModuleFileTables { *version, std::move(*definition), std::move(*resources),
        std::make_shared<const std::vector<ElfSymbol>>(file->DefinedSymbols()) };
}

// A module file is read once a process, not once a desktop, for as long as
// it stays the same file: every test and every fuzz input boots a desktop
// of its own. Never freed: a desktop still running at exit may load more.
std::unique_ptr<LoadedModule> ReadModuleFile(const std::string& path, std::string* error)
{
    static auto* read = new std::map<std::string, ModuleFileTables>();
    auto found = read->find(path);
    // A file whose version can no longer be taken also compares unequal, so it is read again and
    // the failure is reported instead of the cached tables being served. A failed read leaves the
    // old entry in the map.
    if (found == read->end() || VersionOf(path) != found->second.version) {
        std::optional<ModuleFileTables> tables = ReadModuleTables(path, error);
        if (!tables)
            return nullptr;
        found = read->insert_or_assign(path, std::move(*tables)).first;
    }
    // Every caller gets a LoadedModule of its own, since its handle, usage and instances belong to
    // one table. The definition and resources are copied; the symbols are shared through their
    // pointer.
    auto module = std::make_unique<LoadedModule>();
    module->path = path;
    module->definition = found->second.definition;
    module->resources = found->second.resources;
    module->symbols = found->second.symbols;
    return module;
}

// Passes the module through when it is of the wanted kind. A program found where a library was
// wanted gives IsProgram; a library found where a program was wanted gives InvalidFile.
LoadedModule* CheckKind(ModuleTable& table, LoadedModule* module, ModuleKind kind, LoadError* error)
{
    if (module->definition.kind == kind)
        return module;
    *error = kind == ModuleKind::Library ? LoadError::IsProgram : LoadError::InvalidFile;
    table.lastError = module->definition.name
        + (kind == ModuleKind::Library ? " is a program, not a library" : " is a library, not a program");
    return nullptr;
}

} // namespace

std::string ModuleNameOf(std::string_view requested)
{
    const std::size_t slash = requested.rfind('/');
    if (slash != std::string_view::npos)
        requested.remove_prefix(slash + 1);
    // One extension at most is taken off: "a.dll.so" becomes A.DLL. Other extensions stay part of
    // the name, so "sound.drv" becomes SOUND.DRV and is looked for as SOUND.DRV.SO.
    for (std::string_view extension : { ".DLL", ".EXE", ".SO" })
        if (EndsWithIgnoringCase(requested, extension)) {
            requested.remove_suffix(extension.size());
            break;
        }
    return UpperName(requested);
}

// Neither adds an instance nor changes the usage count. A module that was just read comes back
// with no instances, so a caller that cannot give it one has to call RemoveUnusedModule.
LoadedModule* OpenModule(ModuleTable& table, std::string_view name, ModuleKind kind, LoadError* error)
{
    if (LoadedModule* loaded = table.FindModuleByName(ModuleNameOf(name)))
        return CheckKind(table, loaded, kind, error);
    const std::string path = FindModuleFile(table.SearchPath(), name, error);
    if (path.empty()) {
        table.lastError = "no module " + std::string(name) + " on the module path";
        return nullptr;
    }
    std::unique_ptr<LoadedModule> read = ReadModuleFile(path, &table.lastError);
    if (!read) {
        *error = LoadError::InvalidFile;
        return nullptr;
    }
    // Another file may hold a module that is already loaded under its own name.
    if (LoadedModule* loaded = table.FindModuleByName(read->definition.name))
        return CheckKind(table, loaded, kind, error);
    // Checked before AddModule, so a module of the wrong kind never enters the table. CheckKind
    // returns null here, and read frees the module on return.
    if (read->definition.kind != kind)
        return CheckKind(table, read.get(), kind, error);
    LoadedModule* added = table.AddModule(std::move(read));
    if (!added)
        *error = LoadError::OutOfMemory;
    return added;
}

// Works in local variables until every export is found. On failure the instance keeps no image and
// no exports, and the local image is unloaded on return, which runs its static destructors.
bool LoadInstanceImage(ModuleTable& table, ModuleInstance& instance)
{
    const LoadedModule* module = table.FindModule(instance.module);
    std::unique_ptr<ModuleImage> image = ModuleImage::Load(module->path, module->symbols, &table.lastError);
    if (!image)
        return false;
    // Kept in the order of definition.exports, so the same index names an export in both lists.
    std::vector<FARPROC> exports;
    for (const ModuleExport& entry : module->definition.exports) {
        void* code = image->Symbol(entry.internalName);
        if (!code) {
            table.lastError = module->path + ": export " + entry.name + " has no code " + entry.internalName;
            return false;
        }
        exports.push_back(reinterpret_cast<FARPROC>(code));
    }
    // From here on InstanceFromAddress can match addresses in this copy to the instance.
    instance.image = std::move(image);
    instance.exports = std::move(exports);
    return true;
}

// Returns the library's instance, or a LoadError value cast to a handle. A library has one
// instance, however often it is loaded.
HINSTANCE LoadLibraryModule(ModuleTable& table, LPCSTR name)
{
    if (!name)
        return ErrorHandle(LoadError::FileNotFound);
    LoadError error = LoadError::OutOfMemory;
    LoadedModule* module = OpenModule(table, name, ModuleKind::Library, &error);
    if (!module)
        return ErrorHandle(error);
    // A repeated load only counts: usage goes from 1 to 2, LibMain is not called again, and two
    // calls of FreeLibraryModule are then needed to unload.
    if (!module->instances.empty()) {
        ++module->usage;
        return module->instances.front();
    }
    ModuleInstance* instance = table.AddInstance(*module);
    if (!instance) {
        // The module may have been added by the OpenModule call above; with no instance nothing
        // else would remove it.
        table.RemoveUnusedModule(module->handle);
        return ErrorHandle(LoadError::OutOfMemory);
    }
    // Set before any of the library's code runs, so a nested load of the same library finds the
    // instance and counts on from 1.
    module->usage = 1;
    // Copied out before the library's code runs, so the start-up steps and their messages need not
    // go through module afterwards.
    const HINSTANCE handle = instance->handle;
    const std::string moduleName = module->definition.name;
    const WORD heapSize = module->definition.heapSize;
    if (!LoadInstanceImage(table, *instance)) {
        // No exit type is passed, so WEP is not called for a library that never started.
        table.RemoveInstance(handle, std::nullopt);
        return ErrorHandle(LoadError::InvalidFile);
    }
    // The library's start-up code: its local heap, then LibMain with what
    // Windows passes it (the data segment is the instance).
    bool started = heapSize == 0 || LocalInit(handle, 0, heapSize);
    // A heap size of 0 needs no LocalInit and counts as started, and so does a library that
    // defines no LibMain.
    if (!started) {
        table.lastError = moduleName + ": its local heap cannot be set up";
    } else if (auto* libMain
        = reinterpret_cast<int(WINAPI*)(HINSTANCE, WORD, WORD, LPSTR)>(instance->image->Symbol(kLibMainSymbol))) {
        // The handle is passed twice, as instance and as data segment. A result of 0 means the
        // library refuses to load.
        started = libMain(handle, handle, heapSize, instance->commandLine.data()) != 0;
        if (!started)
            table.lastError = "LibMain of " + moduleName + " failed";
    }
    if (!started) {
        table.RemoveInstance(handle, std::nullopt);
        return ErrorHandle(LoadError::StartUpFailed);
    }
    return handle;
}

// Takes an instance or a module handle. Unknown handles, programs and libraries with no usage left
// are ignored.
void FreeLibraryModule(ModuleTable& table, HINSTANCE handle)
{
    ModuleInstance* instance = table.InstanceOf(handle);
    LoadedModule* module = instance ? table.FindModule(instance->module) : nullptr;
    if (!module || module->definition.kind != ModuleKind::Library || module->usage <= 0)
        return;
    // At 2 the count drops to 1 and the library stays; at 1 it drops to 0 and the instance goes. A
    // nested free from its WEP then finds usage 0 and returns above.
    if (--module->usage > 0)
        return;
    table.RemoveInstance(instance->handle, WEP_FREE_DLL);
}

} // namespace win16
