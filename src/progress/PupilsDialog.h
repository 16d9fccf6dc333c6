// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RecordsModule.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace progress {

// The class's pupils and their sign-in codes, as the teacher keeps them on a
// school's server: adding and renaming pupils, a new code, letting a pupil
// locked out after wrong codes sign in again, ending a pupil's sign-ins, and
// a page of sign-in cards. The server keeps only a code's hash, so a code is
// shown in the list once, when it is made; the cards make new codes.
class PupilsDialog final : public QDialog {
    Q_OBJECT

public:
    // Runs work on the class's server away from the window, then `then` on
    // this thread (the class window's own way of reaching it).
    using Work = std::function<bool(records::Store& store, QString& error)>;
    using Runner = std::function<void(Work work, std::function<void(bool done, const QString& error)> then)>;
    // Saves the cards of (pupil, code) as a PDF file the teacher chooses,
    // saying in `message` where.
    using CardsSaver = std::function<void(const std::vector<std::pair<QString, QString>>& cards, QLabel* message)>;

    PupilsDialog(const QString& className, Runner runner, CardsSaver saveCards, QWidget* parent);

    // Reads the pupils and their codes' states again.
    void refresh();

Q_SIGNALS:
    // The class's pupils changed (added, renamed): the class window reads again.
    void pupilsChanged();

private:
    QStringList chosenPupils() const;
    void run(Work change, std::function<void()> done = {});
    void fill(const std::vector<records::Store::SignInState>& states);
    void addPupil();
    void renamePupil();
    // Asks, then makes new codes for the pupils (and saves their cards).
    void makeCodes(bool forCards);
    void newCodes(const QStringList& pupils, bool forCards);
    void unlock();
    void endSignIns();

    QString className_;
    int running_ = 0;  // the server's work under way, said as "busy" while any is
    Runner runner_;
    CardsSaver saveCards_;
    // The codes made while the dialog is open, by pupil.
    QHash<QString, QString> shownCodes_;
    QTableWidget* PupilCodeTable = nullptr;
    QLineEdit* NewPupilName = nullptr;
    QPushButton* AddPupilButton = nullptr;
    QPushButton* RenamePupilButton = nullptr;
    QPushButton* NewCodeButton = nullptr;
    QPushButton* UnlockPupilButton = nullptr;
    QPushButton* EndSignInsButton = nullptr;
    QPushButton* PrintCardsButton = nullptr;
    QLabel* PupilCodesMessage = nullptr;
};

// Writes a page (or more) of sign-in cards, each with the class, the
// pupil's name and their code, as a PDF file, whole or not at all.
bool writeSignInCards(const QString& file, const QString& className,
                      const std::vector<std::pair<QString, QString>>& cards, QString& error);

}  // namespace progress
