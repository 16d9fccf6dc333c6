// SPDX-License-Identifier: GPL-3.0-or-later
// Knowledge tracing's parameters of a class: fitted by its teacher's program
// to the class's first digits and kept on the class server; a school's
// computer keeps the copy it read last.
#include "stores/SqlStore.h"

#include "stores/Dialect.h"
#include "stores/SqlSupport.h"
#include "stores/Tracing.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace records {

namespace {

constexpr qint64 kRefitAfterMs = 24LL * 60 * 60 * 1000;
// Each pupil's latest problems a fit reads (for a class of 30, some 60,000
// first digits).
constexpr int kFittedProblemsPerPupil = 700;

// The parameters of a kind of step kept in one place, if they are numbers
// inside the ranges a fit keeps to.
std::optional<practice::TracingParameters> within(double known, double learn, double guess, double slip)
{
    const auto inside = [](double value, practice::ParameterRange range) {
        return std::isfinite(value) && value >= range.low && value <= range.high;
    };
    if (!inside(known, practice::kKnownRange) || !inside(learn, practice::kLearnRange)
        || !inside(guess, practice::kGuessRange) || !inside(slip, practice::kSlipRange))
        return std::nullopt;
    return practice::TracingParameters{known, learn, guess, slip};
}

}  // namespace

QString tracingText(const practice::ClassParameters& parameters)
{
    QJsonObject kinds;
    for (std::size_t kind = 0; kind < std::size(kKindNames); ++kind) {
        const practice::TracingParameters& p = parameters.byKind[kind];
        kinds.insert(QLatin1String(kKindNames[kind]),
                     QJsonObject{{QStringLiteral("known"), p.known},
                                 {QStringLiteral("learn"), p.learn},
                                 {QStringLiteral("guess"), p.guess},
                                 {QStringLiteral("slip"), p.slip}});
    }
    return QString::fromUtf8(QJsonDocument(kinds).toJson(QJsonDocument::Compact));
}

practice::ClassParameters tracingOfText(const QString& text)
{
    practice::ClassParameters parameters;
    const QJsonObject kinds = QJsonDocument::fromJson(text.toUtf8()).object();
    for (std::size_t kind = 0; kind < std::size(kKindNames); ++kind) {
        const QJsonObject p = kinds.value(QLatin1String(kKindNames[kind])).toObject();
        if (const auto kept
            = within(p.value(QStringLiteral("known")).toDouble(-1), p.value(QStringLiteral("learn")).toDouble(-1),
                     p.value(QStringLiteral("guess")).toDouble(-1), p.value(QStringLiteral("slip")).toDouble(-1)))
            parameters.byKind[kind] = *kept;
    }
    return parameters;
}

std::optional<practice::ClassParameters> readServerTracing(QSqlDatabase& database, qint64* fittedMs, QString& error)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral(
            "SELECT kind, known, learn, guess, slip, fitted_ms FROM public.zembrisk_tracing_parameters()"))) {
        error = query.lastError().text();
        return std::nullopt;
    }
    practice::ClassParameters parameters;
    while (query.next()) {
        const int kind = kindIndex(query.value(0).toString());
        const auto kept = within(query.value(1).toDouble(), query.value(2).toDouble(), query.value(3).toDouble(),
                                 query.value(4).toDouble());
        if (kind < 0 || !kept)
            continue;
        parameters.byKind[static_cast<std::size_t>(kind)] = *kept;
        if (fittedMs)
            *fittedMs = std::max(*fittedMs, query.value(5).toLongLong());
    }
    return parameters;
}

practice::ClassParameters SqlStore::tracingParameters()
{
    QSqlDatabase db = database();
    QString ignored;  // what cannot be read leaves the defaults
    if (isClassServer(db))
        return readServerTracing(db, nullptr, ignored).value_or(practice::ClassParameters{});
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT value FROM settings WHERE name = 'tracing'")) || !query.next())
        return {};
    return tracingOfText(query.value(0).toString());
}

bool SqlStore::tracingFitDue()
{
    QSqlDatabase db = database();
    qint64 fittedMs = 0;
    QString unread;
    return isClassServer(db) && readServerTracing(db, &fittedMs, unread)
        && QDateTime::currentMSecsSinceEpoch() - fittedMs >= kRefitAfterMs;
}

bool SqlStore::fitTracingIfDue(QString& error)
{
    QSqlDatabase db = database();
    if (!tracingFitDue())
        return true;
    // Each pupil's first digits in each cell, oldest first (not those of a
    // problem whose answer was shown), of each pupil's latest problems (a
    // school year's would take minutes to read), found through the index of
    // each pupil's problems by time: the sequences of each kind of step.
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT pupil_id, multiplier, kind, is_right FROM public.zembrisk_first_digits(NULL, ?)"));
    query.addBindValue(kFittedProblemsPerPupil);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    std::array<std::vector<std::vector<bool>>, 4> sequences;
    std::tuple<qlonglong, int, int> last{-1, -1, -1};
    while (query.next()) {
        const int kind = kindIndex(query.value(2).toString());
        if (kind < 0)
            continue;
        const std::tuple<qlonglong, int, int> cell{query.value(0).toLongLong(), query.value(1).toInt(), kind};
        auto& ofKind = sequences[static_cast<std::size_t>(kind)];
        if (cell != last || ofKind.empty())
            ofKind.emplace_back();
        ofKind.back().push_back(query.value(3).toInt() != 0);
        last = cell;
    }
    query.finish();
    const practice::ClassParameters defaults;
    for (std::size_t kind = 0; kind < sequences.size(); ++kind) {
        const practice::FitResult fit = practice::fitParameters(sequences[kind], defaults.byKind[kind]);
        if (!fit.fitted)
            continue;
        if (fit.clamped)
            qInfo("knowledge tracing: the class's fit of %s fell outside its ranges and was kept at their edges",
                  kKindNames[kind]);
        query.prepare(QStringLiteral("SELECT public.zembrisk_keep_tracing(?, ?, ?, ?, ?, ?)"));
        query.addBindValue(QLatin1String(kKindNames[kind]));
        query.addBindValue(fit.parameters.known);
        query.addBindValue(fit.parameters.learn);
        query.addBindValue(fit.parameters.guess);
        query.addBindValue(fit.parameters.slip);
        query.addBindValue(fit.firstDigits);
        if (!query.exec()) {
            error = query.lastError().text();
            return false;
        }
    }
    return true;
}

}  // namespace records
