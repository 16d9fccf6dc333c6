// SPDX-License-Identifier: GPL-3.0-or-later
// The records module as a plugin: the database, the pupil dialog and the
// Progress window, loaded by the program on first use.
#include "platform/QtRulesTranslator.h"
#include "progress/ProgressWindow.h"
#include "progress/PupilDialog.h"
#include "records/RecordsModule.h"
#include "records/SqlStore.h"

#include <QObject>

namespace progress {

class RecordsPlugin : public QObject, public records::Module {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZembriskRecordsModule_iid)
    Q_INTERFACES(records::Module)

public:
    RecordsPlugin()
    {
        // This module's own copy of the rules gives their texts in the
        // program's language too.
        platform::translateRulesWithQt();
    }

    std::unique_ptr<records::Store> open(const QString& file, QString& error) override
    {
        return records::SqlStore::open(file, error);
    }

    std::optional<QString> choosePupil(records::Store& store, const QString& current, QWidget* parent) override
    {
        PupilDialog dialog(store, current, parent);
        if (dialog.exec() == QDialog::Accepted || dialog.currentRenamed())
            return dialog.chosen();
        return std::nullopt;
    }

    QWidget* createProgressWindow(records::Store& store, QWidget* parent) override
    {
        return new ProgressWindow(static_cast<records::SqlStore&>(store), parent);
    }

    void showProgress(QWidget* window, const QString& pupil) override
    {
        if (auto* progress = qobject_cast<ProgressWindow*>(window))
            progress->showPupil(pupil);
    }
};

}  // namespace progress

#include "RecordsPlugin.moc"
