// Scroll bars: statements by scroll code, the thumb percentage, and the
// click on a scroll-bar control that the scroll statement replaces.
#include "recorder_unit.h"

#include "recorder/scroll.h"
#include "recorder/thumb_percentage.h"

namespace recorder_test {
namespace {

class Scroll_ : public RecorderUnit {
protected:
    void SetUp() override
    {
        RecorderUnit::SetUp();
        std::vector<WindowRow> tree = StandardTree();
        tree.push_back({"bar1", "main", "TestWindow", "", WS_CHILD | WS_VISIBLE, 250, 10, 17, 100});
        tree.push_back({"bar2", "main", "TestWindow", "", WS_CHILD | WS_VISIBLE, 270, 10, 17, 100});
        Build(tree);
    }
};

TEST(ThumbPercentage, ExactlyAsTheRangeGivesIt)
{
    struct Case {
        int pos, minPos, maxPos, percent;
    };
    const Case cases[] = {
        {50, 0, 100, 50}, {2, 0, 3, 66}, {29, 0, 100, 28}, {-50, -100, 100, 25}, {0, 0, 0, 0}, {2, 0, 0, 200},
        {100, 0, 100, 100},
        {0, 10, 20, -100},  // 0 - 10 taken unsigned: 65526 / 10 * 100, low 16 bits
        {5, 10, 0, 50},     // a reversed range divides by a negative number
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << " of " << c.minPos << ".." << c.maxPos);
        EXPECT_EQ(ThumbPercentage(c.pos, c.minPos, c.maxPos), (int)(SHORT)c.percent);
    }
}

TEST_F(Scroll_, StatementsByScrollCode)
{
    RunCases({
        {"vertical line, page and ends",
         {Scroll("main", WM_VSCROLL, SB_LINEUP), Scroll("main", WM_VSCROLL, SB_LINEDOWN), Scroll("main", WM_VSCROLL, SB_PAGEUP),
          Scroll("main", WM_VSCROLL, SB_PAGEDOWN), Scroll("main", WM_VSCROLL, SB_TOP), Scroll("main", WM_VSCROLL, SB_BOTTOM),
          Scroll("main", WM_VSCROLL, SB_ENDSCROLL)},
         "vscrolllineup({\"Main\"});\r\nvscrolllinedown({\"Main\"});\r\nvscrollpageup({\"Main\"});\r\n"
         "vscrollpagedown({\"Main\"});\r\nvscrollthumb{{\"Main\"},0};\r\nvscrollthumb{{\"Main\"},1};\r\n"},
        {"horizontal",
         {Scroll("main", WM_HSCROLL, SB_LINELEFT), Scroll("main", WM_HSCROLL, SB_LINERIGHT), Scroll("main", WM_HSCROLL, SB_PAGELEFT),
          Scroll("main", WM_HSCROLL, SB_PAGERIGHT), Scroll("main", WM_HSCROLL, SB_LEFT), Scroll("main", WM_HSCROLL, SB_RIGHT)},
         "hscrolllineleft({\"Main\"});\r\nhscrolllineright({\"Main\"});\r\nhscrollpageleft({\"Main\"});\r\n"
         "hscrollpageright({\"Main\"});\r\nhscrollthumb{{\"Main\"},0};\r\nhscrollthumb{{\"Main\"},1};\r\n"},
        {"thumb tracking writes nothing; codes above 7 still flush the typing",
         {KeyDown("edit", 'A'), Scroll("main", WM_VSCROLL, SB_THUMBTRACK, 10), Scroll("main", WM_VSCROLL, 9)},
         "typetext{{\"Main\",\">testedit\"},\"a\"};\r\n"},
        {"a press on a scroll-bar control becomes its scroll statement, not a click",
         {Button("bar1", WM_LBUTTONDOWN, 8, 5), Scroll("main", WM_VSCROLL, SB_LINEUP, 0, "bar1"),
          Scroll("main", WM_VSCROLL, SB_LINEUP, 0, "bar1"), Button("bar1", WM_LBUTTONUP, 8, 5),
          Scroll("main", WM_VSCROLL, SB_ENDSCROLL, 0, "bar1")},
         "vscrolllineup({\"Main\"});\r\nvscrolllineup({\"Main\"});\r\n"},
        {"a click elsewhere is written before the scroll statement",
         {Button("main", WM_LBUTTONDOWN, 10, 20), Button("main", WM_LBUTTONUP, 10, 20), Scroll("main", WM_VSCROLL, SB_LINEDOWN, 0, "bar1")},
         "lclick{{\"Main\"},{10,20},0};\r\nvscrolllinedown({\"Main\"});\r\n"},
    });
}

TEST_F(Scroll_, ThumbPositionsAsPercentages)
{
    SetScrollRange(Window("main"), SB_VERT, 0, 100, FALSE);
    SetScrollRange(Window("main"), SB_HORZ, -100, 100, FALSE);
    SetScrollRange(Window("bar1"), SB_CTL, 0, 3, FALSE);
    SetScrollRange(Window("bar2"), SB_CTL, 0, 200, FALSE);
    RunCases({
        {"the window's own bars",
         {Scroll("main", WM_VSCROLL, SB_THUMBPOSITION, 29), Scroll("main", WM_HSCROLL, SB_THUMBPOSITION, -50)},
         "vscrollthumb{{\"Main\"},28%};\r\nhscrollthumb{{\"Main\"},25%};\r\n"},
        {"two controls of one parent, each with its own range",
         {Scroll("main", WM_VSCROLL, SB_THUMBPOSITION, 2, "bar1"), Scroll("main", WM_VSCROLL, SB_THUMBPOSITION, 50, "bar2")},
         "vscrollthumb{{\"Main\"},66%};\r\nvscrollthumb{{\"Main\"},25%};\r\n"},
    });
}

}  // namespace
}  // namespace recorder_test
