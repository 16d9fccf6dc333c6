// SPDX-License-Identifier: GPL-3.0-or-later
// Checking and opening a records file: a file that is not one of ours, is
// damaged or is of a newer version is refused without a byte of it changed.
#include "stores/FileStore.h"

#include "core/Numbers.h"
#include "stores/QueueStore.h"

#include "stores/FileSystem.h"
#include "stores/ReadBudget.h"
#include "stores/Schema.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSysInfo>
#include <QUrl>

#if defined(Q_OS_UNIX)
#include <sys/time.h>
#endif

namespace records {
namespace {

// Why a file that is there cannot be opened as records, before SQLite opens
// it: anything but an empty file or an SQLite database is left alone.
QString problemWithExistingFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return QCoreApplication::translate("records", "%1 is not a file.").arg(shown(file));
    QFile reader(file);
    if (!reader.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("records", "%1 cannot be read (%2).").arg(shown(file), reader.errorString());
    static const QByteArray kHeader("SQLite format 3\0", 16);
    const QByteArray start = reader.read(kHeader.size());
    if (!start.isEmpty() && start != kHeader)
        return QCoreApplication::translate("records", "%1 is not a records file of this program.").arg(shown(file));
    return {};
}

bool hasTables(QSqlDatabase& database)
{
    QSqlQuery query(database);
    return !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()
        || query.value(0).toInt() != 0;
}

// Why the open SQLite file cannot be used as records; empty when it can.
QString recordsFileProblem(QSqlDatabase& database, const QString& file)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        if (!damaged(query.lastError()))
            return cannotUse(file, query.lastError());
        return QCoreApplication::translate("records", "%1 is damaged and cannot be read (%2).")
            .arg(shown(file), query.lastError().text());
    }
    if (query.value(0).toString() != QLatin1String("ok"))
        return QCoreApplication::translate("records", "%1 is damaged and cannot be read.").arg(shown(file));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return cannotUse(file, query.lastError());
    const int version = query.value(0).toInt();
    query.finish();
    if (version > kSchemaVersion)
        return newerVersion(shown(file), version);
    if (version == 0 ? hasTables(database) : !holdsRecordsTables(database, version))
        return QCoreApplication::translate("records", "%1 is not a records file of this program.").arg(shown(file));
    return {};
}

// Why an SQLite file that is there cannot be used as records, read through a
// connection that cannot write: another program's file, a damaged one or
// one of a newer version is refused without a byte of it, or of the log
// beside it, changed.
QString inspectReadOnly(const QString& file)
{
    static std::atomic<int> inspections{0};
    const QString connection = QStringLiteral("zembrisk-inspect-%1").arg(++inspections);
    QString error;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        if (!database.isValid())
            return QCoreApplication::translate("records", "Qt's SQLite driver is not installed.");
        // Without a log or journal beside it the file holds everything
        // written, and is read as it stands: no lock, no log and no index
        // file made beside it. A log is read as well, never folded into the
        // file; a journal left by a write cut short is not rolled back here.
        if (QFileInfo::exists(file + QStringLiteral("-wal")) || QFileInfo::exists(file + QStringLiteral("-journal"))) {
            database.setDatabaseName(file);
            database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=300"));
        } else {
            database.setDatabaseName(
                QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded)
                + QStringLiteral("?immutable=1"));
            database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        }
        if (!database.open()) {
            error = QCoreApplication::translate("records", "%1 cannot be opened (%2).")
                        .arg(shown(file), database.lastError().text());
        } else {
            limitStatementTime(database);
            error = recordsFileProblem(database, file);
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

}  // namespace

namespace {

// A lock another computer's tutor has not touched for this long is taken
// to be left over: that tutor touches its lock while it writes.
constexpr qint64 kForeignLockSeconds = 24 * 60 * 60;
// A lock without the holder's name is taken to be left over once it is this
// old (the holder writes its name at once).
constexpr qint64 kGarbledLockSeconds = 2;

}  // namespace

bool FileStore::claim(QString& error)
{
    if (claim_)
        return true;
    const QString path = file() + QStringLiteral(".lock");
    // Only a regular file is taken for the lock: opening a FIFO would wait
    // for ever, and a device, a folder or a link is left as it is.
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        error = QCoreApplication::translate("records", "%1 cannot be used (%2).")
                    .arg(shown(file()),
                         QCoreApplication::translate("files", "it is not an ordinary file, and it is left as it is"));
        return false;
    }
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as the tutor runs: never stale by its age alone, but
    // when the program that holds it on this computer is gone (Qt's own
    // check), when it names no holder, or when it is another computer's and
    // that computer's tutor has not touched it for a day.
    lock->setStaleLockTime(0);
    const auto take = [&] {
        claim_ = std::move(lock);
        touchedMs_ = QDateTime::currentMSecsSinceEpoch();
        return true;
    };
    if (lock->tryLock(0))
        return take();
    qint64 pid = 0;
    QString host;
    QString application;
    const bool named = lock->getLockInfo(&pid, &host, &application);
    const QDateTime touched = QFileInfo(path).lastModified();
    const qint64 age = touched.secsTo(QDateTime::currentDateTime());
    const bool elsewhere = named && !host.isEmpty() && host != QSysInfo::machineHostName();
    if (lock->error() == QLockFile::LockFailedError
        && ((!named && age > kGarbledLockSeconds) || (elsewhere && age > kForeignLockSeconds))
        && lock->removeStaleLockFile() && lock->tryLock(0))
        return take();
    if (elsewhere) {
        error = QCoreApplication::translate("records",
                                            "%1 is in use on %2 since %3. Close the tutor there and try again.")
                    .arg(shown(file()), host, platform::shortDateTime(touched));
    } else {
        error = QCoreApplication::translate("records", "%1 is in use by another program. Close it and try again.")
                    .arg(shown(file()));
    }
    return false;
}

void FileStore::written()
{
    // Touched at most once an hour, so that another computer sharing the
    // folder sees this tutor is still here.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!claim_ || now - touchedMs_ < 60 * 60 * 1000)
        return;
    touchedMs_ = now;
#if defined(Q_OS_UNIX)
    ::utimes(QFile::encodeName(file() + QStringLiteral(".lock")).constData(), nullptr);
#endif
}

FileStore::FileStore(QString file, QString connection)
    : SqlStore(std::move(file), std::move(connection))
{
}

FileStore::~FileStore() = default;

std::unique_ptr<FileStore> FileStore::open(const QString& file, QString& error)
{
    std::unique_ptr<FileStore> store;
    leftAsItWasUnless(file, [&] {
        store.reset(new FileStore(QFileInfo(file).absoluteFilePath(), newConnectionName("records")));
        if (!store->openFile(file, true, error))
            store.reset();
        return store != nullptr;
    });
    return store;
}

bool FileStore::leftAsItWasUnless(const QString& file, const std::function<bool()>& open)
{
    // A file that cannot be used is left as it was: what the open makes
    // (the file itself, SQLite's files beside it) goes again when it fails.
    const QStringList made{file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm"),
                           file + QStringLiteral("-journal")};
    QStringList there;
    for (const QString& path : made) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            there.append(path);
    }
    if (open())
        return true;
    for (const QString& path : made) {
        if (!there.contains(path))
            QFile::remove(path);
    }
    return false;
}

std::unique_ptr<QueueStore> QueueStore::open(const QString& file, QString& error)
{
    // Checked whole when the program opened it; another connection to it
    // needs only to see that it is of this version.
    if (!QFileInfo(file).isFile()) {
        error = QCoreApplication::translate("records", "%1 is not a file.").arg(shown(file));
        return nullptr;
    }
    std::unique_ptr<QueueStore> store(new QueueStore(QFileInfo(file).absoluteFilePath(), newConnectionName("queue")));
    if (!store->openFile(file, false, error))
        return nullptr;
    return store;
}

bool SqlStore::openFile(const QString& file, bool inspect, QString& error)
{
    const QFileInfo info(file);
    if (info.exists() || info.isSymLink()) {
        error = problemWithExistingFile(file);
        if (!error.isEmpty())
            return false;
    } else if (!QDir().mkpath(info.absolutePath())) {
        error = QCoreApplication::translate("records", "The folder %1 cannot be made.").arg(shown(info.absolutePath()));
        return false;
    }

    // A file that is there is looked at read-only first: only a records file
    // of this version or an older one is then opened for writing.
    if (inspect && info.exists() && info.size() > 0) {
        error = inspectReadOnly(file);
        if (!error.isEmpty())
            return false;
    }

    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!database.isValid()) {
        error = QCoreApplication::translate("records", "Qt's SQLite driver is not installed.");
        return false;
    }
    database.setDatabaseName(info.absoluteFilePath());
    // A short wait while opening: a writer that holds the file longer is
    // another program using it.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=300"));
    if (!database.open()) {
        error = QCoreApplication::translate("records", "%1 cannot be opened (%2).")
                    .arg(shown(file), database.lastError().text());
        return false;
    }
    limitStatementTime(database);

    QSqlQuery query(database);
    const auto failed = [&](const QSqlError& sqlError) {
        error = cannotUse(file, sqlError);
        return false;
    };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(query.lastError());
    const int version = query.value(0).toInt();
    // Read again, as it is now that the file is open for writing.
    if (version > kSchemaVersion) {
        error = newerVersion(shown(file), version);
        return false;
    }
    // The write-ahead log lets the Progress window read while a problem is
    // written; a program killed mid-write loses only that transaction. On a
    // network file system (school home folders often are) the log is unsafe:
    // there the rollback journal, every commit synced whole.
    const Journal journal = journalForFile(info.absoluteFilePath());
    if (!query.exec(journal == Journal::Rollback ? QStringLiteral("PRAGMA journal_mode = DELETE")
                                                 : QStringLiteral("PRAGMA journal_mode = WAL"))
        || !query.next())
        return failed(query.lastError());
    // The log is left as it is while another program has the file open.
    if (journal == Journal::Rollback && query.value(0).toString() != QLatin1String("delete")) {
        error = QCoreApplication::translate("records", "%1 is in use by another program. Close it and try again.")
                    .arg(shown(file));
        return false;
    }
    query.finish();
    {
        // Setting the version writes to the file even when it is up to date,
        // so a file or folder that cannot be written shows here, not later.
        WriteTransaction transaction(database);
        if (!transaction.begun())
            return failed(transaction.beginError());
        QString migrateError;
        if (!migrate(database, version, migrateError)) {
            error = QCoreApplication::translate("records", "%1 cannot be used (%2).").arg(shown(file), migrateError);
            return false;
        }
        if (!transaction.commit())
            return failed(transaction.commitError());
    }
    // The log is copied into the file when the last connection closes, not
    // in the middle of a pupil's problem, where it would cost the time of a
    // full write of the file.
    if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON"))
        || !query.exec(journal == Journal::Rollback ? QStringLiteral("PRAGMA synchronous = FULL")
                                                    : QStringLiteral("PRAGMA synchronous = NORMAL"))
        || !query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"))
        || !query.exec(QStringLiteral("PRAGMA busy_timeout = 2000")))
        return failed(query.lastError());
    return true;
}

}  // namespace records
