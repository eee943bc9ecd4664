// What of each window shows on the screen around one change of a window's
// place, size, z-order or visibility, and the repainting that change needs.
#pragma once

#include <map>

#include "region.h"
#include "window.h"

namespace win16::user {

class VisibleAreas {
public:
    struct Shown {
        Region client;  // screen coordinates
        POINT origin{};  // of the client area, on the screen
    };

    // Looks only inside area (screen coordinates): a change to one window
    // shows or hides others only where that window was or is.
    explicit VisibleAreas(const RECT& area);

    const std::map<HWND, Shown>& Windows() const { return m_shown; }

private:
    void Walk(const Window& w, const Region& available);

    std::map<HWND, Shown> m_shown;
};

// Each window gets, erased, what of its client area shows after the change
// that its kept bits (what showed before, moved along with its client area)
// do not cover. The window noBits and its children keep no bits. The
// desktop paints what it must at once.
void InvalidateUncovered(const VisibleAreas& before, const VisibleAreas& after, HWND noBits);

// Windows of a class with CS_SAVEBITS keep the screen under them while they
// show, so hiding one repaints nothing below while the saved bits hold.
void SaveBitsUnder(Window& w);
// Forgets the bits saved under windows above the one that changes in rc
// (screen coordinates): the screen they hold is no longer what lies below.
void DiscardSavedBits(const Window& changed, const RECT& rc);

}  // namespace win16::user
