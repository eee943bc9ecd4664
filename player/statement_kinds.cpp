#include "statement_kinds.h"

#include <deque>

#include "recorded_statements.h"
#include "statement_performers.h"

namespace tolvex {
namespace {

// A deque, so that the kinds statements point to stay where they are when
// more are added.
std::deque<StatementKind>& Table()
{
    static std::deque<StatementKind> table = [] {
        std::deque<StatementKind> kinds;
        for (StatementKind& kind : RecordedStatementKinds()) {
            kind.perform = RecordedPerformer(kind.name);
            kinds.push_back(std::move(kind));
        }
        return kinds;
    }();
    return table;
}

}  // namespace

const StatementKind* FindStatementKind(std::string_view name)
{
    for (const StatementKind& kind : Table()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

void AddStatementKind(StatementKind kind)
{
    for (StatementKind& existing : Table()) {
        if (existing.name == kind.name) {
            existing = std::move(kind);
            return;
        }
    }
    Table().push_back(std::move(kind));
}

}  // namespace tolvex
