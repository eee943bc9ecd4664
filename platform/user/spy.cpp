#include "spy.h"

#include <algorithm>

#include "kernel/scheduler.h"

namespace win16::user::detail {

// Constant-initialised, so a spy made during any other static
// initialisation finds it ready.
std::vector<desktop::MessageSpy*> g_spies;

void Record(desktop::SpyEvent event, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Scheduler* scheduler = Scheduler::Get();
    const desktop::SpyRecord record{event, hwnd, message, wParam, lParam, scheduler ? scheduler->Current() : HTASK(0)};
    for (desktop::MessageSpy* spy : g_spies)
        spy->Add(record);
}

}  // namespace win16::user::detail

namespace desktop {

MessageSpy::MessageSpy() { win16::user::detail::g_spies.push_back(this); }

MessageSpy::~MessageSpy() { std::erase(win16::user::detail::g_spies, this); }

}  // namespace desktop
