// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Numbers.h"
#include "core/Reports.h"
#include "teaching/KnowledgeTracing.h"

#include <QTableWidget>

namespace progress {

// The mastery map: one row for each multiplier, one column for each kind of
// step, each cell the share of first digits written right ("75% of 8") in a
// colour from red to green, with a sentence for a screen reader. Given a
// pupil's estimates, each cell says instead whether the step is learned,
// being learned or not yet practised, in words and a colour (green,
// yellow, none). Always as large as all its cells, so it never scrolls.
class MasteryMap : public QTableWidget {
    Q_OBJECT

public:
    explicit MasteryMap(QWidget* parent);

    void showMastery(const records::Mastery& mastery, const practice::KnowledgeMap* knowledge = nullptr,
                     std::int64_t nowMs = 0, double forgetPerDay = 0);
};

// The share in whole percent, rounded half up.
int percent(const records::Share& share);

// A share and the number of digits it counts, "75% of 8"; a dash for none.
QString shareText(const records::Share& share);

// The words for a slip found in the records ("forgot-carry"); the id
// itself for one this version does not know.
QString slipText(const QString& id);

// The colour of a share from 0 to 1: red through yellow to green.
QColor shareColour(double share);

}  // namespace progress
