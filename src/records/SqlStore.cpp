// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SqlStore.h"

#include "platform/OutputFile.h"
#include "practice/Lessons.h"
#include "records/ClassSender.h"
#include "records/Csv.h"
#include "records/Schema.h"
#include "records/ServerAddress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include <atomic>

namespace records {
namespace {

// Keeps pupils, problems, typed digits and lesson marks in an SQLite file or on a PostgreSQL
// server, behind a store object that owns one named Qt connection. Opening a file checks it
// read-only, opens it for writing and migrates it in a transaction before the store is handed out;
// a server gets the version check and, where allowed, the migration. Problems and lesson marks are
// written inside a WriteTransaction. A store opened for a class also queues them in an outbox
// table within that transaction and wakes a sender after the commit. The reading methods share
// their joins and pupil conditions.
QString shown(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

// Why records of a newer version are left alone, in a file or on a server.
QString newerVersion(const QString& where, int version)
{
    return QCoreApplication::translate(
               "records",
               "%1 was written by a newer version of this program (records version %2; this version knows "
               "up to %3).")
        .arg(where)
        .arg(version)
        .arg(kSchemaVersion);
}

// SQLite's primary result code behind a Qt SQL error.
int sqliteCode(const QSqlError& error)
{
    bool ok = false;
    // SQLite may report an extended code that keeps the primary one in its low byte: 261 & 0xff is
    // 5, plain "busy". Text that is no number gives -1, which matches none of the codes compared
    // here.
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// The file's contents are broken, as opposed to the file being out of reach.
bool damaged(const QSqlError& error)
{
    constexpr int kCorrupt = 11;
    constexpr int kNotADatabase = 26;
    const int code = sqliteCode(error);
    return code == kCorrupt || code == kNotADatabase;
}

// The digits with their problems and pupils: d, p and u.
const QString kDigits
    = QStringLiteral(" FROM digits d JOIN problems p ON p.id = d.problem_id JOIN pupils u ON u.id = p.pupil_id");
// The digits of one pupil (the name bound to the one placeholder).
const QString kPupilDigits = kDigits + QStringLiteral(" WHERE u.name = ?");

// The condition on the pupils u that takes one pupil, or the whole class for
// an empty name (further conditions follow with AND); bindPupil() binds it.
QString wherePupil(const QString& pupil)
{
    return pupil.isEmpty() ? QStringLiteral(" WHERE 1 = 1") : QStringLiteral(" WHERE u.name = ?");
}

void bindPupil(QSqlQuery& query, const QString& pupil)
{
    // This must get the same name as wherePupil(): an empty one leaves no placeholder in the SQL,
    // and binding a value anyway would shift or break the binding.
    if (!pupil.isEmpty())
        query.addBindValue(pupil);
}

bool inUse(const QSqlError& error)
{
    constexpr int kBusy = 5;
    constexpr int kLocked = 6;
    const int code = sqliteCode(error);
    return code == kBusy || code == kLocked;
}

// Why a file that is there cannot be opened as records, before SQLite opens
// it: anything but an empty file or an SQLite database is left alone.
QString problemWithExistingFile(const QString& file)
{
    const QFileInfo info(file);
    // A link that points nowhere also ends here, because openFile() sends links to this check even
    // when their target does not exist.
    if (!info.isFile())
        return QCoreApplication::translate("records", "%1 is not a file.").arg(shown(file));
    QFile reader(file);
    if (!reader.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("records", "%1 cannot be read (%2).").arg(shown(file), reader.errorString());
    // The length is given because the header's sixteenth byte is a null character, which the
    // literal alone would not carry into the array.
    static const QByteArray kHeader("SQLite format 3\0", 16);
    const QByteArray start = reader.read(kHeader.size());
    // An empty file passes, as SQLite treats it as a new database. A file shorter than the header
    // but not empty differs from it and is refused.
    if (!start.isEmpty() && start != kHeader)
        return QCoreApplication::translate("records", "%1 is not a records file of this program.").arg(shown(file));
    return {};
}

QString cannotUse(const QString& file, const QSqlError& sqlError)
{
    if (inUse(sqlError))
        return QCoreApplication::translate("records", "%1 is in use by another program. Close it and try again.")
            .arg(shown(file));
    return QCoreApplication::translate("records", "%1 cannot be used (%2).").arg(shown(file), sqlError.text());
}

bool hasTables(QSqlDatabase& database)
{
    QSqlQuery query(database);
    // A query that fails counts as "has tables", so a file whose contents cannot be listed is
    // refused rather than set up as new records.
    return !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()
        || query.value(0).toInt() != 0;
}

// Why the open SQLite file cannot be used as records; empty when it can.
QString recordsFileProblem(QSqlDatabase& database, const QString& file)
{
    QSqlQuery query(database);
    // The first statement that really reads the file is this one, so a broken database can show as
    // an SQL error here as well as in the result row. Errors that are not about the contents, such
    // as a lock, go to cannotUse().
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        if (!damaged(query.lastError()))
            return cannotUse(file, query.lastError());
        return QCoreApplication::translate("records", "%1 is damaged and cannot be read (%2).")
            .arg(shown(file), query.lastError().text());
    }
    // A sound file gives the single row "ok"; otherwise the rows describe the faults found.
    if (query.value(0).toString() != QLatin1String("ok"))
        return QCoreApplication::translate("records", "%1 is damaged and cannot be read.").arg(shown(file));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return cannotUse(file, query.lastError());
    const int version = query.value(0).toInt();
    query.finish();
    // A newer version is told apart before the tables are compared, since its tables may differ
    // from those known here and it would be reported as a foreign file.
    if (version > kSchemaVersion)
        return newerVersion(shown(file), version);
    // Version 0 is also what a database has whose program never set user_version, so it is
    // accepted only without tables. From version 1 on, the tables of that version must be there.
    if (version == 0 ? hasTables(database) : !HoldsRecordsTables(database, version))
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
    // Qt keeps connections by name for the whole process, so each inspection takes a fresh number;
    // the counter is atomic, so two threads cannot draw the same one.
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
            // The path is percent-encoded because SQLite reads this as a URI: a question mark or a
            // hash in a file name would otherwise end the path early.
            database.setDatabaseName(
                QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded)
                + QStringLiteral("?immutable=1"));
            database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        }
        if (!database.open()) {
            error = QCoreApplication::translate("records", "%1 cannot be opened (%2).")
                        .arg(shown(file), database.lastError().text());
        } else {
            error = recordsFileProblem(database, file);
            database.close();
        }
    }
    // Qt wants no QSqlDatabase copy or query alive when a connection is removed, which is why the
    // block above ends first. The error is kept outside the block for the same reason.
    QSqlDatabase::removeDatabase(connection);
    return error;
}

// BEGIN IMMEDIATE takes the write lock at once, so that a writer elsewhere
// shows at the start; whatever is not committed is rolled back.
class WriteTransaction {
public:
    explicit WriteTransaction(QSqlDatabase database)
        : query_(database)
    {
        // PostgreSQL has no BEGIN IMMEDIATE; there a plain BEGIN is sent, and a conflict with
        // another writer shows at a later statement.
        begun_ = query_.exec(IsPostgres(database) ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~WriteTransaction()
    {
        // This makes every early return between begin and commit undo the work, and a failed
        // commit too, since committed_ stays false. When BEGIN itself failed there is no
        // transaction of this object to roll back.
        if (begun_ && !committed_)
            query_.exec(QStringLiteral("ROLLBACK"));
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool begun() const { return begun_; }
    // The same query runs BEGIN and COMMIT, so this and commitError() both give the error of
    // whichever ran last. Read it before the next step.
    QSqlError beginError() const { return query_.lastError(); }
    bool commit()
    {
        committed_ = query_.exec(QStringLiteral("COMMIT"));
        return committed_;
    }
    QSqlError commitError() const { return query_.lastError(); }

private:
    QSqlQuery query_;
    bool begun_ = false;
    bool committed_ = false;
};

int kindIndex(const QString& name)
{
    // The index is the second subscript of the Mastery table, so the order of kKindNames decides
    // where a kind's share lands. An unknown kind gives -1, and mastery() skips it.
    for (int kind = 0; kind < 4; ++kind) {
        if (name == QLatin1String(kKindNames[kind]))
            return kind;
    }
    return -1;
}

}  // namespace

// Only the names are stored here. The opening function registers the connection under this name
// afterwards, and the destructor removes it whether or not it was ever opened.
SqlStore::SqlStore(QString file, QString connection)
    : file_(std::move(file))
    , connection_(std::move(connection))
{
}

SqlStore::~SqlStore()
{
    // What is being sent, and what is queued, gets its time first.
    sender_.reset();
    {
        // The false keeps Qt from opening the connection just to close it, as would happen for a
        // store given up before its database was open. The inner block drops this handle before
        // the connection is removed.
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

std::unique_ptr<SqlStore> SqlStore::open(const QString& file, QString& error)
{
    // A file that cannot be used is left as it was: what this open makes
    // (the file itself, SQLite's files beside it) goes again when it fails.
    const QStringList made{file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm"),
                           file + QStringLiteral("-journal")};
    // What is there must be noted before openFile() runs, because afterwards a file just made
    // looks like one that was there all along. A dangling link does not "exist", so links are
    // asked for separately and are not deleted.
    QStringList there;
    for (const QString& path : made) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            there.append(path);
    }
    std::unique_ptr<SqlStore> store = openFile(file, error);
    if (!store) {
        // A failed openFile() has already destroyed its store and closed the connection, so SQLite
        // no longer holds these files when they are removed.
        for (const QString& path : made) {
            if (!there.contains(path))
                QFile::remove(path);
        }
    }
    return store;
}

std::unique_ptr<SqlStore> SqlStore::openFile(const QString& file, QString& error)
{
    // This snapshot is taken before anything is created, and the later size check uses it too. A
    // relative name is made absolute from it for the store, so a later change of the working
    // directory does not matter.
    const QFileInfo info(file);
    if (info.exists() || info.isSymLink()) {
        error = problemWithExistingFile(file);
        if (!error.isEmpty())
            return nullptr;
    } else if (!QDir().mkpath(info.absolutePath())) {
        error = QCoreApplication::translate("records", "The folder %1 cannot be made.").arg(shown(info.absolutePath()));
        return nullptr;
    }

    // A file that is there is looked at read-only first: only a records file
    // of this version or an older one is then opened for writing.
    if (info.exists() && info.size() > 0) {
        // An empty file skips this, having nothing to protect. The result is assigned either way,
        // so a success leaves error empty.
        error = inspectReadOnly(file);
        if (!error.isEmpty())
            return nullptr;
    }

    static std::atomic<int> connections{0};
    const QString connection = QStringLiteral("zembrisk-records-%1").arg(++connections);
    // The store is declared before the database handle and the query on purpose: locals go in
    // reverse order, so on an early return both are gone when the store's destructor removes the
    // connection.
    std::unique_ptr<SqlStore> store(new SqlStore(info.absoluteFilePath(), connection));
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    if (!database.isValid()) {
        error = QCoreApplication::translate("records", "Qt's SQLite driver is not installed.");
        return nullptr;
    }
    database.setDatabaseName(info.absoluteFilePath());
    // A short wait while opening: a writer that holds the file longer is
    // another program using it.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=300"));
    if (!database.open()) {
        error = QCoreApplication::translate("records", "%1 cannot be opened (%2).")
                    .arg(shown(file), database.lastError().text());
        return nullptr;
    }

    QSqlQuery query(database);
    // The lambda fills in error and yields a null pointer, so a failing step can end the function
    // in one statement. A busy or locked database gets the "in use" message through cannotUse().
    const auto failed = [&](const QSqlError& sqlError) {
        error = cannotUse(file, sqlError);
        return nullptr;
    };
    // Another program may have changed the file between the read-only look and this open, and the
    // version read here is the one Migrate() starts from.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(query.lastError());
    const int version = query.value(0).toInt();
    // Read again, as it is now that the file is open for writing.
    if (version > kSchemaVersion) {
        error = newerVersion(shown(file), version);
        return nullptr;
    }
    // The write-ahead log lets the Progress window read while a problem is
    // written; a program killed mid-write loses only that transaction.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return failed(query.lastError());
    query.finish();
    {
        // Setting the version writes to the file even when it is up to date,
        // so a file or folder that cannot be written shows here, not later.
        WriteTransaction transaction(database);
        // BEGIN IMMEDIATE fails here if another writer still holds the file after the 300 ms wait
        // set above.
        if (!transaction.begun())
            return failed(transaction.beginError());
        QString migrateError;
        // On failure the transaction's destructor rolls back, so a file is never left halfway
        // between two versions.
        if (!Migrate(database, version, migrateError)) {
            error = QCoreApplication::translate("records", "%1 cannot be used (%2).").arg(shown(file), migrateError);
            return nullptr;
        }
        if (!transaction.commit())
            return failed(transaction.commitError());
    }
    // The log is copied into the file when the last connection closes, not
    // in the middle of a pupil's problem, where it would cost the time of a
    // full write of the file.
    if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON"))
        || !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
        || !query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0"))
        || !query.exec(QStringLiteral("PRAGMA busy_timeout = 2000")))
        return failed(query.lastError());
    return store;
}

// The flag setUp decides whether records of an older version, or none yet, may be migrated;
// without it such a server is refused with a message. The callback connected gets the open
// connection before the first query runs on it.
std::unique_ptr<SqlStore> SqlStore::openServer(const ServerAddress& address, bool setUp, QString& error,
                                               const std::function<void(const QSqlDatabase&)>& connected)
{
    static std::atomic<int> connections{0};
    const QString connection = QStringLiteral("zembrisk-server-%1").arg(++connections);
    // The address without its settings takes the place of the file name, so later messages built
    // from file_ name the server. As in openFile(), the store must be declared before the database
    // handle.
    std::unique_ptr<SqlStore> store(new SqlStore(address.shown(), connection));
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
    if (!database.isValid()) {
        error = QCoreApplication::translate("records", "Qt's PostgreSQL driver is not installed.");
        return nullptr;
    }
    database.setHostName(address.host);
    database.setPort(address.port);
    database.setUserName(address.user);
    database.setDatabaseName(address.database);
    // With the keepalive values below, a silent connection is probed after 10 s and given up after
    // three unanswered probes 5 s apart: 10 + 3 × 5 = 25 s. Data sent but not acknowledged is
    // given up after 20000 ms.
    QStringList options;
    if (!address.connectOptions.isEmpty())
        options.append(address.connectOptions);
    // A server that does not answer is given up after a few seconds (the
    // address may say otherwise).
    if (!address.settingNames.contains(QLatin1String("connect_timeout")))
        options.append(libpqSetting(QStringLiteral("connect_timeout"), QStringLiteral("5")));
    // A connection whose packets stop arriving (a cable pulled, a network
    // that drops everything) is dropped by the system within half a minute.
    options << libpqSetting(QStringLiteral("keepalives"), QStringLiteral("1"))
            << libpqSetting(QStringLiteral("keepalives_idle"), QStringLiteral("10"))
            << libpqSetting(QStringLiteral("keepalives_interval"), QStringLiteral("5"))
            << libpqSetting(QStringLiteral("keepalives_count"), QStringLiteral("3"))
            << libpqSetting(QStringLiteral("tcp_user_timeout"), QStringLiteral("20000"));
    // Qt's driver takes the options as one text with semicolons between them, the separator
    // parseServerAddress() uses as well, so the address's own settings can be joined in unchanged.
    database.setConnectOptions(options.join(QLatin1Char(';')));
    if (!database.open()) {
        error = QCoreApplication::translate("records", "The class server %1 cannot be reached (%2).")
                    .arg(address.shown(), database.lastError().text());
        return nullptr;
    }
    if (connected)
        connected(database);
    QString versionError;
    const int version = SchemaVersion(database, versionError);
    // A negative version means it could not be read and must not be taken for an old one, or the
    // migration would run on a server in an unknown state.
    if (version < 0) {
        error = QCoreApplication::translate("records", "The class server %1 cannot be used (%2).")
                    .arg(address.shown(), versionError);
        return nullptr;
    }
    if (version > kSchemaVersion) {
        error = newerVersion(address.shown(), version);
        return nullptr;
    }
    // At the current version nothing is written. A file differs here: openFile() runs Migrate() at
    // the current version too, as a test that it can write.
    if (version < kSchemaVersion) {
        if (!setUp) {
            error = QCoreApplication::translate("records",
                                                "The records on the class server %1 are not set up for "
                                                "this version yet: the teacher opens them first.")
                        .arg(address.shown());
            return nullptr;
        }
        WriteTransaction transaction(database);
        QString migrateError;
        // The steps stop at the first failure. Leaving the block without a commit rolls back what
        // Migrate() did.
        if (!transaction.begun() || !Migrate(database, version, migrateError) || !transaction.commit()) {
            // An empty migrateError means that BEGIN or COMMIT failed. Both run on the
            // transaction's one query, so commitError() has the reason in either case.
            error = QCoreApplication::translate("records", "The class server %1 cannot be used (%2).")
                        .arg(address.shown(), migrateError.isEmpty() ? transaction.commitError().text() : migrateError);
            return nullptr;
        }
    }
    return store;
}

// An empty list with error untouched means there are no pupils yet; a failed query gives an empty
// list too, but with the reason.
QStringList SqlStore::pupils(QString& error)
{
    QSqlQuery query(database());
    QStringList names;
    // NOCASE is a collation of SQLite that PostgreSQL does not know, so the server sorts by its
    // own collation.
    if (!query.exec(IsPostgres(database()) ? QStringLiteral("SELECT name FROM pupils ORDER BY name")
                                           : QStringLiteral("SELECT name FROM pupils ORDER BY name COLLATE NOCASE"))) {
        error = query.lastError().text();
        return names;
    }
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

// False stands for "not there" and for a failed query alike, and only the second sets error. A
// caller that needs the difference has to pass in an empty error, as exportCsv() relies on.
bool SqlStore::hasPupil(const QString& name, QString& error)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT 1 FROM pupils WHERE name = ?"));
    query.addBindValue(name);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    return query.next();
}

std::optional<QString> SqlStore::addPupil(const QString& name, QString& error)
{
    // Adding a pupil twice is no error. With "Ada" kept, adding "ada" inserts nothing, and the
    // lookup below returns "Ada", which the caller should use from then on.
    QSqlQuery query(database());
    query.prepare(QStringLiteral("INSERT INTO pupils (name) VALUES (?) ON CONFLICT DO NOTHING"));
    query.addBindValue(name);
    // Names compare without regard to case: this finds the spelling kept.
    QSqlQuery kept(database());
    kept.prepare(QStringLiteral("SELECT name FROM pupils WHERE name = ?"));
    kept.addBindValue(name);
    if (!query.exec() || !kept.exec() || !kept.next()) {
        // The insert is asked first, as the lookup did not run if it failed.
        const QSqlError sqlError = query.lastError().isValid() ? query.lastError() : kept.lastError();
        error = QCoreApplication::translate("records", "The pupil %1 could not be added (%2).")
                    .arg(name, sqlError.text());
        return std::nullopt;
    }
    return kept.value(0).toString();
}

bool SqlStore::renamePupil(const QString& from, const QString& to, QString& error)
{
    // The class server keeps the name its records were sent under, and a
    // computer may not change what it has sent.
    if (outbox_) {
        error = QCoreApplication::translate("records",
                                            "Pupils whose records go to a class server cannot be renamed here.");
        return false;
    }
    // Only a change of case may keep the name of another pupil.
    if (QString::compare(from, to, Qt::CaseInsensitive) != 0 && hasPupil(to, error)) {
        error = QCoreApplication::translate("records", "There is already a pupil called %1.").arg(to);
        return false;
    }
    QSqlQuery query(database());
    query.prepare(QStringLiteral("UPDATE pupils SET name = ? WHERE name = ?"));
    query.addBindValue(to);
    query.addBindValue(from);
    // An UPDATE that matches nobody succeeds in SQL, so the row count is checked to notice a name
    // that is not there.
    if (!query.exec() || query.numRowsAffected() != 1) {
        error = QCoreApplication::translate("records", "The pupil %1 could not be renamed (%2).")
                    .arg(from, query.lastError().text());
        return false;
    }
    return true;
}

// The problem, its digits and, for a class, its queue entry are written in one transaction, so a
// failure on the way leaves none of them. Sending a problem again with the same uid counts as
// success and changes nothing.
bool SqlStore::writeProblem(const QString& pupil, const ProblemRecord& problem, QString& error)
{
    const auto failed = [&](const QSqlError& sqlError) {
        error = QCoreApplication::translate("records", "A problem could not be recorded in %1 (%2).")
                    .arg(shown(file_), sqlError.text());
        return false;
    };
    QSqlDatabase db = database();
    WriteTransaction transaction(db);
    if (!transaction.begun())
        return failed(transaction.beginError());

    // A record that comes with a uid keeps it, which is how a repeated one is recognised. A record
    // without one gets a fresh uid and is thereby always new.
    const QString uid = problem.uid.empty() ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                            : QString::fromStdString(problem.uid);
    QSqlQuery query(db);
    // A problem already recorded (sent again) is left as it is.
    query.prepare(QStringLiteral("INSERT INTO problems (pupil_id, multiplicand, multiplier, started_ms, lesson,"
                                 " answer_shown, seconds, solved, uid)"
                                 " SELECT id, ?, ?, ?, ?, ?, ?, ?, ? FROM pupils WHERE name = ?"
                                 " ON CONFLICT (uid) DO NOTHING RETURNING id"));
    // Nine values follow the order of the placeholders: eight for the problem, and the pupil's
    // name last for the WHERE. Taking the row from pupils turns the name into its id and yields no
    // row for an unknown name.
    query.addBindValue(QString::fromStdString(problem.multiplicand));
    query.addBindValue(problem.multiplier);
    query.addBindValue(static_cast<qlonglong>(problem.startedMs));
    // A problem outside the lessons has no positive number and is stored as NULL; problemRecord()
    // reads that back as 0.
    query.addBindValue(problem.lesson > 0 ? QVariant(problem.lesson) : QVariant());
    query.addBindValue(problem.answerShown ? 1 : 0);
    query.addBindValue(problem.seconds);
    query.addBindValue(problem.solved ? 1 : 0);
    query.addBindValue(uid);
    query.addBindValue(pupil);
    if (!query.exec())
        return failed(query.lastError());
    // The key the database gave the row (a server gives it, whatever is sent).
    if (!query.next()) {
        // No returned row has two possible causes, a uid already recorded or a pupil who does not
        // exist. Looking up the uid tells them apart.
        QSqlQuery known(db);
        known.prepare(QStringLiteral("SELECT 1 FROM problems WHERE uid = ?"));
        known.addBindValue(uid);
        if (!known.exec())
            return failed(known.lastError());
        if (known.next())
            return true;  // recorded before, with its digits
        error = QCoreApplication::translate("records",
                                            "A problem could not be recorded in %1: there is no pupil called %2.")
                    .arg(shown(file_), pupil);
        return false;
    }
    // The id is copied out before the query is finished and prepared anew for the digits, as the
    // current row is lost then.
    const QVariant problemId = query.value(0);
    query.finish();

    query.prepare(QStringLiteral("INSERT INTO digits (problem_id, position, kind, typed, expected, is_right, time_ms,"
                                 " slip, first_try) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The statement is prepared once and bound anew for each digit. The rows go in as the digits
    // were typed, and problemRecord() gets that order back by sorting on id.
    for (const DigitRecord& digit : problem.digits) {
        query.addBindValue(problemId);
        query.addBindValue(digit.position);
        query.addBindValue(QString::fromStdString(digit.kind));
        query.addBindValue(digit.typed);
        query.addBindValue(digit.expected);
        query.addBindValue(digit.right ? 1 : 0);
        query.addBindValue(static_cast<qlonglong>(digit.timeMs));
        query.addBindValue(QString::fromStdString(digit.slip));
        query.addBindValue(digit.firstTry ? 1 : 0);
        if (!query.exec())
            return failed(query.lastError());
    }
    // The queue entry holds only the uid and the pupil, not the digits. Being in the same
    // transaction, it cannot exist without the problem, nor the problem without it.
    if (outbox_) {
        query.prepare(QStringLiteral("INSERT INTO outbox (kind, uid, pupil) VALUES ('problem', ?, ?)"));
        query.addBindValue(uid);
        query.addBindValue(pupil);
        if (!query.exec())
            return failed(query.lastError());
    }
    if (!transaction.commit())
        return failed(transaction.commitError());
    // The sender is woken only after the commit, since another connection cannot see the queue
    // entry before it.
    if (sender_)
        sender_->wake();
    return true;
}

namespace {

// How a lesson mark is named in the lesson_marks table, and in the outbox
// ("lesson" alone, as the queue has always named a lesson done).
QString markName(practice::LessonMark mark)
{
    // These words are stored in rows and compared again by lessonState(), whose query also spells
    // out 'done'. Changing one would make marks already kept unreadable.
    switch (mark) {
    case practice::LessonMark::Started: return QStringLiteral("started");
    case practice::LessonMark::Done: return QStringLiteral("done");
    case practice::LessonMark::Passed: return QStringLiteral("passed");
    }
    return {};
}

}  // namespace

// The reverse of the kind that markLesson() writes: "lesson" gives Done and "lesson-passed" gives
// Passed. Other kinds, "problem" among them, give nothing.
std::optional<practice::LessonMark> OutboxLessonMark(const QString& kind)
{
    if (kind == QLatin1String("lesson"))
        return practice::LessonMark::Done;
    for (practice::LessonMark mark : {practice::LessonMark::Started, practice::LessonMark::Passed}) {
        if (kind == QLatin1String("lesson-") + markName(mark))
            return mark;
    }
    return std::nullopt;
}

// The mark decides the tables: Started goes to lesson_marks, Done to lessons_done, and Passed to
// both. With an outbox, one queue entry is added in the same transaction.
bool SqlStore::markLesson(const QString& pupil, int lesson, practice::LessonMark mark, std::int64_t whenMs,
                          QString& error)
{
    QSqlDatabase db = database();
    WriteTransaction transaction(db);
    QSqlQuery query(db);
    // Carries success from step to step: once it is false the remaining inserts and the commit are
    // skipped, and the transaction's destructor rolls back.
    bool written = transaction.begun();
    // A lesson passed is done too. A mark kept once stays: a second time
    // (a resend) changes nothing.
    if (written && mark != practice::LessonMark::Started) {
        query.prepare(QStringLiteral("INSERT INTO lessons_done (pupil_id, lesson, done_ms)"
                                     " SELECT id, ?, ? FROM pupils WHERE name = ? ON CONFLICT DO NOTHING"));
        query.addBindValue(lesson);
        query.addBindValue(static_cast<qlonglong>(whenMs));
        query.addBindValue(pupil);
        written = query.exec();
    }
    if (written && mark != practice::LessonMark::Done) {
        query.prepare(QStringLiteral("INSERT INTO lesson_marks (pupil_id, lesson, mark, at_ms)"
                                     " SELECT id, ?, ?, ? FROM pupils WHERE name = ? ON CONFLICT DO NOTHING"));
        query.addBindValue(lesson);
        query.addBindValue(markName(mark));
        query.addBindValue(static_cast<qlonglong>(whenMs));
        query.addBindValue(pupil);
        written = query.exec();
    }
    if (written && outbox_) {
        query.prepare(QStringLiteral("INSERT INTO outbox (kind, pupil, lesson, done_ms) VALUES (?, ?, ?, ?)"));
        query.addBindValue(mark == practice::LessonMark::Done ? QStringLiteral("lesson")
                                                              : QStringLiteral("lesson-") + markName(mark));
        query.addBindValue(pupil);
        query.addBindValue(lesson);
        query.addBindValue(static_cast<qlonglong>(whenMs));
        written = query.exec();
    }
    if (!written || !transaction.commit()) {
        // The error is taken from where the work stopped: the begin, then the last insert, and
        // otherwise the commit, which is the only step left.
        const QSqlError sqlError = !transaction.begun() ? transaction.beginError()
            : query.lastError().isValid()               ? query.lastError()
                                                        : transaction.commitError();
        error = QCoreApplication::translate("records", "A lesson could not be recorded in %1 (%2).")
                    .arg(shown(file_), sqlError.text());
        return false;
    }
    if (sender_)
        sender_->wake();
    return true;
}

std::optional<practice::LessonState> SqlStore::lessonState(const QString& pupil, QString& error)
{
    QSqlQuery query(database());
    // Lessons done and the other marks are in separate tables, so the union gives both the same
    // three columns: mark, lesson and time. ORDER BY 3 sorts the joined rows by time.
    query.prepare(QStringLiteral("SELECT 'done', l.lesson, l.done_ms FROM lessons_done l"
                                 " JOIN pupils u ON u.id = l.pupil_id WHERE u.name = ?"
                                 " UNION ALL SELECT m.mark, m.lesson, m.at_ms FROM lesson_marks m"
                                 " JOIN pupils u ON u.id = m.pupil_id WHERE u.name = ?"
                                 " ORDER BY 3"));
    // The name is bound twice, once for each half of the union.
    query.addBindValue(pupil);
    query.addBindValue(pupil);
    if (!query.exec()) {
        error = QCoreApplication::translate("records", "The lessons of %1 cannot be read from %2 (%3).")
                    .arg(pupil, shown(file_), query.lastError().text());
        return std::nullopt;
    }
    // In the order they were kept, so that the latest start is the current lesson.
    practice::LessonState state;
    while (query.next()) {
        const int lesson = query.value(1).toInt();
        // A lesson number outside the present list, such as one kept when there were more lessons,
        // is passed over so that it cannot reach the state.
        if (lesson < 1 || lesson > static_cast<int>(practice::Lessons().size()))
            continue;
        const QString mark = query.value(0).toString();
        for (practice::LessonMark known :
             {practice::LessonMark::Started, practice::LessonMark::Done, practice::LessonMark::Passed}) {
            if (mark == markName(known))
                state.apply(lesson, known);
        }
    }
    return state;
}

// Nothing with error untouched means that no problem has this uid; nothing with a reason means
// that a query failed.
std::optional<ProblemRecord> SqlStore::problemRecord(const QString& uid, QString& error)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT id, multiplicand, multiplier, started_ms, lesson, answer_shown, seconds,"
                                 " solved FROM problems WHERE uid = ?"));
    query.addBindValue(uid);
    if (!query.exec()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    ProblemRecord problem;
    // Kept in a variable because preparing the second statement on the same query discards this
    // row.
    const QVariant id = query.value(0);
    problem.multiplicand = query.value(1).toString().toStdString();
    problem.multiplier = query.value(2).toInt();
    problem.startedMs = query.value(3).toLongLong();
    problem.lesson = query.value(4).toInt();
    problem.answerShown = query.value(5).toInt() != 0;
    problem.seconds = query.value(6).toDouble();
    problem.solved = query.value(7).toInt() != 0;
    problem.uid = uid.toStdString();
    query.prepare(QStringLiteral("SELECT position, kind, typed, expected, is_right, first_try, slip, time_ms"
                                 " FROM digits WHERE problem_id = ? ORDER BY id"));
    query.addBindValue(id);
    if (!query.exec()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    while (query.next()) {
        // The fields are filled by position, so the SELECT's columns, these values and the fields
        // of DigitRecord have to stay in one order.
        problem.digits.push_back(DigitRecord{query.value(0).toInt(), query.value(1).toString().toStdString(),
                                             query.value(2).toInt(), query.value(3).toInt(),
                                             query.value(4).toInt() != 0, query.value(5).toInt() != 0,
                                             query.value(6).toString().toStdString(), query.value(7).toLongLong()});
    }
    return problem;
}

// A class store is a local records file that also serves as the queue to the server. What is
// written goes to the file first, so recording does not wait for the server.
std::unique_ptr<SqlStore> SqlStore::openClass(const ServerAddress& address, const QString& queueFile, QString& error)
{
    std::unique_ptr<SqlStore> store = open(queueFile, error);
    if (!store)
        return nullptr;
    QSqlQuery query(store->database());
    // The table is made here and not in Migrate(), so only a file used as a queue gets one.
    // Entries left from an earlier run stay, and seq numbers new ones upwards.
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS outbox ("
                                   " seq INTEGER PRIMARY KEY,"
                                   " kind TEXT NOT NULL,"
                                   " uid TEXT,"
                                   " pupil TEXT NOT NULL,"
                                   " lesson INTEGER,"
                                   " done_ms INTEGER)"))) {
        error = QCoreApplication::translate("records", "%1 cannot be used (%2).")
                    .arg(shown(queueFile), query.lastError().text());
        return nullptr;
    }
    store->outbox_ = true;
    store->serverAddress_ = address;
    store->troubleHandler_ = std::make_shared<std::function<void(const QString&)>>();
    // The sender's callback holds only a weak pointer. When the store is gone, a message still
    // waiting in the event loop finds nothing to lock and is dropped.
    const std::weak_ptr<std::function<void(const QString&)>> handler = store->troubleHandler_;
    store->sender_ = std::make_unique<ClassSender>(address, store->file(), [handler](const QString& message) {
        // From the sending thread to the user interface's.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [handler, message] {
                // The lookup happens when the message is delivered, so a handler set after the
                // message was sent is still used, and an unset one is skipped.
                if (const auto shared = handler.lock(); shared && *shared)
                    (*shared)(message);
            },
            Qt::QueuedConnection);
    });
    return store;
}

// The function inside the shared object is replaced, so the callback that openClass() made sees
// the new one. No lock guards it: call this on the thread that delivers the messages. A store not
// opened for a class ignores it.
void SqlStore::setTroubleHandler(std::function<void(const QString&)> handler)
{
    if (troubleHandler_)
        *troubleHandler_ = std::move(handler);
}

bool SqlStore::refuseExportTarget(const QString& file, QString& error) const
{
    // The records file, or one of the files SQLite keeps beside it while it
    // is open (it would delete an export written there), under any spelling.
    const auto resolved = [](const QString& path) {
        // Only the folder is resolved, since the export file need not exist yet and a canonical
        // path exists only for what is there. Two spellings of one folder then give the same text.
        const QFileInfo info(path);
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
    };
    // A link is replaced by its target first, or an export through it could overwrite the records
    // file unnoticed.
    const QString target = resolved(QFileInfo(file).isSymLink() ? QFileInfo(file).symLinkTarget() : file);
    const QString own = resolved(file_);
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        if (target == own + suffix) {
            error = QCoreApplication::translate("records",
                                                "%1 is the records file itself; choose another file for the export.")
                        .arg(shown(file));
            return true;
        }
    }
    if (const QString reason = platform::OutputFileProblem(file); !reason.isEmpty()) {
        error = QCoreApplication::translate("records", "%1 cannot be written (%2).").arg(shown(file), reason);
        return true;
    }
    return false;
}

bool SqlStore::exportCsv(const QString& pupil, const QString& file, QString& error)
{
    // The target is checked before anything else, so an unusable one is refused without contacting
    // the server. True means refused, with the reason already in error.
    if (refuseExportTarget(file, error))
        return false;
    // A class's records are exported from the server, which has them all.
    if (serverAddress_) {
        // Opened with setUp false, so an export cannot migrate the server. The store made here has
        // no server address of its own, so the inner call reads its records directly and the
        // recursion ends there.
        const std::unique_ptr<SqlStore> server = openServer(*serverAddress_, false, error);
        return server && server->exportCsv(pupil, file, error);
    }
    // This check also stands between an empty name and writeDigitsCsv(), which would take it for
    // the whole class.
    if (!hasPupil(pupil, error)) {
        if (error.isEmpty())
            error
                = QCoreApplication::translate("records", "There is no pupil called %1 in %2.").arg(pupil, shown(file_));
        return false;
    }
    return writeDigitsCsv(pupil, file, error);
}

bool SqlStore::exportClassCsv(const QString& file, QString& error)
{
    // The empty name passed on stands for all pupils and adds the computer column.
    return !refuseExportTarget(file, error) && writeDigitsCsv(QString(), file, error);
}

bool SqlStore::writeDigitsCsv(const QString& pupil, const QString& file, QString& error)
{
    const bool wholeClass = pupil.isEmpty();
    QSqlQuery query(database());
    // The row built below reads these columns by number, so a change here has to be made there and
    // in kDigitColumns as well.
    query.prepare(QStringLiteral("SELECT u.name, d.time_ms, p.multiplicand, p.multiplier, d.position, d.kind, d.typed,"
                                 " d.expected, d.is_right, d.slip, p.computer")
                  + kDigits + wherePupil(pupil) + QStringLiteral(" ORDER BY d.id"));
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
    // The text is put together in memory and written in one call at the end, so this method does
    // not touch the target while it is still reading.
    std::string csv = CsvRecord(columns);
    while (query.next()) {
        // Times are written in UTC, so the same records give the same file on computers in
        // different time zones; 0 becomes 1970-01-01T00:00:00Z.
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
        csv += CsvRecord(row);
    }
    QString reason;
    if (!platform::WriteWholeFile(file, QByteArray::fromStdString(csv), reason)) {
        error = QCoreApplication::translate("records", "%1 cannot be written (%2).").arg(shown(file), reason);
        return false;
    }
    return true;
}

SqlStore::Mastery SqlStore::mastery(const QString& pupil)
{
    // Cells without records stay zero, and so does the whole table when the query fails. Only
    // first tries count, so correcting a digit does not raise the share.
    Mastery result{};
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT p.multiplier, d.kind, SUM(d.is_right), COUNT(*)") + kDigits + wherePupil(pupil)
                  + QStringLiteral(" AND d.first_try = 1 GROUP BY p.multiplier, d.kind"));
    bindPupil(query, pupil);
    if (!query.exec())
        return result;
    while (query.next()) {
        const int d = query.value(0).toInt();
        const int kind = kindIndex(query.value(1).toString());
        if (d < 0 || d > 9 || kind < 0)
            continue;
        // The first subscript is the multiplier and the second the kind. With 8 right out of 10
        // first tries for multiplier 7 and kind 2, result[7][2] becomes Share{8, 10}.
        result[static_cast<std::size_t>(d)][static_cast<std::size_t>(kind)]
            = Share{query.value(2).toInt(), query.value(3).toInt()};
    }
    return result;
}

std::vector<std::pair<QVariant, Share>> SqlStore::firstTryShares(const QString& pupil, const QString& group,
                                                                 const QString& condition)
{
    std::vector<std::pair<QVariant, Share>> shares;
    QSqlQuery query(database());
    // Both group and condition are pasted into the SQL as they are, so they must be fixed text
    // from the code; only the pupil's name is bound. The condition has to start with AND or be
    // empty.
    query.prepare(QStringLiteral("SELECT %1 AS grouping, SUM(d.is_right), COUNT(*)").arg(group) + kPupilDigits
                  + QStringLiteral(" AND d.first_try = 1 %1 GROUP BY grouping ORDER BY grouping").arg(condition));
    query.addBindValue(pupil);
    if (query.exec()) {
        while (query.next())
            shares.emplace_back(query.value(0), Share{query.value(1).toInt(), query.value(2).toInt()});
    }
    return shares;
}

std::vector<std::pair<QString, Share>> SqlStore::shareByDay(const QString& pupil)
{
    std::vector<std::pair<QString, Share>> days;
    for (const auto& [day, share] : firstTryShares(
             pupil,
             IsPostgres(database()) ? QStringLiteral("to_char(to_timestamp(d.time_ms / 1000.0), 'YYYY-MM-DD')")
                                    : QStringLiteral("date(d.time_ms / 1000, 'unixepoch', 'localtime')"),
             QString()))
        days.emplace_back(day.toString(), share);
    return days;
}

std::vector<std::pair<int, Share>> SqlStore::shareByLesson(const QString& pupil)
{
    std::vector<std::pair<int, Share>> lessons;
    for (const auto& [lesson, share] :
         firstTryShares(pupil, QStringLiteral("p.lesson"), QStringLiteral("AND p.lesson > 0")))
        lessons.emplace_back(lesson.toInt(), share);
    return lessons;
}

std::vector<std::pair<QString, int>> SqlStore::slipsMostOften(const QString& pupil, int limit)
{
    std::vector<std::pair<QString, int>> slips;
    QSqlQuery query(database());
    // Slips on later tries count as well, unlike in the shares. Equal counts are ordered by the
    // slip's text, so the list is stable: with counts 5, 3 and 3 and a limit of 2, the
    // alphabetically first of the two 3s is kept.
    query.prepare(QStringLiteral("SELECT d.slip, COUNT(*) AS times") + kPupilDigits
                  + QStringLiteral(" AND d.slip <> '' GROUP BY d.slip ORDER BY times DESC, d.slip LIMIT ?"));
    query.addBindValue(pupil);
    query.addBindValue(limit);
    if (query.exec()) {
        while (query.next())
            slips.emplace_back(query.value(0).toString(), query.value(1).toInt());
    }
    return slips;
}

std::vector<int> SqlStore::lessonsDone(const QString& pupil)
{
    std::vector<int> done;
    QSqlQuery query(database());
    // Each lesson comes once per pupil because markLesson() leaves an existing row alone. A failed
    // query gives an empty list, the same as no lessons done.
    query.prepare(QStringLiteral("SELECT l.lesson FROM lessons_done l JOIN pupils u ON u.id = l.pupil_id"
                                 " WHERE u.name = ? ORDER BY l.lesson"));
    query.addBindValue(pupil);
    if (query.exec()) {
        while (query.next())
            done.push_back(query.value(0).toInt());
    }
    return done;
}

std::pair<int, int> SqlStore::problemsAndSolved(const QString& pupil)
{
    QSqlQuery query(database());
    // SUM over no rows is NULL, which COALESCE turns into 0. The pair is the number of problems,
    // then those solved; an empty name counts the whole class.
    query.prepare(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(p.solved), 0) FROM problems p"
                                 " JOIN pupils u ON u.id = p.pupil_id")
                  + wherePupil(pupil));
    bindPupil(query, pupil);
    if (!query.exec() || !query.next())
        return {0, 0};
    return {query.value(0).toInt(), query.value(1).toInt()};
}

// Pupils without any problems are listed too, since the joins start from pupils and keep rows
// without a match. An empty result is a failure only if error is set.
std::vector<PupilSummary> SqlStore::classSummary(QString& error)
{
    std::vector<PupilSummary> rows;
    // Joining digits and lessons directly would multiply them: 20 first tries and 3 lessons would
    // make 60 rows and triple the counts. Rank 1 picks the most frequent slip, with ties broken by
    // its text as in slipsMostOften().
    QSqlQuery query(database());
    // Each figure grouped once over the whole class, then joined by pupil.
    if (!query.exec(QStringLiteral(
            "WITH last AS (SELECT pupil_id, max(started_ms) AS ms FROM problems GROUP BY pupil_id),"
            " lessons AS (SELECT pupil_id, count(DISTINCT lesson) AS n FROM lessons_done GROUP BY pupil_id),"
            " firsts AS (SELECT p.pupil_id, sum(d.is_right) AS r, count(*) AS c"
            "  FROM digits d JOIN problems p ON p.id = d.problem_id WHERE d.first_try = 1 GROUP BY p.pupil_id),"
            " slips AS (SELECT p.pupil_id, d.slip,"
            "  row_number() OVER (PARTITION BY p.pupil_id ORDER BY count(*) DESC, d.slip) AS rank"
            "  FROM digits d JOIN problems p ON p.id = d.problem_id WHERE d.slip <> '' GROUP BY p.pupil_id, d.slip)"
            " SELECT u.name, last.ms, lessons.n, firsts.r, firsts.c, slips.slip FROM pupils u"
            " LEFT JOIN last ON last.pupil_id = u.id LEFT JOIN lessons ON lessons.pupil_id = u.id"
            " LEFT JOIN firsts ON firsts.pupil_id = u.id"
            " LEFT JOIN slips ON slips.pupil_id = u.id AND slips.rank = 1"
            " ORDER BY u.name"))) {
        error = QCoreApplication::translate("records", "The records in %1 cannot be read (%2).")
                    .arg(shown(file_), query.lastError().text());
        return rows;
    }
    while (query.next()) {
        // Figures a pupil does not have come as NULL and turn into 0 or an empty text here, so a
        // count of 0 means no first tries and must be checked before dividing by it.
        rows.push_back(PupilSummary{query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toInt(),
                                    Share{query.value(3).toInt(), query.value(4).toInt()}, query.value(5).toString()});
    }
    return rows;
}

}  // namespace records
