// SPDX-License-Identifier: GPL-3.0-or-later
#include "stores/FileSystem.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

#if defined(Q_OS_LINUX)
#include <sys/vfs.h>
#endif

namespace records {

namespace {

std::function<std::optional<long>(const QString&)>& probe()
{
    static std::function<std::optional<long>(const QString&)> set;
    return set;
}

}  // namespace

Journal journalFor(long type)
{
    // The magic numbers of statfs(2), as unsigned 32-bit values.
    static constexpr std::array<unsigned long, 11> kNetwork{
        0x6969,  // NFS
        0x517B,  // SMB
        0xFF534D42,  // CIFS
        0xFE534D42,  // SMB2
        0x65735546,  // FUSE (sshfs, and network drives mounted through it)
        0x5346414F,  // AFS
        0x6B414653,  // kAFS
        0x73757245,  // Coda
        0x01021997,  // 9P
        0x00C36400,  // Ceph
        0x47504653,  // GPFS
    };
    const auto magic = static_cast<unsigned long>(type) & 0xFFFFFFFFUL;
    return std::find(kNetwork.begin(), kNetwork.end(), magic) != kNetwork.end() ? Journal::Rollback
                                                                                : Journal::WriteAheadLog;
}

std::optional<long> fileSystemType(const QString& path)
{
#if defined(Q_OS_LINUX)
    // The file, or the folder it is to be made in.
    const QFileInfo info(path);
    const QString where = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    struct statfs facts { };
    if (statfs(QFile::encodeName(where).constData(), &facts) == 0)
        return static_cast<long>(facts.f_type);
#else
    (void)path;
#endif
    return std::nullopt;
}

Journal journalForFile(const QString& path)
{
    const std::optional<long> type = probe() ? probe()(path) : fileSystemType(path);
    return type ? journalFor(*type) : Journal::WriteAheadLog;
}

void setFileSystemProbe(std::function<std::optional<long>(const QString& path)> set)
{
    probe() = std::move(set);
}

}  // namespace records
