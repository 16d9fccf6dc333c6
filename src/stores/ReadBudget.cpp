// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/ReadBudget.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace records {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<std::chrono::milliseconds::rep> budgetMs{60'000};

// One connection's budget: when its statement under way began. Freed when
// SQLite closes the connection.
struct Budget {
    // Copied from budgetMs when the connection is limited, so a later setStatementBudget does not
    // reach it.
    std::chrono::milliseconds limit;
    Clock::time_point started = Clock::now();
};

// Restarts the clock that overBudget reads through the same Budget when SQLite reports a statement
// starting.
int traced(unsigned type, void* context, void* /*statement*/, void* /*detail*/)
{
    auto* budget = static_cast<Budget*>(context);
    if (type == SQLITE_TRACE_STMT)
        budget->started = Clock::now();
    else if (type == SQLITE_TRACE_CLOSE)
        delete budget;
    return 0;
}

int overBudget(void* context)
{
    const auto* budget = static_cast<const Budget*>(context);
    // A non-zero result makes SQLite interrupt the statement; with a limit of 60000 ms, exactly
    // 60000 ms still passes.
    return Clock::now() - budget->started > budget->limit ? 1 : 0;
}

}  // namespace

void limitStatementTime(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // An invalid handle has no type name to compare, so validity is tested first.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    // The variant holds the pointer itself, so its data is a pointer to that pointer.
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection)
        return;
    auto* budget = new Budget{std::chrono::milliseconds(budgetMs.load())};
    // From here the close event owns the budget, and the progress handler only borrows it. Limit a
    // connection once: a second call would replace this context and the first Budget would never
    // be freed.
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_CLOSE, traced, budget);
    // Looked at every few thousand steps of SQLite's machine.
    sqlite3_progress_handler(connection, 4000, overBudget, budget);
}

void setStatementBudget(std::chrono::milliseconds budget)
{
    budgetMs = budget.count();
}

}  // namespace records
