// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Driver.h"
#include "ScenarioFile.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>

#include <vector>

namespace scenario {

// Runs scenarios against fresh instances of the real program. Steps run one
// by one from zero-time timers, so that a step that opens a modal dialog
// leaves the following steps to run inside that dialog's event loop.
class ScenarioRunner : public QObject {
    Q_OBJECT

public:
    explicit ScenarioRunner(QObject* parent = nullptr);

    // Runs one scenario; returns an empty text when it passed, otherwise
    // "FILE:LINE): WHAT" of the first failing step.
    QString run(const Scenario& scenario);

private:
    void tick();
    void arm();
    void finish();
    // Whether the modal dialog now open was opened after `openAtStart`, the
    // modal dialogs open when a step began (not one uncovered by closing another).
    bool newModalSince(const QList<QPointer<QWidget>>& openAtStart) const;
    QString execute(const Step& step);
    QString input(const QString& verb, const QStringList& args);
    QString check(const QStringList& args);
    QString solveStep(bool continuing);
    QString dump() const;
    QWidget* control(const QString& name, QString& error) const;
    // The text a control shows; false with `error` set when there is none.
    bool controlText(const QString& name, QString& text, QString& error) const;

    Driver driver_;
    std::vector<Step> steps_;
    // The product cell the last `solve` step typed into.
    QString solvedCell_;
    std::size_t next_ = 0;
    bool finishing_ = false;
    QString failure_;
    // For each step under way, the modal dialogs open when it began.
    std::vector<QList<QPointer<QWidget>>> running_;
    QEventLoop loop_;
};

}  // namespace scenario
