// The desktop's global heap: the blocks behind GlobalAlloc and its family.
//
// Handles look like Windows 3.1's protected-mode ones: a fixed block's handle
// is its selector (ending in 7 or F), a moveable block's handle is one below
// it. Handles come from a HandleTable, so they are handed out in a fixed order
// and a freed one is reused only after the whole range has been used.
//
// GlobalSize is the requested size rounded up to a multiple of 32 bytes, the
// unit in which Windows 3.1's global heap hands out memory (a 1-byte block is
// 32 bytes long); a block without storage (allocated or resized to 0 bytes)
// has size 0.
//
// GlobalReAlloc gives an unlocked moveable block new storage every time, so
// a pointer kept from before is stale and the sanitizers catch its use. A
// fixed block stays where it is while the new size fits its storage and moves
// beyond that; a locked block moves only when GMEM_MOVEABLE allows it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/memory.h"
#include "handle_table.h"
#include "win16/types.h"

namespace win16 {

using desktop::BlockOwner;

class GlobalHeap {
public:
    GlobalHeap();
    ~GlobalHeap();
    GlobalHeap(const GlobalHeap&) = delete;
    GlobalHeap& operator=(const GlobalHeap&) = delete;

    // The heap of the running desktop; null when none is booted.
    static GlobalHeap* Get();

    HGLOBAL Allocate(UINT flags, DWORD size, BlockOwner owner);
    HGLOBAL Reallocate(HGLOBAL handle, DWORD size, UINT flags);
    // Null on success, the handle when it names no block or a locked one.
    HGLOBAL Free(HGLOBAL handle);
    void* Lock(HGLOBAL handle);
    BOOL Unlock(HGLOBAL handle);
    DWORD Size(HGLOBAL handle) const;
    UINT Flags(HGLOBAL handle) const;
    // The block's handle and selector, as GlobalHandle answers; 0 for none.
    DWORD HandleAndSelector(UINT handleOrSelector) const;

    // Frees every block the owner holds, locked or not: its task or module is gone.
    void FreeOwnedBy(BlockOwner owner);

    void SetLimit(DWORD bytes) { m_limit = bytes; }
    std::optional<desktop::GlobalBlockInfo> Describe(HGLOBAL handle) const;
    std::vector<desktop::GlobalBlockInfo> DescribeAll() const;

private:
    class Block;

    Block* Find(HGLOBAL handle) const;
    bool Affordable(std::size_t oldCapacity, std::size_t newCapacity) const;
    static desktop::GlobalBlockInfo DescribeBlock(HGLOBAL handle, const Block& block);

    // A slot's handle is the moveable form; the fixed form is one above it.
    HandleTable<Block> m_blocks{0x0106, 8};
    std::size_t m_inUse = 0;
    std::size_t m_limit;
};

}  // namespace win16
