// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder's lock, with Qt's lock file.
#include "platform/GameFolderLock.h"

#include "settings/AtomicFile.h"

#include <QSysInfo>

namespace velmora {

namespace fs = std::filesystem;

GameFolderLock::GameFolderLock(const fs::path& folder)
    : path_(folder / kFileName), lock_(QString::fromStdString(files::utf8FromPath(path_)))
{
    // The game runs for hours: only a copy that has ended leaves a stale lock, never one that runs long.
    lock_.setStaleLockTime(0);
}

bool GameFolderLock::acquire()
{
    // Anything but a file at the lock's name (a link, a pipe, a folder) is not a lock of ours and is never read.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path_, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        fs::remove_all(path_, ec);

    if (lock_.tryLock(0))
        return true;
    if (lock_.error() != QLockFile::LockFailedError)
        return true;
    // A copy on another machine sharing the folder cannot be asked whether it still runs: a folder carried
    // over after a crash must not stay locked for ever.
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_.getLockInfo(&pid, &host, &application) && host == QSysInfo::machineHostName())
        return false;
    lock_.removeStaleLockFile();
    return lock_.tryLock(0) || lock_.error() != QLockFile::LockFailedError;
}

} // namespace velmora
