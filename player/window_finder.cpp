#include "window_finder.h"

#include <algorithm>
#include <array>

#include "desktop/windows.h"

namespace tolvex {
namespace {

using desktop::WindowInfo;

// The recorder's window path: the desktop and 19 levels below it.
constexpr int kMostLevels = 19;
// Captions, class names and script names are read into 256-byte buffers.
constexpr std::size_t kMostNameLength = 255;
constexpr std::size_t kMostCandidates = 5;
constexpr std::array<std::string_view, 3> kMultipleDocumentClients = {"MDIClient", "OpusDesk", "XLDESK"};
constexpr std::array<std::string_view, 4> kContentFragments = {"COMBO", "EDIT", "LIST", "STATIC"};
constexpr std::string_view kIconTitleClass = "#32772";
constexpr std::string_view kGuessClient = "GuessClient({";

std::string Cut(std::string text)
{
    if (text.size() > kMostNameLength)
        text.resize(kMostNameLength);
    return text;
}

std::string Lower(std::string text)
{
    AnsiLower(text.data());
    return text;
}

std::string Upper(std::string text)
{
    AnsiUpper(text.data());
    return text;
}

bool IsMultipleDocumentClient(const std::string& className)
{
    return std::find(kMultipleDocumentClients.begin(), kMultipleDocumentClients.end(), className) !=
           kMultipleDocumentClients.end();
}

bool ReadScriptName(HWND hwnd, std::string& name)
{
    const ATOM property = GlobalFindAtom("TolvexName");
    if (!property)
        return false;
    const ATOM value = (ATOM)GetProp(hwnd, MAKEINTATOM(property));
    if (!value)
        return false;
    char buffer[kMostNameLength + 1] = "";
    GlobalGetAtomName(value, buffer, sizeof(buffer));
    name = buffer;
    return true;
}

// A caption as a designator shows it: up to the first " - " at index 4 or
// later, without any "&".
std::string CaptionItemText(const std::string& caption)
{
    const std::size_t at = caption.size() > 4 ? caption.find(" - ", 4) : std::string::npos;
    std::string cut = at == std::string::npos ? caption : caption.substr(0, at);
    cut.erase(std::remove(cut.begin(), cut.end(), '&'), cut.end());
    return cut;
}

// The item DescribeWindow writes for window, a child of parent; reference is
// the window a position item counts from, and moves on as it does there.
std::string ItemOf(const WindowInfo& window, const WindowInfo& parent, HWND& reference)
{
    std::string name;
    const std::string className = Cut(window.className);
    if (ReadScriptName(window.hwnd, name))
        return "\"$" + Lower(name) + "\"";
    const std::string caption = Cut(window.text);
    const std::string upperClass = Upper(className);
    const bool content = std::any_of(kContentFragments.begin(), kContentFragments.end(),
                                     [&](std::string_view fragment) { return upperClass.find(fragment) != std::string::npos; });
    if (!caption.empty() && !content) {
        reference = window.hwnd;
        return "\"" + CaptionItemText(caption) + "\"";
    }
    if ((window.style & WS_CAPTION) == WS_CAPTION || (window.style & WS_THICKFRAME)) {
        POINT topLeft = {window.rect.left, window.rect.top};
        POINT bottomRight = {window.rect.right, window.rect.bottom};
        ScreenToClient(reference, &topLeft);
        ScreenToClient(reference, &bottomRight);
        reference = window.hwnd;
        const int x = (SHORT)(topLeft.x + bottomRight.x) / 2;
        const int y = (SHORT)(topLeft.y + bottomRight.y) / 2;
        return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
    }
    const std::string lowerClass = Lower(className);
    int rank = 1;
    for (const WindowInfo& sibling : parent.children) {
        if (sibling.hwnd == window.hwnd)
            break;
        if (Lower(Cut(sibling.className)) == lowerClass)
            rank++;
    }
    return "\"" + std::string((std::size_t)rank, '>') + lowerClass + "\"";
}

bool Counts(const WindowInfo& window) { return window.className != kIconTitleClass; }

class Search {
public:
    Search(std::string_view designator, WindowSearch& out) : m_text(designator), m_out(out) {}

    // Items from pos on name a window below parent at level (its children's).
    void Below(std::size_t pos, const WindowInfo& parent, HWND reference, int level)
    {
        Closer(pos, parent, reference);
        for (const WindowInfo& child : parent.children) {
            if (!Counts(child))
                continue;
            HWND childReference = reference;
            const std::string item = ItemOf(child, parent, childReference);
            if (!m_text.substr(pos).starts_with(item))
                continue;
            const std::size_t after = pos + item.size();
            const bool describedAsItself = level < 2 || !IsMultipleDocumentClient(Cut(child.className));
            if (after + 1 == m_text.size() && m_text[after] == '}' && describedAsItself)
                m_out.fits.push_back(child.hwnd);
            if (after < m_text.size() && m_text[after] == ',' && level < kMostLevels)
                Below(after + 1, child, childReference, level + 1);
        }
    }

    // GuessClient({item}): the client areas below the top-level window item names.
    void GuessedClients(const WindowInfo& desktopWindow)
    {
        const std::size_t itemStart = kGuessClient.size();
        if (m_text.size() < itemStart + 2 || !m_text.ends_with("})"))
            return;
        const std::string_view item = m_text.substr(itemStart, m_text.size() - itemStart - 2);
        for (const WindowInfo& child : desktopWindow.children) {
            HWND reference = desktopWindow.hwnd;
            if (Counts(child) && ItemOf(child, desktopWindow, reference) == item)
                Clients(child, 2);
        }
        Closer(itemStart, desktopWindow, desktopWindow.hwnd);
    }

    // The children of the window whose items the text matched furthest,
    // with that text before them.
    void Candidates(bool guessClient)
    {
        if (!m_out.fits.empty() || !m_closest)
            return;
        const std::string prefix(m_text.substr(0, m_closestAt));
        for (const WindowInfo& child : m_closest->children) {
            if (!Counts(child))
                continue;
            HWND reference = m_closestReference;
            m_out.nearest.push_back(prefix + ItemOf(child, *m_closest, reference) + (guessClient ? "})" : "}"));
            if (m_out.nearest.size() == kMostCandidates)
                break;
        }
    }

private:
    void Clients(const WindowInfo& parent, int level)
    {
        for (const WindowInfo& child : parent.children) {
            if (IsMultipleDocumentClient(Cut(child.className)))
                m_out.fits.push_back(child.hwnd);
            if (level < kMostLevels)
                Clients(child, level + 1);
        }
    }

    void Closer(std::size_t pos, const WindowInfo& parent, HWND reference)
    {
        if (m_closest && pos <= m_closestAt)
            return;
        m_closest = &parent;
        m_closestAt = pos;
        m_closestReference = reference;
    }

    std::string_view m_text;
    WindowSearch& m_out;
    const WindowInfo* m_closest = nullptr;
    std::size_t m_closestAt = 0;
    HWND m_closestReference = 0;
};

// The chain from a top-level window down to hwnd, in the tree below root.
bool PathTo(const WindowInfo& root, HWND hwnd, std::vector<const WindowInfo*>& path)
{
    for (const WindowInfo& child : root.children) {
        path.push_back(&child);
        if (child.hwnd == hwnd || (path.size() < (std::size_t)kMostLevels && PathTo(child, hwnd, path)))
            return true;
        path.pop_back();
    }
    return false;
}

}  // namespace

WindowSearch FindWindows(std::string_view designator)
{
    WindowSearch out;
    const WindowInfo desktopWindow = desktop::WindowTree();
    Search search(designator, out);
    const bool guessClient = designator.starts_with(kGuessClient);
    if (guessClient)
        search.GuessedClients(desktopWindow);
    else if (designator.starts_with("{"))
        search.Below(1, desktopWindow, desktopWindow.hwnd, 1);
    search.Candidates(guessClient);
    return out;
}

std::string DesignatorOf(HWND hwnd)
{
    const WindowInfo desktopWindow = desktop::WindowTree();
    std::vector<const WindowInfo*> path;
    if (!hwnd || !PathTo(desktopWindow, hwnd, path))
        return "{}";
    const bool guess = path.size() >= 2 && IsMultipleDocumentClient(Cut(path.back()->className));
    if (guess)
        path.resize(1);
    std::string text = guess ? std::string(kGuessClient) : "{";
    HWND reference = desktopWindow.hwnd;
    const WindowInfo* parent = &desktopWindow;
    for (std::size_t i = 0; i < path.size(); i++) {
        text += (i ? "," : "") + ItemOf(*path[i], *parent, reference);
        parent = path[i];
    }
    return text + (guess ? "})" : "}");
}

}  // namespace tolvex
