// Plays a script: each statement in turn, performed as the user's gesture
// that recorded it, the desktop running until idle after each. One report
// line goes out for every statement that failed or was performed otherwise
// than by a gesture.
#pragma once

#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "script_syntax.h"

namespace tolvex {

class Input;

struct PlayOptions {
    DWORD timeout = 5000;  // ms of the virtual clock to wait for a window that is not there yet
    // A scroll statement names the window, not which of its bars: the window's
    // own bar is pressed first, then its scroll-bar controls. Where the bars
    // are known (a test that saw the user's), the bar of each scroll statement
    // in script order, tried first: the control, or the window for its own.
    std::vector<HWND> scrollBars;
    // Called before each statement with its place in the script (from 0)
    // and the player's hands: where a test knows of input that wrote
    // nothing there (a menu the mouse opened), it gives it with them.
    std::function<void(std::size_t, Input&)> beforeStatement;
    // Called in a typing statement before each of its keys after the first,
    // with the statement's place and the key's among its entries (from 0):
    // input given there came while the typing waited to be written.
    std::function<void(std::size_t, std::size_t, Input&)> beforeKey;
};

enum class PlayOutcome { Played = 0, Failed = 1, Unreadable = 2 };

struct StatementResult {
    enum class Outcome { Played, Failed };
    std::size_t line = 0;
    std::string statement;
    Outcome outcome = Outcome::Played;
    std::string failure;  // why it failed
    // What it did that was no user's gesture (a message sent, the highest of
    // several windows taken).
    std::vector<std::string> remarks;
};

struct PlayResult {
    std::vector<ScriptError> errors;  // a script that does not read: every error, nothing played
    std::vector<StatementResult> statements;

    PlayOutcome Outcome() const;
};

// What a window must be for a statement to have been written for it.
struct StatementWindow {
    std::function<bool(HWND)> was;
    std::string condition;  // for the note: "not on top"
};

// What a performer works with while its statement plays.
class PlayContext {
public:
    PlayContext(const std::vector<Statement>& statements, const PlayOptions& options, Input& input)
        : m_statements(statements), m_options(options), m_input(input)
    {
    }

    // The window the statement names: the highest in z-order when several
    // fit (noted), waited for up to the timeout when none does;
    // StatementFailed naming the nearest candidates when none comes.
    HWND Window(const Statement& statement);
    // The same, but of several that fit, the highest that is as the
    // statement's window was before its gesture (the condition, named in
    // the note): one raised was not on top, one restored not normal.
    HWND Window(const Statement& statement, const StatementWindow& written);
    // The same with conditions from the narrowest: the first that some fit
    // meets chooses among them.
    HWND Window(const Statement& statement, const std::vector<StatementWindow>& written);
    // Whether the statement's window was found by a statement before and
    // is gone now: what it did was written while it went, by the gestures
    // before (a window that closed writes how it left).
    bool Gone(const Statement& statement) const;
    // The statement after the one playing, when there is one.
    const Statement* Next() const { return Ahead(1); }
    // The statement that many after the one playing, when there is one.
    const Statement* Ahead(std::size_t count) const;
    // Whether the statements from the one that many after the one playing
    // on, for its designator up to its next raise, could all have been
    // written for the window.
    bool LaterStatementsSuit(HWND window, std::size_t ahead) const;
    // A remark on the statement playing: what it did that was no user's gesture.
    void Note(const std::string& remark);
    Input& Gestures() { return m_input; }
    // For a scroll statement: the bar the options give it, or 0.
    HWND TakeScrollBar();
    const PlayOptions& Options() const { return m_options; }
    // Before the typing statement's key at entry (after the first): what
    // the options give there.
    void BeforeKey(std::size_t entry);

    // For the player: the statement playing, and the remarks made on it.
    void Begin(std::size_t index);
    const std::vector<std::string>& Remarks() const { return m_remarks; }

private:
    // Of several that fit: the highest that meets the first condition some
    // meet, and where the statement cannot tell those apart, that the
    // statements after it could be written for (noted).
    HWND Choose(const Statement& statement, const std::vector<HWND>& fits, const std::vector<StatementWindow>& written);

    const std::vector<Statement>& m_statements;
    const PlayOptions& m_options;
    Input& m_input;
    std::size_t m_index = 0;
    std::vector<std::string> m_remarks;
    std::set<std::string> m_found;  // designators that named a window
    std::size_t m_scrollStatements = 0;
};

PlayResult Play(std::string_view script, const PlayOptions& options);
// One line for each error, each failed statement and each remark:
// name:line[:column]: [statement: ]message.
void WriteReport(const PlayResult& result, const std::string& name, std::ostream& out);

}  // namespace tolvex
