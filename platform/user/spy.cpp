#include "spy.h"

#include <algorithm>

#include "kernel/scheduler.h"

namespace win16::user {

namespace {

std::vector<desktop::MessageSpy*>& Spies()
{
    static std::vector<desktop::MessageSpy*> spies;
    return spies;
}

}  // namespace

void Spy(desktop::SpyEvent event, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Spies().empty())
        return;
    const Scheduler* scheduler = Scheduler::Get();
    const desktop::SpyRecord record{event, hwnd, message, wParam, lParam, scheduler ? scheduler->Current() : HTASK(0)};
    for (desktop::MessageSpy* spy : Spies())
        spy->Add(record);
}

}  // namespace win16::user

namespace desktop {

MessageSpy::MessageSpy() { win16::user::Spies().push_back(this); }

MessageSpy::~MessageSpy() { std::erase(win16::user::Spies(), this); }

}  // namespace desktop
