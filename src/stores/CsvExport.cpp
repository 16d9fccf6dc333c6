// SPDX-License-Identifier: GPL-3.0-or-later
// The records as CSV files, for a pupil or a whole class.
#include "stores/SqlStore.h"

#include "core/Csv.h"
#include "core/OutputFile.h"
#include "stores/ConnectionWatch.h"
#include "stores/Dialect.h"
#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

namespace records {

// Writes records as CSV: the digits or problems of a pupil or the whole class into one file, or a
// pupil's rows, table by table, into a folder. The single-file exports first call
// refuseExportTarget, which returns true when the target must not be used, and then look up the
// pupil if one is named. Only then does writeDigitsCsv or writeProblemsCsv run its query, build
// the whole text in memory and hand it to writeWholeFile, so a failed query leaves the target
// alone. Both take an empty pupil name to mean the whole class. The opener for server stores is
// made here too.
bool SqlStore::refuseExportTarget(const QString& file, QString& error) const
{
    // The records file, or one of the files SQLite keeps beside it while it
    // is open (it would delete an export written there), under any spelling.
    const auto resolved = [](const QString& path) {
        // Only the folder is made canonical, since the export file may not exist yet and
        // canonicalFilePath gives nothing for a missing path. When the folder is missing too, the
        // plain absolute path is used.
        const QFileInfo info(path);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
    };
    // A link is replaced by what it points to, because `resolved` works out links in the folders
    // above a file but not the file name itself.
    const QString target = resolved(QFileInfo(file).isSymLink() ? QFileInfo(file).symLinkTarget() : file);
    const QString own = resolved(file_);
    // The empty suffix stands for the records file itself. With records in /data/class.db, the
    // loop also turns down /data/class.db-wal and the other names built the same way.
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

// The function returned holds its own copy of the address, already adjusted by quickToConnect, so
// the caller's may go. The watch is only borrowed: it is given the connection through the callback
// handed to ServerStore::open, so that another thread can cut it.
StoreOpener serverOpener(const ServerAddress& address)
{
    return [address = quickToConnect(address)](QString& error, ConnectionWatch& watch) -> std::unique_ptr<Store> {
        return ServerStore::open(address, error, [&watch](const QSqlDatabase& opened) { watch.watch(opened); });
    };
}

// hasPupil returns false both for a missing pupil and for a failed read, and only the text in
// `error` tells them apart. `error` must therefore be empty on entry, or an old reason is reported
// in place of the missing pupil.
bool SqlStore::knowsPupil(const QString& pupil, QString& error)
{
    if (hasPupil(pupil, error))
        return true;
    if (error.isEmpty())
        error = QCoreApplication::translate("records", "There is no pupil called %1 in %2.").arg(pupil, shown(file_));
    return false;
}

// The pupil is looked up even when the name is empty, because writeDigitsCsv would take an empty
// name as a request for the whole class.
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

// Unlike exportCsv, an empty name is accepted here and skips the lookup: it exports the problems
// of all pupils.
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
    const bool school = isClassServer(database());
    // Wrong digits are counted in a subquery rather than a join, so a problem without digits still
    // gets its row, with 0. Outside a school's server the last column is NULL, which keeps the
    // other positions the same in both cases.
    query.prepare(QStringLiteral("SELECT u.name, p.started_ms, p.multiplicand, p.multiplier, p.lesson, p.practice,"
                                 " p.answer_shown, p.seconds, p.solved,"
                                 " (SELECT count(*) FROM digits d WHERE d.problem_id = p.id AND d.is_right = 0),"
                                 " p.computer, %1 FROM problems p JOIN pupils u ON u.id = p.pupil_id")
                      .arg(school ? QStringLiteral("(SELECT c.name FROM classes c WHERE c.id = u.class_id)")
                                  : QStringLiteral("NULL"))
                  + wherePupil(pupil) + QStringLiteral(" ORDER BY p.started_ms, p.id"));
    // Must be given the same pupil as wherePupil above, so that the values bound match the
    // condition that was added.
    bindPupil(query, pupil);
    if (!query.exec()) {
        error = QCoreApplication::translate("records", "The records in %1 cannot be read (%2).")
                    .arg(shown(file_), query.lastError().text());
        return false;
    }
    // Headings and values are matched by position alone: a column added to kProblemColumns needs
    // its value at the same place in `row` below, and the class stays last in both.
    std::vector<std::string> columns(std::begin(kProblemColumns), std::end(kProblemColumns));
    if (school)
        columns.emplace_back("class");
    std::string csv = csvRecord(columns);
    while (query.next()) {
        // Taken as UTC, so the text does not depend on the time zone of the computer exporting: 0
        // becomes 1970-01-01T00:00:00Z.
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
        // A numbered lesson, or the practice it was posed in (weak steps, an
        // assignment), or nothing for a problem of the pupil's own.
        const QString practiceName = query.value(5).toString();
        const int lesson = query.value(4).toInt();
        // A practice name wins whatever the lesson number is; with no practice, lesson 3 gives "3"
        // and lesson 0 an empty field.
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

// Works in three stages: check the folder and the pupil, read all the tables into memory, then
// write the files. Since the folder has to be new or empty, the files removed after a failed write
// are ones this call made.
bool SqlStore::exportPupilRecords(const QString& given, const QString& folder, QString& error)
{
    const QString pupil = spelling(given);
    const QFileInfo target(folder);
    if (target.exists() && (!target.isDir() || !QDir(folder).isEmpty())) {
        error = QCoreApplication::translate("records",
                                            "%1 is not an empty folder: the pupil's records are written into a new"
                                            " or empty one.")
                    .arg(shown(folder));
        return false;
    }
    // Looked up before the folder is made, so an unknown name leaves no empty folder behind.
    if (!knowsPupil(pupil, error))
        return false;
    // Each table's rows of the pupil, every column as the records keep it.
    const QString ofPupil = QStringLiteral(" JOIN pupils u ON u.id = t.pupil_id WHERE u.name = ?");
    // Each query has exactly one placeholder, the pupil's name, because the loop below binds one
    // value to each. Selecting t.* keeps the columns of the joined tables out of the file.
    // Assignments are those set for the whole class as well as those given to this pupil.
    const struct {
        const char* file;
        QString query;
    } tables[] = {
        {"pupil.csv", QStringLiteral("SELECT t.* FROM pupils t WHERE t.name = ?")},
        {"problems.csv", QStringLiteral("SELECT t.* FROM problems t") + ofPupil + QStringLiteral(" ORDER BY t.id")},
        {"digits.csv",
         QStringLiteral("SELECT t.* FROM digits t JOIN problems p ON p.id = t.problem_id JOIN pupils u"
                        " ON u.id = p.pupil_id WHERE u.name = ? ORDER BY t.id")},
        {"lessons_done.csv", QStringLiteral("SELECT t.* FROM lessons_done t") + ofPupil},
        {"lesson_marks.csv", QStringLiteral("SELECT t.* FROM lesson_marks t") + ofPupil},
        {"activity.csv", QStringLiteral("SELECT t.* FROM activity t") + ofPupil},
        {"cell_counts.csv", QStringLiteral("SELECT t.* FROM cell_counts t") + ofPupil},
        {"assignments.csv",
         QStringLiteral("SELECT t.* FROM assignments t WHERE t.whole_class = 1 OR t.id IN (SELECT"
                        " s.assignment_id FROM assignment_pupils s JOIN pupils u ON"
                        " u.id = s.pupil_id WHERE u.name = ?) ORDER BY t.id")},
        {"assignments_done.csv", QStringLiteral("SELECT t.* FROM assignments_done t") + ofPupil},
        {"assignment_tries.csv", QStringLiteral("SELECT t.* FROM assignment_tries t") + ofPupil},
    };
    // Read whole first: nothing is written unless everything was read.
    std::vector<std::pair<QString, QByteArray>> files;
    for (const auto& table : tables) {
        QSqlQuery query(database());
        query.prepare(table.query);
        query.addBindValue(pupil);
        if (!query.exec()) {
            error = cannotRead(query.lastError());
            return false;
        }
        std::vector<std::string> columns;
        // The column names come from the result itself, not from its rows, so a table with nothing
        // for this pupil still yields a file with its heading line.
        const QSqlRecord record = query.record();
        for (int column = 0; column < record.count(); ++column)
            columns.push_back(record.fieldName(column).toStdString());
        std::string csv = csvRecord(columns);
        while (query.next()) {
            std::vector<std::string> row;
            // A NULL turns into an empty field, just as an empty text does.
            for (int column = 0; column < record.count(); ++column)
                row.push_back(query.value(column).toString().toStdString());
            csv += csvRecord(row);
        }
        files.emplace_back(QLatin1String(table.file), QByteArray::fromStdString(csv));
    }
    // mkpath also succeeds when the folder is there already, and makes missing parent folders.
    if (!QDir().mkpath(folder)) {
        error = QCoreApplication::translate("records", "%1 cannot be written (%2).")
                    .arg(shown(folder), QCoreApplication::translate("records", "the folder cannot be made"));
        return false;
    }
    QStringList written;
    for (const auto& [name, bytes] : files) {
        const QString path = QDir(folder).filePath(name);
        QString reason;
        if (!platform::writeWholeFile(path, bytes, reason)) {
            // A partial set could pass for the pupil's full records, so the files already written
            // are removed; the folder itself stays.
            for (const QString& done : written)
                QFile::remove(done);
            error = QCoreApplication::translate("records", "%1 cannot be written (%2).").arg(shown(path), reason);
            return false;
        }
        written.append(path);
    }
    return true;
}

// The query is the same for one pupil and for the class; the computer is always selected, as
// column 10, but goes into the file only for the class.
bool SqlStore::writeDigitsCsv(const QString& pupil, const QString& file, QString& error)
{
    const bool wholeClass = pupil.isEmpty();
    QSqlQuery query(database());
    // The aliases u, p and d are not set up here: fromDigits has to supply them for the columns,
    // the pupil condition and the order.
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
    // The same test guards the value added to each row below; the two must agree or the rows and
    // the heading differ in length.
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
    // Reached only after the rows have been gathered; a failure here is reported with the target's
    // name, whereas a failed query names the records file.
    if (!platform::writeWholeFile(file, QByteArray::fromStdString(csv), reason)) {
        error = QCoreApplication::translate("records", "%1 cannot be written (%2).").arg(shown(file), reason);
        return false;
    }
    return true;
}

}  // namespace records
