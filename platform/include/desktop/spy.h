// The message spy: every message sent to a window procedure, posted,
// retrieved from a queue, or dispatched, in the order it happened. Not
// Windows API.
#pragma once

#include <vector>

#include "win16/types.h"

namespace desktop {

enum class SpyEvent {
    Sent,        // a window procedure is called through SendMessage
    Posted,      // PostMessage queued it
    Retrieved,   // GetMessage or PeekMessage removed it (after the hooks)
    Dispatched,  // DispatchMessage calls the window procedure
};

struct SpyRecord {
    SpyEvent event = SpyEvent::Sent;
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    HTASK task = 0;  // the task the event happened in
};

// Records while it exists; several spies may record at once.
class MessageSpy {
public:
    MessageSpy();
    ~MessageSpy();
    MessageSpy(const MessageSpy&) = delete;
    MessageSpy& operator=(const MessageSpy&) = delete;

    const std::vector<SpyRecord>& Records() const { return m_records; }
    void Clear() { m_records.clear(); }
    void Add(const SpyRecord& record) { m_records.push_back(record); }

private:
    std::vector<SpyRecord> m_records;
};

}  // namespace desktop
