// Storms of physical input (mouse moves, clicks, double-clicks, drags, keys,
// menus by Alt) into a fresh desktop running KERDANE, GALLERY and PANELS with
// the recorder on. Afterwards the desktop still answers every window, the
// script the recorder gives reads whole, statement by statement, by the
// player's grammar, and the recorder holds no block of its own any more.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/test_programs.h"
#include "player/script_syntax.h"

namespace {

using fuzz::Fault;
using StartRecording = int(WINAPI*)(void);
using StopRecording = HGLOBAL(WINAPI*)(void);

// Longer storms find little that shorter ones miss, and cost a desktop each.
constexpr std::size_t kLongestStorm = 64;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Keys a user reaches for: menus, dialogs, editing and moving about.
constexpr UINT kKeys[] = { VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE, VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT, VK_UP,
    VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_F1, VK_F4, VK_F10, VK_SHIFT, VK_CONTROL, VK_MENU, 'A', 'C', 'E',
    'F', 'O', 'S', 'V', 'X', '1', '5' };

class Storm {
public:
    // Each event takes three bytes: what it is and two of its values.
    void Event(std::uint8_t what, std::uint8_t a, std::uint8_t b)
    {
        const int x = a * kScreenWidth / 256;
        const int y = b * kScreenHeight / 256;
        const UINT key = kKeys[a % std::size(kKeys)];
        switch (what % 16) {
        case 0: case 1: case 2: case 3: Move(x, y); break;
        case 4: Button(desktop::MouseButton::Left, true); break;
        case 5: Button(desktop::MouseButton::Left, false); break;
        case 6: Button(desktop::MouseButton::Right, true); break;
        case 7: Button(desktop::MouseButton::Right, false); break;
        case 8: Move(x, y); Click(desktop::MouseButton::Left); break;
        case 9: Move(x, y); Click(desktop::MouseButton::Left); Click(desktop::MouseButton::Left); break;
        case 10: Button(desktop::MouseButton::Left, true); Move(x, y); Button(desktop::MouseButton::Left, false); break;
        case 11: Key(key, true); break;
        case 12: Key(key, false); break;
        case 13: Key(key, true); Key(key, false); break;
        case 14: Key(VK_MENU, true); Key(key, true); Key(key, false); Key(VK_MENU, false); break;
        case 15: Move(x, y); Click(desktop::MouseButton::Right); break;
        }
    }

    // The user lets go of everything held.
    void Release()
    {
        for (desktop::MouseButton button : std::set(m_buttons))
            Button(button, false);
        for (UINT key : std::set(m_keys))
            Key(key, false);
    }

private:
    void Move(int x, int y)
    {
        desktop::MouseMove(x, y);
        desktop::RunUntilIdle();
    }
    void Button(desktop::MouseButton button, bool down)
    {
        if (down ? !m_buttons.insert(button).second : !m_buttons.erase(button))
            return;
        down ? desktop::MouseDown(button) : desktop::MouseUp(button);
        desktop::RunUntilIdle();
    }
    void Click(desktop::MouseButton button)
    {
        Button(button, false);
        Button(button, true);
        Button(button, false);
    }
    void Key(UINT key, bool down)
    {
        if (down ? !m_keys.insert(key).second : !m_keys.erase(key))
            return;
        down ? desktop::KeyDown(key) : desktop::KeyUp(key);
        desktop::RunUntilIdle();
    }

    std::set<desktop::MouseButton> m_buttons;
    std::set<UINT> m_keys;
};

std::size_t RecorderBlocks(HMODULE recorder)
{
    std::size_t count = 0;
    for (const desktop::GlobalBlockInfo& block : desktop::GlobalBlocks())
        count += block.owner == desktop::BlockOwner{ desktop::BlockOwner::Kind::Module, recorder };
    return count;
}

// Programs may save files (a dialog box takes any name) and profiles: they go
// to a scratch folder of the run's own, the current and the Windows folder,
// emptied before every input so that no input sees what another saved, and
// removed at exit. The fuzzer's own paths (corpus folders, where faults are
// written) are made absolute first.
std::filesystem::path g_scratch;

void WorkInScratchFolder(int* argc, char*** argv)
{
    static std::vector<std::string> absolute;
    absolute.reserve(static_cast<std::size_t>(*argc));
    for (int i = 1; i < *argc; i++) {
        std::string_view arg = (*argv)[i];
        std::string_view flag;
        for (std::string_view pathFlag : { "-artifact_prefix=", "-exact_artifact_path=" }) {
            if (arg.starts_with(pathFlag))
                flag = pathFlag;
        }
        if (arg.starts_with("-") && flag.empty())
            continue;
        arg.remove_prefix(flag.size());
        absolute.push_back(std::string(flag) + std::filesystem::absolute(arg).string());
        (*argv)[i] = absolute.back().data();
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvex-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_scratch = pattern;
    std::filesystem::current_path(g_scratch);
    setenv("WIN16_WINDOWS_DIR", (g_scratch / "windows").c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_scratch, ignored);
    });
}

// The Windows folder itself stays: making and removing a folder costs more
// than a whole storm on some file systems, and most inputs save nothing.
void EmptyScratchFolder()
{
    const std::filesystem::path windows = g_scratch / "windows";
    std::filesystem::create_directory(windows);
    for (const std::filesystem::path& folder : { g_scratch, windows }) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path() != windows)
                std::filesystem::remove_all(entry.path());
        }
    }
}

std::string Describe(const std::uint8_t* data, std::size_t size)
{
    std::string text;
    for (std::size_t i = 0; i < size; i++)
        text += std::to_string(data[i]) + (i + 1 < size ? " " : "");
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    WorkInScratchFolder(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = Describe(data, std::min(size, kLongestStorm * 3));
    EmptyScratchFolder();
    desktop::Session session{ desktop::BootOptions{ {}, "TOLVEX" } };
    fuzz::StartTestPrograms();
    HINSTANCE recorder = LoadLibrary("TOLVEXDLL");
    if (recorder < HINSTANCE_ERROR)
        Fault(("TOLVEXDLL cannot be loaded: " + desktop::LastModuleError()).c_str(), input);
    auto start = reinterpret_cast<StartRecording>(reinterpret_cast<void (*)()>(GetProcAddress(recorder, "DORECORD")));
    auto stop = reinterpret_cast<StopRecording>(reinterpret_cast<void (*)()>(GetProcAddress(recorder, "UNDORECORD")));
    const HMODULE recorderModule = GetModuleHandle("TOLVEXDLL");
    const std::size_t blocksBefore = RecorderBlocks(recorderModule);
    if (!start || !stop || start() != 2)
        Fault("the recording does not start", input);

    Storm storm;
    for (std::size_t at = 0; at + 3 <= size && at / 3 < kLongestStorm; at += 3)
        storm.Event(data[at], data[at + 1], data[at + 2]);
    storm.Release();

    for (HWND hwnd : fuzz::TopLevelWindows()) {
        if (IsWindow(hwnd))
            SendMessage(hwnd, WM_NULL, 0, 0);  // returns: the window's task answers
    }

    HGLOBAL script = stop();
    if (!script)
        Fault("the recording gives no script", input);
    // The script is the block's first requestedSize bytes, without a NUL.
    std::string text;
    const auto info = desktop::FindGlobalBlock(script);
    if (const char* held = static_cast<const char*>(GlobalLock(script))) {
        text.assign(held, info ? info->requestedSize : 0);
        GlobalUnlock(script);
    }
    GlobalFree(script);
    tolvex::SyntaxError error;
    if (!tolvex::ParseScript(text, &error)) {
        std::fprintf(stderr, "at byte %zu: %s\n%s\n", error.offset, error.message.c_str(), text.c_str());
        Fault("the recorded script does not read whole", input);
    }
    if (RecorderBlocks(recorderModule) != blocksBefore)
        Fault("the recorder left a block of its own behind", input);
    FreeLibrary(recorder);
    return 0;
}
