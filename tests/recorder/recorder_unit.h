// Unit tables of the recorder: a private copy of its code and state (the
// tolvexdll_unit library), a real desktop with real windows, and the hook
// procedures called directly with the records Windows would hand them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "desktop.h"

namespace recorder_test {

// A window of a table's tree; parent names an earlier row ("" for the desktop).
struct WindowRow {
    std::string name;
    std::string parent;
    std::string className;
    std::string caption;
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string scriptName = {};  // set as the "TolvexName" property when not empty
};

// One message as a hook sees it.
struct HookCall {
    // Capture: no hook call; the window takes the mouse capture ("" releases
    // it), as a menu loop does while it runs.
    enum class Hook { Input, Sent, Capture };
    Hook hook;
    std::string window;
    UINT message;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // WM_WINDOWPOSCHANGED: the record lParam points to (its hwnd is window's).
    WINDOWPOS pos = {};
    std::string insertAfterWindow = {};  // a window of the tree as pos.hwndInsertAfter
    // WM_HSCROLL, WM_VSCROLL: the scroll-bar control in lParam's high word.
    std::string barWindow = {};
};

HookCall Input(std::string window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
HookCall Sent(std::string window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
HookCall PosChanged(std::string window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Keys and buttons as the input hook sees them.
HookCall KeyDown(std::string window, WPARAM key, DWORD keyData = 1);
HookCall KeyUp(std::string window, WPARAM key);
HookCall Button(std::string window, UINT message, int x, int y);
HookCall Scroll(std::string window, UINT message, WPARAM code, int pos = 0, std::string bar = "");
HookCall Capture(std::string window);

// The tree most tables share:
//   main   "Main - App", top-level with caption and sizing frame, at (100,50) 300x200
//   edit   a TestEdit child of main holding the text "hello"
//   list1, list2  two TestList children of main, without text
//   view   a Pane child of main with the script name "My_Sample_Window"
//   other  "Other", a second top-level window
// Designators: {"Main"}, {"Main",">testedit"}, {"Main",">testlist"},
// {"Main",">>testlist"}, {"Main","$my_sample_window"}, {"Other"}.
std::vector<WindowRow> StandardTree();

// A table row: what the hooks see and the exact script they write, pending
// statements written out at the end as UNDORECORD does.
struct ScriptCase {
    const char* name;
    std::vector<HookCall> calls;
    std::string script;
};

// Window classes the tables use: plain windows that leave everything to
// DefWindowProc, under the names the designator rules look at.
void RegisterTableClasses();

class RecorderUnit : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the rows in order; their handles by name.
    void Build(const std::vector<WindowRow>& rows);
    HWND Window(const std::string& name) const;
    // Passes each call to its hook procedure.
    void Run(const std::vector<HookCall>& calls);
    // The text in the script buffer so far.
    std::string Script() const;
    // The designator of a window of the tree.
    std::string Describe(const std::string& name) const;
    // What UNDORECORD writes before it hands the script over.
    void FlushPending();
    // A new recording's state and empty script buffer.
    void Restart();
    // Each case from a new recording over the windows built so far.
    void RunCases(const std::vector<ScriptCase>& cases);

private:
    desktop::Session m_session;
    std::map<std::string, HWND> m_windows;
    std::vector<ATOM> m_atoms;
};

// Every script a test produces must read as statements.
void ExpectWellFormed(const std::string& script);

}  // namespace recorder_test
