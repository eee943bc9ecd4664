// 16-bit handles handed out in a fixed order. A freed handle is reused only
// after the whole range has been handed out once, so a stale handle keeps
// failing and every session hands out the same handles.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace win16 {

template <typename T>
class HandleTable {
public:
    // Handles are first, first + step, ... up to 0xFFFF. The step is a power
    // of two, so a handle's slot is a mask and a shift away.
    HandleTable(std::uint16_t first, std::uint16_t step)
        : m_first(first)
        , m_mask((unsigned)step - 1)
        , m_shift((unsigned)std::countr_zero(step))
        , m_capacity(SlotsFor(first, step))
    {
        if (!std::has_single_bit(step))
            std::abort();
    }

    // How many handles a table from first by step has: its Capacity().
    static constexpr std::size_t SlotsFor(std::uint16_t first, std::uint16_t step)
    {
        return ((0xFFFFu - first) >> std::countr_zero(step)) + 1;
    }

    // Takes ownership; returns 0 when every handle is in use.
    std::uint16_t Add(std::unique_ptr<T> object)
    {
        for (std::size_t tried = 0; tried < m_capacity; ++tried) {
            const std::size_t index = m_cursor;
            m_cursor = m_cursor + 1 == m_capacity ? 0 : m_cursor + 1;
            // Slots are made as the cursor first reaches them.
            if (index == m_slots.size())
                m_slots.emplace_back();
            if (!m_slots[index]) {
                m_slots[index] = std::move(object);
                ++m_live;
                return HandleOf(index);
            }
        }
        return 0;
    }

    T* Find(std::uint16_t handle) const
    {
        const std::size_t index = IndexOf(handle);
        return index < m_slots.size() ? m_slots[index].get() : nullptr;
    }

    std::unique_ptr<T> Remove(std::uint16_t handle)
    {
        if (!Find(handle))
            return nullptr;
        --m_live;
        return std::move(m_slots[IndexOf(handle)]);
    }

    // The slot of a handle in a table from first by step, for a walk that
    // knows the table's numbers when it is compiled; SlotsFor(first, step) or
    // more for a handle that is none of that table's.
    static constexpr std::size_t IndexIn(std::uint16_t handle, std::uint16_t first, std::uint16_t step)
    {
        // A handle below the first wraps round to an offset far past the end.
        const unsigned offset = (unsigned)handle - first;
        if ((offset & (step - 1u)) != 0)
            return SlotsFor(first, step);
        return offset >> std::countr_zero(step);
    }

    // The slot of a handle, from 0 up; Capacity() or more for a handle that
    // is none of this table's.
    std::size_t IndexOf(std::uint16_t handle) const
    {
        // A handle below the first wraps round to an offset far past the end.
        const unsigned offset = (unsigned)handle - m_first;
        if ((offset & m_mask) != 0)
            return m_capacity;
        return offset >> m_shift;
    }
    std::size_t Capacity() const { return m_capacity; }

    std::size_t Size() const { return m_live; }

    // Visits live objects in handle order; costs as many steps as handles
    // have been handed out (up to the capacity), not the capacity.
    template <typename F>
    void ForEach(F&& visit) const
    {
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i])
                visit(HandleOf(i), *m_slots[i]);
    }

private:
    std::uint16_t HandleOf(std::size_t index) const { return (std::uint16_t)(m_first + (index << m_shift)); }

    std::uint16_t m_first;
    unsigned m_mask;
    unsigned m_shift;
    std::size_t m_capacity;
    std::vector<std::unique_ptr<T>> m_slots;  // the slots handed out so far
    std::size_t m_cursor = 0;
    std::size_t m_live = 0;
};

}  // namespace win16
