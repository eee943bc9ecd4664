#include "window_designator.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "command_failure.h"
#include "desktop/windows.h"

namespace tolvex {

namespace {

enum class ItemKind { Named, Caption, Position, Class };

struct Item {
    ItemKind kind = ItemKind::Caption;
    std::string text;  // script name, caption or lower-case class name
    int x = 0;
    int y = 0;
    int rank = 0;  // class items: 1-based among siblings of the class
};

struct Designator {
    std::vector<Item> items;
    bool guessClient = false;
};

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return s;
}

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return (char)std::toupper(c); });
    return s;
}

// The caption as a designator shows it: cut at the first " - " from index 4
// on, without any "&".
std::string CaptionItemText(const std::string& caption)
{
    const std::size_t at = caption.size() > 4 ? caption.find(" - ", 4) : std::string::npos;
    std::string cut = at == std::string::npos ? caption : caption.substr(0, at);
    cut.erase(std::remove(cut.begin(), cut.end(), '&'), cut.end());
    return cut;
}

bool IsContentClass(const std::string& className)
{
    const std::string upper = Upper(className);
    for (const char* fragment : {"COMBO", "EDIT", "LIST", "STATIC"})
        if (upper.find(fragment) != std::string::npos)
            return true;
    return false;
}

std::optional<std::string> ScriptNameOf(const desktop::WindowInfo& window)
{
    for (const auto& property : window.properties) {
        if (Lower(property.name) != "tolvexname" || property.data == 0)
            continue;
        char name[256] = "";
        GlobalGetAtomName((ATOM)property.data, name, sizeof(name));
        return Lower(name);
    }
    return std::nullopt;
}

bool HasFrame(const desktop::WindowInfo& window)
{
    return (window.style & WS_CAPTION) == WS_CAPTION || (window.style & WS_THICKFRAME);
}

// The designator's items, parsed from its text.
class DesignatorParser {
public:
    explicit DesignatorParser(const std::string& text) : m_text(text) {}

    Designator Parse()
    {
        Designator designator;
        if (m_text.rfind("GuessClient(", 0) == 0) {
            designator.guessClient = true;
            m_pos = 12;
        }
        Expect('{');
        while (Peek() != '}') {
            designator.items.push_back(ParseItem());
            if (Peek() == ',')
                m_pos++;
            else if (Peek() != '}')
                Fail("expected ',' or '}'");
        }
        m_pos++;
        if (designator.guessClient)
            Expect(')');
        if (m_pos != m_text.size())
            Fail("unexpected text after the designator");
        return designator;
    }

private:
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }

    void Expect(char c)
    {
        if (Peek() != c)
            Fail(std::string("expected '") + c + "'");
        m_pos++;
    }

    [[noreturn]] void Fail(const std::string& why) const
    {
        throw CommandFailure(ExitStatus::BadInput, "bad window designator " + m_text + ": " + why);
    }

    int ParseNumber()
    {
        std::size_t start = m_pos;
        if (Peek() == '-')
            m_pos++;
        while (std::isdigit((unsigned char)Peek()))
            m_pos++;
        if (m_pos == start || (m_pos == start + 1 && m_text[start] == '-'))
            Fail("expected a number");
        return std::stoi(m_text.substr(start, m_pos - start));
    }

    Item ParseItem()
    {
        Item item;
        if (Peek() == '{') {
            m_pos++;
            item.kind = ItemKind::Position;
            item.x = ParseNumber();
            Expect(',');
            item.y = ParseNumber();
            Expect('}');
            return item;
        }
        Expect('"');
        std::size_t end = m_text.find('"', m_pos);
        if (end == std::string::npos)
            Fail("a quote is not closed");
        std::string body = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        if (!body.empty() && body[0] == '$') {
            item.kind = ItemKind::Named;
            item.text = Lower(body.substr(1));
        } else if (!body.empty() && body[0] == '>') {
            item.kind = ItemKind::Class;
            std::size_t rank = body.find_first_not_of('>');
            item.rank = (int)(rank == std::string::npos ? body.size() : rank);
            item.text = rank == std::string::npos ? "" : body.substr(rank);
        } else {
            item.kind = ItemKind::Caption;
            item.text = body;
        }
        return item;
    }

    const std::string& m_text;
    std::size_t m_pos = 0;
};

// Whether window, one of siblings, fits the item; reference is the window
// whose client coordinates a position item is given in.
bool Fits(const Item& item, const desktop::WindowInfo& window, const std::vector<desktop::WindowInfo>& siblings,
          HWND reference)
{
    const std::optional<std::string> scriptName = ScriptNameOf(window);
    if (item.kind == ItemKind::Named)
        return scriptName && *scriptName == item.text;
    // Each window is described by the first rule that applies to it.
    if (scriptName)
        return false;
    const bool captioned = !window.text.empty() && !IsContentClass(window.className);
    if (item.kind == ItemKind::Caption)
        return captioned && CaptionItemText(window.text) == item.text;
    if (captioned)
        return false;
    if (item.kind == ItemKind::Position) {
        if (!HasFrame(window))
            return false;
        POINT topLeft = {window.rect.left, window.rect.top};
        POINT bottomRight = {window.rect.right, window.rect.bottom};
        ScreenToClient(reference, &topLeft);
        ScreenToClient(reference, &bottomRight);
        return (SHORT)((topLeft.x + bottomRight.x) / 2) == item.x &&
               (SHORT)((topLeft.y + bottomRight.y) / 2) == item.y;
    }
    if (HasFrame(window) || Lower(window.className) != item.text)
        return false;
    int rank = 1;
    for (const auto& sibling : siblings) {
        if (sibling.hwnd == window.hwnd)
            break;
        if (Lower(sibling.className) == item.text)
            rank++;
    }
    return rank == item.rank;
}

}  // namespace

DesignatorText TakeDesignator(std::string_view text, std::size_t firstColumn)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        pos++;
    const std::size_t start = pos;
    int depth = 0;
    bool quoted = false;
    for (; pos < text.size(); pos++) {
        char c = text[pos];
        if (quoted) {
            quoted = c != '"';
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '{' || c == '(')
            depth++;
        else if (c == '}' || c == ')') {
            if (--depth == 0) {
                pos++;
                break;
            }
        } else if (c == ' ' && depth == 0)
            break;
    }
    if (pos == start || depth != 0 || quoted)
        throw BadInputAt(firstColumn + start, "expected a window designator such as {\"Caption\",\"$name\"}");
    return {std::string(text.substr(start, pos - start)), pos};
}

HWND ResolveDesignator(const std::string& designatorText)
{
    const Designator designator = DesignatorParser(designatorText).Parse();
    if (designator.items.empty() || (designator.guessClient && designator.items.size() != 1))
        throw CommandFailure(ExitStatus::BadInput, "window designator " + designatorText + " names no window");

    desktop::WindowInfo desktopWindow = desktop::WindowTree();
    const desktop::WindowInfo* parent = &desktopWindow;
    HWND reference = desktopWindow.hwnd;
    for (const Item& item : designator.items) {
        const desktop::WindowInfo* found = nullptr;
        for (const auto& child : parent->children) {
            if (!Fits(item, child, parent->children, reference))
                continue;
            if (found != nullptr)
                throw CommandFailure(ExitStatus::Failed, "window designator " + designatorText + " is ambiguous");
            found = &child;
        }
        if (found == nullptr)
            throw CommandFailure(ExitStatus::Failed, "no window fits the designator " + designatorText);
        if (item.kind == ItemKind::Caption || item.kind == ItemKind::Position)
            reference = found->hwnd;
        parent = found;
    }
    if (!designator.guessClient)
        return parent->hwnd;
    for (const auto& child : parent->children)
        for (const char* client : {"MDIClient", "OpusDesk", "XLDESK"})
            if (child.className == client)
                return child.hwnd;
    throw CommandFailure(ExitStatus::Failed, "the window of " + designatorText + " has no client area to guess");
}

}  // namespace tolvex
