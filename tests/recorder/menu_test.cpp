// Menus: tracking in the sent-message hook, completion in either hook.
#include "recorder_unit.h"

namespace recorder_test {
namespace {

class Menu : public RecorderUnit {
protected:
    void SetUp() override
    {
        RecorderUnit::SetUp();
        Build(StandardTree());
    }
};

const WORD kPopupMenu = 0x0234;  // a popup's handle, as WM_MENUSELECT gives it

HookCall Select(WPARAM item, WORD flags, WORD menu = kPopupMenu)
{
    return Sent("main", WM_MENUSELECT, item, MAKELPARAM(flags, menu));
}

HookCall Closed()
{
    return Select(0, 0xFFFF, 0);
}

HookCall Command(HookCall::Hook hook, WPARAM id, LPARAM lParam = 0)
{
    return hook == HookCall::Hook::Input ? Input("main", WM_COMMAND, id, lParam) : Sent("main", WM_COMMAND, id, lParam);
}

TEST_F(Menu, MouseChoicesBecomeSelectMenu)
{
    const auto input = HookCall::Hook::Input;
    const auto sent = HookCall::Hook::Sent;
    RunCases({
        {"bar item, popup, command item, close, posted command",
         {Sent("main", WM_INITMENU), Sent("main", WM_INITMENUPOPUP, kPopupMenu), Select(kPopupMenu, MF_POPUP | MF_MOUSESELECT),
          Select(103, MF_MOUSESELECT), Closed(), Command(input, 103)},
         "SelectMenu{{\"Main\"},103};\r\n"},
        {"the last item highlighted counts",
         {Sent("main", WM_INITMENU), Select(101, MF_MOUSESELECT), Select(102, MF_MOUSESELECT), Select(104, MF_MOUSESELECT),
          Closed(), Command(input, 104)},
         "SelectMenu{{\"Main\"},104};\r\n"},
        {"a menu closed without a choice keeps its item for a later command",
         {Sent("main", WM_INITMENU), Select(105, MF_MOUSESELECT), Closed(), Command(sent, 105)},
         "SelectMenu{{\"Main\"},105};\r\n"},
        {"seen by both hooks, written once",
         {Sent("main", WM_INITMENU), Select(106, MF_MOUSESELECT), Closed(), Command(sent, 106), Command(input, 106)},
         "SelectMenu{{\"Main\"},106};\r\n"},
        {"ids from 0x8000 print as negative numbers",
         {Sent("main", WM_INITMENU), Select(0xFFFF, MF_MOUSESELECT), Closed(), Command(input, 0xFFFF)},
         "SelectMenu{{\"Main\"},-1};\r\n"},
        {"id 0 with nothing pending", {Command(input, 0)}, "SelectMenu{{\"Main\"},0};\r\n"},
    });
}

TEST_F(Menu, OtherCommandsAndHighlightsWriteNothing)
{
    const auto input = HookCall::Hook::Input;
    RunCases({
        {"an accelerator's command leaves the item pending",
         {Sent("main", WM_INITMENU), Select(107, MF_MOUSESELECT), Closed(), Command(input, 107, MAKELPARAM(0, 1)),
          Command(input, 107)},
         "SelectMenu{{\"Main\"},107};\r\n"},
        {"an accelerator opens no menu: clicks after it are recorded",
         {Sent("main", WM_INITMENU), Sent("main", WM_INITMENUPOPUP, kPopupMenu), Command(input, 108, MAKELPARAM(0, 1)),
          Button("main", WM_LBUTTONDOWN, 3, 4), Button("main", WM_LBUTTONUP, 3, 4)},
         "lclick{{\"Main\"},{3,4},0};\r\n"},
        {"a control's command", {Select(108, MF_MOUSESELECT), Command(input, 108, MAKELPARAM(0x0222, BN_CLICKED))}, ""},
        {"another id", {Select(109, MF_MOUSESELECT), Command(input, 110)}, ""},
        {"a keyboard highlight", {Sent("main", WM_INITMENU), Select(111, 0), Closed(), Command(input, 111)}, ""},
        {"an item that opens a popup", {Select(kPopupMenu, MF_POPUP | MF_MOUSESELECT), Command(input, kPopupMenu)}, ""},
        {"a popup opening clears the item",
         {Select(112, MF_MOUSESELECT), Sent("main", WM_INITMENUPOPUP, kPopupMenu), Command(input, 112)}, ""},
        {"a system-menu item completes nothing; its WM_SYSCOMMAND is recorded instead",
         {Sent("main", WM_INITMENU), Select(SC_MAXIMIZE, MF_SYSMENU | MF_MOUSESELECT), Closed(),
          Sent("main", WM_SYSCOMMAND, SC_MAXIMIZE)},
         "maxwindow({\"Main\"});\r\n"},
    });
}

TEST_F(Menu, TrackingNeitherFlushesTypingNorClicks)
{
    RunCases({
        {"typing stays pending over a menu choice",
         {KeyDown("edit", 'A'), Sent("main", WM_INITMENU), Select(120, MF_MOUSESELECT), Closed(), Input("main", WM_COMMAND, 120)},
         "SelectMenu{{\"Main\"},120};\r\ntypetext{{\"Main\",\">testedit\"},\"a\"};\r\n"},
    });
}

}  // namespace
}  // namespace recorder_test
