// The window designator: one item per level, by script name, caption,
// position or class and rank.
#include "recorder_unit.h"

#include "player/script_syntax.h"
#include "recorder/window_designator.h"

namespace recorder_test {
namespace {

const DWORD kChild = WS_CHILD | WS_VISIBLE;

struct DesignatorCase {
    const char* name;
    std::vector<WindowRow> tree;  // the last row is the window described
    std::string designator;
};

class Designator : public RecorderUnit {
protected:
    void Check(const std::vector<DesignatorCase>& cases)
    {
        int round = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case builds its own tree, named apart from the others.
            std::vector<WindowRow> rows = c.tree;
            std::string prefix = std::to_string(round++) + ".";
            for (auto& row : rows) {
                row.name = prefix + row.name;
                if (!row.parent.empty())
                    row.parent = prefix + row.parent;
            }
            Build(rows);
            std::string designator = Describe(rows.back().name);
            EXPECT_EQ(designator, c.designator);
            EXPECT_TRUE(tolvex::ParseDesignator(designator).has_value());
            for (auto& row : rows)
                DestroyWindow(Window(row.name));
        }
    }
};

TEST_F(Designator, CaptionsAreCutAndStripped)
{
    const DWORD frame = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    Check({
        {"cut at the first \" - \" from index 4", {{"w", "", "TestWindow", "Untitled - Notepad", frame, 0, 0, 200, 100}}, "{\"Untitled\"}"},
        {"one at index 2 is passed over", {{"w", "", "TestWindow", "Ab - Cd", frame, 0, 0, 200, 100}}, "{\"Ab - Cd\"}"},
        {"the search goes on after index 3", {{"w", "", "TestWindow", "Abc - Def - Ghi", frame, 0, 0, 200, 100}}, "{\"Abc - Def\"}"},
        {"ampersands go", {{"w", "", "TestWindow", "&File", frame, 0, 0, 200, 100}}, "{\"File\"}"},
        {"both of a doubled pair", {{"w", "", "TestWindow", "A&&B", frame, 0, 0, 200, 100}}, "{\"AB\"}"},
        {"an ampersand alone leaves an empty item", {{"w", "", "TestWindow", "&", frame, 0, 0, 200, 100}}, "{\"\"}"},
        {"quotes, commas and percent signs stay", {{"w", "", "TestWindow", "100% \"done\", {ok}", frame, 0, 0, 200, 100}},
         "{\"100% \"done\", {ok}\"}"},
    });
}

TEST_F(Designator, ItemsByRule)
{
    const DWORD frame = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    const WindowRow main = {"main", "", "TestWindow", "Main", frame, 100, 50, 300, 200};
    Check({
        {"a button by its caption", {main, {"ok", "main", "TestWindow", "OK", kChild, 10, 10, 60, 20}}, "{\"Main\",\"OK\"}"},
        {"an edit by class and rank, never by its text", {main, {"e", "main", "TestEdit", "secret", kChild, 10, 10, 60, 20}},
         "{\"Main\",\">testedit\"}"},
        {"a static's, list's and combo's text is content too",
         {main, {"s", "main", "MyStaticText", "label", kChild, 0, 0, 5, 5}}, "{\"Main\",\">mystatictext\"}"},
        {"the second of two lists, in z-order",
         {main, {"l1", "main", "TestList", "", kChild, 0, 0, 5, 5}, {"b", "main", "TestWindow", "", kChild, 0, 0, 5, 5},
          {"l2", "main", "TestList", "", kChild, 0, 0, 5, 5}},
         "{\"Main\",\">>testlist\"}"},
        {"a script name beats caption and class",
         {main, {"v", "main", "Pane", "Caption", kChild, 0, 0, 5, 5, "Main_View"}}, "{\"Main\",\"$main_view\"}"},
        {"a captionless child with a caption bar: its centre in the parent's client area",
         {main, {"p", "main", "Pane", "", kChild | WS_CAPTION, 10, 10, 100, 50}}, "{\"Main\",{60,35}}"},
        {"a captionless top-level window with a sizing frame: its centre on the screen",
         {{"t", "", "Pane", "", WS_POPUP | WS_THICKFRAME | WS_VISIBLE, 100, 50, 201, 101}}, "{{200,100}}"},
        {"a class item keeps the reference: the centre is taken in the nearest captioned ancestor",
         {main, {"c", "main", "Pane", "", kChild, 20, 20, 200, 100}, {"p", "c", "Pane", "", kChild | WS_THICKFRAME, 10, 10, 40, 20}},
         "{\"Main\",\">pane\",{50,40}}"},
    });
}

TEST_F(Designator, MultipleDocumentClients)
{
    const DWORD frame = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    const WindowRow main = {"main", "", "TestWindow", "Frame - App", frame, 0, 0, 400, 300};
    const WindowRow client = {"client", "main", "XLDESK", "", kChild, 0, 0, 390, 250};
    Check({
        {"the client area names its frame", {main, client}, "GuessClient({\"Frame\"})"},
        {"another client class", {main, {"desk", "main", "OpusDesk", "", kChild, 0, 0, 390, 250}}, "GuessClient({\"Frame\"})"},
        {"a document inside it is named normally",
         {main, client, {"doc", "client", "TestWindow", "Sheet1", kChild | WS_CAPTION, 0, 0, 100, 100}},
         "{\"Frame\",\">xldesk\",\"Sheet1\"}"},
    });
}

TEST_F(Designator, WindowsOutsideTheTree)
{
    EXPECT_EQ(Describe("nothing"), "{}");
    Build({{"gone", "", "TestWindow", "Gone", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10}});
    DestroyWindow(Window("gone"));
    EXPECT_EQ(Describe("gone"), "{}");
}

// Twenty-five levels of panes: the path holds nineteen below the desktop.
TEST_F(Designator, DeepTreesStayInsideThePath)
{
    std::vector<WindowRow> rows = {{"l1", "", "Pane", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400}};
    for (int level = 2; level <= 25; level++)
        rows.push_back({"l" + std::to_string(level), "l" + std::to_string(level - 1), "Pane", "", kChild, 0, 0, 10, 10});
    Build(rows);
    std::string nineteen = "{";
    for (int level = 1; level <= 19; level++)
        nineteen += std::string(level > 1 ? "," : "") + "\">pane\"";
    nineteen += "}";
    EXPECT_EQ(Describe("l19"), nineteen);
    EXPECT_EQ(Describe("l20"), "{}");
    EXPECT_EQ(Describe("l25"), "{}");
}

// Nineteen levels of 255-character captions, then a rank that no buffer of
// names holds: names are cut, the structure stays.
TEST_F(Designator, LongDesignatorsStayWellFormed)
{
    std::vector<WindowRow> rows;
    for (int level = 1; level <= 18; level++) {
        std::string caption(255, (char)('a' + level % 26));
        rows.push_back({"l" + std::to_string(level), level == 1 ? "" : "l" + std::to_string(level - 1), "TestWindow", caption,
                        level == 1 ? (DWORD)(WS_POPUP | WS_VISIBLE) : kChild, 0, 0, 10, 10});
    }
    rows.push_back({"last", "l18", "Pane", "", kChild, 0, 0, 1, 1});
    Build(rows);
    std::string whole = Describe("last");
    EXPECT_EQ(whole.size(), 1 + 18 * 257 + 18 + 7 + 1u);  // braces, quoted captions, commas, the class item
    ExpectWellFormed("closewindow(" + whole + ");\r\n");

    std::vector<WindowRow> siblings;
    for (int i = 0; i < 700; i++)
        siblings.push_back({"s" + std::to_string(i), "l18", "Pane", "", kChild, 0, 0, 1, 1});
    Build(siblings);
    std::string cut = Describe("s699");
    EXPECT_LT(cut.size(), (size_t)DESIGNATOR_SIZE);
    EXPECT_EQ(cut.substr(cut.size() - 7), ">pane\"}") << "the rank is cut, the class name kept whole";
    ExpectWellFormed("closewindow(" + cut + ");\r\n");
}

TEST_F(Designator, ScriptNamesAreReadWithoutChangingTheAtoms)
{
    Build({{"named", "", "TestWindow", "Named", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, "My_Sample_Window"},
           {"plain", "", "TestWindow", "Plain", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10}});
    char name[8] = "xxxxxxx";
    EXPECT_TRUE(ReadScriptName(Window("named"), name, sizeof(name)));
    EXPECT_STREQ(name, "My_Samp");

    // A window without a name leaves the buffer, and the key atom's count, alone.
    ATOM key = GlobalFindAtom("TolvexName");
    char untouched[8] = "keep";
    EXPECT_FALSE(ReadScriptName(Window("plain"), untouched, sizeof(untouched)));
    EXPECT_STREQ(untouched, "keep");
    GlobalDeleteAtom(key);  // the count the table's application held
    EXPECT_EQ(GlobalFindAtom("TolvexName"), 0) << "reading added no reference of its own";
}

}  // namespace
}  // namespace recorder_test
