#include "window_designator.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "command_failure.h"
#include "desktop/windows.h"
#include "script_syntax.h"

namespace tolvex {

namespace {

using Kind = DesignatorItem::Kind;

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

// Whether window, one of siblings, fits the item; reference is the window
// whose client coordinates a position item is given in.
bool Fits(const DesignatorItem& item, const desktop::WindowInfo& window, const std::vector<desktop::WindowInfo>& siblings,
          HWND reference)
{
    const std::optional<std::string> scriptName = ScriptNameOf(window);
    if (item.kind == Kind::Named)
        return scriptName && *scriptName == item.text;
    // Each window is described by the first rule that applies to it.
    if (scriptName)
        return false;
    const bool captioned = !window.text.empty() && !IsContentClass(window.className);
    if (item.kind == Kind::Caption)
        return captioned && CaptionItemText(window.text) == item.text;
    if (captioned)
        return false;
    if (item.kind == Kind::Position) {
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
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        start++;
    // Captions may hold blanks and braces, so the designator is the shortest
    // text that reads as one and ends at a blank, a closing bracket or the end.
    SyntaxError furthest;
    for (std::size_t end = start + 1; end <= text.size(); end++) {
        if (end < text.size() && text[end] != ' ' && text[end - 1] != '}' && text[end - 1] != ')')
            continue;
        SyntaxError error;
        if (ParseDesignator(text.substr(start, end - start), &error))
            return {std::string(text.substr(start, end - start)), end};
        if (error.offset >= furthest.offset)
            furthest = error;
    }
    if (start == text.size())
        throw BadInputAt(firstColumn + start, "expected a window designator such as {\"Caption\",\"$name\"}");
    throw BadInputAt(firstColumn + start + furthest.offset, "bad window designator: " + furthest.message);
}

HWND ResolveDesignator(const std::string& designatorText)
{
    SyntaxError error;
    const std::optional<Designator> parsed = ParseDesignator(designatorText, &error);
    if (!parsed)
        throw CommandFailure(ExitStatus::BadInput, "bad window designator " + designatorText + ": " + error.message +
                                                       " at character " + std::to_string(error.offset + 1));
    const Designator& designator = *parsed;
    if (designator.items.empty())
        throw CommandFailure(ExitStatus::BadInput, "window designator " + designatorText + " names no window");

    desktop::WindowInfo desktopWindow = desktop::WindowTree();
    const desktop::WindowInfo* parent = &desktopWindow;
    HWND reference = desktopWindow.hwnd;
    for (const DesignatorItem& item : designator.items) {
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
        if (item.kind == Kind::Caption || item.kind == Kind::Position)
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
