// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder's lock. On POSIX systems it is the system's own lock on an open file, which ends with the copy
// that holds it, however that copy ends: nothing needs to be written into the file, nor flushed to the disk at
// every start, to tell a live copy from one that has ended. Windows keeps Qt's lock file.
#include "platform/GameFolderLock.h"

#include "settings/AtomicFile.h"

#ifdef _WIN32
#include <QSysInfo>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Anything but a file at the lock's name (a link, a pipe, a folder) is not a lock of ours and is never read.
void removeAllButAFile(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        fs::remove_all(path, ec);
}

} // namespace

#ifdef _WIN32

GameFolderLock::GameFolderLock(const fs::path& folder)
    : path_(folder / kFileName), lock_(QString::fromStdString(files::utf8FromPath(path_)))
{
    // The game runs for hours: only a copy that has ended leaves a stale lock, never one that runs long.
    lock_.setStaleLockTime(0);
}

GameFolderLock::~GameFolderLock() = default;

bool GameFolderLock::acquire()
{
    removeAllButAFile(path_);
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

#else

GameFolderLock::GameFolderLock(const fs::path& folder) : path_(folder / kFileName) {}

GameFolderLock::~GameFolderLock()
{
    if (held_ < 0)
        return;
    // Removed while still locked: a copy that opened the file just before finds, once it holds the lock, that
    // the file at the name is no longer the one it locked, and tries again.
    ::unlink(path_.c_str());
    ::close(held_);
}

bool GameFolderLock::acquire()
{
    removeAllButAFile(path_);
    // A handful of rounds: each is lost only to a copy that closed between our open and our lock.
    for (int round = 0; round < 8; ++round) {
        const int file = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (file < 0)
            return true;
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const bool heldByAnother = errno == EWOULDBLOCK;
            ::close(file);
            return !heldByAnother;
        }
        struct stat locked {};
        struct stat named {};
        if (::fstat(file, &locked) == 0 && ::stat(path_.c_str(), &named) == 0 && locked.st_dev == named.st_dev
            && locked.st_ino == named.st_ino) {
            held_ = file;
            return true;
        }
        ::close(file);
    }
    return true;
}

#endif

} // namespace velmora
