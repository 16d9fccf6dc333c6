// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <cstdio>

namespace bench {

// Runs one statement of a benchmark's own; false, said on standard output,
// when it fails.
inline bool runSql(QSqlDatabase database, const QString& statement)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    std::printf("FAIL: %s: %s\n", qPrintable(statement.left(60)), qPrintable(query.lastError().text()));
    return false;
}

}  // namespace bench
