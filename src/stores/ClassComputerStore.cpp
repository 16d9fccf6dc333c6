// SPDX-License-Identifier: GPL-3.0-or-later
// A class's computer: its queue file, and the sender that takes what is
// queued to the class server.
#include "stores/ClassComputerStore.h"

#include "core/UserSettings.h"
#include "stores/ClassQueue.h"
#include "stores/ClassSender.h"
#include "stores/ServerStore.h"
#include "stores/SqlSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace records {

ClassComputerStore::ClassComputerStore(QString file, QString connection, ServerAddress address)
    : FileStore(std::move(file), std::move(connection))
    , address_(std::move(address))
    , troubleHandler_(std::make_shared<std::function<void(const QString&)>>())
    , roleHandler_(std::make_shared<std::function<void(bool)>>())
{
}

// What is being sent, and what is queued, gets its time before the queue
// file closes.
ClassComputerStore::~ClassComputerStore() = default;

std::unique_ptr<ClassComputerStore> ClassComputerStore::open(const ServerAddress& address, const QString& queueFile,
                                                             QString& error)
{
    // Without the driver nothing would ever reach the server: said at once,
    // with what to install (a home install does not pull it in).
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        error = postgresDriverMissing();
        return nullptr;
    }
    std::unique_ptr<ClassComputerStore> store;
    leftAsItWasUnless(queueFile, [&] {
        store.reset(
            new ClassComputerStore(QFileInfo(queueFile).absoluteFilePath(), newConnectionName("records"), address));
        if (!store->openFile(queueFile, true, error))
            store.reset();
        return store != nullptr;
    });
    if (!store)
        return nullptr;
    QSqlDatabase database = store->database();
    QString queueError;
    if (!prepareQueue(database, queueError)) {
        error = QCoreApplication::translate("records", "%1 cannot be used (%2).").arg(shown(queueFile), queueError);
        return nullptr;
    }
    // Copies that cannot be sealed now (the file busy) are sealed at the
    // next sign-out or start.
    QString unsealed;
    store->sealLeftCopies(unsealed);
    // From the sending thread to the user interface's.
    const auto toInterface = [](auto weakHandler) {
        return [weakHandler](auto value) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weakHandler, value] {
                    if (const auto shared = weakHandler.lock(); shared && *shared)
                        (*shared)(value);
                },
                Qt::QueuedConnection);
        };
    };
    store->sender_ = std::make_unique<ClassSender>(
        address, store->file(), platform::UserSettings::keepPupilDays(),
        toInterface(std::weak_ptr<std::function<void(const QString&)>>(store->troubleHandler_)),
        toInterface(std::weak_ptr<std::function<void(bool)>>(store->roleHandler_)));
    return store;
}

std::optional<QString> ClassComputerStore::addPupil(const QString& name, QString& error)
{
    // The pupil and the mark that keeps their copy in one transaction: the
    // sender, which drops the copies of pupils without one, never sees the
    // pupil alone.
    if (!beginBatch(error))
        return std::nullopt;
    std::optional<QString> spelt = FileStore::addPupil(name, error);
    if (spelt) {
        QSqlQuery kept(database());
        kept.prepare(QStringLiteral("INSERT INTO kept_pupils (name, used_ms) VALUES (?, ?)"
                                    " ON CONFLICT (name) DO UPDATE SET used_ms = excluded.used_ms"));
        kept.addBindValue(*spelt);
        kept.addBindValue(QDateTime::currentMSecsSinceEpoch());
        if (!kept.exec()) {
            error = QCoreApplication::translate("records", "The pupil %1 could not be added (%2).")
                        .arg(name, kept.lastError().text());
            spelt.reset();
        }
    }
    if (!endBatch(spelt.has_value(), error))
        return std::nullopt;
    sender_->wakeToCopy();
    return spelt;
}

void ClassComputerStore::written()
{
    FileStore::written();
    sender_->wake();
}

bool ClassComputerStore::readOnServer(const QString& pupil,
                                      const std::function<bool(SqlStore& server, QString& error)>& read, QString& error)
{
    const std::unique_ptr<ServerStore> server = ServerStore::open(quickToConnect(address_), error);
    if (!server)
        return false;
    // The server shows a computer the records of the pupil signed in here
    // alone, through their session.
    if (const QString secret = sessionSecret(pupil); !secret.isEmpty() && !server->bind(secret, error))
        return false;
    return read(*server, error);
}

bool ClassComputerStore::exportCsv(const QString& pupil, const QString& file, QString& error)
{
    // A class's records are exported from the server, which has them all.
    return !refusesExportTo(file, error)
        && readOnServer(
            pupil, [&](SqlStore& server, QString& said) { return server.exportCsv(pupil, file, said); }, error);
}

bool ClassComputerStore::exportProblemsCsv(const QString& pupil, const QString& file, QString& error)
{
    return !refusesExportTo(file, error)
        && readOnServer(
            pupil, [&](SqlStore& server, QString& said) { return server.exportProblemsCsv(pupil, file, said); }, error);
}

bool ClassComputerStore::exportPupilRecords(const QString& pupil, const QString& folder, QString& error)
{
    return readOnServer(
        pupil, [&](SqlStore& server, QString& said) { return server.exportPupilRecords(pupil, folder, said); }, error);
}

bool ClassComputerStore::renamePupil(const QString& from, const QString& to, QString& error)
{
    // The class server keeps the name its records were sent under, and a
    // computer may not change what it has sent.
    (void)from;
    (void)to;
    error = QCoreApplication::translate("records", "Pupils whose records go to a class server cannot be renamed here.");
    return false;
}

int ClassComputerStore::setAsideCount(const QString& pupil)
{
    QSqlDatabase db = database();
    QString error;
    return std::max(0, records::setAsideCount(db, pupil, error));
}

void ClassComputerStore::setTroubleHandler(std::function<void(const QString&)> handler)
{
    *troubleHandler_ = std::move(handler);
}

void ClassComputerStore::setRoleHandler(std::function<void(bool teacher)> handler)
{
    *roleHandler_ = std::move(handler);
}

void ClassComputerStore::noteActivity(const QString& pupil, const Activity& activity)
{
    // A lost note matters little.
    QSqlDatabase db = database();
    QString error;
    if (queueActivity(db, pupil, activity, QDateTime::currentMSecsSinceEpoch(), error))
        sender_->wake();
}

}  // namespace records
