// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the game from writing, made as each system allows it: a read-only folder, and on Windows a file
// that another program holds open.
#pragma once

#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace velmora {

inline constexpr const char* kFoldersTakeFilesWhenReadOnly =
    "this system makes new files in a folder with the read-only attribute (Windows does not enforce it on "
    "folders, nor does Wine), and a test cannot deny a folder's writes otherwise";

// Takes the write permission from the folder. False where new files can still be made in it: the test is then
// skipped with kFoldersTakeFilesWhenReadOnly.
inline bool makeFolderReadOnly(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
#ifdef _WIN32
    const fs::path probe = folder / "probe.txt";
    const bool made = std::ofstream(probe).is_open();
    std::error_code ec;
    fs::remove(probe, ec);
    return !made;
#else
    // Refused even to an administrator, who could otherwise write through the bits.
    return true;
#endif
}

// Gives the write permission back, so that a test can remove what it made read-only (Windows refuses to
// remove a read-only file).
inline void makeWritable(const std::filesystem::path& path)
{
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

#ifdef _WIN32
// A file another program holds open, as virus scanners, indexers and sync tools do for a moment after it changed:
// opened for reading, sharing reading and writing with others (or nothing at all), so that it can be neither
// removed nor replaced while held.
class HeldOpen {
public:
    enum class Sharing { ReadAndWrite, Nothing };
    HeldOpen(const std::filesystem::path& path, Sharing sharing)
        : handle_(CreateFileW(path.c_str(), GENERIC_READ,
                              sharing == Sharing::Nothing ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldOpen() { release(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release()
    {
        if (held())
            CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
};
#endif

} // namespace velmora
