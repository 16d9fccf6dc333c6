// SPDX-License-Identifier: GPL-3.0-or-later
// The records as CSV files, for a pupil or a whole class.
#include "records/SqlStore.h"

#include "platform/OutputFile.h"
#include "records/Csv.h"
#include "records/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>

#include <thread>

namespace records {

// Writes the recorded digits as a CSV file, for one pupil or the whole class. Both exports first
// refuse a target that is the store's own file or cannot be written, and both end in the same
// query and writer, where an empty pupil name means everyone. With a server address set, a pupil's
// export is run again on a store opened at the server, while this thread keeps handling events.
// Failures come back as false with the reason in the error text.
bool SqlStore::refuseExportTarget(const QString& file, QString& error) const
{
    // The records file, or one of the files SQLite keeps beside it while it
    // is open (it would delete an export written there), under any spelling.
    const auto resolved = [](const QString& path) {
        const QFileInfo info(path);
        // Only the folder is resolved, since the export file may not exist yet;
        // canonicalFilePath() is empty for a folder that does not exist, and the absolute path
        // then serves.
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
    };
    // A link is judged by the file it points to, or a link to the records would pass.
    const QString target = resolved(QFileInfo(file).isSymLink() ? QFileInfo(file).symLinkTarget() : file);
    const QString own = resolved(file_);
    // The empty suffix stands for the records file itself: with /d/r.sqlite open, /d/r.sqlite-wal
    // is refused as well.
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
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

bool SqlStore::exportCsv(const QString& pupil, const QString& file, QString& error)
{
    if (refuseExportTarget(file, error))
        return false;
    // A class's records are exported from the server, which has them all:
    // read on a thread of their own, the events of this one going on.
    if (serverAddress_) {
        const ServerAddress address = quickToConnect(*serverAddress_);
        bool written = false;
        QString said;
        QEventLoop waiting;
        std::thread reading([&] {
            {
                // The inner block closes the server's store on the thread that opened it, before
                // the wait is ended: Qt's database connections belong to one thread.
                const std::unique_ptr<SqlStore> server = openServer(address, false, said);
                written = server && server->exportCsv(pupil, file, said);
            }
            // Queued, so that a reading that ends before exec() starts still ends the wait; a
            // direct quit() would be lost then.
            QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
        });
        waiting.exec();
        // The thread writes to locals of this function, which are read only after the join.
        reading.join();
        error = said;
        return written;
    }
    if (!hasPupil(pupil, error)) {
        // No error text means the look-up worked and found no such pupil; otherwise its own reason
        // is kept.
        if (error.isEmpty())
            error
                = QCoreApplication::translate("records", "There is no pupil called %1 in %2.").arg(pupil, shown(file_));
        return false;
    }
    return writeDigitsCsv(pupil, file, error);
}

bool SqlStore::exportClassCsv(const QString& file, QString& error)
{
    return !refuseExportTarget(file, error) && writeDigitsCsv(QString(), file, error);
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
        // Times are written in UTC: 0 ms gives 1970-01-01T00:00:00Z, whatever the computer's time
        // zone.
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
        // The values follow the order of the SELECT and stand under the headings of kDigitColumns,
        // so the three change together.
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
    // The file is touched only once the whole text is built, so a failed query leaves it alone.
    if (!platform::writeWholeFile(file, QByteArray::fromStdString(csv), reason)) {
        error = QCoreApplication::translate("records", "%1 cannot be written (%2).").arg(shown(file), reason);
        return false;
    }
    return true;
}

}  // namespace records
