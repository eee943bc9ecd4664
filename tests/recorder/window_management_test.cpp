// Closing, system commands, moves, sizes and the z-order.
#include "recorder_unit.h"

namespace recorder_test {
namespace {

class WindowManagement : public RecorderUnit {
protected:
    void SetUp() override
    {
        RecorderUnit::SetUp();
        std::vector<WindowRow> tree = StandardTree();
        tree.push_back({"bordered", "", "TestWindow", "Bordered", WS_POPUP | WS_BORDER | WS_VISIBLE, 10, 10, 50, 50});
        tree.push_back({"fixed", "", "TestWindow", "Fixed", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 50, 50});
        tree.push_back({"sizable", "", "TestWindow", "Sizable", WS_POPUP | WS_THICKFRAME | WS_VISIBLE, 10, 10, 50, 50});
        tree.push_back({"icontitle", "", "#32772", "Title", WS_POPUP, 0, 0, 40, 10});
        Build(tree);
    }
};

HookCall SysCommand(std::string window, WPARAM command)
{
    return Sent(std::move(window), WM_SYSCOMMAND, command);
}

TEST_F(WindowManagement, CloseAndSystemCommands)
{
    RunCases({
        {"WM_CLOSE to a top-level window", {Sent("main", WM_CLOSE)}, "closewindow({\"Main\"});\r\n"},
        {"WM_CLOSE to a child writes and flushes nothing",
         {KeyDown("edit", 'A'), Sent("edit", WM_CLOSE), Scroll("main", WM_VSCROLL, SB_ENDSCROLL)},
         "typetext{{\"Main\",\">testedit\"},\"a\"};\r\n"},
        {"SC_CLOSE to a child", {SysCommand("edit", SC_CLOSE)}, "closewindow({\"Main\",\">testedit\"});\r\n"},
        {"SC_CLOSE then WM_CLOSE: one statement each", {SysCommand("main", SC_CLOSE), Sent("main", WM_CLOSE)},
         "closewindow({\"Main\"});\r\nclosewindow({\"Main\"});\r\n"},
        {"the low four bits of the command do not count", {SysCommand("main", SC_MINIMIZE | 0x000F)}, "minwindow({\"Main\"});\r\n"},
        {"other system commands only flush",
         {KeyDown("edit", 'A'), SysCommand("main", SC_MOVE), SysCommand("main", SC_NEXTWINDOW)},
         "typetext{{\"Main\",\">testedit\"},\"a\"};\r\n"},
    });
}

TEST_F(WindowManagement, ToggleMemory)
{
    RunCases({
        {"maximise box, then restore box", {SysCommand("main", SC_MAXIMIZE), SysCommand("main", SC_RESTORE)},
         "maxwindow({\"Main\"});\r\nrestorewindow({\"Main\"});\r\n"},
        {"the same maximise twice is written once", {SysCommand("main", SC_MAXIMIZE), SysCommand("main", SC_MAXIMIZE)},
         "maxwindow({\"Main\"});\r\n"},
        {"a caption double-click and its SC_MAXIMIZE are one toggle",
         {Button("main", WM_LBUTTONDBLCLK, 50, -10), SysCommand("main", SC_MAXIMIZE)}, "maxwindow({\"Main\"});\r\n"},
        // Restoring forgets the toggle, so that the next maximise is written.
        {"maximise, restore, maximise",
         {SysCommand("main", SC_MAXIMIZE), SysCommand("main", SC_RESTORE), SysCommand("main", SC_MAXIMIZE)},
         "maxwindow({\"Main\"});\r\nrestorewindow({\"Main\"});\r\nmaxwindow({\"Main\"});\r\n"},
        {"minimise forgets it too",
         {SysCommand("main", SC_MAXIMIZE), SysCommand("main", SC_MINIMIZE), SysCommand("main", SC_MAXIMIZE)},
         "maxwindow({\"Main\"});\r\nminwindow({\"Main\"});\r\nmaxwindow({\"Main\"});\r\n"},
        {"one window is remembered at a time", {SysCommand("main", SC_MAXIMIZE), SysCommand("other", SC_MAXIMIZE), SysCommand("main", SC_MAXIMIZE)},
         "maxwindow({\"Main\"});\r\nmaxwindow({\"Other\"});\r\nmaxwindow({\"Main\"});\r\n"},
    });
    ShowWindow(Window("other"), SW_MAXIMIZE);
    RunCases({{"SC_MAXIMIZE to a maximised window restores it", {SysCommand("other", SC_MAXIMIZE)},
               "restorewindow({\"Other\"});\r\n"}});
}

TEST_F(WindowManagement, MovesSizesAndZOrder)
{
    RunCases({
        {"moved and brought to the top in one notification", {PosChanged("main", HWND_TOP, 120, 60, 300, 200, 0)},
         "BringWindowToTop({\"Main\"});\r\nSetWindowRect{{\"Main\"},{{120,60},{420,260}}};\r\n"},
        {"raised only", {PosChanged("main", HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE)}, "BringWindowToTop({\"Main\"});\r\n"},
        {"placed at the bottom or after a window", {PosChanged("main", HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE)}, ""},
        {"topmost and back", {PosChanged("main", HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE),
                              PosChanged("main", HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE)},
         "BringWindowToTopmost({\"Main\"});\r\nBringBackTopmost({\"Main\"});\r\n"},
        {"one caption bit only: a move is not written", {PosChanged("bordered", 0, 5, 5, 50, 50, SWP_NOZORDER | SWP_NOSIZE)}, ""},
        {"a caption without sizing border: a size change is not written",
         {PosChanged("fixed", 0, 10, 10, 80, 80, SWP_NOZORDER | SWP_NOMOVE)}, ""},
        {"a caption: a move is written", {PosChanged("fixed", 0, 30, 40, 50, 50, SWP_NOZORDER | SWP_NOSIZE)},
         "SetWindowRect{{\"Fixed\"},{{30,40},{80,90}}};\r\n"},
        {"a sizing border: a size change is written", {PosChanged("sizable", 0, 10, 10, 80, 70, SWP_NOZORDER | SWP_NOMOVE)},
         "SetWindowRect{{\"Sizable\"},{{10,10},{90,80}}};\r\n"},
        {"16-bit sums", {PosChanged("sizable", 0, 32000, 10, 1000, 70, SWP_NOZORDER)},
         "SetWindowRect{{\"Sizable\"},{{32000,10},{-32536,80}}};\r\n"},
        {"an icon title writes nothing", {PosChanged("icontitle", HWND_TOP, 5, 5, 40, 10, 0)}, ""},
        {"pending typing is written first", {KeyDown("edit", 'A'), PosChanged("main", 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER)},
         "typetext{{\"Main\",\">testedit\"},\"a\"};\r\n"},
    });
    HookCall afterOther = PosChanged("main", 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    afterOther.insertAfterWindow = "other";
    RunCases({{"placed after another window", {afterOther}, ""}});

    ShowWindow(Window("sizable"), SW_MAXIMIZE);
    RunCases({{"a maximised window moves and sizes unrecorded", {PosChanged("sizable", 0, 0, 0, 640, 480, SWP_NOZORDER)}, ""}});
    ShowWindow(Window("fixed"), SW_MINIMIZE);
    RunCases({
        {"an icon moved on the desktop", {PosChanged("fixed", 0, 3, 400, 36, 36, SWP_NOSIZE | SWP_NOZORDER)},
         "SetWindowRect{{\"Fixed\"},{{3,400},{39,436}}};\r\n"},
        {"an icon whose size or z-order changes", {PosChanged("fixed", HWND_TOP, 3, 400, 36, 36, SWP_NOSIZE),
                                                   PosChanged("fixed", 0, 3, 400, 36, 36, SWP_NOZORDER)},
         ""},
    });
}

}  // namespace
}  // namespace recorder_test
