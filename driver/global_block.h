// A global memory block that the driver owns: freed when it goes.
#pragma once

#include <span>

#include <windows.h>

#include "value_notation.h"

namespace tolvex {

class GlobalBlock {
public:
    GlobalBlock() = default;
    // Takes over a block handed to the driver (0 for none).
    explicit GlobalBlock(HGLOBAL handle)
        : m_handle(handle)
    {
    }
    ~GlobalBlock();
    GlobalBlock(GlobalBlock&& other) noexcept
        : m_handle(other.Release())
    {
    }
    GlobalBlock& operator=(GlobalBlock&& other) noexcept;

    // A shareable block holding exactly these bytes, as the driver hands
    // blocks to other modules and tasks; CommandFailure when there is no memory.
    static GlobalBlock FromBytes(std::span<const std::uint8_t> bytes);

    HGLOBAL Handle() const { return m_handle; }
    HGLOBAL Release();
    // Every byte of the memory block (its GlobalSize); empty for no block.
    Bytes Contents() const;

private:
    HGLOBAL m_handle = 0;
};

} // namespace tolvex
