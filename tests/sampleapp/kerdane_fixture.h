// A desktop with KERDANE running, as the test driver sees it: the program is
// started by name, and the test reaches it only through its windows and the
// messages it sends them from its own task.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <set>
#include <string>
#include <vector>

#include "desktop.h"
#include "desktop/help.h"
#include "desktop/memory.h"
#include "windows.h"

namespace kerdane_test {

using Bytes = std::vector<BYTE>;

inline constexpr const char* kUntitledTitle = "Kerdane Windows Application - Untitled";

// Value blocks as a test driver builds them: little-endian, no gaps.
inline void PutWord(Bytes& b, unsigned w)
{
    b.push_back((BYTE)(w & 0xFF));
    b.push_back((BYTE)((w >> 8) & 0xFF));
}
inline void PutLong(Bytes& b, long v)
{
    PutWord(b, (unsigned)(v & 0xFFFF));
    PutWord(b, (unsigned)(((unsigned long)v >> 16) & 0xFFFF));
}
inline Bytes IntBlock(long v, unsigned tag = 1)
{
    Bytes b;
    PutWord(b, tag);
    PutLong(b, v);
    return b;
}
inline Bytes DoubleBlock(double v)
{
    Bytes b;
    PutWord(b, 3);
    const BYTE* p = reinterpret_cast<const BYTE*>(&v);
    b.insert(b.end(), p, p + 8);
    return b;
}
inline Bytes FloatBlock(float v)
{
    Bytes b;
    PutWord(b, 2);
    const BYTE* p = reinterpret_cast<const BYTE*>(&v);
    b.insert(b.end(), p, p + 4);
    return b;
}
inline Bytes ComplexBlock(double re, double im)
{
    Bytes b = DoubleBlock(re);
    b[0] = 9;
    const BYTE* p = reinterpret_cast<const BYTE*>(&im);
    b.insert(b.end(), p, p + 8);
    return b;
}
// t_string (4), t_error (6) or t_equation (10); the pad byte is 0.
inline Bytes TextBlock(const std::string& text, unsigned tag = 4)
{
    Bytes b;
    PutWord(b, tag);
    PutWord(b, (unsigned)text.size());
    for (char c : text)
        b.push_back((BYTE)c);
    if (text.size() % 2)
        b.push_back(0);
    return b;
}
inline Bytes ArrayBlock(const std::vector<Bytes>& elements)
{
    Bytes b;
    PutWord(b, 11);
    PutWord(b, (unsigned)elements.size());
    for (const auto& e : elements)
        b.insert(b.end(), e.begin(), e.end());
    return b;
}

// The pad bytes of a value's odd-length texts: no reader looks at them and
// the builders leave them unwritten.
inline void CollectPads(const Bytes& b, size_t at, std::vector<size_t>& pads, size_t& end)
{
    if (at + 4 > b.size()) {
        end = b.size();
        return;
    }
    const unsigned tag = b[at] | (b[at + 1] << 8);
    const unsigned count = b[at + 2] | (b[at + 3] << 8);
    if (tag == 4 || tag == 6 || tag == 10) {
        end = at + 4 + count;
        if (count % 2)
            pads.push_back(end++);
    } else if (tag == 11) {
        end = at + 4;
        for (unsigned i = 0; i < count && end < b.size(); i++)
            CollectPads(b, end, pads, end);
    } else {
        end = at + (tag == 3 ? 10 : tag == 7 || tag == 8 ? 8 : tag == 9 ? 18 : 6);
    }
}

// Expects actual to be the value expected, pad bytes aside.
inline void ExpectValue(const Bytes& actual, Bytes expected)
{
    std::vector<size_t> pads;
    size_t end = 0;
    CollectPads(expected, 0, pads, end);
    if (actual.size() == expected.size())
        for (size_t pad : pads)
            expected[pad] = actual[pad];
    EXPECT_EQ(actual, expected);
}

// A block in global memory, shareable, with exactly these bytes.
inline HGLOBAL MakeBlock(const Bytes& bytes)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
    if (h == 0)
        return 0;
    BYTE* p = (BYTE*)GlobalLock(h);
    std::copy(bytes.begin(), bytes.end(), p);
    GlobalUnlock(h);
    return h;
}

// A block's bytes, as far as its owner asked for them.
inline Bytes BlockBytes(HGLOBAL h)
{
    auto info = desktop::FindGlobalBlock(h);
    if (!info)
        return {};
    const BYTE* p = (const BYTE*)GlobalLock(h);
    Bytes bytes(p, p + info->requestedSize);
    GlobalUnlock(h);
    return bytes;
}

// Takes a returned block: its bytes, and the block freed.
inline Bytes TakeBlock(LRESULT result)
{
    HGLOBAL h = (HGLOBAL)LOWORD(result);
    Bytes bytes = BlockBytes(h);
    EXPECT_EQ(GlobalFree(h), 0) << "the returned block is the receiver's to free";
    return bytes;
}

inline std::set<HGLOBAL> LiveBlocks()
{
    std::set<HGLOBAL> handles;
    for (const auto& block : desktop::GlobalBlocks())
        handles.insert(block.handle);
    return handles;
}

inline unsigned AtomReferences(const std::string& name)
{
    for (const auto& atom : desktop::GlobalAtoms())
        if (lstrcmpi(atom.name.c_str(), name.c_str()) == 0)
            return atom.references;
    return 0;
}

// Reads a window's script name as the recorder does; empty when it has none.
inline std::string ReadScriptName(HWND hwnd, int cb = 256)
{
    ATOM key = GlobalAddAtom("TolvexName");
    ATOM value = (ATOM)GetProp(hwnd, MAKEINTATOM(key));
    GlobalDeleteAtom(key);
    if (value == 0)
        return {};
    std::vector<char> buffer(cb);
    GlobalGetAtomName(value, buffer.data(), cb);
    return buffer.data();
}

inline std::string WindowText(HWND hwnd)
{
    char text[256] = "";
    GetWindowText(hwnd, text, sizeof(text));
    return text;
}

// A private Windows directory per test, so profile files start empty.
class WindowsDirectory {
public:
    WindowsDirectory()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = std::filesystem::temp_directory_path() /
                 ("kerdane-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        setenv("WIN16_WINDOWS_DIR", m_path.c_str(), 1);
    }
    ~WindowsDirectory()
    {
        unsetenv("WIN16_WINDOWS_DIR");
        std::filesystem::remove_all(m_path);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class KerdaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_blocksAtStart = LiveBlocks();
        ASSERT_TRUE(StartKerdane(&m_frame, &m_view));
    }

    void TearDown() override
    {
        CloseKerdane(m_frame);
        EXPECT_EQ(LiveBlocks(), m_blocksAtStart) << "KERDANE left a global block behind";
    }

    // Starts an instance and finds its frame (the newest top-level window
    // with the untitled caption) and its view (the frame's only child).
    static bool StartKerdane(HWND* frame, HWND* view, const char* commandLine = "KERDANE")
    {
        if (WinExec(commandLine, SW_SHOWNORMAL) < 32)
            return false;
        desktop::RunUntilIdle();
        *frame = FindWindow(NULL, kUntitledTitle);
        *view = *frame ? GetWindow(*frame, GW_CHILD) : 0;
        return *frame != 0 && *view != 0;
    }

    static void CloseKerdane(HWND frame)
    {
        if (frame != 0 && IsWindow(frame))
            PostMessage(frame, WM_CLOSE, 0, 0);
        desktop::RunUntilIdle();
        EXPECT_FALSE(IsWindow(frame)) << "closing the main window ends KERDANE";
    }

    LRESULT Send(HWND hwnd, const char* message, WPARAM wParam = 0)
    {
        return SendMessage(hwnd, RegisterWindowMessage(message), wParam, 0);
    }

    // Sends an act with a block of these bytes, checks that the block comes
    // back unchanged and still valid, and frees it.
    LRESULT SendAct(const char* act, const Bytes& input)
    {
        HGLOBAL h = MakeBlock(input);
        EXPECT_NE(h, 0);
        LRESULT result = Send(m_view, act, h);
        EXPECT_EQ(BlockBytes(h), input) << "the input block stays the sender's, unchanged";
        EXPECT_EQ(GlobalFree(h), 0);
        return result;
    }

    WindowsDirectory m_windowsDirectory;
    desktop::Session m_session;
    std::set<HGLOBAL> m_blocksAtStart;
    HWND m_frame = 0;
    HWND m_view = 0;
};

}  // namespace kerdane_test
