// What the view draws: the number on the first line, the text from the
// second on, from the client area's top-left corner, clipped and never wrapped.
#include "desktop/screen.h"
#include "kerdane_fixture.h"

namespace kerdane_test {
namespace {

struct Line {
    int x;
    int y;
    std::string text;

    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line)
{
    return out << "{" << line.x << "," << line.y << ",\"" << line.text << "\"}";
}

class ViewDrawTest : public KerdaneTest {
protected:
    void SetValues(long number, const std::string& text)
    {
        HGLOBAL input = MakeBlock(ArrayBlock({IntBlock(number), TextBlock(text)}));
        ASSERT_EQ(Send(m_view, "SetValues", input), 0);
        GlobalFree(input);
        desktop::RunUntilIdle();  // the view repaints
    }

    std::vector<Line> Drawn() const
    {
        std::vector<Line> lines;
        for (const auto& drawn : desktop::WindowText(m_view))
            lines.push_back({drawn.at.x, drawn.at.y, drawn.text});
        return lines;
    }

    // The characters drawn on the line at y, each at its cell.
    std::string Row(int y) const
    {
        std::string row;
        for (const auto& line : Drawn()) {
            if (line.y != y)
                continue;
            size_t column = (size_t)(line.x / 8);
            if (row.size() < column + line.text.size())
                row.resize(column + line.text.size(), ' ');
            row.replace(column, line.text.size(), line.text);
        }
        return row;
    }
};

TEST_F(ViewDrawTest, ShowsTheNumberThenTheText)
{
    EXPECT_EQ(Drawn(), (std::vector<Line>{{0, 0, "1000"}, {0, 16, "Present String"}}));
    SetValues(-5, "");
    EXPECT_EQ(Drawn(), (std::vector<Line>{{0, 0, "-5"}}));
}

TEST_F(ViewDrawTest, LineBreaksTabsAndAmpersands)
{
    SetValues(1, "one\r\ntwo\r\n&x");
    EXPECT_EQ(Drawn(), (std::vector<Line>{{0, 0, "1"}, {0, 16, "one"}, {0, 32, "two"}, {0, 48, "&x"}}));

    // A tab moves to the next stop, eight characters on.
    SetValues(2, "a\tb");
    EXPECT_EQ(Row(16), "a       b");
}

TEST_F(ViewDrawTest, TextBeyondTheClientAreaIsCutNotWrapped)
{
    RECT client;
    GetClientRect(m_view, &client);
    const int columns = client.right / 8;
    SetValues(3, std::string(columns + 10, 'w'));
    std::vector<Line> lines = Drawn();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].y, 16);
    EXPECT_EQ(lines[1].text, std::string(columns, 'w'));

    // Too low: lines below the client area are not drawn at all.
    MoveWindow(m_frame, 0, 0, 200, 80, TRUE);
    desktop::RunUntilIdle();
    GetClientRect(m_view, &client);
    SetValues(4, "a\r\nb\r\nc\r\nd\r\ne\r\nf");
    for (const auto& line : Drawn())
        EXPECT_LT(line.y, client.bottom) << line;
}

}  // namespace
}  // namespace kerdane_test
