// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QString>

namespace platform {

// Why nothing can be printed on this computer (no printer set up, or no
// print service running to list them), in words for a message; empty when
// there is a printer. For the windows that print (they link Qt Print
// Support).
inline QString whyCannotPrint()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return {};
    return QCoreApplication::translate("files", "No printer is set up on this computer. Save as PDF instead.");
}

// The name a save dialog offers for `name` ("Ada report.pdf"): today's date
// before its ending ("Ada report 2026-12-18.pdf"), so that files saved on
// different days are told apart.
inline QString datedFileName(const QString& name, const QDate& day = QDate::currentDate())
{
    const QString ending = QFileInfo(name).suffix();
    const QString base = ending.isEmpty() ? name : name.chopped(ending.size() + 1);
    return base + QLatin1Char(' ') + day.toString(Qt::ISODate)
        + (ending.isEmpty() ? QString() : QLatin1Char('.') + ending);
}

}  // namespace platform
