// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace platform {

namespace {

// The locale's format with a two-digit year written with four.
QString withWholeYear(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

}  // namespace

QString shortDate(const QDate& date)
{
    const QLocale locale;
    return locale.toString(date, withWholeYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString shortDateTime(const QDateTime& moment)
{
    const QLocale locale;
    return locale.toString(moment, withWholeYear(locale.dateTimeFormat(QLocale::ShortFormat)));
}

QString percentText(int percent)
{
    //: A whole percentage; write the sign where your language puts it.
    return QCoreApplication::translate("progress", "%L1%").arg(percent);
}

}  // namespace platform
