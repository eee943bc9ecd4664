#include "journal.h"

#include "hooks.h"
#include "input.h"

namespace win16::user {

namespace {

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// A key as its virtual key with the scan code above it and the repeat count;
// the mouse as its screen point.
EVENTMSG EventOf(const InputEvent& event)
{
    EVENTMSG out{event.message, 0, 0, event.time};
    if (IsKeyMessage(event.message)) {
        out.paramL = (UINT)((event.vkey & 0xFF) | (((event.keyData >> 16) & 0xFF) << 8));
        out.paramH = (UINT)((event.keyData & 0x7FFF) | ((event.keyData & (1ul << 24)) ? 0x8000 : 0));
    } else {
        out.paramL = (UINT)(WORD)event.pt.x;
        out.paramH = (UINT)(WORD)event.pt.y;
    }
    return out;
}

}  // namespace

bool PlaybackActive() { return HasHook(WH_JOURNALPLAYBACK); }

void JournalTaken(const InputEvent& event)
{
    EVENTMSG record = EventOf(event);
    CallHookChain(WH_JOURNALRECORD, HC_ACTION, 0, (LPARAM)&record);
    if (!event.played)
        return;
    // The event played is over: the hook goes on to its next.
    State()->input.playback = PlaybackState{};
    CallHookChain(WH_JOURNALPLAYBACK, HC_SKIP, 0, 0);
}

bool PlaybackReady()
{
    const PlaybackState& playback = State()->input.playback;
    if (!PlaybackActive() || playback.queued)
        return false;
    return !playback.loaded || State()->tick >= playback.due;
}

std::optional<DWORD> PlaybackDue()
{
    const PlaybackState& playback = State()->input.playback;
    if (!PlaybackActive() || !playback.loaded || playback.queued)
        return std::nullopt;
    return playback.due;
}

void PumpPlayback()
{
    UserState* state = State();
    PlaybackState& playback = state->input.playback;
    if (!PlaybackActive()) {
        playback = PlaybackState{};
        return;
    }
    if (playback.queued)
        return;
    if (!playback.loaded) {
        EVENTMSG next{};
        LRESULT wait = 0;
        CallHookChain(WH_JOURNALPLAYBACK, HC_GETNEXT, 0, (LPARAM)&next, &wait);
        if (!PlaybackActive())
            return;
        playback.event = next;
        playback.due = state->tick + (DWORD)(wait > 0 ? wait : 0);
        playback.loaded = true;
    }
    if (state->tick < playback.due)
        return;
    const EVENTMSG& event = playback.event;
    if (!IsKeyMessage(event.message) && !IsMouseMessage(event.message)) {
        // Nothing the system queue can hold: passed over.
        playback = PlaybackState{};
        CallHookChain(WH_JOURNALPLAYBACK, HC_SKIP, 0, 0);
        return;
    }
    playback.queued = true;
    if (IsKeyMessage(event.message)) {
        const bool down = event.message == WM_KEYDOWN || event.message == WM_SYSKEYDOWN;
        InjectPlayedKey(event.paramL & 0xFF, down);
    } else {
        InjectPlayedMouse(event.message, POINT{(SHORT)event.paramL, (SHORT)event.paramH});
    }
}

}  // namespace win16::user
