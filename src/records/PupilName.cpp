// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/PupilName.h"

#include <QCoreApplication>

namespace records {

QString NormalPupilName(const QString& name)
{
    return name.simplified();
}

QString PupilNameProblem(const QString& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("records", "A pupil's name cannot be empty.");
    if (name.size() > kMaxPupilNameLength)
        return QCoreApplication::translate("records", "A pupil's name can have at most %1 characters.")
            .arg(kMaxPupilNameLength);
    for (QChar character : name) {
        if (character.category() == QChar::Other_Control || character.category() == QChar::Other_Format)
            return QCoreApplication::translate("records", "A pupil's name cannot hold control characters.");
    }
    if (QStringLiteral("=+-@").contains(name.front()))
        return QCoreApplication::translate("records", "A pupil's name cannot begin with = + - or @.");
    return {};
}

}  // namespace records
