#include "later_statements.h"

#include <algorithm>
#include <any>

#include "window_finder.h"

namespace tolvex {
namespace {

bool IsChild(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) != 0; }

// What the statements so far have made of one candidate, had they been
// written for it.
struct Course {
    enum class State { Normal, Maximised, Minimised };
    HWND window = 0;
    State state = State::Normal;
    RECT normal{};          // where it is, or comes back to when restored
    int frameWidth = 0, frameHeight = 0;  // what its frame and menu bar take of the rectangle
    bool restored = false;  // the statement before restored it: the SetWindowRect after says where to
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
            state = State::Minimised;
        } else if (statement.name == "restorewindow") {
            // Two in a row: an icon that opened maximised, then restored.
            possible = possible && (state != State::Normal || wasRestored);
            state = State::Normal;
            restored = true;
        } else if (const auto* mouse = std::any_cast<MouseArguments>(&statement.parsed)) {
            // A press in the client area of a normal window lies within it.
            const int width = normal.right - normal.left - frameWidth, height = normal.bottom - normal.top - frameHeight;
            if (state == State::Normal &&
                (mouse->from.x < 0 || mouse->from.y < 0 || mouse->from.x >= width || mouse->from.y >= height))
                possible = false;
        }
    }
};

// The statement for the designator after the window closed at statements[at]
// (and the second of a pair that closed it), when there is one.
const Statement* NextAfterClose(const std::vector<Statement>& statements, std::size_t at)
{
    const std::string& designator = statements[at].windowText;
    while (at + 1 < statements.size() && statements[at + 1].windowText == designator &&
           statements[at + 1].name == "closewindow")
        at++;
    for (at++; at < statements.size(); at++) {
        if (statements[at].windowText == designator)
            return &statements[at];
    }
    return nullptr;
}

// Whether a window other than the one that closed, as it is now, could take
// the statement: none of the statements before went to it, had they all
// been written for the one that closed.
bool AnotherTakes(const Statement& statement, HWND closed, const std::vector<HWND>& windows)
{
    return std::any_of(windows.begin(), windows.end(), [&](HWND other) {
        if (other == closed)
            return false;
        Course course(other);
        course.Follow(statement);
        return course.possible;
    });
}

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

namespace {

// Follows the courses through the statements for the designator from
// statements[from] on, up to its next raise or its close: the statement
// after which some are possible and some not, when one came before none
// was.
const Statement* FollowCourses(const std::vector<Statement>& statements, std::size_t from, std::vector<Course>& courses)
{
    const std::string& designator = statements[from].windowText;
    for (std::size_t at = from; at < statements.size(); at++) {
        const Statement& statement = statements[at];
        if (statement.windowText != designator || (at > from && statement.name == "BringWindowToTop"))
            break;
        for (Course& course : courses)
            course.Follow(statement);
        // Once it closed, the statements for the designator go to another.
        if (statement.name == "closewindow") {
            if (const Statement* after = NextAfterClose(statements, at)) {
                const std::vector<HWND> windows = FindWindows(designator).fits;
                for (Course& course : courses)
                    course.possible = course.possible && AnotherTakes(*after, course.window, windows);
            }
        }
        const auto possible = std::count_if(courses.begin(), courses.end(), [](const Course& c) { return c.possible; });
        if (possible == 0)
            break;
        if (possible < (std::ptrdiff_t)courses.size())
            return &statement;
        if (statement.name == "closewindow")
            break;
    }
    return nullptr;
}

}  // namespace

std::optional<LaterChoice> TellApartByLaterStatements(const std::vector<Statement>& statements, std::size_t from,
                                                      const std::vector<HWND>& candidates)
{
    if (from >= statements.size() || candidates.size() < 2)
        return std::nullopt;
    std::vector<Course> courses(candidates.begin(), candidates.end());
    const Statement* parting = FollowCourses(statements, from, courses);
    if (!parting)
        return std::nullopt;
    LaterChoice choice{{}, parting->line};
    for (const Course& course : courses) {
        if (course.possible)
            choice.windows.push_back(course.window);
    }
    return choice;
}

bool LaterStatementsSuit(const std::vector<Statement>& statements, std::size_t from, HWND window)
{
    if (from >= statements.size())
        return true;
    std::vector<Course> course{Course(window)};
    FollowCourses(statements, from, course);
    return course.front().possible;
}

}  // namespace tolvex
