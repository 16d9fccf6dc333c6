// SPDX-License-Identifier: GPL-3.0-or-later
// The records module as a plugin: the database, the pupil dialog and the
// Progress window, loaded by the program on first use.
#include "core/RecordsModule.h"
#include "progress/ClassWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/PupilDialog.h"
#include "progress/Report.h"
#include "progress/SignInDialog.h"
#include "stores/ClassComputerStore.h"
#include "stores/ConnectionWatch.h"
#include "stores/ServerStore.h"

#include <QObject>

namespace progress {

// Carries each request of the program to the stores, dialogs and windows behind the records
// module. Text that names a server is parsed first, and a parse that fails gives an empty result
// with the reason in the error text, or, for the class window, a window whose opener reports it.
// No method keeps anything for a later one, so no call relies on an earlier call. Stores go to the
// caller as unique pointers, while the Progress window shares the one it is given.
class RecordsPlugin : public QObject, public records::Module {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZembriskRecordsModule_iid)
    Q_INTERFACES(records::Module)

public:
    std::unique_ptr<records::Store> open(const QString& file, QString& error) override
    {
        // The form of the text alone decides: whatever is not recognised as a server address is
        // opened as a database file.
        if (!records::isServerAddress(file))
            return records::FileStore::open(file, error);
        const std::optional<records::ServerAddress> address = records::parseServerAddress(file, error);
        if (!address)
            return nullptr;
        return records::ClassComputerStore::open(*address, records::queueFileFor(*address), error);
    }

    records::PupilChoice choosePupil(records::Store& store, const QString& current, QWidget* parent) override
    {
        PupilDialog dialog(store, current, parent);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        records::PupilChoice choice;
        choice.database = dialog.database();
        // The pupil is filled in when the dialog was accepted without another database, or when
        // the current pupil was renamed, even if the dialog was then cancelled. Otherwise the
        // caller gets the field's default.
        if ((accepted && !choice.database) || dialog.currentRenamed())
            choice.pupil = dialog.chosen();
        return choice;
    }

    void signIn(records::Store& store, const QString& pupil, QWidget* parent,
                std::function<void(const QString& pupil)> signedIn) override
    {
        // Only a ClassComputerStore asks for a sign-in. For other stores signedIn runs before this
        // method returns, so the caller must be ready for it at once as well as later.
        auto* computer = dynamic_cast<records::ClassComputerStore*>(&store);
        if (!computer) {
            signedIn(pupil);
            return;
        }
        // open() returns without waiting for the pupil, so the dialog lives on the heap and
        // deletes itself when closed.
        auto* dialog = new SignInDialog(*computer, pupil, std::move(signedIn), parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    }

    QWidget* createProgressWindow(std::shared_ptr<records::Store> store, QWidget* parent) override
    {
        return new ProgressWindow(std::move(store), parent);
    }

    void showProgress(QWidget* window, const QString& pupil) override
    {
        // A null window, or one of another type, is passed over.
        if (auto* progress = qobject_cast<ProgressWindow*>(window))
            progress->showPupil(pupil);
    }

    QWidget* createClassWindow(const QString& address, QWidget* parent) override
    {
        QString error;
        const std::optional<records::ServerAddress> server = records::parseServerAddress(address, error);
        const QString where = server ? server->shown() : address;
        // The opener holds copies of the address and the error, since it can be called after this
        // method has returned. A bad address therefore still gives a window, headed by the text as
        // it was given.
        auto* window = new ClassWindow(
            [server, error](QString& openError, records::ConnectionWatch& watch) -> std::unique_ptr<records::Store> {
                if (!server) {
                    openError = error;
                    return nullptr;
                }
                return records::serverOpener(*server)(openError, watch);
            },
            where, parent);
        if (server) {
            // Each chosen class gets an opener for a copy of the address that differs in the class
            // name only.
            window->setClassChooser([server = *server](const QString& className) {
                records::ServerAddress other = server;
                other.className = className;
                return ClassWindow::Opener(records::serverOpener(other));
            });
        }
        return window;
    }

    std::unique_ptr<records::Store> openServer(const QString& address, QString& error) override
    {
        const std::optional<records::ServerAddress> server = records::parseServerAddress(address, error);
        return server ? records::ServerStore::open(*server, error) : nullptr;
    }

    std::optional<QString> setUpSchool(const QString& address, QString& error) override
    {
        const std::optional<records::ServerAddress> server = records::parseServerAddress(address, error);
        return server ? records::ServerStore::setUpSchool(*server, error) : std::nullopt;
    }

    bool writeReport(records::Store& store, const QString& pupil, const QString& server, const QString& file,
                     QString& error) override
    {
        return saveReportPdf(store, pupil, server, file, error);
    }
};

}  // namespace progress

#include "RecordsPlugin.moc"
