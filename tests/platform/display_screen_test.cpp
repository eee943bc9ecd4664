// The screen as pixels and as text: frames painted through WM_NCPAINT,
// active and inactive captions, menu bars with grayed items and mnemonics,
// window scroll bars, and dialog colours from WM_CTLCOLOR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop.h"
#include "kernel/scheduler.h"
#include "platform/dialog_test_template.h"
#include "platform/user_fixture.h"
#include "platform/user_sequence.h"
#include "screen_probes.h"
#include "windows.h"

namespace {

using screentest::Count;

using seq::Step;
using desktop::SpyEvent;

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kDarkGrey = RGB(128, 128, 128);
const COLORREF kNavy = RGB(0, 0, 128);

// Splits the text at its newlines, so that a row can be picked by its index. A row counts only
// when a newline ends it: "a\nb\n" gives two rows, "a\nb" only the first. A text cell is 8 pixels
// wide and 16 high, so row 4 stands for y 64 to 79.
std::vector<std::string> Rows(const std::string& screen)
{
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t nl; (nl = screen.find('\n', start)) != std::string::npos; start = nl + 1)
        rows.push_back(screen.substr(start, nl - start));
    return rows;
}

// Everything but the frame still goes to DefWindowProc, so the background is erased with the class
// brush as usual.
LRESULT CALLBACK OwnFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCPAINT)
        return 0;  // paints its frame itself, and here not at all
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class Screen : public usertest::Desktop {
protected:
    // Dispatches until the queue is empty and then returns, where GetMessage would wait. Paint
    // messages are handled here too, so the tests call it before they read the screen.
    void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
};

TEST_F(Screen, ActiveAndInactiveCaptionsFrameAndDesktopInTheirColours)
{
    // At (100, 50), 300 x 200, with a sizing frame of 4 and a caption of 20.
    HWND first = Overlapped("First", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Pump();
    desktop::ScreenPicture picture = desktop::ScreenPixels();
    // The positions below are absolute pixels, so the size of the screen is settled first.
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 480);
    EXPECT_EQ(picture.At(5, 5), kGrey) << "the desktop";
    // The sizing frame takes x 100 to 103: a black line, two grey pixels and a second black line.
    EXPECT_EQ(picture.At(100, 100), kBlack) << "the frame's outer line";
    EXPECT_EQ(picture.At(102, 100), kGrey) << "the sizing border";
    EXPECT_EQ(picture.At(103, 100), kBlack) << "the frame's inner line";
    // A strip within the caption, which spans y 54 to 74, clear of the system menu box on the left
    // and the buttons on the right.
    const RECT caption{150, 56, 230, 70};
    EXPECT_GT(Count(picture, caption, kNavy), 0) << "an active caption";
    EXPECT_GT(Count(picture, caption, kWhite), 0) << "its text";
    EXPECT_EQ(picture.At(395 - 9, 60), kGrey) << "the maximise button's face";
    // The caption's middle, y 64, falls in row 4. The sign after the box tells the state: '=' for
    // an active caption, '-' for an inactive one.
    EXPECT_EQ(Rows(desktop::ScreenText())[4].find("[-]="), 14u) << desktop::ScreenText();

    // Placed from (400, 300), it does not overlap the first window, which ends at (400, 250). The
    // strip therefore changes only because the activation moved.
    Overlapped("Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300, 200, 100);
    Pump();
    picture = desktop::ScreenPixels();
    EXPECT_EQ(Count(picture, caption, kNavy), 0) << "an inactive caption is white";
    EXPECT_GT(Count(picture, caption, kBlack), 0) << "with black text";
    EXPECT_EQ(Rows(desktop::ScreenText())[4].find("[-]-"), 14u) << desktop::ScreenText();
    EXPECT_TRUE(IsWindow(first));
}

TEST_F(Screen, AFrameNeverPaintedShowsNone)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = OwnFrameProc;
    // A class may name a system colour in place of a brush; the 1 is added so that colour number 0
    // is not taken for no brush.
    wc.hbrBackground = COLOR_WINDOW + 1;
    wc.lpszClassName = "OwnFrame";
    ASSERT_NE(RegisterClass(&wc), 0);
    CreateWindow("OwnFrame", "Own", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0, nullptr);
    Pump();
    const desktop::ScreenPicture picture = desktop::ScreenPixels();
    // The whole caption area: 4 pixels in from the left, top and right edges, and 20 high.
    EXPECT_EQ(Count(picture, RECT{104, 54, 396, 74}, kNavy), 0);
    EXPECT_EQ(picture.At(100, 100), kGrey) << "no frame line over the desktop";
    EXPECT_EQ(picture.At(200, 150), kWhite) << "the client area is painted";
    EXPECT_EQ(Rows(desktop::ScreenText())[4].find("Own"), std::string::npos);
}

TEST_F(Screen, MenuBarShowsGrayedItemsAndMnemonics)
{
    HWND hwnd = Overlapped("Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 1, "&File");
    AppendMenu(menu, MF_STRING | MF_GRAYED, 2, "&Edit");
    AppendMenu(menu, MF_STRING, 3, "Help");
    SetMenu(hwnd, menu);
    Pump();
    // The bar lies below the caption: y 74 to 92; "File" from x 112, "Edit" from x 160.
    EXPECT_NE(Rows(desktop::ScreenText())[5].find("|&File (&Edit) Help"), std::string::npos) << desktop::ScreenText();
    const desktop::ScreenPicture picture = desktop::ScreenPixels();
    EXPECT_GT(Count(picture, RECT{112, 74, 144, 91}, kBlack), 0) << "an item in the menu text colour";
    EXPECT_EQ(Count(picture, RECT{160, 74, 192, 91}, kBlack), 0) << "a grayed item has no black";
    EXPECT_GT(Count(picture, RECT{160, 74, 192, 91}, kDarkGrey), 0) << "but grey text";
    // One pixel high and one cell wide, so a count of 8 means that the line runs under the whole
    // letter. Under the other three letters an unbroken line would count 24.
    EXPECT_EQ(Count(picture, RECT{112, 88, 120, 89}, kBlack), 8) << "the mnemonic's underline";
    EXPECT_LT(Count(picture, RECT{120, 88, 144, 89}, kBlack), 8) << "only under the mnemonic";

    // A change shows once the frame is drawn again.
    EnableMenuItem(menu, 2, MF_BYCOMMAND | MF_ENABLED);
    // EnableMenuItem changes the item but does not draw the bar. SWP_FRAMECHANGED has the frame
    // drawn again with size, place and order kept, and this happens within the call, so no Pump is
    // needed before reading the screen.
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_NE(Rows(desktop::ScreenText())[5].find("|&File &Edit Help"), std::string::npos) << desktop::ScreenText();
    // The menu is taken off the window first, because a window destroys the menu it still holds
    // and would otherwise be left with a dead handle.
    SetMenu(hwnd, 0);
    DestroyMenu(menu);
}

TEST_F(Screen, WindowScrollBarsShowArrowsAndThumbWhereThePositionIs)
{
    HWND hwnd = Overlapped("Bars", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE);
    // No redraw here; the SetScrollPos that follows draws the bar with both the range and the
    // position set.
    SetScrollRange(hwnd, SB_VERT, 0, 100, FALSE);
    SetScrollPos(hwnd, SB_VERT, 0, TRUE);
    Pump();
    // The bar: x 379 to 396, y 74 to 246; arrows 17 long, thumb 17 long.
    desktop::ScreenPicture picture = desktop::ScreenPixels();
    EXPECT_EQ(picture.At(387, 74), kBlack) << "the bar's outline";
    // The rectangle starts one pixel inside the outline, so the black counted belongs to the
    // arrow.
    EXPECT_GT(Count(picture, RECT{380, 75, 395, 90}, kBlack), 4) << "the up arrow's glyph";
    // The thumb's face, lit along its top: y 91 to 108 at the top of the track.
    EXPECT_EQ(picture.At(383, 100), kGrey) << "the thumb's face at the top";
    EXPECT_GT(Count(picture, RECT{380, 91, 395, 108}, kWhite), 0) << "the thumb at the top";
    const std::vector<std::string> rows = Rows(desktop::ScreenText());
    // Each part appears in the row that holds its middle: the up arrow at about y 82 in row 5, the
    // thumb at 99 in row 6, the down arrow at 237 in row 14.
    EXPECT_NE(rows[5].find('^'), std::string::npos) << desktop::ScreenText();
    EXPECT_NE(rows[6].find('#'), std::string::npos) << desktop::ScreenText();
    EXPECT_NE(rows[14].find('v'), std::string::npos) << desktop::ScreenText();

    SetScrollPos(hwnd, SB_VERT, 100, TRUE);
    picture = desktop::ScreenPixels();
    EXPECT_EQ(Count(picture, RECT{380, 91, 395, 108}, kWhite), 0) << "no thumb left at the top";
    // The track runs from 74 + 17 = 91 to 246 - 17 = 229. At the end of the range the thumb's
    // lower edge meets the down arrow, so its top is at 229 - 17 = 212, and its middle falls in
    // row 13.
    EXPECT_GT(Count(picture, RECT{380, 212, 395, 229}, kWhite), 0) << "the thumb at the bottom";
    EXPECT_NE(Rows(desktop::ScreenText())[13].find('#'), std::string::npos) << desktop::ScreenText();
}

// A scroll-bar control is drawn as a window's own bar is: outline, arrow
// glyphs, a raised thumb, and in the text '^', '#', '.', 'v'.
TEST_F(Screen, AScrollBarControlLooksAsAWindowsOwnBar)
{
    HWND hwnd = Overlapped("Control", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND bar = CreateWindow("ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 40, 16, 17, 96, hwnd, (HMENU)1, 0,
                            nullptr);
    // SB_CTL addresses the bar that is itself the window, where SB_VERT above meant the one in a
    // window's frame.
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    SetScrollPos(bar, SB_CTL, 0, TRUE);
    Pump();
    RECT rc;
    GetWindowRect(bar, &rc);
    const desktop::ScreenPicture picture = desktop::ScreenPixels();
    EXPECT_EQ(picture.At((rc.left + rc.right) / 2, rc.top), kBlack) << "the outline";
    // The sums are ints while the fields of RECT are 16 bits wide, and braces do not allow
    // narrowing without a cast.
    EXPECT_GT(Count(picture, RECT{(SHORT)(rc.left + 1), (SHORT)(rc.top + 1), (SHORT)(rc.right - 1), (SHORT)(rc.top + 16)}, kBlack), 4)
        << "the up arrow's glyph";
    EXPECT_GT(Count(picture, RECT{(SHORT)(rc.left + 1), (SHORT)(rc.top + 17), (SHORT)(rc.right - 1), (SHORT)(rc.top + 34)}, kWhite), 0)
        << "the thumb's lit face at the top";
    // Six rows of cells, the bar's column: arrow, thumb, track, arrow.
    const std::vector<std::string> rows = Rows(desktop::ScreenText());
    // The client area starts at (104, 74), so the bar's left edge is at x 144 and its column is
    // 18.
    const std::size_t column = (std::size_t)rc.left / 8;
    std::vector<std::string> cells;
    // Nothing is collected until a row shows "^^" in the bar's column; from there six rows are
    // taken, one for each 16 of the bar's 96 pixels. The length test keeps substr within the row
    // and makes sure it yields two characters.
    for (const std::string& row : rows)
        if (row.size() > column + 1 && (!cells.empty() || row.substr(column, 2) == "^^") && cells.size() < 6)
            cells.push_back(row.substr(column, 2));
    EXPECT_EQ(cells, (std::vector<std::string>{"^^", "##", "..", "..", "..", "vv"})) << desktop::ScreenText();
}

TEST_F(Screen, TheSameScreenGivesTheSamePngBytes)
{
    Overlapped("Same", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Pump();
    const std::vector<unsigned char> png = desktop::ScreenPng();
    // The signature takes 8 bytes and the IHDR chunk 25, so a longer result has something after
    // its header and the indexes below are valid.
    ASSERT_GT(png.size(), 33u);
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    // IHDR: 640 x 480, 4 bits of palette colour.
    EXPECT_EQ(png[18], 0x02);
    // PNG stores the high byte first: 0x0280 is 640 here, and 0x01E0 in the next pair is 480.
    EXPECT_EQ(png[19], 0x80);
    EXPECT_EQ(png[22], 0x01);
    EXPECT_EQ(png[23], 0xE0);
    EXPECT_EQ(png[24], 4);
    EXPECT_EQ(png[25], 3);
    // Nothing was drawn in between, so a second encoding must match byte for byte; a time stamp in
    // the file, for example, would break this.
    EXPECT_EQ(desktop::ScreenPng(), png);
}

// ---- Dialog colours ----

HBRUSH g_grey = 0;

// Grey for the dialog and its labels and buttons; edits and lists keep theirs.
BOOL CALLBACK GreyDialogProc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The high word of lParam tells what kind of window is asking, the low word which one. FALSE
    // leaves the choice to the default colours.
    if (message != WM_CTLCOLOR || HIWORD((DWORD)lParam) == CTLCOLOR_EDIT || HIWORD((DWORD)lParam) == CTLCOLOR_LISTBOX)
        return FALSE;
    // This colours only the cells behind the text; the area around them is filled with the brush
    // returned below, so both must be the same grey.
    SetBkColor((HDC)wParam, RGB(192, 192, 192));
    SetTextColor((HDC)wParam, RGB(0, 0, 0));
    // For this message the result is the brush itself and not a yes or no, hence the casts from
    // handle to BOOL.
    return (BOOL)(UINT)g_grey;
}

// Answers no message, so the dialog gets the default colours: the same checks then expect white
// where the other procedure gives grey.
BOOL CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST_F(Screen, DialogsAndTheirControlsTakeTheColoursWmCtlColorGives)
{
    // Made before any dialog, since the procedure reads the global as soon as the first colour is
    // asked for.
    g_grey = CreateSolidBrush(RGB(192, 192, 192));
    // In dialog units: a label, an edit, a check box and a list box, 60 x 12 each.
    struct Control {
        WORD cls;
        DWORD style;
        int y;
        const char16_t* text;
        WORD type;
    } const controls[] = {
        {dialogtest::kStatic, SS_LEFT, 4, u"Label", CTLCOLOR_STATIC},
        {dialogtest::kEdit, WS_BORDER | ES_AUTOHSCROLL, 20, u"", CTLCOLOR_EDIT},
        {dialogtest::kButton, BS_CHECKBOX, 36, u"Check", CTLCOLOR_BTN},
        {dialogtest::kListBox, WS_BORDER, 52, u"", CTLCOLOR_LISTBOX},
    };
    dialogtest::TemplateWriter writer(WS_POPUP | WS_CAPTION | WS_VISIBLE, u"Colours", 25, 25, 150, 100);
    // The controls get the ids 10 to 13 in array order. The colour requests are expected in that
    // same order, so the index links a control, its window and its record.
    for (size_t i = 0; i < std::size(controls); ++i)
        writer.Item(controls[i].cls, WS_CHILD | WS_VISIBLE | controls[i].style, (int)i + 10, controls[i].text, 4,
                    controls[i].y, 60, 12);
    for (DLGPROC proc : {(DLGPROC)GreyDialogProc, (DLGPROC)PlainDialogProc}) {
        HWND dlg = CreateDialogIndirectParam(0, writer.Bytes(), 0, proc, 0);
        ASSERT_NE(dlg, 0);
        std::vector<HWND> made;
        for (size_t i = 0; i < std::size(controls); ++i)
            made.push_back(GetDlgItem(dlg, (int)i + 10));
        // Created after the dialog, so that requests from its creation stay out. UpdateWindow then
        // paints at once, without going through the queue.
        desktop::MessageSpy spy;
        InvalidateRect(dlg, nullptr, TRUE);
        UpdateWindow(dlg);
        // One request for the dialog itself, then one for each of the four controls.
        std::vector<Step> want{{dlg, WM_CTLCOLOR, SpyEvent::Sent}};
        for (size_t i = 0; i < made.size(); ++i)
            want.push_back({dlg, WM_CTLCOLOR, SpyEvent::Sent});
        std::vector<desktop::SpyRecord> colours;
        for (const desktop::SpyRecord& r : seq::Delivered(spy, {dlg}))
            if (r.message == WM_CTLCOLOR)
                colours.push_back(r);
        seq::Expect(colours, want);
        // Stops the test before the indexing below if a request is missing.
        ASSERT_EQ(colours.size(), made.size() + 1);
        EXPECT_EQ(LOWORD((DWORD)colours[0].lParam), dlg);
        EXPECT_EQ(HIWORD((DWORD)colours[0].lParam), CTLCOLOR_DLG);
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(LOWORD((DWORD)colours[i + 1].lParam), made[i]) << controls[i].cls;
            EXPECT_EQ(HIWORD((DWORD)colours[i + 1].lParam), controls[i].type) << controls[i].cls;
        }
        const desktop::ScreenPicture picture = desktop::ScreenPixels();
        const COLORREF background = proc == (DLGPROC)GreyDialogProc ? kGrey : kWhite;
        RECT dialog, label, edit;
        GetWindowRect(dlg, &dialog);
        GetWindowRect(made[0], &label);
        GetWindowRect(made[1], &edit);
        // The controls end at 64 of 150 units across and 64 of 100 down, so this corner shows
        // nothing but the dialog's own background.
        EXPECT_EQ(picture.At(dialog.right - 10, dialog.bottom - 10), background) << "the dialog's background";
        // Near the label's right edge, beyond its short text, so the pixel shows the brush and not
        // a letter.
        EXPECT_EQ(picture.At(label.right - 4, label.top + 4), background) << "behind the label's text";
        EXPECT_GT(Count(picture, RECT{label.left, label.top, (SHORT)(label.left + 40), label.bottom}, kBlack), 10)
            << "the label's text";
        EXPECT_EQ(picture.At(edit.right - 4, edit.top + 4), kWhite) << "the edit keeps the window colour";
        // Destroyed before the next turn, whose dialog takes the same place on the screen.
        DestroyWindow(dlg);
    }
    // Only now, when no dialog is left that could paint with it.
    DeleteObject(g_grey);
}

TEST_F(Screen, MessageBoxesAskForTheirOwnColour)
{
    // Created before the task starts, so it also records the box's first painting.
    desktop::MessageSpy spy;
    bool done = false;
    win16::Scheduler::Get()->Start("APP", [&] {
        MessageBox(0, "Hello", "Box", MB_OK);
        done = true;
    });
    desktop::RunUntilIdle();
    const std::vector<HWND> boxes = desktop::OpenDialogs();
    ASSERT_EQ(boxes.size(), 1u);
    std::vector<WORD> asked;
    // Keeps the requests made for the box's own background; those for its text and button carry
    // another window in the low word.
    for (const desktop::SpyRecord& r : spy.Records())
        if (r.message == WM_CTLCOLOR && r.event == SpyEvent::Sent && r.hwnd == boxes[0] &&
            LOWORD((DWORD)r.lParam) == boxes[0])
            asked.push_back(HIWORD((DWORD)r.lParam));
    // Exactly one request, and of the message box type where an ordinary dialog sends
    // CTLCOLOR_DLG.
    EXPECT_EQ(asked, std::vector<WORD>{CTLCOLOR_MSGBOX});
    EXPECT_EQ(desktop::ScreenPixels().At(320, 240), kWhite) << "the default colour of a box";
    // The box has to be closed before the test returns, because the task writes to the local
    // variable done.
    desktop::KeyDown(VK_RETURN);
    desktop::KeyUp(VK_RETURN);
    desktop::RunUntilIdle();
    EXPECT_TRUE(done);
}

}  // namespace

namespace {

TEST_F(Screen, AnEditWithTheFocusShowsItsCaretAtTheSelection)
{
    HWND hwnd = Overlapped("Caret", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND edit = CreateWindow("Edit", "abcd", WS_CHILD | WS_VISIBLE, 10, 10, 120, 20, hwnd, (HMENU)1, 0, nullptr);
    SetFocus(edit);
    // The start is in the low word and the end in the high word. With both at 2 nothing is
    // selected and the caret stands after "ab", at 2 x 8 = 16 pixels.
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(2, 2));
    Pump();
    POINT at{};
    GetCaretPos(&at);
    EXPECT_EQ(at.x, 16);
    EXPECT_EQ(at.y, 0);
    POINT origin{0, 0};
    ClientToScreen(edit, &origin);
    desktop::ScreenPicture picture = desktop::ScreenPixels();
    EXPECT_EQ(picture.At(origin.x + 16, origin.y + 1), kBlack) << "the caret inverts the white under it";
    // A window above covers the caret as it covers the edit.
    HWND cover = CreateWindow("Static", "", WS_POPUP, origin.x + 8, origin.y - 4, 40, 30, hwnd, 0, 0, nullptr);
    // Shown without activation, so the edit keeps the focus. Otherwise the caret would vanish for
    // that reason, and the test would say nothing about covering.
    ShowWindow(cover, SW_SHOWNOACTIVATE);
    Pump();
    ASSERT_EQ(GetFocus(), edit);
    EXPECT_EQ(desktop::ScreenPixels().At(origin.x + 16, origin.y + 1), kWhite) << "the caret is under the window";
    DestroyWindow(cover);
    Pump();
    EXPECT_EQ(desktop::ScreenPixels().At(origin.x + 16, origin.y + 1), kBlack);
    HideCaret(edit);
    EXPECT_EQ(desktop::ScreenPixels().At(origin.x + 16, origin.y + 1), kWhite) << "a hidden caret shows nothing";
    // Hiding is counted, so this one call undoes the HideCaret above. Without it the last check
    // would pass even if losing the focus left the caret in place.
    ShowCaret(edit);
    SetFocus(hwnd);
    Pump();
    EXPECT_EQ(desktop::ScreenPixels().At(origin.x + 16, origin.y + 1), kWhite) << "the focus went, and the caret with it";
}

}  // namespace

namespace {

TEST_F(Screen, CheckBoxesAndRadioButtonsShowTheirMarks)
{
    HWND hwnd = Overlapped("Marks", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    struct Case {
        DWORD style;
        UINT check;
        const char* reads;
        // Used only as a flag: the check compares whether there is any black, not how much.
        int blackInside;  // pixels of the mark's inside (not its rim) that are black: none, some
    } const cases[] = {
        {BS_CHECKBOX, 0, "[ ] Box", 0},
        {BS_CHECKBOX, 1, "[x] Box", 1},
        {BS_RADIOBUTTON, 0, "( ) Box", 0},
        {BS_RADIOBUTTON, 1, "(o) Box", 1},
    };
    for (const Case& c : cases) {
        HWND button = CreateWindow("Button", "Box", WS_CHILD | WS_VISIBLE | c.style, 10, 10, 120, 20, hwnd, (HMENU)1, 0,
                                   nullptr);
        SendMessage(button, BM_SETCHECK, c.check, 0);
        Pump();
        EXPECT_NE(desktop::ScreenText().find(c.reads), std::string::npos) << c.reads << "\n" << desktop::ScreenText();
        POINT origin{0, 0};
        ClientToScreen(button, &origin);
        // The mark: 12 x 12 at (2, 4) in the button; its inside from (5, 7) to (11, 13).
        const desktop::ScreenPicture picture = desktop::ScreenPixels();
        // Leaves out 3 pixels on each side: the mark runs from (2, 4) to (14, 16), so its inside
        // is (5, 7) to (11, 13). The black rim would otherwise count as a set mark.
        const RECT inside{(SHORT)(origin.x + 5), (SHORT)(origin.y + 7), (SHORT)(origin.x + 11), (SHORT)(origin.y + 13)};
        EXPECT_EQ(Count(picture, inside, kBlack) > 0, c.blackInside > 0) << c.reads;
        EXPECT_GT(Count(picture, inside, kWhite), 0) << c.reads << ": the mark's white face";
        // The next button takes the same place and id, and its text must not be found in a
        // leftover one.
        DestroyWindow(button);
    }
}

}  // namespace
