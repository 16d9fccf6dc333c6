// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "teaching/KnowledgeTracing.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace records {

// The parameters as a school's computer keeps its copy of them (JSON), and
// back; a kind of step missing or out of its ranges gets the defaults.
QString tracingText(const practice::ClassParameters& parameters);
practice::ClassParameters tracingOfText(const QString& text);

// The class's parameters as the server keeps them (the defaults for a kind
// not fitted yet), and when the newest was fitted; nothing with the reason
// when they cannot be read.
std::optional<practice::ClassParameters> readServerTracing(QSqlDatabase& database, qint64* fittedMs, QString& error);

}  // namespace records
