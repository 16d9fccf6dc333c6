// SPDX-License-Identifier: GPL-3.0-or-later
// The records as CSV files, for a pupil or a whole class.
#include "stores/SqlStore.h"

#include "core/Csv.h"
#include "core/OutputFile.h"
#include "stores/ConnectionWatch.h"
#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace records {

bool SqlStore::refuseExportTarget(const QString& file, QString& error) const
{
    // The records file, or one of the files SQLite keeps beside it while it
    // is open (it would delete an export written there), under any spelling.
    const auto resolved = [](const QString& path) {
        const QFileInfo info(path);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
    };
    const QString target = resolved(QFileInfo(file).isSymLink() ? QFileInfo(file).symLinkTarget() : file);
    const QString own = resolved(file_);
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal"),
                                  QStringLiteral(".lock")}) {
        if (target == own + suffix) {
            error = QCoreApplication::translate("records",
                                                "%1 is the records file itself; choose another file for the export.")
                        .arg(shown(file));
            return true;
        }
    }
    if (const QString reason = platform::whyFileCannotBeWritten(file); !reason.isEmpty()) {
        error = QCoreApplication::translate("records", "%1 cannot be written (%2).").arg(shown(file), reason);
        return true;
    }
    return false;
}

StoreOpener serverOpener(const ServerAddress& address)
{
    return [address = quickToConnect(address)](QString& error, ConnectionWatch& watch) -> std::unique_ptr<Store> {
        return ServerStore::open(address, error, [&watch](const QSqlDatabase& opened) { watch.watch(opened); });
    };
}

bool SqlStore::knowsPupil(const QString& pupil, QString& error)
{
    if (hasPupil(pupil, error))
        return true;
    if (error.isEmpty())
        error = QCoreApplication::translate("records", "There is no pupil called %1 in %2.").arg(pupil, shown(file_));
    return false;
}

bool SqlStore::exportCsv(const QString& given, const QString& file, QString& error)
{
    const QString pupil = spelling(given);
    if (refuseExportTarget(file, error))
        return false;
    return knowsPupil(pupil, error) && writeDigitsCsv(pupil, file, error);
}

bool SqlStore::exportClassCsv(const QString& file, QString& error)
{
    return !refuseExportTarget(file, error) && writeDigitsCsv(QString(), file, error);
}

bool SqlStore::exportProblemsCsv(const QString& given, const QString& file, QString& error)
{
    const QString pupil = spelling(given);
    if (refuseExportTarget(file, error))
        return false;
    return (pupil.isEmpty() || knowsPupil(pupil, error)) && writeProblemsCsv(pupil, file, error);
}

bool SqlStore::writeProblemsCsv(const QString& pupil, const QString& file, QString& error)
{
    QSqlQuery query(database());
    // On a school's server each row names the pupil's class.
    const bool school = database().driverName() == QLatin1String("QPSQL");
    query.prepare(QStringLiteral("SELECT u.name, p.started_ms, p.multiplicand, p.multiplier, p.lesson, p.practice,"
                                 " p.answer_shown, p.seconds, p.solved,"
                                 " (SELECT count(*) FROM digits d WHERE d.problem_id = p.id AND d.is_right = 0),"
                                 " p.computer, %1 FROM problems p JOIN pupils u ON u.id = p.pupil_id")
                      .arg(school ? QStringLiteral("(SELECT c.name FROM classes c WHERE c.id = u.class_id)")
                                  : QStringLiteral("NULL"))
                  + wherePupil(pupil) + QStringLiteral(" ORDER BY p.started_ms, p.id"));
    bindPupil(query, pupil);
    if (!query.exec()) {
        error = QCoreApplication::translate("records", "The records in %1 cannot be read (%2).")
                    .arg(shown(file_), query.lastError().text());
        return false;
    }
    std::vector<std::string> columns(std::begin(kProblemColumns), std::end(kProblemColumns));
    if (school)
        columns.emplace_back("class");
    std::string csv = csvRecord(columns);
    while (query.next()) {
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
        // A numbered lesson, or the practice it was posed in (weak steps, an
        // assignment), or nothing for a problem of the pupil's own.
        const QString practiceName = query.value(5).toString();
        const int lesson = query.value(4).toInt();
        const QString lessonText = !practiceName.isEmpty() ? practiceName
            : lesson > 0                                   ? QString::number(lesson)
                                                           : QString();
        std::vector<std::string> row{
            query.value(0).toString().toStdString(),
            time.toString(Qt::ISODate).toStdString(),
            query.value(2).toString().toStdString(),
            query.value(3).toString().toStdString(),
            lessonText.toStdString(),
            query.value(6).toInt() != 0 ? "yes" : "no",
            QString::number(query.value(7).toDouble(), 'f', 1).toStdString(),
            query.value(8).toInt() != 0 ? "yes" : "no",
            query.value(9).toString().toStdString(),
            query.value(10).toString().toStdString(),
        };
        if (school)
            row.push_back(query.value(11).toString().toStdString());
        csv += csvRecord(row);
    }
    QString reason;
    if (!platform::writeWholeFile(file, QByteArray::fromStdString(csv), reason)) {
        error = QCoreApplication::translate("records", "%1 cannot be written (%2).").arg(shown(file), reason);
        return false;
    }
    return true;
}

bool SqlStore::writeDigitsCsv(const QString& pupil, const QString& file, QString& error)
{
    const bool wholeClass = pupil.isEmpty();
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT u.name, d.time_ms, p.multiplicand, p.multiplier, d.position, d.kind, d.typed,"
                                 " d.expected, d.is_right, d.slip, p.computer")
                  + fromDigits() + wherePupil(pupil) + QStringLiteral(" ORDER BY d.id"));
    bindPupil(query, pupil);
    if (!query.exec()) {
        error = QCoreApplication::translate("records", "The records in %1 cannot be read (%2).")
                    .arg(shown(file_), query.lastError().text());
        return false;
    }
    // The class's CSV has the pupil's columns and the computer each row came from.
    std::vector<std::string> columns(std::begin(kDigitColumns), std::end(kDigitColumns));
    if (wholeClass)
        columns.emplace_back("computer");
    std::string csv = csvRecord(columns);
    while (query.next()) {
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
        std::vector<std::string> row({
            query.value(0).toString().toStdString(),
            time.toString(Qt::ISODate).toStdString(),
            query.value(2).toString().toStdString(),
            query.value(3).toString().toStdString(),
            query.value(4).toString().toStdString(),
            query.value(5).toString().toStdString(),
            query.value(6).toString().toStdString(),
            query.value(7).toString().toStdString(),
            query.value(8).toInt() != 0 ? "yes" : "no",
            query.value(9).toString().toStdString(),
        });
        if (wholeClass)
            row.push_back(query.value(10).toString().toStdString());
        csv += csvRecord(row);
    }
    QString reason;
    if (!platform::writeWholeFile(file, QByteArray::fromStdString(csv), reason)) {
        error = QCoreApplication::translate("records", "%1 cannot be written (%2).").arg(shown(file), reason);
        return false;
    }
    return true;
}

}  // namespace records
