// Windows' own record and replay of input: every event taken from the
// system queue goes to the WH_JOURNALRECORD hooks, and while a
// WH_JOURNALPLAYBACK hook is installed the input comes from it instead of
// the devices, each event when the hook's timing says.
#pragma once

#include <optional>

#include "user_state.h"

namespace win16::user {

// An event left the system queue (taken, eaten or lost).
void JournalTaken(const InputEvent& event);
// Whether input comes from a playback hook (the devices are then ignored).
bool PlaybackActive();
// Whether a task looking for input would find the playback's next event
// (or must ask the hook for it): cheap, and calls no hook.
bool PlaybackReady();
// In a task's context: asks the hook for its next event and queues it once
// it is due.
void PumpPlayback();
// When the event the playback hook gave enters the system queue, while it
// waits for its time; nothing when no event waits.
std::optional<DWORD> PlaybackDue();

}  // namespace win16::user
