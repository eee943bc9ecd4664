#include "global_block.h"

#include <cstring>

#include "command_failure.h"

namespace tolvex {

GlobalBlock::~GlobalBlock()
{
    if (m_handle)
        GlobalFree(m_handle);
}

GlobalBlock& GlobalBlock::operator=(GlobalBlock&& other) noexcept
{
    if (this != &other) {
        if (m_handle)
            GlobalFree(m_handle);
        m_handle = other.Release();
    }
    return *this;
}

HGLOBAL GlobalBlock::Release()
{
    HGLOBAL handle = m_handle;
    m_handle = 0;
    return handle;
}

GlobalBlock GlobalBlock::FromBytes(std::span<const std::uint8_t> bytes)
{
    // Zero-initialised, so that whatever room the platform adds beyond the
    // bytes reads the same on every run.
    GlobalBlock block(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, static_cast<DWORD>(bytes.size())));
    if (!block.Handle())
        throw CommandFailure(
            ExitStatus::Failed, "no global memory for a block of " + std::to_string(bytes.size()) + " bytes");
    if (!bytes.empty()) {
        void* data = GlobalLock(block.Handle());
        if (!data)
            throw CommandFailure(ExitStatus::Failed, "cannot lock a new block");
        std::memcpy(data, bytes.data(), bytes.size());
        GlobalUnlock(block.Handle());
    }
    return block;
}

Bytes GlobalBlock::Contents() const
{
    if (!m_handle)
        return {};
    const void* data = GlobalLock(m_handle);
    if (!data)
        return {};
    Bytes bytes(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + GlobalSize(m_handle));
    GlobalUnlock(m_handle);
    return bytes;
}

} // namespace tolvex
