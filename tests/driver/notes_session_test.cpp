// Sessions with NOTES, the multiple-document program: the window acts of
// each note's view reached by its designator, and a recording of real input
// checked byte for byte: typing and clicks in its notes and its empty client
// area, maximise, restore, minimise and close from a note's caption, from the
// frame's merged buttons and by Ctrl+F4, moves and sizes in the client's
// coordinates, and menu choices on the frame and in its Window menu.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desktop.h"
#include "driver/session_runner.h"

using tolvex::ExitStatus;

namespace {

// Drives the NOTES program through text command lines given to one SessionRunner, and compares
// what the runner writes to its output stream. One test records a run of mouse and key gestures
// and checks the script that stop returns as a single exact string. The other calls window acts on
// two note views and checks each printed answer. In both, the program must be started first, and
// later lines depend on the windows, focus and values left by earlier ones, so neither list can be
// reordered freely.
TEST(NotesRecording, EveryWindowActOfAMultipleDocumentProgramIsWrittenOnce)
{
    // Declared before the streams and the runner, so it is destroyed after them: the runner, which
    // is built on both streams, goes first.
    desktop::Session session;
    std::ostringstream out, err;
    tolvex::SessionRunner runner(out, err);
    ASSERT_EQ(runner.RunLine("start NOTES", "t:1"), ExitStatus::Ok) << err.str();
    // Recording begins only after NOTES has started, so the start itself leaves no statement in
    // the expected script.
    ASSERT_EQ(runner.RunLine("record", "t:2"), ExitStatus::Ok) << err.str();
    // The gestures of examples/record_notes.tolvex, and what each writes.
    const std::vector<std::string> gestures = {
        "click left 200 200",
        "type \"hi\"",
        "click left 15 150",
        "type \"abc\"",
        "click left 420 330",
        "click left 345 56",
        "click left 467 33",
        "click left 369 80",
        "click left 13 33",
        "click left 30 147",
        "click left 320 264",
        "click left 467 33",
        "click left 20 33",
        "click left 30 50",
        "click left 80 33",
        "click left 70 131",
        "click left 80 33",
        "click left 70 67",
        "keydown control",
        "key f6",
        "keyup control",
        "drag left 450 330 400 300",
        "drag left 200 56 230 76",
        "click left 401 76",
        "dblclick left 36 316",
        "keydown control",
        "key f4",
        "keyup control",
        "keydown alt",
        "key -",
        "keyup alt",
        "click left 60 161"};
    // Every gesture runs under the same position, t:3, so the failure message adds the gesture's
    // text to tell which one failed.
    for (const std::string& gesture : gestures)
        ASSERT_EQ(runner.RunLine(gesture, "t:3"), ExitStatus::Ok) << gesture << ": " << err.str();
    // Gestures and statements do not pair one to one: clicking in the note behind writes a
    // BringWindowToTop and then the lclick. Gestures use screen coordinates, statements those of
    // the window they name: 420,330 becomes 416,288 in the frame's client area, which starts at
    // 4,42. Dragging a corner from 450,330 to 400,300 takes 50 and 30 off the size, so {448,290}
    // becomes {398,260}. Menu ids appear as signed 16-bit numbers: SC_RESTORE, 0xF120 or 61728, is
    // -3808. In typetext a bare number is a virtual key going down and a negative one its release,
    // so 17 and -17 are Control.
    const std::vector<std::string> statements = {
        R"(lclick{{"Notes",">mdiclient","Note2",">afxframeorview"},{168,110},0};)",
        R"(typetext{{"Notes",">mdiclient","Note2",">afxframeorview"},"hi"};)",
        R"(BringWindowToTop({"Notes",">mdiclient","Note1"});)",
        R"(lclick{{"Notes",">mdiclient","Note1","$note1"},{7,84},0};)",
        R"(typetext{{"Notes",">mdiclient","Note1","$note1"},"abc"};)",
        R"(lclick{GuessClient({"Notes"}),{416,288},0};)",
        R"(maxwindow({"Notes",">mdiclient","Note1"});)",
        R"(SelectMenu{{"Notes"},-3808};)",
        R"(restorewindow({"Notes",">mdiclient","Note1"});)",
        R"(SetWindowRect{{"Notes",">mdiclient","Note1"},{{0,0},{354,235}}};)",
        R"(BringWindowToTop({"Notes",">mdiclient","Note2"});)",
        R"(maxwindow({"Notes",">mdiclient","Note2"});)",
        R"(SelectMenu{{"Notes"},-4000};)",
        R"(closewindow({"Notes",">mdiclient","Note2"});)",
        R"(lclick{{"Notes","No"},{40,14},0};)",
        R"(SetWindowRect{{"Notes",">mdiclient","Note2"},{{24,24},{378,259}}};)",
        R"(BringWindowToTop({"Notes",">mdiclient","Note1"});)",
        R"(SelectMenu{{"Notes"},-3808};)",
        R"(restorewindow({"Notes",">mdiclient","Note1"});)",
        R"(SetWindowRect{{"Notes",">mdiclient","Note1"},{{0,0},{354,235}}};)",
        R"(SelectMenu{{"Notes"},-7936};)",
        R"(BringWindowToTop({"Notes",">mdiclient",{225,165}});)",
        R"(SelectMenu{{"Notes"},-256};)",
        R"(BringWindowToTop({"Notes",">mdiclient","Note1"});)",
        R"(SelectMenu{{"Notes"},-7886};)",
        R"(SetWindowRect{{"Notes",">mdiclient","Note3"},{{0,0},{448,290}}};)",
        R"(SetWindowRect{{"Notes",">mdiclient","Note1"},{{24,24},{472,314}}};)",
        R"(typetext{{"Notes",">mdiclient","Note1","$note1"},17,117};)",
        R"(BringWindowToTop({"Notes",">mdiclient","Note3"});)",
        R"(SetWindowRect{{"Notes",">mdiclient","Note3"},{{0,0},{398,260}}};)",
        R"(SetWindowRect{{"Notes",">mdiclient","Note3"},{{30,20},{428,280}}};)",
        R"(minwindow({"Notes",">mdiclient","Note3"});)",
        R"(restorewindow({"Notes",">mdiclient","Note3"});)",
        R"(SetWindowRect{{"Notes",">mdiclient","Note3"},{{30,20},{428,280}}};)",
        R"(typetext{{"Notes",">mdiclient","Note3","$note3"},17,115};)",
        R"(closewindow({"Notes",">mdiclient","Note3"});)",
        R"(BringWindowToTop({"Notes",">mdiclient","Note1"});)",
        R"(typetext{{"Notes",">mdiclient","Note1","$note1"},-17,18,189};)",
        R"(typetext{{"Notes",">mdiclient","Note1","$note1"},-18};)",
        R"(maxwindow({"Notes",">mdiclient","Note1"});)"};
    std::string expected;
    // Each statement, the last included, ends in CR LF, and the comparison covers these bytes too.
    for (const std::string& statement : statements)
        expected += statement + "\r\n";
    // Drops whatever the earlier lines printed, so that only the answer to stop is compared.
    out.str("");
    ASSERT_EQ(runner.RunLine("stop --value", "t:4"), ExitStatus::Ok) << err.str();
    std::string value;
    // Builds the quoted form that --value prints. A quote or backslash gets a backslash in front
    // and is then appended itself by the last branch, while CR and LF are each replaced by two
    // visible characters. So "hi" followed by CR LF becomes \"hi\"\r\n.
    for (char c : expected) {
        if (c == '"' || c == '\\')
            value += '\\';
        if (c == '\r')
            value += "\\r";
        else if (c == '\n')
            value += "\\n";
        else
            value += c;
    }
    // The enclosing quotes and the final newline belong to the printed answer, not to the script,
    // so they are added after the escaping.
    EXPECT_EQ(out.str(), "\"" + value + "\"\n");
}

// The cases share one running program: the values set in Note2 by the first case are what
// GetValues and show read back in the next two, and Note1 must still answer 0 and an empty text
// afterwards.
TEST(NotesSession, ActsReachEachNotesViewByItsDesignator)
{
    desktop::Session session;
    std::ostringstream out, err;
    tolvex::SessionRunner runner(out, err);
    ASSERT_EQ(runner.RunLine("start NOTES", "t:1"), ExitStatus::Ok) << err.str();
    // The last element picks the view inside the note: here by the name $note1, in the next
    // designator by >afxframeorview.
    const std::string named = R"({"Notes",">mdiclient","Note1","$note1"})";
    const std::string unnamed = R"({"Notes",">mdiclient","Note2",">afxframeorview"})";
    const struct {
        std::string line;
        std::string shown;
    } cases[] = {
        {"act " + unnamed + R"( SetValues [7, "seven"])", "0\n"},
        {"act " + unnamed + " GetValues", "[7, \"seven\"]\n"},
        {"show " + unnamed, "7\nseven\n"},
        // The other note keeps its own values.
        {"act " + named + " GetValues", "[0, \"\"]\n"},
        {"act " + named + " SetValues 5", "error(\"ERROR in SetValue Window Act : Invalid Parameters.\")\n"},
        {"actlist " + named,
         "[[\"SetValues\", \"SetValues{IntObj, StringObj} - Sets the number and the text this note shows.\"], "
         "[\"GetValues\", \"Gets the number and the text this note shows, as an array: IntObj, StringObj\"]]\n"},
    };
    for (const auto& c : cases) {
        out.str("");
        // A refused act does not fail the line: SetValues with the single value 5 still gives Ok,
        // and the refusal shows only as the error value in the output.
        EXPECT_EQ(runner.RunLine(c.line, "t:2"), ExitStatus::Ok) << c.line << ": " << err.str();
        EXPECT_EQ(out.str(), c.shown) << c.line;
    }
}

}  // namespace
