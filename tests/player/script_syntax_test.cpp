// The script syntax: what the checker takes and what it refuses.
#include "player/script_syntax.h"
#include "player/recorded_statements.h"
#include "player/statement_kinds.h"

#include <gtest/gtest.h>

namespace {

using tolvex::DesignatorItem;
using Kind = DesignatorItem::Kind;

struct DesignatorCase {
    const char* text;
    bool guessClient;
    std::vector<DesignatorItem> items;
};

TEST(ScriptSyntax, DesignatorsReadAsTheirItems)
{
    const DesignatorCase cases[] = {
        {"{}", false, {}},
        {"{\"Untitled\"}", false, {{Kind::Caption, "Untitled"}}},
        {"{\"\"}", false, {{Kind::Caption, ""}}},
        {"{\"Untitled\",\">edit\"}", false, {{Kind::Caption, "Untitled"}, {Kind::Class, "edit", 0, 0, 1}}},
        {"{\"Kerdane\",\"$my_sample_window\"}", false, {{Kind::Caption, "Kerdane"}, {Kind::Named, "my_sample_window"}}},
        {"{{-10,250}}", false, {{Kind::Position, "", -10, 250}}},
        {"{\"Dlg\",\">>listbox\"}", false, {{Kind::Caption, "Dlg"}, {Kind::Class, "listbox", 0, 0, 2}}},
        {"GuessClient({\"Frame\"})", true, {{Kind::Caption, "Frame"}}},
        // Unescaped quotes and commas: the first reading that fits the whole.
        {"{\"a\"b\"}", false, {{Kind::Caption, "a\"b"}}},
        {"{\"a,b\",{1,2}}", false, {{Kind::Caption, "a,b"}, {Kind::Position, "", 1, 2}}},
        {"{\"100%\"}", false, {{Kind::Caption, "100%"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto designator = tolvex::ParseDesignator(c.text);
        ASSERT_TRUE(designator.has_value());
        EXPECT_EQ(designator->guessClient, c.guessClient);
        ASSERT_EQ(designator->items.size(), c.items.size());
        for (size_t i = 0; i < c.items.size(); i++) {
            EXPECT_EQ(designator->items[i].kind, c.items[i].kind);
            EXPECT_EQ(designator->items[i].text, c.items[i].text);
            EXPECT_EQ(designator->items[i].x, c.items[i].x);
            EXPECT_EQ(designator->items[i].y, c.items[i].y);
            EXPECT_EQ(designator->items[i].rank, c.items[i].rank);
        }
    }
}

TEST(ScriptSyntax, MalformedDesignatorsAreRefused)
{
    const char* cases[] = {
        "", "{", "}", "{\"open}", "{{1,2}", "{{1}}", "{{01,2}}", "{{-0,2}}", "{{32768,0}}",
        "{\"&File\"}", "GuessClient({})", "GuessClient({\"a\"}", "GuessClient({\"a\"},{1,2})", "{\"a\"}x", "{,}",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        tolvex::SyntaxError whole;
        EXPECT_FALSE(tolvex::ParseDesignator(text, &whole).has_value());
        // Where no start of the text reads either, the shortest reading
        // says what the whole text's says.
        tolvex::SyntaxError shortest;
        if (!tolvex::ShortestDesignator(text, &shortest)) {
            EXPECT_EQ(shortest.offset, whole.offset);
            EXPECT_EQ(shortest.message, whole.message);
        }
    }
    EXPECT_EQ(tolvex::ShortestDesignator("{\"a\"}x"), 5u);
}

TEST(ScriptSyntax, StatementsOfEveryForm)
{
    const char* cases[] = {
        "maxwindow({\"A\"});\r\n",
        "restorewindow({\"A\"});\r\n",
        "BringBackTopmost({});\r\n",
        "vscrolllinedown({\"A\"});\r\n",
        "hscrollthumb{{\"A\"},1};\r\n",
        "vscrollthumb{{\"A\"},50%};\r\n",
        "vscrollthumb{{\"A\"},-1%};\r\n",
        "SelectMenu{{\"A\"},-1};\r\n",
        "SetWindowRect{{\"A\"},{{120,60},{420,260}}};\r\n",
        "typetext{{\"A\"},\"hi\",13};\r\n",
        "typetext{{\"A\"},16,\"a\",-16};\r\n",
        "typetext{{\"A\"},\" \",9};\r\n",
        "lclick{{\"A\"},{10,20},0};\r\n",
        "rclick{{\"A\"},{10,20},shift};\r\n",
        "ldrag{{\"A\"},{10,20},{50,60},shift};\r\n",
        "mdoubleclick{{\"A\"},{10,20},shift+control};\r\n",
        "closewindow(GuessClient({\"F\"}));\r\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        tolvex::SyntaxError error;
        EXPECT_TRUE(tolvex::ParseStatement(text, &error).has_value()) << error.offset << ": " << error.message;
    }
}

TEST(ScriptSyntax, MalformedStatementsAreRefused)
{
    const char* cases[] = {
        "maxwindow({\"A\"});",            // no CR LF
        "maxwindow{{\"A\"}};\r\n",        // wrong bracket
        "Maxwindow({\"A\"});\r\n",        // names keep their case
        "vscrollthumb{{\"A\"},50};\r\n",  // a percentage needs its sign
        "typetext{{\"A\"}};\r\n",         // no key
        "typetext{{\"A\"},\"a\",\"b\"};\r\n",  // runs are maximal
        "typetext{{\"A\"},65};\r\n",      // letters are quoted
        "typetext{{\"A\"},\"A\"};\r\n",   // quoted runs are lower case
        "lclick{{\"A\"},{10,20}};\r\n",   // no modifier suffix
        "lclick{{\"A\"},{10,20},alt};\r\n",
        "ldrag{{\"A\"},{10,20},0};\r\n",
        "SetWindowRect{{\"A\"},{1,2,3,4}};\r\n",
        "SelectMenu{{\"A\"},1x};\r\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(tolvex::ParseStatement(text).has_value());
    }
}

TEST(ScriptSyntax, TextsThatCannotBeReadFailQuickly)
{
    // Nineteen items at most, as the recorder writes them.
    std::string nineteen = "{{0,0}";
    for (int i = 1; i < 19; i++)
        nineteen += ",{" + std::to_string(i) + ",0}";
    EXPECT_TRUE(tolvex::ParseDesignator(nineteen + "}").has_value());
    EXPECT_FALSE(tolvex::ParseDesignator(nineteen + ",{19,0}}").has_value());

    // Quotes and commas everywhere: each place is weighed once, however many
    // readings there are (the last item takes the rest as its caption).
    std::string items = "{";
    for (int i = 0; i < 2000; i++)
        items += "\",\"";
    auto many = tolvex::ParseDesignator(items + "\"}");
    ASSERT_TRUE(many.has_value());
    EXPECT_EQ(many->items.size(), 19u);
    EXPECT_EQ(many->items[0].text, ",\"");
    tolvex::SyntaxError unended;
    EXPECT_FALSE(tolvex::ParseDesignator(items, &unended).has_value());
    EXPECT_EQ(unended.message, "expected \",\" or \"}\" after an item");

    // Thirty long captions and a wrong ending: every way to split them into
    // items fails alike, and each is weighed once, so the statement says
    // what it lacks where, rather than giving up or taking seconds.
    const std::string caption = "\"" + std::string(1000, 'x') + "\"";
    std::string thirty = "maxwindow({" + caption;
    for (int i = 1; i < 30; i++)
        thirty += "," + caption;
    tolvex::SyntaxError wrongEnd;
    EXPECT_FALSE(tolvex::ParseStatement(thirty + "}x;\r\n", &wrongEnd).has_value());
    EXPECT_EQ(wrongEnd.message, "expected \")\" closing the statement");
    EXPECT_EQ(wrongEnd.offset, thirty.size() + 1);
    auto read = tolvex::ParseStatement(thirty + "});\r\n");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->window.items.size(), 19u);

    // A statement still gives up on quotes everywhere and no ending.
    std::string quotes = "maxwindow({";
    for (int i = 0; i < 300; i++)
        quotes += "\",\"";
    tolvex::SyntaxError error;
    EXPECT_FALSE(tolvex::ParseStatement(quotes, &error).has_value());
    EXPECT_NE(error.message.find("too many ways"), std::string::npos) << error.message;
}

TEST(ScriptSyntax, ScriptsSplitIntoStatements)
{
    auto script = tolvex::ParseScript("typetext{{\"A\"},\"abc\"};\r\nlclick{{\"A\"},{1,2},0};\r\nmaxwindow({\"A\"});\r\n");
    ASSERT_TRUE(script.has_value());
    ASSERT_EQ(script->size(), 3u);
    EXPECT_EQ((*script)[0].name, "typetext");
    EXPECT_EQ((*script)[0].arguments, ",\"abc\"");
    EXPECT_EQ((*script)[1].arguments, ",{1,2},0");
    EXPECT_EQ((*script)[2].name, "maxwindow");

    EXPECT_TRUE(tolvex::ParseScript("")->empty());
    tolvex::SyntaxError error;
    EXPECT_FALSE(tolvex::ParseScript("maxwindow({\"A\"});\r\nmaxwindow({\"A\"", &error).has_value());
    EXPECT_GE(error.offset, 21u);
}

}  // namespace

namespace {

TEST(ScriptReading, LinesMayEndInLfAndHoldBlankAndCommentLines)
{
    const auto reading = tolvex::ReadScript(
        "// a comment\n\nmaxwindow({\"A\"});\n  \r\n\tlclick{{\"A\"},{1,2},0};\r\n// last\nminwindow({\"A\"});");
    ASSERT_TRUE(reading.errors.empty()) << reading.errors[0].message;
    ASSERT_EQ(reading.statements.size(), 3u);
    EXPECT_EQ(reading.statements[0].line, 3u);
    EXPECT_EQ(reading.statements[1].line, 5u);
    EXPECT_EQ(reading.statements[1].text, "lclick{{\"A\"},{1,2},0};");
    EXPECT_EQ(reading.statements[1].windowText, "{\"A\"}");
    EXPECT_EQ(reading.statements[2].line, 7u);
}

TEST(ScriptReading, AStatementReadsAcrossLinesOnlyWhereAnItemHoldsTheLineBreak)
{
    const struct {
        const char* script;
        std::size_t statements, errors;
        const char* firstItem;  // of the first statement read
    } cases[] = {
        {"maxwindow({\"Two\nlines\"});\nminwindow({\"A\"});\n", 2, 0, "Two\nlines"},
        {"maxwindow({\"$two\nlines\"});\n", 1, 0, "two\nlines"},
        // A caption holds no "&", so this line does not read, nor with the next one.
        {"maxwindow({\"a&b\n\"});\nminwindow({\"A\"});\n", 1, 2, "A"},
        {"maxwindow(\n{\"A\"});\n", 0, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto reading = tolvex::ReadScript(c.script);
        EXPECT_EQ(reading.errors.size(), c.errors);
        ASSERT_EQ(reading.statements.size(), c.statements);
        if (c.statements > 0) {
            ASSERT_FALSE(reading.statements[0].window.items.empty());
            EXPECT_EQ(reading.statements[0].window.items[0].text, c.firstItem);
        }
    }
}

TEST(ScriptReading, EveryStatementThatDoesNotReadIsReportedWithItsLineAndColumn)
{
    const auto reading = tolvex::ReadScript(
        "maxwindow({\"A\"});\n"
        "lclick{{\"A\"},{1,x},0};\n"
        "maxwindow({\"A\"});\n"
        "Maxwindow({\"A\"});\n"
        "typetext{{\"A\"},\"a\"}\n");
    ASSERT_EQ(reading.errors.size(), 3u);
    const struct {
        std::size_t line, column;
    } expected[] = {{2, 17}, {4, 1}, {5, 20}};
    for (std::size_t i = 0; i < 3; i++) {
        EXPECT_EQ(reading.errors[i].line, expected[i].line) << i;
        EXPECT_EQ(reading.errors[i].column, expected[i].column) << i << ": " << reading.errors[i].message;
    }
    EXPECT_EQ(reading.statements.size(), 2u);
}

TEST(ScriptReading, TheStatementTableTakesNewKinds)
{
    EXPECT_EQ(tolvex::ReadScript("later(250);\n").errors.size(), 1u);
    tolvex::AddStatementKind({"later", tolvex::Shape::Parenthesised, tolvex::WindowArgument::None,
                              [](tolvex::ArgumentReader& reader, std::size_t pos, std::any& parsed) {
                                  int ms = 0;
                                  auto after = reader.ReadNumber(pos, &ms);
                                  parsed = ms;
                                  return after;
                              },
                              {}});
    const auto reading = tolvex::ReadScript("later(250);\nmaxwindow({\"A\"});\n");
    ASSERT_TRUE(reading.errors.empty()) << reading.errors[0].message;
    ASSERT_EQ(reading.statements.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(reading.statements[0].parsed), 250);
    EXPECT_TRUE(reading.statements[0].windowText.empty());
}

TEST(ScriptReading, RecordedArgumentsReadAsTheirValues)
{
    const auto reading = tolvex::ReadScript(
        "typetext{{\"A\"},16,\"a b\",-16,13};\n"
        "rdrag{{\"A\"},{10,-20},{50,60},shift+control};\n"
        "vscrollthumb{{\"A\"},-5%};\n"
        "SetWindowRect{{\"A\"},{{120,60},{420,260}}};\n");
    ASSERT_TRUE(reading.errors.empty()) << reading.errors[0].message;
    using tolvex::MouseArguments;
    EXPECT_EQ(std::any_cast<tolvex::TypingArguments>(reading.statements[0].parsed).keys,
              (std::vector<int>{16, 'A', ' ', 'B', -16, 13}));
    const auto drag = std::any_cast<MouseArguments>(reading.statements[1].parsed);
    EXPECT_EQ(drag.button, 'r');
    EXPECT_EQ(drag.gesture, MouseArguments::Gesture::Drag);
    EXPECT_EQ(drag.from, (tolvex::Point16{10, -20}));
    EXPECT_EQ(drag.to, (tolvex::Point16{50, 60}));
    EXPECT_EQ(drag.modifiers, tolvex::kShiftBit | tolvex::kControlBit);
    const auto thumb = std::any_cast<tolvex::ThumbArguments>(reading.statements[2].parsed);
    EXPECT_EQ(thumb.value, -5);
    EXPECT_TRUE(thumb.percent);
    const auto rectangle = std::any_cast<tolvex::RectangleArguments>(reading.statements[3].parsed);
    EXPECT_EQ(rectangle.right, 420);
    EXPECT_EQ(rectangle.bottom, 260);
}

}  // namespace
