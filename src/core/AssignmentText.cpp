// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AssignmentText.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStringList>

namespace practice {

// The wording is built in layers: assignmentWork names the task and its due day, and this function
// and assignmentForWhom each set that finished text into a longer sentence. Every sentence is
// looked up whole in the "practice" context, so a translation can move the places around.
QString assignmentLine(const Assignment& assignment)
{
    return QCoreApplication::translate("practice", "From your teacher: %1").arg(assignmentWork(assignment));
}

QString assignmentForWhom(const Assignment& assignment)
{
    if (assignment.wholeClass)
        return QCoreApplication::translate("practice", "%1, for the whole class").arg(assignmentWork(assignment));
    QStringList names;
    for (const std::string& name : assignment.pupils)
        names.append(QString::fromStdString(name));
    // Both texts go into one arg call, which fills the places in a single pass, so a name that
    // itself holds "%1" stays as typed.
    return QCoreApplication::translate("practice", "%1, for %2")
        .arg(assignmentWork(assignment), QLocale().createSeparatedList(names));
}

QString triedText(const Assignment::Try& tried)
{
    return QCoreApplication::translate("practice", "worked %L1 of %L2").arg(tried.worked).arg(tried.posed);
}

QString assignmentWork(const Assignment& assignment)
{
    QString work;
    switch (assignment.kind) {
    case Assignment::Kind::Lesson:
        work = QCoreApplication::translate("practice", "Lesson %1").arg(assignment.lesson);
        break;
    case Assignment::Kind::WeakSteps: work = QCoreApplication::translate("practice", "Your weak steps"); break;
    case Assignment::Kind::Custom: {
        QStringList multipliers;
        for (int d : assignment.custom.multipliers)
            multipliers.append(QString::number(d));
        // translate fills %Ln from the count and picks the plural form by it; the %1 left over
        // takes the list. Untranslated, 8 problems with multipliers 3 and 4 read "8 problem(s)
        // times 3, 4".
        work = QCoreApplication::translate("practice", "%Ln problem(s) times %1", nullptr, assignment.problems)
                   .arg(multipliers.join(QStringLiteral(", ")));
        break;
    }
    }
    // An empty or malformed day gives an invalid date, and the work is then returned without one.
    const QDate due = QDate::fromString(QString::fromStdString(assignment.dueDay), Qt::ISODate);
    if (due.isValid())
        work = QCoreApplication::translate("practice", "%1, by %2")
                   .arg(work,
                        QLocale().toString(due,
                                           //: How a due day is written: QDate format, "Friday 18 December".
                                           QCoreApplication::translate("practice", "dddd d MMMM")));
    return work;
}

}  // namespace practice
