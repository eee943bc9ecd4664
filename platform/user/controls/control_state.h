// Per-window state of a standard control, kept beside the window and dropped
// at WM_NCDESTROY. Each table lives as long as its desktop.
#pragma once

#include <map>
#include <memory>

#include "session/layers.h"
#include "win16/types.h"

namespace win16::controls {

template <typename State>
class ControlStates {
public:
    // Call from a static initialiser: the table is made at boot and dropped at shutdown.
    ControlStates()
    {
        RegisterLayer(LayerOrder::Controls, {[this] { m_states = std::make_unique<Map>(); }, {},
                                             [this] { m_states.reset(); }});
    }

    State* Find(HWND hwnd) const
    {
        if (!m_states)
            return nullptr;
        auto it = m_states->find(hwnd);
        return it == m_states->end() ? nullptr : it->second.get();
    }

    State& Attach(HWND hwnd)
    {
        auto& slot = (*m_states)[hwnd];
        slot = std::make_unique<State>();
        return *slot;
    }

    void Detach(HWND hwnd)
    {
        if (m_states)
            m_states->erase(hwnd);
    }

private:
    using Map = std::map<HWND, std::unique_ptr<State>>;
    std::unique_ptr<Map> m_states;
};

// Registers a standard control's class for every desktop, at boot.
void RegisterControlClass(const char* name, WNDPROC proc, UINT style, int windowExtra);

// WM_COMMAND to the control's parent in Windows 3.1's packing: the id in
// wParam, the control and the notification code in lParam.
void NotifyParent(HWND control, WORD code);

// What the control's parent answers to WM_CTLCOLOR for the control's type
// (CTLCOLOR_BTN, CTLCOLOR_EDIT, ...): the brush for its background, with the
// text and background colours set in hdc; the default ones when it gives no
// brush.
HBRUSH ControlColor(HWND control, HDC hdc, UINT type);

// The control's style bits below the window styles (BS_, ES_, SS_, ...).
DWORD ControlStyle(HWND control);

}  // namespace win16::controls
