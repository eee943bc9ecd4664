// What a host or a test sees of the desktop's memory: the global blocks with
// their owners and lock counts, and the global atom table. Not Windows API.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "win16/types.h"

namespace desktop {

// A block belongs to the task that allocated it, or, when it was allocated
// with GMEM_DDESHARE, to the module whose code allocated it (handle 0: the
// host program or the platform itself).
struct BlockOwner {
    enum class Kind { Task, Module };
    Kind kind = Kind::Task;
    WORD handle = 0;

    bool operator==(const BlockOwner&) const = default;
};

struct GlobalBlockInfo {
    HGLOBAL handle = 0;
    // The size the caller asked for last; GlobalSize may be larger.
    DWORD requestedSize = 0;
    // What GlobalSize answers: 0 for a block that has no storage.
    DWORD size = 0;
    // The GMEM_ flags the block was allocated with (GMEM_MOVEABLE,
    // GMEM_DISCARDABLE, GMEM_DDESHARE; GMEM_FIXED is 0).
    UINT flags = 0;
    BlockOwner owner;
    // GlobalLock calls not yet undone by GlobalUnlock; of a fixed block too,
    // though Windows shows a module no lock count for one.
    unsigned lockCount = 0;
};

// Every live block, in handle order.
std::vector<GlobalBlockInfo> GlobalBlocks();
std::optional<GlobalBlockInfo> FindGlobalBlock(HGLOBAL handle);

// The most bytes of storage the desktop's global heap hands out in all (its
// blocks counted at their GlobalSize); an allocation beyond it fails as on a
// machine without more memory. Every boot starts with the default of 64 MB.
void SetGlobalMemoryLimit(DWORD bytes);

struct AtomInfo {
    ATOM atom = 0;
    // As first added: the table compares names without regard to case.
    std::string name;
    unsigned references = 0;
};

// The global atom table's string atoms, in atom order.
std::vector<AtomInfo> GlobalAtoms();

}  // namespace desktop
