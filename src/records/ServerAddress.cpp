// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ServerAddress.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace records {

namespace {

// The settings of libpq an address may carry: TLS and the time to wait.
const QStringList kAllowedSettings{
    QStringLiteral("sslmode"), QStringLiteral("sslrootcert"),     QStringLiteral("sslcert"),
    QStringLiteral("sslkey"),  QStringLiteral("connect_timeout"), QStringLiteral("application_name"),
};

}  // namespace

QString ServerAddress::shown() const
{
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

bool isServerAddress(const QString& text)
{
    // Only the scheme is looked at, in lower case as written here, so a broken address still
    // counts as one and gets its error from parseServerAddress() instead of being taken for a file
    // name.
    return text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"));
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
    // The port falls back to 5432 when the address names none.
    address.port = url.port(5432);
    // The path starts with a slash, which is dropped: "/class" gives "class". A further slash, as
    // in "/class/x", is refused below.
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
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // The semicolon separates the settings in connectOptions, so a value holding one could add
        // a setting that is not on the list.
        if (!kAllowedSettings.contains(key) || value.contains(QLatin1Char(';'))) {
            error = QCoreApplication::translate("records",
                                                "The class server setting %1 is not one this program "
                                                "passes on (it knows %2).")
                        .arg(key, kAllowedSettings.join(QLatin1String(", ")));
            return std::nullopt;
        }
        options.append(key + QLatin1Char('=') + value);
    }
    // The query "sslmode=require&connect_timeout=5" becomes "sslmode=require;connect_timeout=5",
    // in the order written; an address without a query leaves this empty.
    address.connectOptions = options.join(QLatin1Char(';'));
    address.text = text;
    return address;
}

}  // namespace records
