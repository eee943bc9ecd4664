#include "later_statements.h"

#include <algorithm>
#include <any>

#include "window_finder.h"

namespace tolvex {
namespace {

bool IsChild(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) != 0; }

// What the statements so far have made of one window, had they been
// written for it.
struct Course {
    enum class State { Normal, Maximised, Minimised };
    HWND window = 0;

    State state = State::Normal;
    RECT normal{};          // where it is, or comes back to when restored
    int frameWidth = 0, frameHeight = 0;  // what its frame and menu bar take of the rectangle
    bool restored = false;  // the statement before restored it: the SetWindowRect after says where to
    bool opensMaximised = false;  // an icon that was maximised comes back so
    bool possible = true;

    explicit Course(HWND hwnd) : window(hwnd)
    {
        state = IsZoomed(hwnd) ? State::Maximised : IsIconic(hwnd) ? State::Minimised : State::Normal;
        if (state == State::Normal) {
            normal = RectangleOf(hwnd);
        } else {
            WINDOWPLACEMENT placement{};
            GetWindowPlacement(hwnd, &placement);
            normal = placement.rcNormalPosition;
            opensMaximised = state == State::Minimised && (placement.flags & WPF_RESTORETOMAXIMIZED);
        }
        RECT insets{0, 0, 0, 0};
        AdjustWindowRectEx(&insets, GetWindowLong(hwnd, GWL_STYLE), !IsChild(hwnd) && GetMenu(hwnd),
                           (DWORD)GetWindowLong(hwnd, GWL_EXSTYLE));
        frameWidth = insets.right - insets.left;
        frameHeight = insets.bottom - insets.top;
    }

    void Follow(const Statement& statement)
    {
        const bool wasRestored = restored;
        restored = false;
        if (statement.name == "SetWindowRect") {
            const auto& want = std::any_cast<const RectangleArguments&>(statement.parsed);
            // An icon moved keeps the window's normal rectangle.
            if (state == State::Minimised) {
                possible = possible && want.right - want.left == GetSystemMetrics(SM_CXICON) &&
                           want.bottom - want.top == GetSystemMetrics(SM_CYICON);
                return;
            }
            const bool there = normal.left == want.left && normal.top == want.top && normal.right == want.right &&
                               normal.bottom == want.bottom;
            if (state != State::Normal || !(wasRestored ? there : OneDragAway(normal, want)))
                possible = false;
            normal = RECT{(SHORT)want.left, (SHORT)want.top, (SHORT)want.right, (SHORT)want.bottom};
        } else if (statement.name == "BringWindowToTop") {
            // An icon's raise writes nothing.
            possible = possible && state != State::Minimised;
        } else if (statement.name == "maxwindow") {
            possible = possible && state != State::Maximised;
            state = State::Maximised;
        } else if (statement.name == "minwindow") {
            possible = possible && state != State::Minimised;
            opensMaximised = state == State::Maximised;
            state = State::Minimised;
        } else if (statement.name == "restorewindow") {
            // Two in a row: an icon that opened maximised, then restored.
            possible = possible && (state != State::Normal || wasRestored);
            state = state == State::Minimised && opensMaximised ? State::Maximised : State::Normal;
            opensMaximised = false;
            restored = state == State::Normal;
        } else if (const auto* mouse = std::any_cast<MouseArguments>(&statement.parsed)) {
            // A press in the client area of a normal window lies within it.
            const int width = normal.right - normal.left - frameWidth, height = normal.bottom - normal.top - frameHeight;
            if (state == State::Normal &&
                (mouse->from.x < 0 || mouse->from.y < 0 || mouse->from.x >= width || mouse->from.y >= height))
                possible = false;
        }
    }
};

bool OfProgram(const Statement& statement, HTASK program)
{
    const std::vector<HWND> fits = FindWindows(statement.windowText).fits;
    return fits.empty() || std::any_of(fits.begin(), fits.end(), [&](HWND hwnd) { return GetWindowTask(hwnd) == program; });
}

bool WorksMenus(const Statement& statement)
{
    const auto* typing = std::any_cast<TypingArguments>(&statement.parsed);
    return typing && std::any_of(typing->keys.begin(), typing->keys.end(), [](int key) { return key == VK_MENU || key == VK_F10; });
}

// A menu command or a close for a window of the candidates' program (or
// one not there yet) may open or close one of them; so may typing for it
// that works a menu: with its own Alt or F10, or that of the typing just
// before it.
bool MayOpenAnother(const std::vector<Statement>& statements, std::size_t at, HTASK program)
{
    const Statement& statement = statements[at];
    if (statement.name == "SelectMenu" || statement.name == "closewindow")
        return OfProgram(statement, program);
    if (statement.name != "typetext" || !OfProgram(statement, program))
        return false;
    for (std::size_t back = at + 1; back-- > 0 && statements[back].name == "typetext";) {
        if (WorksMenus(statements[back]))
            return true;
    }
    return false;
}

// How far the search for a way the later statements could have been
// written goes: raises of the designator after which another of its windows
// may be the one named, and steps in all.
constexpr int kRaisesFollowed = 3;
constexpr int kStepsAtMost = 20000;

// A search for a way the statements after one could all have been written,
// each window the designator fits followed through those that could name
// it.
class LaterSearch {
public:
    LaterSearch(const std::vector<Statement>& statements, std::size_t from, HTASK program)
        : m_statements(statements), m_from(from), m_designator(statements[from].windowText), m_program(program),
          m_opens(statements.size())
    {
    }

    // With world[named] the window the statement at `at` names.
    bool Feasible(std::vector<Course> world, std::size_t named, std::size_t at, int raises)
    {
        for (; at < m_statements.size(); at++) {
            const Statement& statement = m_statements[at];
            const bool first = at == m_from;
            if (++m_steps > kStepsAtMost)
                return true;
            // Statements for other windows leave the one this designator
            // named the highest of those it fits, unless they may open
            // another (or close them).
            if (statement.windowText != m_designator) {
                if (MayOpen(at))
                    return true;
                continue;
            }
            // The user may have turned to another of them; past the raises
            // followed, nothing more is known.
            if (!first && statement.name == "BringWindowToTop")
                return raises == 0 ||
                       Any(world, at, raises - 1, [](const Course& c) { return c.state != Course::State::Minimised; });
            Course before = world[named];
            world[named].Follow(statement);
            if (!world[named].possible) {
                m_furthest = std::max(m_furthest, statement.line);
                // A click on an icon writes nothing: the statement may be its.
                world[named] = before;
                return !first && (raises == 0 || Any(world, at, raises - 1, [](const Course& c) {
                                      return c.state == Course::State::Minimised;
                                  }));
            }
            // Once it closed, the statements for the designator go to
            // another of its windows (the second of a pair that closed it
            // aside).
            if (statement.name == "closewindow") {
                while (at + 1 < m_statements.size() && m_statements[at + 1].windowText == m_designator &&
                       m_statements[at + 1].name == "closewindow")
                    at++;
                world.erase(world.begin() + (std::ptrdiff_t)named);
                for (std::size_t other = 0; other < world.size(); other++) {
                    if (Feasible(world, other, at + 1, raises))
                        return true;
                }
                m_furthest = std::max(m_furthest, statement.line);
                return world.empty();
            }
        }
        return true;
    }

    std::size_t Furthest() const { return m_furthest; }

private:
    // Whether the statement at `at` could be for one of the windows that
    // suit, and those after it follow.
    bool Any(const std::vector<Course>& world, std::size_t at, int raises, bool (*suits)(const Course&))
    {
        for (std::size_t other = 0; other < world.size(); other++) {
            if (!suits(world[other]))
                continue;
            std::vector<Course> branch = world;
            branch[other].Follow(m_statements[at]);
            if (branch[other].possible && Feasible(branch, other, at + 1, raises))
                return true;
        }
        m_furthest = std::max(m_furthest, m_statements[at].line);
        return false;
    }

    bool MayOpen(std::size_t at)
    {
        if (!m_opens[at])
            m_opens[at] = MayOpenAnother(m_statements, at, m_program);
        return *m_opens[at];
    }

    const std::vector<Statement>& m_statements;
    std::size_t m_from;
    const std::string& m_designator;
    HTASK m_program;
    std::vector<std::optional<bool>> m_opens;
    int m_steps = 0;
    std::size_t m_furthest = 0;
};

}  // namespace

RECT RectangleOf(HWND hwnd)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    if (IsChild(hwnd)) {
        POINT topLeft{rc.left, rc.top}, bottomRight{rc.right, rc.bottom};
        ScreenToClient(GetParent(hwnd), &topLeft);
        ScreenToClient(GetParent(hwnd), &bottomRight);
        rc = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    return rc;
}

bool OneDragAway(const RECT& now, const RectangleArguments& want)
{
    const bool there = want.left == now.left && want.top == now.top && want.right == now.right && want.bottom == now.bottom;
    const bool sameSize = want.right - want.left == now.right - now.left && want.bottom - want.top == now.bottom - now.top;
    const bool keepsEdges = (want.left == now.left || want.right == now.right) && (want.top == now.top || want.bottom == now.bottom);
    return !there && (sameSize || keepsEdges);
}

std::optional<LaterChoice> TellApartByLaterStatements(const std::vector<Statement>& statements, std::size_t from,
                                                      const std::vector<HWND>& candidates)
{
    if (from >= statements.size() || candidates.size() < 2)
        return std::nullopt;
    const std::vector<HWND> fits = FindWindows(statements[from].windowText).fits;
    std::vector<Course> world(fits.begin(), fits.end());
    LaterSearch search(statements, from, GetWindowTask(candidates.front()));
    LaterChoice choice;
    for (HWND candidate : candidates) {
        const auto named = std::find(fits.begin(), fits.end(), candidate);
        if (named == fits.end() || search.Feasible(world, (std::size_t)(named - fits.begin()), from, kRaisesFollowed))
            choice.windows.push_back(candidate);
    }
    if (choice.windows.empty() || choice.windows.size() == candidates.size())
        return std::nullopt;
    choice.line = search.Furthest();
    return choice;
}

bool LaterStatementsSuit(const std::vector<Statement>& statements, std::size_t from, HWND window)
{
    if (from >= statements.size())
        return true;
    const std::vector<HWND> fits = FindWindows(statements[from].windowText).fits;
    const auto named = std::find(fits.begin(), fits.end(), window);
    if (named == fits.end())
        return true;
    LaterSearch search(statements, from, GetWindowTask(window));
    return search.Feasible(std::vector<Course>(fits.begin(), fits.end()), (std::size_t)(named - fits.begin()), from,
                           kRaisesFollowed);
}

}  // namespace tolvex
