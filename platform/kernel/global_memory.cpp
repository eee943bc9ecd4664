#include "global_memory.h"

#include <algorithm>
#include <cstring>

#include "module_registry.h"
#include "scheduler.h"
#include "session/layers.h"
#include "win16/kernel.h"

namespace win16 {

namespace {

// Windows 3.1's global heap hands out memory in units of 32 bytes.
constexpr std::size_t kAllocationUnit = 32;
// The largest block Windows 3.1 gives in 386 enhanced mode.
constexpr DWORD kLargestBlock = 0x00FF0000;
constexpr std::size_t kDefaultLimit = 64u * 1024 * 1024;
// Fresh bytes that nobody asked to be zeroed hold this, the same in every
// session, so that a module relying on zeroes it did not ask for shows it.
constexpr std::byte kUninitialisedFill{0xCC};

constexpr UINT kKeptFlags = GMEM_MOVEABLE | GMEM_DISCARDABLE | GMEM_DDESHARE;

std::size_t RoundedSize(DWORD size) { return (size + kAllocationUnit - 1) / kAllocationUnit * kAllocationUnit; }

std::unique_ptr<GlobalHeap> g_heap;

const bool g_registered = [] {
    RegisterLayer(LayerOrder::Kernel,
        {
            .boot =
                [] {
                    g_heap = std::make_unique<GlobalHeap>();
                    // A task's own blocks go with it; shareable blocks go with their module.
                    Scheduler::Get()->AddExitHandler([](HTASK task) {
                        if (g_heap)
                            g_heap->FreeOwnedBy({BlockOwner::Kind::Task, task});
                    });
                    AddModuleUnloadHandler([](HMODULE module) {
                        if (g_heap)
                            g_heap->FreeOwnedBy({BlockOwner::Kind::Module, module});
                    });
                },
            .beforeTasksEnd = {},
            .shutdown = [] { g_heap.reset(); },
        });
    return true;
}();

}  // namespace

class GlobalHeap::Block {
public:
    Block(UINT flags, BlockOwner owner)
        : m_flags(flags & kKeptFlags)
        , m_owner(owner)
    {
        if (!Moveable())
            m_flags &= ~GMEM_DISCARDABLE;
    }

    bool Moveable() const { return (m_flags & GMEM_MOVEABLE) != 0; }
    UINT AllocationFlags() const { return m_flags; }
    BlockOwner Owner() const { return m_owner; }
    DWORD Requested() const { return m_requested; }
    std::size_t Capacity() const { return m_capacity; }
    bool HasStorage() const { return m_storage != nullptr; }
    std::byte* Data() const { return m_storage.get(); }
    DWORD VisibleSize() const { return HasStorage() ? (DWORD)RoundedSize(m_requested) : 0; }

    // Every block counts its locks, so that its storage stays put while a
    // pointer from GlobalLock is out; Windows shows the count of a moveable
    // block only.
    unsigned Locks() const { return m_locks; }
    void AddLock() { ++m_locks; }
    void RemoveLock() { --m_locks; }
    bool Pinned() const { return m_locks > 0; }
    bool LockedMoveable() const { return Moveable() && m_locks > 0; }

    void SetDiscardable(bool discardable)
    {
        if (discardable)
            m_flags |= GMEM_DISCARDABLE;
        else
            m_flags &= ~GMEM_DISCARDABLE;
    }

    // New storage of the given size; what fits of the old contents is copied
    // and the rest is zeroed or filled. The old storage is freed, so any
    // pointer into it is stale from here on.
    void MoveTo(DWORD size, bool zeroGrowth)
    {
        const std::size_t capacity = RoundedSize(size);
        auto storage = std::make_unique_for_overwrite<std::byte[]>(capacity);
        const std::size_t kept = std::min<std::size_t>(VisibleSize(), capacity);
        if (kept)
            std::memcpy(storage.get(), m_storage.get(), kept);
        std::fill(storage.get() + kept, storage.get() + capacity, zeroGrowth ? std::byte{0} : kUninitialisedFill);
        m_storage = std::move(storage);
        m_capacity = capacity;
        m_requested = size;
    }

    // Within the present storage; the caller has checked that it fits.
    void ResizeInPlace(DWORD size, bool zeroGrowth)
    {
        const std::size_t oldVisible = VisibleSize();
        const std::size_t newVisible = RoundedSize(size);
        if (zeroGrowth && newVisible > oldVisible)
            std::fill(m_storage.get() + oldVisible, m_storage.get() + newVisible, std::byte{0});
        m_requested = size;
    }

    void Empty()
    {
        m_storage.reset();
        m_capacity = 0;
        m_requested = 0;
    }

private:
    UINT m_flags;
    BlockOwner m_owner;
    DWORD m_requested = 0;
    std::unique_ptr<std::byte[]> m_storage;
    std::size_t m_capacity = 0;
    unsigned m_locks = 0;
};

GlobalHeap::GlobalHeap()
    : m_limit(kDefaultLimit)
{
}

GlobalHeap::~GlobalHeap() = default;

GlobalHeap* GlobalHeap::Get() { return g_heap.get(); }

GlobalHeap::Block* GlobalHeap::Find(HGLOBAL handle) const
{
    const bool fixedForm = (handle & 1) != 0;
    Block* block = m_blocks.Find((std::uint16_t)(fixedForm ? handle - 1 : handle));
    if (!block || block->Moveable() == fixedForm)
        return nullptr;
    return block;
}

bool GlobalHeap::Affordable(std::size_t oldCapacity, std::size_t newCapacity) const
{
    return m_inUse - oldCapacity + newCapacity <= m_limit;
}

HGLOBAL GlobalHeap::Allocate(UINT flags, DWORD size, BlockOwner owner)
{
    const bool moveable = (flags & GMEM_MOVEABLE) != 0;
    // Only a moveable block may start without storage, as a discarded one.
    if (size > kLargestBlock || (size == 0 && !moveable))
        return 0;
    if (!Affordable(0, RoundedSize(size)))
        return 0;
    auto block = std::make_unique<Block>(flags, owner);
    if (size)
        block->MoveTo(size, (flags & GMEM_ZEROINIT) != 0);
    const std::size_t capacity = block->Capacity();
    const HGLOBAL slot = m_blocks.Add(std::move(block));
    if (!slot)
        return 0;
    m_inUse += capacity;
    return moveable ? slot : (HGLOBAL)(slot + 1);
}

HGLOBAL GlobalHeap::Reallocate(HGLOBAL handle, DWORD size, UINT flags)
{
    Block* block = Find(handle);
    if (!block)
        return 0;
    if (flags & GMEM_MODIFY) {
        // A fixed block cannot become moveable: its handle would change form.
        if (!block->Moveable())
            return (flags & GMEM_MOVEABLE) ? 0 : handle;
        block->SetDiscardable((flags & GMEM_DISCARDABLE) != 0);
        return handle;
    }
    if (size > kLargestBlock)
        return 0;
    if (size == 0) {
        // A locked block must stay where its locks point.
        if (block->Pinned())
            return 0;
        m_inUse -= block->Capacity();
        block->Empty();
        return handle;
    }
    const bool zeroGrowth = (flags & GMEM_ZEROINIT) != 0;
    // An unlocked moveable block always gets new storage. An unlocked fixed
    // block keeps its storage while the new size fits and moves beyond it,
    // its handle (its selector) staying valid as in protected mode. A locked
    // block keeps its storage unless the caller lets it move.
    const bool moves = !block->HasStorage() || (block->Moveable() && !block->Pinned());
    if (!moves && RoundedSize(size) <= block->Capacity()) {
        block->ResizeInPlace(size, zeroGrowth);
        return handle;
    }
    if (block->Pinned() && !(flags & GMEM_MOVEABLE))
        return 0;
    const std::size_t oldCapacity = block->Capacity();
    if (!Affordable(oldCapacity, RoundedSize(size)))
        return 0;
    block->MoveTo(size, zeroGrowth);
    m_inUse = m_inUse - oldCapacity + block->Capacity();
    return handle;
}

HGLOBAL GlobalHeap::Free(HGLOBAL handle)
{
    Block* block = Find(handle);
    if (!block || block->LockedMoveable())
        return handle;
    m_inUse -= block->Capacity();
    m_blocks.Remove((std::uint16_t)(handle & ~1u));
    return 0;
}

void* GlobalHeap::Lock(HGLOBAL handle)
{
    Block* block = Find(handle);
    if (!block || !block->HasStorage())
        return nullptr;
    block->AddLock();
    return block->Data();
}

BOOL GlobalHeap::Unlock(HGLOBAL handle)
{
    Block* block = Find(handle);
    if (!block || !block->Pinned())
        return FALSE;
    block->RemoveLock();
    return block->LockedMoveable();
}

DWORD GlobalHeap::Size(HGLOBAL handle) const
{
    const Block* block = Find(handle);
    return block ? block->VisibleSize() : 0;
}

UINT GlobalHeap::Flags(HGLOBAL handle) const
{
    const Block* block = Find(handle);
    if (!block)
        return 0;
    UINT flags = block->Moveable() ? (UINT)std::min<unsigned>(block->Locks(), GMEM_LOCKCOUNT) : 0;
    flags |= block->AllocationFlags() & (GMEM_DISCARDABLE | GMEM_DDESHARE);
    if (!block->HasStorage())
        flags |= GMEM_DISCARDED;
    return flags;
}

DWORD GlobalHeap::HandleAndSelector(UINT value) const
{
    const HGLOBAL slot = (HGLOBAL)(value & ~1u);
    const Block* block = m_blocks.Find(slot);
    // A fixed block answers to its handle, which is its selector; a moveable
    // block to its handle and to its selector, one above.
    if (!block || (!block->Moveable() && value == slot))
        return 0;
    const HGLOBAL handle = block->Moveable() ? slot : (HGLOBAL)(slot + 1);
    return MAKELONG(handle, slot + 1);
}

void GlobalHeap::FreeOwnedBy(BlockOwner owner)
{
    std::vector<std::uint16_t> owned;
    m_blocks.ForEach([&](std::uint16_t slot, const Block& block) {
        if (block.Owner() == owner)
            owned.push_back(slot);
    });
    for (std::uint16_t slot : owned)
        m_inUse -= m_blocks.Remove(slot)->Capacity();
}

desktop::GlobalBlockInfo GlobalHeap::DescribeBlock(HGLOBAL slot, const Block& block)
{
    desktop::GlobalBlockInfo info;
    info.handle = block.Moveable() ? slot : (HGLOBAL)(slot + 1);
    info.requestedSize = block.Requested();
    info.size = block.VisibleSize();
    info.flags = block.AllocationFlags();
    info.owner = block.Owner();
    info.lockCount = block.Locks();
    return info;
}

std::optional<desktop::GlobalBlockInfo> GlobalHeap::Describe(HGLOBAL handle) const
{
    const Block* block = Find(handle);
    if (!block)
        return std::nullopt;
    return DescribeBlock((HGLOBAL)(handle & ~1u), *block);
}

std::vector<desktop::GlobalBlockInfo> GlobalHeap::DescribeAll() const
{
    std::vector<desktop::GlobalBlockInfo> all;
    m_blocks.ForEach([&](std::uint16_t slot, const Block& block) { all.push_back(DescribeBlock(slot, block)); });
    return all;
}

}  // namespace win16

using win16::BlockOwner;
using win16::GlobalHeap;

HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD cb)
{
    GlobalHeap* heap = GlobalHeap::Get();
    if (!heap)
        return 0;
    // A shareable block belongs to the module whose code asked for it, so
    // that it outlives the task that happened to be running.
    const BlockOwner owner = (flags & GMEM_DDESHARE)
        ? BlockOwner{BlockOwner::Kind::Module, win16::ModuleFromAddress(__builtin_return_address(0))}
        : BlockOwner{BlockOwner::Kind::Task, win16::Scheduler::Get()->Current()};
    return heap->Allocate(flags, cb, owner);
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL h, DWORD cb, UINT flags)
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->Reallocate(h, cb, flags) : 0;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL h)
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->Free(h) : h;
}

void FAR* WINAPI GlobalLock(HGLOBAL h)
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->Lock(h) : nullptr;
}

BOOL WINAPI GlobalUnlock(HGLOBAL h)
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->Unlock(h) : FALSE;
}

DWORD WINAPI GlobalSize(HGLOBAL h)
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->Size(h) : 0;
}

UINT WINAPI GlobalFlags(HGLOBAL h)
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->Flags(h) : 0;
}

DWORD WINAPI GlobalHandle(UINT selector)
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->HandleAndSelector(selector) : 0;
}

void WINAPI hmemcpy(void _huge* dst, const void _huge* src, long cb)
{
    if (cb > 0 && dst && src)
        std::memmove(dst, src, (std::size_t)cb);
}

namespace desktop {

std::vector<GlobalBlockInfo> GlobalBlocks()
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->DescribeAll() : std::vector<GlobalBlockInfo>{};
}

std::optional<GlobalBlockInfo> FindGlobalBlock(HGLOBAL handle)
{
    GlobalHeap* heap = GlobalHeap::Get();
    return heap ? heap->Describe(handle) : std::nullopt;
}

void SetGlobalMemoryLimit(DWORD bytes)
{
    if (GlobalHeap* heap = GlobalHeap::Get())
        heap->SetLimit(bytes);
}

}  // namespace desktop
