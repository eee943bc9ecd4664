// The desktop commands: mouse and keyboard input as a user gives it, the
// virtual clock, and what the screen and the window tree show. Each input
// command runs the desktop until idle, so that the applications have handled
// the input before the next command.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "command_failure.h"
#include "command_registry.h"
#include "desktop.h"
#include "excerpt.h"
#include "screen_picture.h"
#include "value_notation.h"
#include "virtual_clock.h"
#include "window_designator.h"
#include "../recorder/window_designator.h"

namespace tolvex {

namespace {

// Input that cannot be used, about the piece of args taken last.
[[noreturn]] void Bad(const Arguments& args, const std::string& message) { throw BadInputAt(args.LastColumn(), message); }

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return text;
}

// A whole decimal number from min to max; what names the argument in errors.
long TakeNumber(Arguments& args, const std::string& what, long min, long max)
{
    const std::string word = args.TakeWord(what);
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        Bad(args, "bad number " + Excerpt(word) + " for " + what);
    if (value < min || value > max)
        Bad(args, what + " " + word + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
    return value;
}

POINT TakePoint(Arguments& args, const std::string& x, const std::string& y)
{
    const long right = GetSystemMetrics(SM_CXSCREEN) - 1;
    const long bottom = GetSystemMetrics(SM_CYSCREEN) - 1;
    POINT point;
    point.x = (SHORT)TakeNumber(args, x, 0, right);
    point.y = (SHORT)TakeNumber(args, y, 0, bottom);
    return point;
}

struct Button {
    desktop::MouseButton button;
    int vkey;
    const char* name;
};

const Button kButtons[] = {
    { desktop::MouseButton::Left, VK_LBUTTON, "left" },
    { desktop::MouseButton::Right, VK_RBUTTON, "right" },
    { desktop::MouseButton::Middle, VK_MBUTTON, "middle" },
};

const Button& TakeButton(Arguments& args)
{
    const std::string word = args.TakeWord("a button (left, right or middle)");
    for (const Button& button : kButtons)
        if (Lower(word) == button.name)
            return button;
    Bad(args, "unknown button " + Excerpt(word) + " (left, right or middle)");
}

bool IsDown(int vkey) { return GetAsyncKeyState(vkey) < 0; }

// column: where the button was named.
void ExpectUp(const Button& button, std::size_t column)
{
    if (IsDown(button.vkey))
        throw BadInputAt(column, std::string("the ") + button.name + " button is already down");
}

struct KeyName {
    const char* name;
    UINT vkey;
};

// Letters, digits and the punctuation keys go by their own character (the
// unshifted one); the other keys by name.
const KeyName kKeyNames[] = {
    { "shift", VK_SHIFT }, { "control", VK_CONTROL }, { "ctrl", VK_CONTROL }, { "alt", VK_MENU },
    { "menu", VK_MENU }, { "return", VK_RETURN }, { "enter", VK_RETURN }, { "escape", VK_ESCAPE },
    { "esc", VK_ESCAPE }, { "tab", VK_TAB }, { "space", VK_SPACE }, { "back", VK_BACK },
    { "backspace", VK_BACK }, { "delete", VK_DELETE }, { "del", VK_DELETE }, { "insert", VK_INSERT },
    { "ins", VK_INSERT }, { "home", VK_HOME }, { "end", VK_END }, { "prior", VK_PRIOR },
    { "pageup", VK_PRIOR }, { "next", VK_NEXT }, { "pagedown", VK_NEXT }, { "left", VK_LEFT },
    { "up", VK_UP }, { "right", VK_RIGHT }, { "down", VK_DOWN }, { "capital", VK_CAPITAL },
    { "capslock", VK_CAPITAL }, { "numlock", VK_NUMLOCK }, { "scroll", VK_SCROLL }, { "pause", VK_PAUSE },
    { "clear", VK_CLEAR }, { "multiply", VK_MULTIPLY }, { "add", VK_ADD }, { "separator", VK_SEPARATOR },
    { "subtract", VK_SUBTRACT }, { "decimal", VK_DECIMAL }, { "divide", VK_DIVIDE },
    { ";", 0xBA }, { "=", 0xBB }, { ",", 0xBC }, { "-", 0xBD }, { ".", 0xBE }, { "/", 0xBF },
    { "`", 0xC0 }, { "[", 0xDB }, { "\\", 0xDC }, { "]", 0xDD }, { "'", 0xDE },
};

// The virtual key of a key name: the table above, a letter or digit, f1 to
// f16, numpad0 to numpad9; 0 for none.
UINT KeyOf(const std::string& word)
{
    const std::string name = Lower(word);
    for (const KeyName& key : kKeyNames)
        if (name == key.name)
            return key.vkey;
    if (name.size() == 1 && std::isalnum((unsigned char)name[0]))
        return (UINT)std::toupper((unsigned char)name[0]);
    // prefix and a number from 0 to last, without leading zeros; -1 for none.
    const auto numbered = [&](std::string_view prefix, int last) -> int {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            return -1;
        const char* begin = name.data() + prefix.size();
        const char* end = name.data() + name.size();
        if (*begin == '0' && end - begin > 1)
            return -1;
        int n = -1;
        const auto [at, error] = std::from_chars(begin, end, n);
        return error == std::errc() && at == end && n <= last ? n : -1;
    };
    if (const int f = numbered("f", 16); f >= 1)
        return VK_F1 + (UINT)(f - 1);
    if (const int pad = numbered("numpad", 9); pad >= 0)
        return VK_NUMPAD0 + (UINT)pad;
    return 0;
}

struct Key {
    std::string name;  // as written
    UINT vkey;
    std::size_t column;  // where it was written
};

Key TakeKey(Arguments& args)
{
    std::string word = args.TakeWord("a key name");
    const UINT vkey = KeyOf(word);
    if (!vkey)
        Bad(args, "unknown key " + Excerpt(word));
    return { std::move(word), vkey, args.LastColumn() };
}

void Click(const Button& button)
{
    desktop::MouseDown(button.button);
    desktop::MouseUp(button.button);
}

void RunMove(CommandContext&, Arguments& args)
{
    const POINT point = TakePoint(args, "X", "Y");
    args.ExpectEnd();
    desktop::MouseMove(point.x, point.y);
    desktop::RunUntilIdle();
}

void RunPress(CommandContext&, Arguments& args)
{
    const Button& button = TakeButton(args);
    const std::size_t at = args.LastColumn();
    args.ExpectEnd();
    ExpectUp(button, at);
    desktop::MouseDown(button.button);
    desktop::RunUntilIdle();
}

void RunRelease(CommandContext&, Arguments& args)
{
    const Button& button = TakeButton(args);
    const std::size_t at = args.LastColumn();
    args.ExpectEnd();
    if (!IsDown(button.vkey))
        throw BadInputAt(at, std::string("the ") + button.name + " button is not down");
    desktop::MouseUp(button.button);
    desktop::RunUntilIdle();
}

// click and dblclick: clicks times at the point given, or where the mouse is.
void RunClicks(Arguments& args, int times)
{
    const Button& button = TakeButton(args);
    const std::size_t at = args.LastColumn();
    const bool moves = !args.AtEnd();
    POINT point {};
    if (moves)
        point = TakePoint(args, "X", "Y");
    args.ExpectEnd();
    ExpectUp(button, at);
    if (moves)
        desktop::MouseMove(point.x, point.y);
    for (int i = 0; i < times; ++i)
        Click(button);
    desktop::RunUntilIdle();
}

void RunClick(CommandContext&, Arguments& args) { RunClicks(args, 1); }
void RunDoubleClick(CommandContext&, Arguments& args) { RunClicks(args, 2); }

void RunDrag(CommandContext&, Arguments& args)
{
    const Button& button = TakeButton(args);
    const std::size_t at = args.LastColumn();
    const POINT from = TakePoint(args, "X1", "Y1");
    const POINT to = TakePoint(args, "X2", "Y2");
    args.ExpectEnd();
    ExpectUp(button, at);
    desktop::MouseMove(from.x, from.y);
    desktop::MouseDown(button.button);
    desktop::MouseMove(to.x, to.y);
    desktop::MouseUp(button.button);
    desktop::RunUntilIdle();
}

// A key already down goes down again as the keyboard's auto-repeat does.
void RunKeyDown(CommandContext&, Arguments& args)
{
    const Key key = TakeKey(args);
    args.ExpectEnd();
    desktop::KeyDown(key.vkey);
    desktop::RunUntilIdle();
}

void RunKeyUp(CommandContext&, Arguments& args)
{
    const Key key = TakeKey(args);
    args.ExpectEnd();
    if (!IsDown((int)key.vkey))
        throw BadInputAt(key.column, "the key " + Excerpt(key.name) + " is not down");
    desktop::KeyUp(key.vkey);
    desktop::RunUntilIdle();
}

void RunKey(CommandContext&, Arguments& args)
{
    const Key key = TakeKey(args);
    args.ExpectEnd();
    desktop::KeyDown(key.vkey);
    desktop::KeyUp(key.vkey);
    desktop::RunUntilIdle();
}

// The text of a quoted value, with the value notation's escapes.
std::string TakeText(Arguments& args)
{
    // A shell takes the quotes off a text given on the command line.
    const std::size_t column = args.Column();
    const bool quoted = !args.AtEnd() && args.Rest().front() == '"';
    const std::optional<std::string> text = quoted ? StringText(args.TakeValue()) : std::nullopt;
    if (!text)
        throw BadInputAt(column, "expected a text in quotes: type \"hello\" (in a shell: type '\"hello\"')");
    return *text;
}

void RunType(CommandContext&, Arguments& args)
{
    const std::string text = TakeText(args);
    const std::size_t at = args.LastColumn();
    args.ExpectEnd();
    if (!desktop::TypeText(text)) {
        // Printable characters, tabs and line breaks all have keys.
        for (unsigned char c : text)
            if ((c < 0x20 || c > 0x7E) && c != '\t' && c != '\r' && c != '\n')
                throw BadInputAt(at, "no key types the character " + Printable(std::string(1, (char)c)) + " (nothing was typed)");
        throw BadInputAt(at, "the text cannot be typed (nothing was typed)");
    }
    desktop::RunUntilIdle();
}

void RunWait(CommandContext&, Arguments& args)
{
    const long milliseconds = TakeNumber(args, "MS", 0, kLongestWait);
    args.ExpectEnd();
    LetTimePass(milliseconds);
}

void RunScreen(CommandContext& context, Arguments& args)
{
    std::string picture;
    if (args.TakeFlag("--png"))
        picture = args.TakeWord("FILE");
    args.ExpectEnd();
    // What the applications still have to paint is on the screen first.
    desktop::RunUntilIdle();
    if (picture.empty()) {
        context.Out() << desktop::ScreenText();
        return;
    }
    if (std::string error; !WriteScreenPicture(picture, error))
        throw CommandFailure(ExitStatus::Failed, error);
}

// A text as the value notation shows it: in quotes, with escapes.
std::string Quoted(const std::string& text)
{
    // A window's texts are far shorter than a block holds.
    return FormatValue(TextValue(std::string_view(text).substr(0, 0xFFFF)).value());
}

std::string Hex(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

// The window's designator as the recorder writes it.
std::string Designator(HWND hwnd)
{
    std::string designator(DESIGNATOR_SIZE, '\0');
    DescribeWindow(hwnd, designator.data(), DESIGNATOR_SIZE);
    designator.resize(designator.find('\0'));
    return designator;
}

// One line per window, its children below it and indented, in z-order.
void ListWindow(std::ostream& out, const desktop::WindowInfo& window, int depth)
{
    // The name a command takes; windows that share a designator get @N.
    const std::optional<std::string> name = WindowName(window.hwnd);
    out << std::string((std::size_t)depth * 2, ' ') << (name ? *name : Designator(window.hwnd) + " (unresolvable)")
        << ' ' << Hex(window.hwnd) << ' ' << Quoted(window.className) << ' '
        << Quoted(window.text) << " (" << window.rect.left << ',' << window.rect.top << ")-(" << window.rect.right
        << ',' << window.rect.bottom << ')' << ((window.style & WS_VISIBLE) ? "" : " hidden")
        << (window.hwnd == GetActiveWindow() ? " active" : "") << (window.hwnd == GetFocus() ? " focus" : "") << '\n';
    for (const desktop::WindowInfo& child : window.children)
        ListWindow(out, child, depth + 1);
}

void RunWindows(CommandContext& context, Arguments& args)
{
    args.ExpectEnd();
    desktop::RunUntilIdle();
    for (const desktop::WindowInfo& window : desktop::WindowTree().children)
        ListWindow(context.Out(), window, 0);
}

const CommandRegistration kMove { "move", "X Y", "moves the mouse to the screen point (X, Y)", RunMove, "move 200 150" };
const CommandRegistration kPress { "press", "B", "presses mouse button B (left, right or middle)", RunPress, "press left" };
const CommandRegistration kRelease { "release", "B", "releases mouse button B", RunRelease, "release left" };
const CommandRegistration kClick { "click", "B [X Y]",
    "clicks button B, at (X, Y) or where the mouse is", RunClick, "click left 200 150" };
const CommandRegistration kDoubleClick { "dblclick", "B [X Y]",
    "double-clicks button B, at (X, Y) or where the mouse is", RunDoubleClick, "dblclick left 240 12" };
const CommandRegistration kDrag { "drag", "B X1 Y1 X2 Y2",
    "presses button B at (X1, Y1), moves to (X2, Y2) and releases it there", RunDrag, "drag left 240 12 300 40" };
const CommandRegistration kKeyDown { "keydown", "K",
    "presses key K (shift, control, alt, f1, return, a, 1, ...); again while down: a repeat", RunKeyDown, "keydown shift" };
const CommandRegistration kKeyUp { "keyup", "K", "releases key K", RunKeyUp, "keyup shift" };
const CommandRegistration kKey { "key", "K", "presses and releases key K", RunKey, "key return" };
const CommandRegistration kType { "type", "\"TEXT\"",
    "types TEXT key by key, with Shift for capitals and shifted symbols", RunType, "type \"Hello, World!\"" };
const CommandRegistration kWait { "wait", "MS", "lets MS milliseconds of the virtual clock pass", RunWait, "wait 600" };
const CommandRegistration kScreen { "screen", "[--png FILE]", "the whole screen as text, or as a PNG picture written to FILE",
    RunScreen, "screen --png kerdane.png" };
const CommandRegistration kWindows { "windows", "",
    "the window tree below the desktop: each window's designator (with @N, its place among the windows\n"
    "    that share it), handle, class, caption and screen rectangle, marked hidden, active, focus", RunWindows, "windows" };

}  // namespace

}  // namespace tolvex
