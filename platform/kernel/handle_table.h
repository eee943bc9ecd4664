// 16-bit handles handed out in a fixed order. A freed handle is reused only
// after the whole range has been handed out once, so a stale handle keeps
// failing and every session hands out the same handles.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace win16 {

template <typename T>
class HandleTable {
public:
    // Handles are first, first + step, ... up to 0xFFFF.
    HandleTable(std::uint16_t first, std::uint16_t step)
        : m_first(first)
        , m_step(step)
        , m_slots((0xFFFFu - first) / step + 1)
    {
    }

    // Takes ownership; returns 0 when every handle is in use.
    std::uint16_t Add(std::unique_ptr<T> object)
    {
        const std::size_t count = m_slots.size();
        for (std::size_t tried = 0; tried < count; ++tried) {
            const std::size_t index = m_cursor;
            m_cursor = (m_cursor + 1) % count;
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
        if (handle < m_first || (handle - m_first) % m_step != 0)
            return nullptr;
        return m_slots[(handle - m_first) / m_step].get();
    }

    std::unique_ptr<T> Remove(std::uint16_t handle)
    {
        if (!Find(handle))
            return nullptr;
        --m_live;
        return std::move(m_slots[(handle - m_first) / m_step]);
    }

    std::size_t Size() const { return m_live; }

    // Visits live objects in handle order.
    template <typename F>
    void ForEach(F&& visit) const
    {
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i])
                visit(HandleOf(i), *m_slots[i]);
    }

private:
    std::uint16_t HandleOf(std::size_t index) const { return (std::uint16_t)(m_first + index * m_step); }

    std::uint16_t m_first;
    std::uint16_t m_step;
    std::vector<std::unique_ptr<T>> m_slots;
    std::size_t m_cursor = 0;
    std::size_t m_live = 0;
};

}  // namespace win16
