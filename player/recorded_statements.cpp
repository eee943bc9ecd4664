#include "recorded_statements.h"

#include <array>
#include <string>

namespace tolvex {
namespace {

using Read = decltype(StatementKind::read);

constexpr std::array<std::string_view, 4> kModifierSuffixes = {",shift+control", ",shift", ",control", ",0"};
constexpr std::array<int, 4> kModifierBits = {kShiftBit | kControlBit, kShiftBit, kControlBit, 0};

bool IsTypedCharacter(char c)
{
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// Key entries that a quoted run holds are never written as numbers.
bool IsTypedKeyCode(int code)
{
    return code == ' ' || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

std::optional<size_t> ReadNothing(ArgumentReader&, size_t pos, std::any&) { return pos; }

std::optional<size_t> ReadMenuId(ArgumentReader& reader, size_t pos, std::any& parsed)
{
    if (!reader.Expect(pos, ",", "\",\" before the command id"))
        return std::nullopt;
    MenuArguments menu;
    auto after = reader.ReadNumber(pos + 1, &menu.id);
    if (after)
        parsed = menu;
    return after;
}

std::optional<size_t> ReadThumb(ArgumentReader& reader, size_t pos, std::any& parsed)
{
    if (!reader.Expect(pos, ",", "\",\" before the thumb position"))
        return std::nullopt;
    ThumbArguments thumb;
    auto after = reader.ReadNumber(pos + 1, &thumb.value);
    if (!after)
        return std::nullopt;
    thumb.percent = reader.At(*after, "%");
    if (thumb.percent)
        after = *after + 1;
    else if (thumb.value != 0 && thumb.value != 1) {
        reader.Fail(*after, "\"%\" after a thumb percentage");
        return std::nullopt;
    }
    parsed = thumb;
    return after;
}

std::optional<size_t> ReadRectangle(ArgumentReader& reader, size_t pos, std::any& parsed)
{
    RectangleArguments rectangle;
    if (!reader.Expect(pos, ",{", "\",{\" before the rectangle"))
        return std::nullopt;
    auto afterTopLeft = reader.ReadPoint(pos + 2, &rectangle.left, &rectangle.top);
    if (!afterTopLeft || !reader.Expect(*afterTopLeft, ",", "\",\" between the corners"))
        return std::nullopt;
    auto afterBottomRight = reader.ReadPoint(*afterTopLeft + 1, &rectangle.right, &rectangle.bottom);
    if (!afterBottomRight || !reader.Expect(*afterBottomRight, "}", "\"}\" closing the rectangle"))
        return std::nullopt;
    parsed = rectangle;
    return *afterBottomRight + 1;
}

std::optional<size_t> ReadKeyEntries(ArgumentReader& reader, size_t pos, std::any& parsed)
{
    const std::string_view text = reader.Text();
    TypingArguments typing;
    bool lastQuoted = false;
    while (reader.At(pos, ",")) {
        if (reader.At(pos + 1, "\"")) {
            size_t p = pos + 2;
            while (p < text.size() && IsTypedCharacter(text[p]))
                typing.keys.push_back(std::toupper((unsigned char)text[p++]));
            if (p == pos + 2 || lastQuoted || !reader.Expect(p, "\"", "a closing quote after typed characters")) {
                reader.Fail(pos, "one quoted run of lower-case letters, digits and blanks between numbers");
                return std::nullopt;
            }
            pos = p + 1;
            lastQuoted = true;
        } else {
            int code = 0;
            auto after = reader.ReadNumber(pos + 1, &code);
            if (!after)
                return std::nullopt;
            if (IsTypedKeyCode(code)) {
                reader.Fail(pos + 1, "a key code outside the quoted runs");
                return std::nullopt;
            }
            typing.keys.push_back(code);
            pos = *after;
            lastQuoted = false;
        }
    }
    if (typing.keys.empty()) {
        reader.Fail(pos, "at least one key entry");
        return std::nullopt;
    }
    parsed = std::move(typing);
    return pos;
}

Read ReadMouse(char button, MouseArguments::Gesture gesture)
{
    return [button, gesture](ArgumentReader& reader, size_t pos, std::any& parsed) -> std::optional<size_t> {
        MouseArguments mouse;
        mouse.button = button;
        mouse.gesture = gesture;
        if (!reader.Expect(pos, ",", "\",\" before the point"))
            return std::nullopt;
        auto after = reader.ReadPoint(pos + 1, &mouse.from.x, &mouse.from.y);
        mouse.to = mouse.from;
        if (after && gesture == MouseArguments::Gesture::Drag) {
            if (!reader.Expect(*after, ",", "\",\" before the end point"))
                return std::nullopt;
            after = reader.ReadPoint(*after + 1, &mouse.to.x, &mouse.to.y);
        }
        if (!after)
            return std::nullopt;
        for (size_t i = 0; i < kModifierSuffixes.size(); i++) {
            if (reader.At(*after, kModifierSuffixes[i])) {
                mouse.modifiers = kModifierBits[i];
                parsed = mouse;
                return *after + kModifierSuffixes[i].size();
            }
        }
        reader.Fail(*after, "a modifier suffix (,0 ,shift ,control ,shift+control)");
        return std::nullopt;
    };
}

}  // namespace

std::vector<StatementKind> RecordedStatementKinds()
{
    std::vector<StatementKind> kinds;
    for (const char* name : {"maxwindow", "restorewindow", "minwindow", "closewindow", "BringWindowToTop",
                             "BringWindowToTopmost", "BringBackTopmost", "vscrolllineup", "vscrolllinedown",
                             "vscrollpageup", "vscrollpagedown", "hscrolllineleft", "hscrolllineright",
                             "hscrollpageleft", "hscrollpageright"})
        kinds.push_back({name, Shape::Parenthesised, WindowArgument::First, ReadNothing, {}});
    kinds.push_back({"vscrollthumb", Shape::Braced, WindowArgument::First, ReadThumb, {}});
    kinds.push_back({"hscrollthumb", Shape::Braced, WindowArgument::First, ReadThumb, {}});
    kinds.push_back({"SelectMenu", Shape::Braced, WindowArgument::First, ReadMenuId, {}});
    kinds.push_back({"SetWindowRect", Shape::Braced, WindowArgument::First, ReadRectangle, {}});
    kinds.push_back({"typetext", Shape::Braced, WindowArgument::First, ReadKeyEntries, {}});
    using Gesture = MouseArguments::Gesture;
    for (char button : {'l', 'r', 'm'}) {
        const std::string letter(1, button);
        kinds.push_back({letter + "click", Shape::Braced, WindowArgument::First, ReadMouse(button, Gesture::Click), {}});
        kinds.push_back({letter + "doubleclick", Shape::Braced, WindowArgument::First, ReadMouse(button, Gesture::DoubleClick), {}});
        kinds.push_back({letter + "drag", Shape::Braced, WindowArgument::First, ReadMouse(button, Gesture::Drag), {}});
    }
    return kinds;
}

}  // namespace tolvex
