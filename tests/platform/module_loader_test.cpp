/*
 * Loads the test modules through LoadLibrary, WinExec and desktop::StartProgram and checks how
 * they are found, started, counted, looked up and unloaded. A desktop::Session is a booted desktop
 * that unloads its modules when it goes out of scope, so the inner blocks mark where a desktop
 * ends. TESTLIB reports on itself through its exports, and its WEP calls a function set with
 * SETWEPNOTE, which adds to a global list. The later tests compare what the process holds between
 * desktops and put module files in temporary folders to try the search path.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop.h"
#include "unloadable_program.h"
#include "kernel/module_registry.h"
#include "platform/modules/testlib.h"

namespace {

using TestLibStartProc = TestLibStart*(WINAPI*)();
using AddWordsProc = WORD(WINAPI*)(WORD, WORD);
using IntProc = int(WINAPI*)();
using SetWepNoteProc = void(WINAPI*)(WEPNOTE);

// FARPROC is int(*)(); the caller casts it to the export's real type.
template <typename Proc> Proc As(FARPROC proc)
{
    // The step through void (*)() is the form compilers accept without a warning about mismatched
    // function types.
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(proc));
}

// Global because WEP calls back through a plain function pointer, which cannot carry a test's own
// data. Tests without the fixture must clear it themselves.
std::vector<int> g_wepCalls;
void CALLBACK NoteWep(int exitType)
{
    g_wepCalls.push_back(exitType);
}

class ModuleLoader : public ::testing::Test {
protected:
    // Cleared before the test and not after it: m_session ends after TearDown, and a library still
    // loaded then can add one more exit.
    void SetUp() override { g_wepCalls.clear(); }
    desktop::Session m_session;
};

TEST_F(ModuleLoader, NamesIgnoreCaseAndExtension)
{
    for (const char* name : { "TESTLIB", "testlib", "TestLib.dll", "TESTLIB.DLL" }) {
        desktop::Session session;
        const HINSTANCE instance = LoadLibrary(name);
        EXPECT_GE(instance, (HINSTANCE)HINSTANCE_ERROR) << name;
        EXPECT_NE(GetModuleHandle("testlib.dll"), 0) << name;
    }
}

TEST_F(ModuleLoader, CountsReferencesAndCallsWepAtTheLast)
{
    const HINSTANCE first = LoadLibrary("TESTLIB");
    ASSERT_GE(first, (HINSTANCE)HINSTANCE_ERROR);
    As<SetWepNoteProc>(GetProcAddress(first, "SETWEPNOTE"))(NoteWep);
    // A second load only raises the usage count, so it takes two frees to unload and WEP runs
    // once, at the second.
    EXPECT_EQ(LoadLibrary("testlib"), first);
    EXPECT_EQ(GetModuleUsage(first), 2);
    FreeLibrary(first);
    EXPECT_EQ(GetModuleUsage(first), 1);
    EXPECT_TRUE(g_wepCalls.empty());
    FreeLibrary(first);
    EXPECT_EQ(g_wepCalls, std::vector<int> { WEP_FREE_DLL });
    EXPECT_EQ(GetModuleUsage(first), 0);
    EXPECT_EQ(GetModuleHandle("TESTLIB"), 0);
    EXPECT_EQ(GetProcAddress(first, MAKEINTRESOURCE(2)), nullptr);
    // The handle is stale by now; freeing it again must do no harm.
    FreeLibrary(first);
}

TEST_F(ModuleLoader, StartsALibraryWithItsHeapAndLibMain)
{
    const HINSTANCE instance = LoadLibrary("TESTLIB");
    // The pointer leads to the library's own record, so the same pointer shows later whether a
    // second load ran LibMain again.
    const TestLibStart* start = As<TestLibStartProc>(GetProcAddress(instance, "STARTINFO"))();
    EXPECT_EQ(start->instance, instance);
    EXPECT_EQ(start->dataSegment, instance);
    EXPECT_EQ(start->heapSize, 1024);
    EXPECT_EQ(start->libMainCalls, 1);
    EXPECT_TRUE(start->commandLineGiven);
    EXPECT_TRUE(start->heapReadyAtLibMain);
    LoadLibrary("TESTLIB");
    EXPECT_EQ(start->libMainCalls, 1);

    // Two loads give one module with usage 2 and a single instance, as a library has one data
    // segment.
    const std::vector<desktop::ModuleInfo> modules = desktop::Modules();
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_EQ(modules[0].name, "TESTLIB");
    EXPECT_FALSE(modules[0].program);
    EXPECT_EQ(modules[0].usage, 2);
    ASSERT_EQ(modules[0].instances.size(), 1u);
    EXPECT_EQ(modules[0].instances[0].handle, instance);
    EXPECT_TRUE(modules[0].instances[0].hasLocalHeap);
    EXPECT_EQ(modules[0].instances[0].localHeapSize, 1024);
    EXPECT_NE(GetModuleHandle("TESTLIB"), instance) << "a module handle is not its instance handle";
}

TEST_F(ModuleLoader, FindsExportsByOrdinalAndByName)
{
    const HINSTANCE instance = LoadLibrary("TESTLIB");
    const HMODULE module = GetModuleHandle("TESTLIB");
    for (HANDLE handle : { instance, module }) {
        const FARPROC byOrdinal = GetProcAddress(handle, MAKEINTRESOURCE(2));
        ASSERT_NE(byOrdinal, nullptr);
        // 0xFFFF + 2 is 0x10001, of which a WORD keeps 1. The call is made once for each handle,
        // which is why SUMCALLS returns 2 below.
        EXPECT_EQ(As<AddWordsProc>(byOrdinal)(0xFFFF, 2), 1) << "16-bit sum wraps";
        EXPECT_EQ(GetProcAddress(handle, "ADDWORDS"), byOrdinal);
        EXPECT_EQ(GetProcAddress(handle, "addwords"), byOrdinal);
    }
    // SUMCALLS names CountCalls; HIDDENPROC has no name; UNNUMBERED took the free ordinal 8.
    EXPECT_EQ(As<IntProc>(GetProcAddress(instance, "SUMCALLS"))(), 2);
    EXPECT_EQ(As<IntProc>(GetProcAddress(instance, MAKEINTRESOURCE(5)))(), 5);
    EXPECT_EQ(GetProcAddress(instance, "HIDDENPROC"), nullptr);
    EXPECT_EQ(GetProcAddress(instance, "UNNUMBERED"), GetProcAddress(instance, MAKEINTRESOURCE(8)));
    EXPECT_EQ(As<IntProc>(GetProcAddress(instance, "UNNUMBERED"))(), 8);
    EXPECT_NE(GetProcAddress(instance, "LIBMAIN"), nullptr);
    EXPECT_NE(GetProcAddress(instance, "WEP"), nullptr);

    for (LPCSTR bad :
        { MAKEINTRESOURCE(0), MAKEINTRESOURCE(9), MAKEINTRESOURCE(0xFFFF), "NOSUCHPROC", "", (LPCSTR) nullptr })
        EXPECT_EQ(GetProcAddress(instance, bad), nullptr);
    for (HANDLE bad : { (HANDLE)0, (HANDLE)1, (HANDLE)0xFFFF, (HANDLE)(instance + 8) })
        EXPECT_EQ(GetProcAddress(bad, MAKEINTRESOURCE(2)), nullptr);
}

TEST_F(ModuleLoader, ReportsItsFileName)
{
    const HINSTANCE instance = LoadLibrary("TESTLIB");
    // The result is the full path of the file found, not the name given to LoadLibrary.
    const std::string expected = std::string(WIN16_TEST_MODULE_DIR) + "/TESTLIB.so";
    char buffer[260];
    EXPECT_EQ(GetModuleFileName(instance, buffer, sizeof buffer), (int)expected.size());
    EXPECT_EQ(std::string(buffer), expected);
    EXPECT_EQ(GetModuleFileName(GetModuleHandle("TESTLIB"), buffer, sizeof buffer), (int)expected.size());
    // Six bytes hold five characters and the terminator, and the return value leaves the
    // terminator out.
    char small[6];
    EXPECT_EQ(GetModuleFileName(instance, small, sizeof small), 5);
    EXPECT_EQ(std::string(small), expected.substr(0, 5));
    EXPECT_EQ(GetModuleFileName(instance, small, 0), 0);
    EXPECT_EQ(GetModuleFileName(0, buffer, sizeof buffer), 0);
}

TEST_F(ModuleLoader, FailsAsWindowsDoes)
{
    struct Case {
        LPCSTR name;
        HINSTANCE expected;
    };
    // The expected values are all below HINSTANCE_ERROR, so a caller's usual comparison catches
    // them, and they differ by cause: a null name counts as one not found, while a path into a
    // missing folder has its own value.
    const Case cases[] = {
        { "NOSUCHMODULE", (HINSTANCE)2 },
        { nullptr, (HINSTANCE)2 },
        { "/no/such/folder/X.so", (HINSTANCE)3 },
        { "TESTAPP", (HINSTANCE)5 },
        { "FAILLIB", (HINSTANCE)20 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadLibrary(c.name), c.expected) << (c.name ? c.name : "null");
        EXPECT_FALSE(desktop::LastModuleError().empty());
    }
    EXPECT_TRUE(desktop::Modules().empty()) << "nothing half-loaded stays";
    FreeLibrary(0);
    FreeLibrary(0xFFFF);
}

TEST_F(ModuleLoader, StartsFreshInEachLoadAndUnloadsAtShutdown)
{
    // Data kept from the first load would make SUMCALLS return 2 in the second round.
    for (int round = 0; round < 2; ++round) {
        const HINSTANCE instance = LoadLibrary("TESTLIB");
        auto add = As<AddWordsProc>(GetProcAddress(instance, "ADDWORDS"));
        add(1, 2);
        EXPECT_EQ(As<IntProc>(GetProcAddress(instance, "SUMCALLS"))(), 1) << "round " << round;
        FreeLibrary(instance);
    }
    {
        // The library is left loaded, so ending this inner session unloads it. The rounds above
        // set no note, so the list holds that one exit.
        desktop::Session session;
        As<SetWepNoteProc>(GetProcAddress(LoadLibrary("TESTLIB"), "SETWEPNOTE"))(NoteWep);
    }
    EXPECT_EQ(g_wepCalls, std::vector<int> { WEP_SYSTEM_EXIT });
}

TEST_F(ModuleLoader, MapsCodeAddressesToModules)
{
    const HINSTANCE instance = LoadLibrary("TESTLIB");
    const FARPROC code = GetProcAddress(instance, "ADDWORDS");
    EXPECT_EQ(win16::ModuleFromAddress(reinterpret_cast<const void*>(code)), GetModuleHandle("TESTLIB"));
    EXPECT_EQ(win16::InstanceFromAddress(reinterpret_cast<const void*>(code)), instance);
    EXPECT_EQ(win16::ModuleOfInstance(instance), GetModuleHandle("TESTLIB"));
    // NoteWep lies in the test program itself, which is not a loaded module.
    EXPECT_EQ(win16::ModuleFromAddress(reinterpret_cast<const void*>(&NoteWep)), 0);
    EXPECT_EQ(win16::ModuleFromAddress(nullptr), 0);
}

HINSTANCE g_freedFromWep;
void CALLBACK FreeAgainFromWep(int exitType)
{
    // Noted before the nested call, so a second run of WEP would show as a second entry.
    g_wepCalls.push_back(exitType);
    FreeLibrary(g_freedFromWep);
}

TEST_F(ModuleLoader, AFreeLibraryFromWepDoesNotUnloadTwice)
{
    g_freedFromWep = LoadLibrary("TESTLIB");
    As<SetWepNoteProc>(GetProcAddress(g_freedFromWep, "SETWEPNOTE"))(FreeAgainFromWep);
    FreeLibrary(g_freedFromWep);
    EXPECT_EQ(g_wepCalls, std::vector<int> { WEP_FREE_DLL });
    EXPECT_EQ(GetModuleHandle("TESTLIB"), 0);
}

TEST(ModuleUnload, TellsTheHandlersAfterWep)
{
    std::vector<HMODULE> unloaded;
    {
        desktop::Session session;
        // The handler finds the WEP note already in the list, which proves the order: WEP first,
        // then the handlers.
        win16::AddModuleUnloadHandler([&](HMODULE module) {
            EXPECT_EQ(g_wepCalls, std::vector<int> { WEP_FREE_DLL });
            unloaded.push_back(module);
        });
        g_wepCalls.clear();
        const HINSTANCE instance = LoadLibrary("TESTLIB");
        const HMODULE module = GetModuleHandle("TESTLIB");
        As<SetWepNoteProc>(GetProcAddress(instance, "SETWEPNOTE"))(NoteWep);
        // A second reference, so the first FreeLibrary must not call the handler.
        LoadLibrary("TESTLIB");
        FreeLibrary(instance);
        EXPECT_TRUE(unloaded.empty());
        FreeLibrary(instance);
        EXPECT_EQ(unloaded, std::vector<HMODULE> { module });
        LoadLibrary("TESTLIB");
    }
    EXPECT_EQ(unloaded.size(), 1u) << "not told at shutdown, when the layers above are gone";
    // A new desktop, where two loads are matched by two frees, one by instance and one by module
    // handle. The old handler must stay silent.
    desktop::Session session;
    LoadLibrary("TESTLIB");
    FreeLibrary(LoadLibrary("TESTLIB"));
    FreeLibrary(GetModuleHandle("TESTLIB"));
    EXPECT_EQ(unloaded.size(), 1u) << "a handler lasts one desktop";
}

// What a process holds: its open files, the mappings of module image
// copies, and the objects the dynamic loader has loaded.
struct ProcessHoldings {
    std::size_t files = 0;
    std::size_t imageMappings = 0;
    std::size_t objects = 0;

    bool operator==(const ProcessHoldings&) const = default;

    static ProcessHoldings Now()
    {
        ProcessHoldings now;
        // Listing the folder opens a descriptor that is counted as well, equally in each reading.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            now.files++;
        std::ifstream maps("/proc/self/maps");
        // Image copies are recognised by win16- in the line, and each matching line counts as one
        // mapping.
        for (std::string line; std::getline(maps, line);)
            now.imageMappings += line.find("win16-") != std::string::npos;
        // The lambda captures nothing, as a C callback must, and gets its counter through the void
        // pointer. The comma expression returns 0, since any other value would stop the walk.
        dl_iterate_phdr([](dl_phdr_info*, std::size_t, void* count) { return ++*static_cast<std::size_t*>(count), 0; },
                        &now.objects);
        return now;
    }
};

// A process boots many desktops (a fuzzer, a long suite): every image a
// desktop loaded, for a library or a program's instance, is given back with
// its mappings when the desktop shuts down. What the first desktop keeps for
// the process (the files' tables, copies to load the next images from) the
// later ones use again: it does not grow.
TEST(ModuleUnload, DesktopsGiveBackEveryImageTheyLoaded)
{
    // A failed ASSERT here leaves only the lambda, not the test. The programs load their images
    // when their tasks run, hence RunUntilIdle. The two GALLERY starts are one module, so with
    // TESTLIB the count is 2.
    const auto loadSome = [](int round) {
        ASSERT_GE(LoadLibrary("TESTLIB"), (HINSTANCE)HINSTANCE_ERROR);
        ASSERT_GE(desktop::StartProgram("GALLERY"), (HINSTANCE)HINSTANCE_ERROR);
        ASSERT_GE(desktop::StartProgram("GALLERY"), (HINSTANCE)HINSTANCE_ERROR);
        desktop::RunUntilIdle();
        EXPECT_EQ(desktop::Modules().size(), 2u) << "round " << round;
    };
    ProcessHoldings before;
    {
        desktop::Session warmUp;
        // Taken before this desktop loads a library or program, to show that even the first one
        // returns its mappings.
        before = ProcessHoldings::Now();
        loadSome(-1);
    }
    EXPECT_EQ(ProcessHoldings::Now().imageMappings, before.imageMappings);
    // Read again after the warm-up, so what the first desktop keeps for the process is part of the
    // baseline.
    before = ProcessHoldings::Now();
    for (int round = 0; round < 20; ++round) {
        desktop::Session session;
        loadSome(round);
        // Without this the equal counts at the end would also hold if nothing had been mapped.
        EXPECT_GT(ProcessHoldings::Now().imageMappings, before.imageMappings) << "no image mapped in round " << round;
    }
    const ProcessHoldings after = ProcessHoldings::Now();
    EXPECT_EQ(after.files, before.files);
    EXPECT_EQ(after.imageMappings, before.imageMappings);
    EXPECT_EQ(after.objects, before.objects);
}

TEST(ModulePath, BootOptionsThenEnvironmentThenBuildFolder)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("win16-path-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The copy has a lower-case file name while the load asks for TESTLIB, so the folder search
    // must ignore case.
    fs::copy_file(
        fs::path(WIN16_TEST_MODULE_DIR) / "TESTLIB.so", folder / "testlib.so", fs::copy_options::overwrite_existing);
    const std::string copy = (folder / "testlib.so").string();
    char buffer[260];
    {
        // Folders are separated by a colon, and the missing first one is passed over.
        desktop::Session session({ .modulePath = "/no/such/folder:" + folder.string() });
        ASSERT_GE(GetModuleFileName(LoadLibrary("TESTLIB"), buffer, sizeof buffer), 1);
        EXPECT_EQ(std::string(buffer), copy);
    }
    {
        setenv("WIN16_MODULE_PATH", folder.string().c_str(), 1);
        desktop::Session session;
        // Unset before the load: the variable has to be read when the session boots.
        unsetenv("WIN16_MODULE_PATH");
        GetModuleFileName(LoadLibrary("TESTLIB"), buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), copy);
    }
    {
        // Files that are no modules: not an ELF object, and an object without module tables.
        std::FILE* broken = std::fopen((folder / "BROKEN.so").c_str(), "wb");
        std::fputs("not a module", broken);
        std::fclose(broken);
        // A real shared object, so the lack of module tables is what makes it fail.
        std::string plain = std::string(WIN16_TEST_MODULE_DIR) + "/../platform/libwin16.so";
        fs::copy_file(plain, folder / "PLAIN.so", fs::copy_options::overwrite_existing);

        desktop::Session session({ .modulePath = folder.string() });
        // FAILLIB gives 20 when the build folder is searched, as in FailsAsWindowsDoes, so 2 shows
        // that folder was not consulted.
        EXPECT_EQ(LoadLibrary("FAILLIB"), (HINSTANCE)2) << "only the given path is searched";
        EXPECT_EQ(LoadLibrary("BROKEN"), (HINSTANCE)11);
        EXPECT_NE(desktop::LastModuleError().find("not a 64-bit ELF object"), std::string::npos);
        EXPECT_EQ(LoadLibrary("PLAIN"), (HINSTANCE)11);
        EXPECT_NE(desktop::LastModuleError().find("no module tables"), std::string::npos);
        EXPECT_EQ(WinExec("BROKEN", 1), 11u);
    }
    fs::remove_all(folder);
}

// A module file rewritten between two desktops of one process (a rebuild)
// is read and loaded anew, not from what the first desktop kept of it.
TEST(ModulePath, AModuleFileRewrittenBetweenDesktopsIsReadAgain)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("win16-rewrite-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path modules(WIN16_TEST_MODULE_DIR);
    const desktop::BootOptions options { .modulePath = folder.string() };
    // The file is called shared.so but the module inside is TESTLIB, so it is found by file name
    // and registered under its own name.
    fs::copy_file(modules / "TESTLIB.so", folder / "shared.so", fs::copy_options::overwrite_existing);
    {
        desktop::Session session(options);
        ASSERT_GE(LoadLibrary("SHARED"), (HINSTANCE)HINSTANCE_ERROR) << desktop::LastModuleError();
        EXPECT_NE(GetModuleHandle("TESTLIB"), 0);
    }
    // Same path, different module. Tables or an image remembered by path alone would bring TESTLIB
    // back.
    fs::copy_file(modules / "MEMLIB.so", folder / "shared.so", fs::copy_options::overwrite_existing);
    {
        desktop::Session session(options);
        const HINSTANCE instance = LoadLibrary("SHARED");
        ASSERT_GE(instance, (HINSTANCE)HINSTANCE_ERROR) << desktop::LastModuleError();
        EXPECT_EQ(GetModuleHandle("TESTLIB"), 0);
        using AllocBlockProc = HGLOBAL(WINAPI*)(UINT, DWORD);
        // Calling into the library shows that the new image was loaded, not only its tables read.
        EXPECT_NE(As<AllocBlockProc>(GetProcAddress(instance, "ALLOCBLOCK"))(GMEM_MOVEABLE, 16), 0);
    }
    fs::remove_all(folder);
}

// A program whose image needs a library the system does not have: the start
// is made (the image loads in the program's task), then the task ends without
// running and the host can ask why.
TEST(ModulePath, AProgramWhoseImageCannotLoadSaysWhy)
{
    // Made before the session, so it outlasts the desktop that reads from its folder.
    const tolvex::testing::UnloadableProgram program("TESTAPP");
    desktop::Session session({ .modulePath = program.Folder() });
    const UINT started = WinExec("TESTAPP", SW_SHOWNORMAL);
    ASSERT_GE(started, 32u);
    EXPECT_EQ(desktop::ImageLoadFailure((HINSTANCE)started), "") << "not tried before the task runs";
    desktop::RunUntilIdle();
    EXPECT_NE(desktop::ImageLoadFailure((HINSTANCE)started).find("libwin17.so"), std::string::npos)
        << desktop::ImageLoadFailure((HINSTANCE)started);
    EXPECT_EQ(GetModuleHandle("TESTAPP"), (HMODULE)0) << "the program ended";
}

} // namespace
