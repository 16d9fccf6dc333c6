// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class BackgroundWork;
}

namespace records {
class ConnectionWatch;
class Store;
}  // namespace records

namespace progress {

// Chooses the pupil whose work is recorded: one from the list, a new one
// added by name, or none; a pupil in the list can be renamed. On a school's
// server the class is chosen first, among the school's classes.
class PupilDialog : public QDialog {
    Q_OBJECT

public:
    PupilDialog(records::Store& store, const QString& current, QWidget* parent);
    ~PupilDialog() override;

    // The pupil chosen; an empty name for no pupil.
    QString chosen() const { return chosen_; }
    // The pupil chosen when the dialog opened was renamed in it.
    bool currentRenamed() const { return currentRenamed_; }
    // Where the records should go from now on, when the dialog was closed
    // to change that (see records::PupilChoice::database).
    std::optional<QString> database() const { return database_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload(const QString& select);
    void add();
    void rename();
    void choose();
    void chooseClassServer();
    // Lists the school's classes, read from the server, the current one chosen.
    void showClasses(const QStringList& classes);
    void chooseClass(int index);
    void updateButtons();
    // The name typed, made normal; empty with a message when it cannot be used.
    QString typedName();
    void say(const QString& message);

    records::Store& store_;
    QString chosen_;
    bool currentRenamed_ = false;
    std::optional<QString> database_;
    QListWidget* PupilList;
    QLineEdit* PupilName;
    QLabel* MessageLabel;
    QPushButton* ChooseButton;
    QPushButton* AddButton;
    QPushButton* RenameButton;
    QPushButton* ClassServerButton;
    QLabel* DatabaseLabel;
    QComboBox* ClassChoice = nullptr;
    // The class the records are of ("" for the school's only class).
    QString className_;
    // The school's only class, when the records name none.
    QString onlyClass_;
    // The class's pupils as the server has them, listed beside those this
    // computer keeps (a computer keeps only the pupils chosen on it).
    QStringList serverPupils_;
    // The connection that reads the classes, cut when the dialog goes.
    std::shared_ptr<records::ConnectionWatch> watch_;
    platform::BackgroundWork* work_ = nullptr;
};

}  // namespace progress
