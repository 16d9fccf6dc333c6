// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/MasteryMap.h"

#include "rules/Steps.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>

namespace progress {

// Turns shares of right first digits into whole percents, words and colours, and lays them out as
// a table of ten multipliers by four kinds of step. showMastery() fills each cell through the same
// helpers other windows can call, so figures and colours agree between them. With a knowledge map
// the colour follows the learning state instead of the share. Each call replaces every cell, then
// fixes the widget's size to the new contents.
int percent(const records::Share& share)
{
    // Whole-number arithmetic that rounds halves up: 1 of 8 is 12.5%, and (200 + 8) / 16 gives 13.
    // An empty share gives 0 rather than a division by zero.
    return share.count == 0 ? 0 : (200 * share.right + share.count) / (2 * share.count);
}

QString shareText(const records::Share& share)
{
    if (share.count == 0)
        return QStringLiteral("–");
    //: A share of the first digits written: "75% of 8".
    return QCoreApplication::translate("progress", "%1 of %L2")
        .arg(platform::percentText(percent(share)))
        .arg(share.count);
}

QString slipText(const QString& id)
{
    for (rules::Slip slip : rules::allSlips()) {
        // The length goes along with the characters, so the comparison does not count on a closing
        // null.
        if (id == QLatin1String(rules::slipId(slip).data(), static_cast<qsizetype>(rules::slipId(slip).size())))
            return QString::fromStdString(rules::slipName(slip));
    }
    return id;
}

QColor shareColour(double share)
{
    // Past either end the mix would run beyond its two colours and could leave the 0 to 255 a
    // channel may hold.
    share = std::clamp(share, 0.0, 1.0);
    // Pale enough that black text reads on every one of them.
    const QColor red(244, 143, 143);
    const QColor yellow(250, 230, 120);
    const QColor green(140, 214, 140);
    const QColor& from = share < 0.5 ? red : yellow;
    const QColor& to = share < 0.5 ? yellow : green;
    // Each half of the scale is stretched to a full 0 to 1 between its two colours: a share of
    // 0.75 is halfway from yellow to green, which mixes to (195, 222, 130).
    const double t = share < 0.5 ? share * 2 : (share - 0.5) * 2;
    const auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

MasteryMap::MasteryMap(QWidget* parent)
    : QTableWidget(10, 4, parent)
{
    setObjectName(QStringLiteral("MasteryMap"));
    setAccessibleName(tr("Mastery map"));
    // One tab stop: the arrow keys move inside it, Tab leaves it.
    setTabKeyNavigation(false);
    setAccessibleDescription(
        tr("One row for each multiplier, one column for each kind of step: how often the first digit written "
           "was right"));
    setHorizontalHeaderLabels({tr("First step"), tr("Middle steps"), tr("Last step"), tr("One-digit product")});
    QStringList rows;
    for (int d = 0; d <= 9; ++d)
        rows.append(tr("x %1").arg(d));
    setVerticalHeaderLabels(rows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MasteryMap::showMastery(const records::Mastery& mastery, const practice::KnowledgeMap* knowledge,
                             std::int64_t nowMs, double forgetPerDay)
{
    const QStringList kinds{tr("first step"), tr("middle steps"), tr("last step"), tr("one-digit product")};
    const double forget = forgetPerDay;
    for (int d = 0; d <= 9; ++d) {
        for (int kind = 0; kind < 4; ++kind) {
            const records::Share share = mastery[static_cast<std::size_t>(d)][static_cast<std::size_t>(kind)];
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            // The column number doubles as the TNumberPosition, so that enum, `kinds` and the
            // column headings must keep the same order.
            const practice::StepCell step{d, static_cast<rules::TNumberPosition>(kind)};
            const practice::CellState state
                = knowledge ? knowledge->stateAt(step, nowMs, forget) : practice::CellState::NotYet;
            // Tested before the estimates, so a step never written shows a dash even with a
            // knowledge map; it also keeps a zero count out of the division below.
            if (share.count == 0) {
                cell->setText(QStringLiteral("–"));
                cell->setData(Qt::AccessibleTextRole, tr("Times %1, %2: nothing written yet").arg(d).arg(kinds[kind]));
            } else if (knowledge) {
                const QString said = state == practice::CellState::Learned ? tr("learned")
                    : state == practice::CellState::Learning               ? tr("learning")
                                                                           : tr("not yet");
                cell->setText(shareText(share) + QLatin1Char('\n') + said);
                cell->setData(Qt::AccessibleTextRole,
                              tr("Times %1, %2: %3, %4 of %5 right the first time")
                                  .arg(d)
                                  .arg(kinds[kind], said)
                                  .arg(share.right)
                                  .arg(share.count));
                if (state != practice::CellState::NotYet) {
                    cell->setBackground(shareColour(state == practice::CellState::Learned ? 1.0 : 0.5));
                    // The backgrounds are fixed pale colours, so the text is fixed too; a dark
                    // theme's light text would be hard to read on them.
                    cell->setForeground(QColor(Qt::black));
                }
            } else {
                cell->setText(shareText(share));
                cell->setData(Qt::AccessibleTextRole,
                              tr("Times %1, %2: %3 of %4 right the first time")
                                  .arg(d)
                                  .arg(kinds[kind])
                                  .arg(share.right)
                                  .arg(share.count));
                cell->setBackground(shareColour(static_cast<double>(share.right) / share.count));
                cell->setForeground(QColor(Qt::black));
            }
            // The table takes ownership of the cell and deletes the one it replaces, so the map
            // can be filled any number of times.
            setItem(d, kind, cell);
        }
    }
    // The whole map shows, every row and column, without scrolling.
    resizeColumnsToContents();
    resizeRowsToContents();
    // Measured only after the columns and rows have been fitted. With both scroll bars off, a cell
    // outside this size could not be reached.
    const int frame = 2 * frameWidth();
    setFixedSize(verticalHeader()->width() + horizontalHeader()->length() + frame,
                 horizontalHeader()->height() + verticalHeader()->length() + frame);
}

}  // namespace progress
