#include <gtest/gtest.h>

#include <cstring>
#include <malloc.h>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "windows.h"

namespace {

HTASK CurrentTask() { return win16::Scheduler::Get()->Current(); }

class GlobalMemory : public ::testing::Test {
protected:
    desktop::Session m_session;

    static desktop::GlobalBlockInfo Info(HGLOBAL h)
    {
        auto info = desktop::FindGlobalBlock(h);
        EXPECT_TRUE(info.has_value()) << "no block " << h;
        return info.value_or(desktop::GlobalBlockInfo{});
    }

    static void Fill(HGLOBAL h, BYTE value, std::size_t count)
    {
        void* p = GlobalLock(h);
        ASSERT_NE(p, nullptr);
        std::memset(p, value, count);
        GlobalUnlock(h);
    }

    static std::vector<BYTE> Bytes(HGLOBAL h, std::size_t count)
    {
        const BYTE* p = (const BYTE*)GlobalLock(h);
        std::vector<BYTE> bytes(p, p + (p ? count : 0));
        GlobalUnlock(h);
        return bytes;
    }
};

TEST_F(GlobalMemory, AllocationSizesFlagsAndHandleForms)
{
    struct Case {
        UINT flags;
        DWORD size;
        bool succeeds;
        DWORD globalSize;
    };
    const Case cases[] = {
        {GMEM_FIXED, 1, true, 32},
        {GMEM_FIXED, 32, true, 32},
        {GMEM_FIXED, 33, true, 64},
        {GMEM_MOVEABLE, 1, true, 32},
        {GMEM_MOVEABLE | GMEM_ZEROINIT, 1024, true, 1024},
        {GMEM_DDESHARE, 6, true, 32},
        {GMEM_MOVEABLE | GMEM_DISCARDABLE, 100, true, 128},
        // A moveable block may start empty, a fixed one may not.
        {GMEM_MOVEABLE, 0, true, 0},
        {GMEM_FIXED, 0, false, 0},
        // The largest block is 16 MB less 64 KB.
        {GMEM_MOVEABLE, 0x00FF0001, false, 0},
        {GMEM_FIXED, 0xFFFFFFFF, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " size " << c.size);
        const HGLOBAL h = GlobalAlloc(c.flags, c.size);
        ASSERT_EQ(h != 0, c.succeeds);
        if (!h)
            continue;
        EXPECT_EQ(GlobalSize(h), c.globalSize);
        // A fixed block's handle is its selector (odd), a moveable block's one below it.
        EXPECT_EQ((h & 1) != 0, (c.flags & GMEM_MOVEABLE) == 0);
        const auto info = Info(h);
        EXPECT_EQ(info.requestedSize, c.size);
        EXPECT_EQ(info.size, c.globalSize);
        EXPECT_EQ(info.flags, c.flags & ~GMEM_ZEROINIT);
        // A shareable block of the host program belongs to no module (0).
        const desktop::BlockOwner owner = (c.flags & GMEM_DDESHARE)
            ? desktop::BlockOwner{desktop::BlockOwner::Kind::Module, 0}
            : desktop::BlockOwner{desktop::BlockOwner::Kind::Task, CurrentTask()};
        EXPECT_EQ(info.owner, owner);
        EXPECT_EQ(GlobalFree(h), 0);
    }
    EXPECT_TRUE(desktop::GlobalBlocks().empty());
}

TEST_F(GlobalMemory, ZeroInitClearsFreshBytesOnlyWhenAsked)
{
    const HGLOBAL zeroed = GlobalAlloc(GHND, 64);
    const HGLOBAL plain = GlobalAlloc(GMEM_MOVEABLE, 64);
    EXPECT_EQ(Bytes(zeroed, 64), std::vector<BYTE>(64, 0));
    EXPECT_NE(Bytes(plain, 64), std::vector<BYTE>(64, 0));

    // Growth keeps the old bytes and zeroes only what is added, when asked.
    Fill(plain, 0xAB, 64);
    ASSERT_EQ(GlobalReAlloc(plain, 200, GMEM_ZEROINIT), plain);
    const auto grown = Bytes(plain, 224);
    EXPECT_EQ(std::vector<BYTE>(grown.begin(), grown.begin() + 64), std::vector<BYTE>(64, 0xAB));
    EXPECT_EQ(std::vector<BYTE>(grown.begin() + 64, grown.end()), std::vector<BYTE>(160, 0));
    GlobalFree(zeroed);
    GlobalFree(plain);
}

TEST_F(GlobalMemory, HandlesComeInFixedOrderAndAreNotReusedEarly)
{
    const HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 10);
    const HGLOBAL b = GlobalAlloc(GMEM_FIXED, 10);
    const HGLOBAL c = GlobalAlloc(GMEM_MOVEABLE, 10);
    EXPECT_EQ(a, 0x0106);
    EXPECT_EQ(b, 0x010F);
    EXPECT_EQ(c, 0x0116);
    ASSERT_EQ(GlobalFree(a), 0);
    const HGLOBAL d = GlobalAlloc(GMEM_MOVEABLE, 10);
    EXPECT_EQ(d, 0x011E);

    // The freed handle stays dead.
    EXPECT_EQ(GlobalLock(a), nullptr);
    EXPECT_EQ(GlobalSize(a), 0u);
    EXPECT_EQ(GlobalReAlloc(a, 20, 0), 0);
    EXPECT_EQ(GlobalFree(a), a);
    EXPECT_FALSE(desktop::FindGlobalBlock(a).has_value());
    GlobalFree(b);
    GlobalFree(c);
    GlobalFree(d);
}

TEST_F(GlobalMemory, EverySessionHandsOutTheSameHandles)
{
    const HGLOBAL first = GlobalAlloc(GMEM_MOVEABLE, 10);
    GlobalAlloc(GMEM_MOVEABLE, 10);
    desktop::Shutdown();
    desktop::Boot();
    EXPECT_TRUE(desktop::GlobalBlocks().empty());
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 10), first);
}

TEST_F(GlobalMemory, ReallocationMovesOnlyWhereWindowsMayMoveTheBlock)
{
    struct Case {
        const char* name;
        UINT allocFlags;
        bool locked;
        DWORD newSize;
        UINT reallocFlags;
        bool succeeds;
        bool moves;
    };
    const Case cases[] = {
        {"moveable, unlocked, grown", GMEM_MOVEABLE, false, 500, 0, true, true},
        {"moveable, unlocked, shrunk", GMEM_MOVEABLE, false, 20, 0, true, true},
        {"moveable, locked, grown within its 32 bytes", GMEM_MOVEABLE, true, 32, 0, true, false},
        {"moveable, locked, grown beyond", GMEM_MOVEABLE, true, 500, 0, false, false},
        {"moveable, locked, grown with leave to move", GMEM_MOVEABLE, true, 500, GMEM_MOVEABLE, true, true},
        {"moveable, locked, shrunk", GMEM_MOVEABLE, true, 10, 0, true, false},
        {"fixed, grown within its 32 bytes", GMEM_FIXED, false, 30, 0, true, false},
        {"fixed, grown beyond", GMEM_FIXED, false, 500, 0, true, true},
        {"fixed, grown with leave to move", GMEM_FIXED, false, 500, GMEM_MOVEABLE, true, true},
        {"fixed, shrunk", GMEM_FIXED, false, 10, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HGLOBAL h = GlobalAlloc(c.allocFlags, 25);
        char* before = (char*)GlobalLock(h);
        std::memcpy(before, "twenty-five characters...", 25);
        if (!c.locked)
            GlobalUnlock(h);
        const HGLOBAL result = GlobalReAlloc(h, c.newSize, c.reallocFlags);
        EXPECT_EQ(result, c.succeeds ? h : 0);
        EXPECT_EQ(Info(h).requestedSize, c.succeeds ? c.newSize : 25u);
        char* after = (char*)GlobalLock(h);
        EXPECT_EQ(after != before, c.moves);
        EXPECT_EQ(std::memcmp(after, "twenty-five characters...", std::min<DWORD>(c.newSize, 25)), 0);
        GlobalUnlock(h);
        if (c.locked) {
            EXPECT_EQ(Info(h).lockCount, 1u);
            GlobalUnlock(h);
        }
        EXPECT_EQ(GlobalFree(h), 0);
    }
}

#if defined(__SANITIZE_ADDRESS__)
TEST_F(GlobalMemory, StalePointerIntoAMovedBlockIsCaught)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
            volatile char* stale = (volatile char*)GlobalLock(h);
            GlobalUnlock(h);
            GlobalReAlloc(h, 4000, 0);
            stale[0] = 'x';
        },
        "heap-use-after-free");
}
#endif

TEST_F(GlobalMemory, LockCountsOfMoveableBlocks)
{
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 10);
    void* first = GlobalLock(h);
    void* second = GlobalLock(h);
    EXPECT_EQ(first, second);
    EXPECT_EQ(GlobalFlags(h), (UINT)(GMEM_DISCARDABLE | 2));
    EXPECT_EQ(Info(h).lockCount, 2u);
    // A locked block can be neither freed nor emptied.
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(GlobalReAlloc(h, 0, 0), 0);
    EXPECT_TRUE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(Info(h).lockCount, 0u);
    EXPECT_EQ(GlobalFree(h), 0);
}

TEST_F(GlobalMemory, FixedBlocksShowNoLockCount)
{
    const HGLOBAL h = GlobalAlloc(GMEM_FIXED | GMEM_DDESHARE, 10);
    void* p = GlobalLock(h);
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(GlobalFlags(h), (UINT)GMEM_DDESHARE);
    // The desktop still counts the lock, and the storage stays put while it lasts.
    EXPECT_EQ(Info(h).lockCount, 1u);
    EXPECT_EQ(GlobalReAlloc(h, 500, 0), 0);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(Info(h).lockCount, 0u);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(Info(h).lockCount, 0u);
    // Windows frees a fixed block whatever its locks.
    GlobalLock(h);
    EXPECT_EQ(GlobalFree(h), 0);
}

TEST_F(GlobalMemory, ResizeToZeroKeepsTheHandleWithAnEmptyBlock)
{
    for (UINT flags : {GMEM_MOVEABLE, GMEM_FIXED}) {
        SCOPED_TRACE(flags);
        const HGLOBAL h = GlobalAlloc(flags, 100);
        EXPECT_EQ(GlobalReAlloc(h, 0, 0), h);
        EXPECT_EQ(GlobalSize(h), 0u);
        EXPECT_EQ(GlobalLock(h), nullptr);
        EXPECT_EQ(GlobalFlags(h) & GMEM_DISCARDED, (UINT)GMEM_DISCARDED);
        EXPECT_EQ(Info(h).requestedSize, 0u);
        // It can be given storage again.
        EXPECT_EQ(GlobalReAlloc(h, 40, GMEM_ZEROINIT), h);
        EXPECT_EQ(GlobalSize(h), 64u);
        EXPECT_EQ(Bytes(h, 64), std::vector<BYTE>(64, 0));
        EXPECT_EQ(GlobalFree(h), 0);
    }
}

TEST_F(GlobalMemory, ModifyChangesOnlyTheDiscardableFlagOfAMoveableBlock)
{
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 10);
    EXPECT_EQ(GlobalReAlloc(h, 5000, GMEM_MODIFY | GMEM_DISCARDABLE), h);
    EXPECT_EQ(GlobalFlags(h), (UINT)GMEM_DISCARDABLE);
    EXPECT_EQ(GlobalSize(h), 32u);
    EXPECT_EQ(GlobalReAlloc(h, 0, GMEM_MODIFY), h);
    EXPECT_EQ(GlobalFlags(h), 0u);
    GlobalFree(h);

    const HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 10);
    EXPECT_EQ(GlobalReAlloc(fixed, 0, GMEM_MODIFY | GMEM_MOVEABLE), 0);
    EXPECT_EQ(GlobalReAlloc(fixed, 0, GMEM_MODIFY | GMEM_DISCARDABLE), fixed);
    EXPECT_EQ(Info(fixed).flags, (UINT)GMEM_FIXED);
    EXPECT_EQ(GlobalSize(fixed), 32u);
}

TEST_F(GlobalMemory, BadHandlesGiveFailureValues)
{
    const HGLOBAL live = GlobalAlloc(GMEM_MOVEABLE, 10);
    const HGLOBAL fixedLive = GlobalAlloc(GMEM_FIXED, 10);
    // Zero, odd values, never handed out, a task handle, and each live
    // block's handle in the other form.
    const HGLOBAL bad[] = {0, 1, 0x0100, 0x0107, 0x0126, 0xFFFE, 0xFFFF, (HGLOBAL)(live + 1), (HGLOBAL)(fixedLive - 1),
        CurrentTask()};
    for (HGLOBAL h : bad) {
        SCOPED_TRACE(h);
        EXPECT_EQ(GlobalLock(h), nullptr);
        EXPECT_FALSE(GlobalUnlock(h));
        EXPECT_EQ(GlobalSize(h), 0u);
        EXPECT_EQ(GlobalFlags(h), 0u);
        EXPECT_EQ(GlobalReAlloc(h, 10, GMEM_MOVEABLE), 0);
        EXPECT_EQ(GlobalFree(h), h);
    }
    EXPECT_EQ(desktop::GlobalBlocks().size(), 2u);
}

TEST_F(GlobalMemory, GlobalHandleNamesTheBlockAndItsSelector)
{
    const HGLOBAL moveable = GlobalAlloc(GMEM_MOVEABLE, 10);
    const HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 10);
    EXPECT_EQ(GlobalHandle(moveable), (DWORD)MAKELONG(moveable, moveable + 1));
    EXPECT_EQ(GlobalHandle(moveable + 1), (DWORD)MAKELONG(moveable, moveable + 1));
    EXPECT_EQ(GlobalHandle(fixed), (DWORD)MAKELONG(fixed, fixed));
    EXPECT_EQ(GlobalHandle(fixed - 1), 0u);
    EXPECT_EQ(GlobalHandle(0), 0u);
}

TEST_F(GlobalMemory, RunningOutOfMemoryFailsAndKeepsTheBlock)
{
    desktop::SetGlobalMemoryLimit(1024);
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 1000);
    ASSERT_NE(h, 0);
    Fill(h, 0x5A, 1000);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 1), 0);
    EXPECT_EQ(GlobalReAlloc(h, 1025, 0), 0);
    EXPECT_EQ(Info(h).requestedSize, 1000u);
    EXPECT_EQ(Bytes(h, 1000), std::vector<BYTE>(1000, 0x5A));
    // Shrinking gives the memory back.
    EXPECT_EQ(GlobalReAlloc(h, 500, 0), h);
    EXPECT_NE(GlobalAlloc(GMEM_FIXED, 500), 0);
}

TEST_F(GlobalMemory, TaskBlocksAreFreedWhenTheTaskEnds)
{
    auto* scheduler = win16::Scheduler::Get();
    HGLOBAL own = 0, locked = 0;
    const HGLOBAL hosts = GlobalAlloc(GMEM_MOVEABLE, 10);
    const HTASK task = scheduler->Start("worker", [&] {
        own = GlobalAlloc(GMEM_FIXED, 10);
        locked = GlobalAlloc(GMEM_MOVEABLE, 10);
        GlobalLock(locked);
        EXPECT_EQ(Info(own).owner, (desktop::BlockOwner{desktop::BlockOwner::Kind::Task, CurrentTask()}));
        scheduler->Yield();
    });
    desktop::RunUntilIdle();
    ASSERT_NE(own, 0);
    EXPECT_FALSE(desktop::FindGlobalBlock(own).has_value());
    EXPECT_FALSE(desktop::FindGlobalBlock(locked).has_value());
    EXPECT_TRUE(desktop::FindGlobalBlock(hosts).has_value());
    EXPECT_FALSE(scheduler->IsTask(task));
}

TEST_F(GlobalMemory, ShareableBlocksBelongToTheModuleThatAllocatedThem)
{
    using AllocBlockProc = HGLOBAL(WINAPI*)(UINT, DWORD);
    using desktop::BlockOwner;
    const HINSTANCE library = LoadLibrary("MEMLIB");
    ASSERT_GE(library, HINSTANCE_ERROR);
    const auto allocBlock
        = reinterpret_cast<AllocBlockProc>(reinterpret_cast<void (*)()>(GetProcAddress(library, "ALLOCBLOCK")));
    ASSERT_NE(allocBlock, nullptr);
    const HMODULE module = GetModuleHandle("MEMLIB");

    const HGLOBAL shared = allocBlock(GMEM_DDESHARE, 6);
    const HGLOBAL plain = allocBlock(GMEM_MOVEABLE, 6);
    const HGLOBAL hostShared = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, 6);
    EXPECT_EQ(Info(shared).owner, (BlockOwner{BlockOwner::Kind::Module, module}));
    EXPECT_EQ(Info(plain).owner, (BlockOwner{BlockOwner::Kind::Task, CurrentTask()}));
    EXPECT_EQ(Info(hostShared).owner, (BlockOwner{BlockOwner::Kind::Module, 0}));

    // The end of the task that was running leaves the module's blocks alone...
    HGLOBAL sharedFromTask = 0;
    win16::Scheduler::Get()->Start("worker", [&] { sharedFromTask = allocBlock(GMEM_DDESHARE | GMEM_MOVEABLE, 10); });
    desktop::RunUntilIdle();
    ASSERT_NE(sharedFromTask, 0);
    EXPECT_TRUE(desktop::FindGlobalBlock(sharedFromTask).has_value());

    // ...and the module's unloading takes them.
    FreeLibrary(library);
    EXPECT_FALSE(desktop::FindGlobalBlock(shared).has_value());
    EXPECT_FALSE(desktop::FindGlobalBlock(sharedFromTask).has_value());
    EXPECT_TRUE(desktop::FindGlobalBlock(plain).has_value());
    EXPECT_TRUE(desktop::FindGlobalBlock(hostShared).has_value());
}

// Locking lies on the recorder's hot path: it must not touch the C++ heap.
TEST_F(GlobalMemory, LockingAllocatesNothing)
{
    const HGLOBAL moveable = GlobalAlloc(GMEM_MOVEABLE, 100);
    const HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 100);
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 1000; ++i) {
        GlobalLock(moveable);
        GlobalLock(fixed);
        GlobalUnlock(fixed);
        GlobalUnlock(moveable);
    }
    EXPECT_EQ(mallinfo2().uordblks, before);
}

TEST_F(GlobalMemory, HmemcpyCopiesOverlappingRangesAndIgnoresEmptyCounts)
{
    char text[] = "abcdefgh";
    hmemcpy(text + 2, text, 4);
    EXPECT_STREQ(text, "ababcdgh");
    hmemcpy(text, "zz", 0);
    hmemcpy(text, "zz", -5);
    hmemcpy(nullptr, "zz", 2);
    EXPECT_STREQ(text, "ababcdgh");
}

TEST(GlobalMemoryWithoutDesktop, EveryCallFails)
{
    ASSERT_FALSE(desktop::IsBooted());
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 10), 0);
    EXPECT_EQ(GlobalLock(0x0106), nullptr);
    EXPECT_TRUE(desktop::GlobalBlocks().empty());
}

}  // namespace
