// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ServerAddress.h"

#include "core/PupilName.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace records {

namespace {

// The program's own setting: the class of a school's server.
const QString kClassSetting = QStringLiteral("class");

// The settings of libpq an address may carry: TLS and the time to wait.
const QStringList kAllowedSettings{
    QStringLiteral("sslmode"), QStringLiteral("sslrootcert"),     QStringLiteral("sslcert"),
    QStringLiteral("sslkey"),  QStringLiteral("connect_timeout"), QStringLiteral("application_name"),
};

// Whether `value` is one libpq takes for the setting `key`: one of its words
// for TLS, a number of seconds, or a name or file without control
// characters, ';' or NUL.
bool settingValueAllowed(const QString& key, const QString& value)
{
    if (key == QLatin1String("sslmode")) {
        static const QStringList modes{QStringLiteral("disable"),   QStringLiteral("allow"),
                                       QStringLiteral("prefer"),    QStringLiteral("require"),
                                       QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
        return modes.contains(value);
    }
    if (key == QLatin1String("connect_timeout")) {
        bool ok = false;
        const int seconds = value.toInt(&ok);
        return ok && seconds >= 0 && seconds <= 3600;
    }
    for (QChar character : value) {
        if (character == QLatin1Char(';') || character.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

}  // namespace

QString ServerAddress::shown() const
{
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

QString queueFileFor(const ServerAddress& address)
{
    // An address without a class keeps the file it had before classes were
    // named; a class is told apart by its name's key ("4B" is "4b").
    QString identity = address.shown();
    if (!address.className.isEmpty())
        identity += QLatin1Char('\n') + pupilNameKey(address.className);
    const QString key
        = QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/class-%1.sqlite").arg(key);
}

bool isServerAddress(const QString& text)
{
    // A URL's scheme is the same in any case.
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

QString libpqSetting(const QString& key, const QString& value)
{
    // libpq's own quoting: the value in single quotes, a quote or backslash
    // inside it escaped with a backslash. Nothing in it can start a setting.
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return key + QStringLiteral("='") + quoted + QLatin1Char('\'');
}

std::optional<ServerAddress> parseServerAddress(const QString& text, QString& error)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!isServerAddress(text) || !url.isValid()) {
        error = QCoreApplication::translate("records",
                                            "%1 is not a class server address such as "
                                            "postgresql://USER@HOST:5432/DATABASE.")
                    .arg(text);
        return std::nullopt;
    }
    if (!url.password().isEmpty()) {
        error = QCoreApplication::translate("records",
                                            "A class server address may not hold the password: "
                                            "put it in ~/.pgpass or PGPASSWORD.");
        return std::nullopt;
    }
    ServerAddress address;
    address.user = url.userName();
    address.host = url.host();
    address.port = url.port(5432);
    address.database = url.path().mid(1);
    if (address.user.isEmpty() || address.host.isEmpty() || address.database.isEmpty()
        || address.database.contains(QLatin1Char('/'))) {
        error = QCoreApplication::translate("records",
                                            "%1 must name the user, the server and the database: "
                                            "postgresql://USER@HOST:5432/DATABASE.")
                    .arg(text);
        return std::nullopt;
    }
    QStringList options;
    QStringList& seen = address.settingNames;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key == kClassSetting && address.className.isEmpty()) {
            const std::optional<QString> name = checkedClassName(value);
            if (!name) {
                error = classNameRefused();
                return std::nullopt;
            }
            address.className = *name;
            continue;
        }
        // Qt's driver turns every ';' into a space before libpq reads the
        // settings, even inside quotes, so a value may not hold one.
        if (!kAllowedSettings.contains(key) || seen.contains(key) || !settingValueAllowed(key, value)) {
            error = QCoreApplication::translate("records",
                                                "The class server setting %1 is not one this program "
                                                "passes on (it knows %2).")
                        .arg(key, kAllowedSettings.join(QLatin1String(", ")));
            return std::nullopt;
        }
        seen.append(key);
        options.append(libpqSetting(key, value));
    }
    address.connectOptions = options.join(QLatin1Char(';'));
    address.text = text;
    return address;
}

QString withClassName(const QString& text, const QString& name)
{
    QUrl url(text);
    QUrlQuery query(url);
    query.removeAllQueryItems(kClassSetting);
    if (!name.isEmpty())
        query.addQueryItem(kClassSetting, QString::fromLatin1(QUrl::toPercentEncoding(name)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

std::optional<QString> checkedClassName(const QString& given)
{
    QString name = normalPupilName(given);
    if (!whyNameIsRefused(name).isEmpty())
        return std::nullopt;
    return name;
}

QString classNameRefused()
{
    return QCoreApplication::translate("records",
                                       "A class's name is 1 to %1 characters, without invisible characters,"
                                       " and does not begin with = + - or @.")
        .arg(kMaxPupilNameLength);
}

ServerAddress quickToConnect(ServerAddress address)
{
    // libpq takes the last of a setting given twice.
    address.connectOptions += (address.connectOptions.isEmpty() ? QString() : QStringLiteral(";"))
        + libpqSetting(QStringLiteral("connect_timeout"), QStringLiteral("2"));
    return address;
}

}  // namespace records
