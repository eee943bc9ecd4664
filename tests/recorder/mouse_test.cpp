// Buttons: the pending mouse statement, its transitions and flushes, and
// caption double-clicks.
#include "recorder_unit.h"

namespace recorder_test {
namespace {

class Mouse : public RecorderUnit {
protected:
    void SetUp() override
    {
        RecorderUnit::SetUp();
        Build(StandardTree());
    }
};

// Points in main's client area; main's caption lies above it (negative y).
TEST_F(Mouse, ButtonsBecomeClicksDragsAndDoubleClicks)
{
    RunCases({
        {"press and release at one point",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 10, 20)},
         "lclick{{\"Main\"},{10,20},0};\r\n"},
        {"press and release at another point",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 50, 60)},
         "ldrag{{\"Main\"},{10,20},{50,60},0};\r\n"},
        {"a double-click is one statement at the first press",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 10, 20),
          Button("main", WM_LBUTTONDBLCLK, 11, 21), Button("main", WM_LBUTTONUP, 11, 21)},
         "ldoubleclick{{\"Main\"},{10,20},0};\r\n"},
        {"a double-click with nothing pending",
         {Button("main", WM_MBUTTONDBLCLK, 30, 40), Button("main", WM_MBUTTONUP, 30, 40)},
         "mdoubleclick{{\"Main\"},{30,40},0};\r\n"},
        {"a right press flushed by a key before its release",
         {Button("main", WM_RBUTTONDOWN, 10, 20), KeyDown("edit", 'A'), Button("main", WM_RBUTTONUP, 10, 20)},
         "rclick{{\"Main\"},{10,20},0};\r\ntypetext{{\"Main\",\">testedit\"},\"a\"};\r\n"},
        {"a release with nothing pending is dropped", {Button("main", WM_LBUTTONUP, 10, 20)}, ""},
        {"a release of another button ends the press and is dropped",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_RBUTTONUP, 50, 60)},
         "lclick{{\"Main\"},{10,20},0};\r\n"},
        {"a second press writes the first",
         {Button("main", WM_LBUTTONDOWN, 1, 2), Button("main", WM_LBUTTONUP, 1, 2), Button("main", WM_RBUTTONDOWN, 3, 4),
          Button("main", WM_RBUTTONUP, 3, 4)},
         "lclick{{\"Main\"},{1,2},0};\r\nrclick{{\"Main\"},{3,4},0};\r\n"},
        {"negative client points",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, -5, -30)},
         "ldrag{{\"Main\"},{10,20},{-5,-30},0};\r\n"},
        {"the script-named view",
         {Button("view", WM_LBUTTONDOWN, 5, 6), Button("view", WM_LBUTTONUP, 5, 6)},
         "lclick{{\"Main\",\"$my_sample_window\"},{5,6},0};\r\n"},
    });
}

TEST_F(Mouse, FlushOrderAcrossWindowsAndTyping)
{
    RunCases({
        {"a click in one window, then in another",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 10, 20), Button("other", WM_LBUTTONDOWN, 5, 5),
          Button("other", WM_LBUTTONUP, 5, 5)},
         "lclick{{\"Main\"},{10,20},0};\r\nlclick{{\"Other\"},{5,5},0};\r\n"},
        // An Alt release is listed without flushing the click: both are pending.
        {"at the end, typing is written before the click",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Input("edit", WM_SYSKEYUP, VK_MENU, (LPARAM)0xC0380001u)},
         "typetext{{\"Main\"},-18};\r\nlclick{{\"Main\"},{10,20},0};\r\n"},
        {"typing, then a click",
         {KeyDown("edit", 'A'), KeyDown("edit", 'B'), KeyDown("edit", 'C'), Button("main", WM_LBUTTONDOWN, 10, 20),
          Button("main", WM_LBUTTONUP, 10, 20)},
         "typetext{{\"Main\",\">testedit\"},\"abc\"};\r\nlclick{{\"Main\"},{10,20},0};\r\n"},
    });
}

TEST_F(Mouse, ModifierSuffixes)
{
    RunCases({
        {"Shift held over a click; then Shift counts as released",
         {KeyDown("edit", VK_SHIFT), Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 10, 20),
          KeyDown("edit", 'A')},
         "lclick{{\"Main\"},{10,20},shift};\r\ntypetext{{\"Main\",\">testedit\"},-16,\"a\"};\r\n"},
        {"a capital typed after a click: the Shift is the typing's",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 10, 20), KeyDown("edit", VK_SHIFT),
          KeyDown("edit", 'A'), KeyUp("edit", 'A'), KeyUp("edit", VK_SHIFT)},
         "lclick{{\"Main\"},{10,20},0};\r\ntypetext{{\"Main\",\">testedit\"},16,\"a\",-16};\r\n"},
        {"Control released after a click, before the next action: the click keeps it",
         {KeyDown("edit", VK_CONTROL), Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 10, 20),
          KeyUp("edit", VK_CONTROL), KeyDown("edit", 'A')},
         "lclick{{\"Main\"},{10,20},control};\r\ntypetext{{\"Main\",\">testedit\"},-17,\"a\"};\r\n"},
        {"Shift pressed while the button is held belongs to the drag",
         {Button("main", WM_LBUTTONDOWN, 10, 20), KeyDown("edit", VK_SHIFT), Button("main", WM_LBUTTONUP, 50, 60),
          KeyDown("edit", 'A')},
         "ldrag{{\"Main\"},{10,20},{50,60},shift};\r\ntypetext{{\"Main\",\">testedit\"},-16,\"a\"};\r\n"},
        {"Control over a drag",
         {KeyDown("edit", VK_CONTROL), Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 50, 60)},
         "ldrag{{\"Main\"},{10,20},{50,60},control};\r\n"},
        {"both over a double-click",
         {KeyDown("edit", VK_CONTROL), KeyDown("edit", VK_SHIFT, 0x002A0001), Button("main", WM_LBUTTONDBLCLK, 10, 20),
          Button("main", WM_LBUTTONUP, 10, 20)},
         "ldoubleclick{{\"Main\"},{10,20},shift+control};\r\n"},
    });
}

// A click and a press with a modifier changed between them are one
// double-click when Windows makes them one: the statement carries the
// modifiers of the press that made it a double-click.
TEST_F(Mouse, AModifierChangedBetweenTheClicksOfADoubleClick)
{
    const HookCall click[] = {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 10, 20)};
    const HookCall second[] = {Button("main", WM_LBUTTONDBLCLK, 10, 20), Button("main", WM_LBUTTONUP, 10, 20)};
    RunCases({
        {"a click, then a Shift-click",
         {click[0], click[1], KeyDown("edit", VK_SHIFT), second[0], second[1], KeyUp("edit", VK_SHIFT),
          KeyDown("edit", 'A')},
         "ldoubleclick{{\"Main\"},{10,20},shift};\r\ntypetext{{\"Main\",\">testedit\"},-16,\"a\"};\r\n"},
        {"a click, then a Control-click",
         {click[0], click[1], KeyDown("edit", VK_CONTROL), second[0], second[1]},
         "ldoubleclick{{\"Main\"},{10,20},control};\r\n"},
        {"a Shift-click, then a click without it",
         {KeyDown("edit", VK_SHIFT), click[0], click[1], KeyUp("edit", VK_SHIFT), second[0], second[1],
          KeyDown("edit", 'A')},
         "ldoubleclick{{\"Main\"},{10,20},0};\r\ntypetext{{\"Main\",\">testedit\"},\"a\"};\r\n"},
        {"a click, then a Shift-click that is no double-click",
         {click[0], click[1], KeyDown("edit", VK_SHIFT), Button("main", WM_LBUTTONDOWN, 90, 90),
          Button("main", WM_LBUTTONUP, 90, 90), KeyUp("edit", VK_SHIFT), KeyDown("edit", 'A')},
         "lclick{{\"Main\"},{10,20},0};\r\nlclick{{\"Main\"},{90,90},shift};\r\n"
         "typetext{{\"Main\",\">testedit\"},-16,\"a\"};\r\n"},
        {"Control held over a click and released, then Shift and a key",
         {KeyDown("edit", VK_CONTROL), click[0], click[1], KeyUp("edit", VK_CONTROL), KeyDown("edit", VK_SHIFT),
          KeyDown("edit", 'A')},
         "lclick{{\"Main\"},{10,20},control};\r\ntypetext{{\"Main\",\">testedit\"},16,-17,\"a\"};\r\n"},
    });
}

TEST_F(Mouse, OpenMenusAndNonClientPressesAreNotClicks)
{
    RunCases({
        {"while a menu is tracked",
         {Sent("main", WM_INITMENU), Capture("main"), Button("main", WM_LBUTTONDOWN, 10, 20),
          Button("main", WM_LBUTTONUP, 10, 20), Capture(""), Sent("main", WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)),
          Button("main", WM_LBUTTONDOWN, 7, 8), Button("main", WM_LBUTTONUP, 7, 8)},
         "lclick{{\"Main\"},{7,8},0};\r\n"},
        // An accelerator of a disabled command: the menu's notifications
        // begin, no loop takes the capture, and no close notification comes.
        {"after a menu's notifications without a menu loop",
         {Sent("main", WM_INITMENU), Sent("main", WM_INITMENUPOPUP), Button("main", WM_LBUTTONDOWN, 7, 8),
          Button("main", WM_LBUTTONUP, 7, 8)},
         "lclick{{\"Main\"},{7,8},0};\r\n"},
        {"a press on the caption area", {Button("main", WM_LBUTTONDOWN, 50, -10), Button("main", WM_RBUTTONDOWN, 50, -10)}, ""},
    });
}

TEST_F(Mouse, CaptionDoubleClickToggles)
{
    RunCases({
        {"a normal window is maximised; the same toggle again gives nothing",
         {Button("main", WM_LBUTTONDBLCLK, 50, -10), Button("main", WM_LBUTTONDBLCLK, 50, -10)},
         "maxwindow({\"Main\"});\r\n"},
        {"pending typing and click are written first",
         {KeyDown("edit", 'A'), Button("other", WM_LBUTTONDOWN, 5, 5), Button("other", WM_LBUTTONUP, 5, 5),
          Button("main", WM_LBUTTONDBLCLK, 50, -10)},
         "typetext{{\"Main\",\">testedit\"},\"a\"};\r\nlclick{{\"Other\"},{5,5},0};\r\nmaxwindow({\"Main\"});\r\n"},
    });
    ShowWindow(Window("other"), SW_MAXIMIZE);
    RunCases({{"a maximised window is restored", {Button("other", WM_LBUTTONDBLCLK, 50, -10)}, "restorewindow({\"Other\"});\r\n"}});
}

}  // namespace
}  // namespace recorder_test
