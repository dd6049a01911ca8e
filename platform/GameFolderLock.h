// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy of the game per game folder: each copy writes its whole state as it closes, so a second copy
// on the same folder would undo the first one's saves.
#pragma once

#include <filesystem>

#ifdef _WIN32
#include <QLockFile>
#endif

namespace velmora {

class GameFolderLock {
public:
    // The lock file's name in the game folder.
    static constexpr const char* kFileName = "Velmora.lock";

    explicit GameFolderLock(const std::filesystem::path& folder);
    ~GameFolderLock();
    GameFolderLock(const GameFolderLock&) = delete;
    GameFolderLock& operator=(const GameFolderLock&) = delete;

    // Whether this copy may run: it now holds the folder, or the folder cannot hold a lock at all (a read-only
    // folder keeps nothing, so nothing can be lost). False only while another running copy holds it. A lock its
    // copy left behind (ended, or on another machine, or unreadable) is taken over.
    bool acquire();

private:
    std::filesystem::path path_;
#ifdef _WIN32
    QLockFile lock_;
#else
    int held_ = -1; // the open lock file, locked for as long as this copy runs
#endif
};

} // namespace velmora
