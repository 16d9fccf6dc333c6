// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

bool isDatabase(const QString& path)
{
    QFile file(path);
    static const QByteArray kHeader("SQLite format 3\0", 16);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && file.read(kHeader.size()) == kHeader;
}

// Whether `path` is a database (records, a class's queue) or one of the
// files kept beside one while it is open: its log, its journal, its shared
// memory or the lock that says which program writes it. Whatever asks, an
// export, a sheet or a report never lands on them.
bool isDatabaseOrBesideOne(const QString& path)
{
    if (isDatabase(path))
        return true;
    for (const char* suffix : {"-wal", "-shm", "-journal", ".lock"}) {
        const QLatin1String end(suffix);
        if (path.endsWith(end) && isDatabase(path.chopped(end.size())))
            return true;
    }
    return false;
}

}  // namespace

QString whyFileCannotBeWritten(const QString& path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("files", "no file was named");
    if (isDatabaseOrBesideOne(path))
        return QCoreApplication::translate("files",
                                           "it is a database or a file kept beside one, and it is left as it is");
#if defined(Q_OS_UNIX)
    const QByteArray native = QFile::encodeName(path);
    struct stat status { };
    if (::lstat(native.constData(), &status) != 0)
        return {};  // nothing there yet
    // A link is written through to what it names, which must be a regular file.
    if (S_ISLNK(status.st_mode) && ::stat(native.constData(), &status) != 0)
        return QCoreApplication::translate("files", "it is a link to nothing");
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("files", "it is not an ordinary file, and it is left as it is");
    return {};
#else
    // Elsewhere Qt tells the kind of file (a device is none of these there).
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    if (info.isSymLink() && !info.exists())
        return QCoreApplication::translate("files", "it is a link to nothing");
    if (!info.isFile())
        return QCoreApplication::translate("files", "it is not an ordinary file, and it is left as it is");
    return {};
#endif
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& reason)
{
    reason = whyFileCannotBeWritten(path);
    if (!reason.isEmpty())
        return false;
    QSaveFile file(path);
    // Unbuffered: each write reaches the system at once, so its failure shows
    // here and not in a flush whose result nobody reads.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Some file systems report a full disk only when the data reaches it.
#if defined(Q_OS_UNIX)
    if (::fsync(file.handle()) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return false;
    }
#endif
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

}  // namespace platform
