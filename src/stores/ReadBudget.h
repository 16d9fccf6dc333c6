// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>

#include <chrono>

namespace records {

// Stops any statement on the open SQLite connection that runs past its
// time budget (SQLite's progress handler, reached through the driver's
// handle): a file whose schema makes a read run for ever cannot hold the
// program, and the statement fails as interrupted. Nothing for another
// driver.
void limitStatementTime(const QSqlDatabase& database);

// The budget of each statement on connections limited from now on: a
// minute unless a test asks for less.
void setStatementBudget(std::chrono::milliseconds budget);

}  // namespace records
