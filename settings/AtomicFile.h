// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and crash-safe rewrites: a rewrite goes to a temporary file in the same folder and is
// renamed over the original, so a crash, a kill or a full disk leaves the old file or the new one, never half.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace files {

// A file that could not be read or written: what failed and the path. The words the player reads are made
// from these by the game's message catalogue.
class FileError : public std::runtime_error {
public:
    enum class Failure { Read, Write, NotFound, IsFolder };
    FileError(Failure failure, std::filesystem::path path);

    Failure failure() const { return failure_; }
    const std::filesystem::path& path() const { return path_; }

private:
    Failure failure_;
    std::filesystem::path path_;
};

// Paths to and from UTF-8 text, the same on every system (a plain std::string path is the ANSI code page on
// Windows).
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8FromPath(const std::filesystem::path& path);

// What tells one state of a file from another without reading it: a write moves its length, its times or its
// identity. Windows keeps no change time that every write moves, so there it is the length and the time.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds, on the clock `sinceWritten` reads
    std::int64_t changed = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; nothing for anything else, or when it cannot be looked at.
std::optional<FileStamp> stampOf(const std::filesystem::path& path);
// How long before now the stamped file was last written.
std::chrono::nanoseconds sinceWritten(const FileStamp& stamp);

// The file's bytes; nothing when it does not exist. Throws FileError when it exists but cannot be read, and when
// it is anything but a regular file (a folder, a named pipe, a device) or longer than `limit`: a game folder is
// the player's to share, and such an entry at a file's name must never hold the game up.
std::optional<std::string> readBytes(const std::filesystem::path& path, std::uint64_t limit = UINT64_MAX);

// A regular file open for reading in pieces, opened without waiting on whatever else stands at its name.
class InputFile {
public:
    // Throws FileError: NotFound when nothing is there, IsFolder, or Read for anything but a regular file.
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The size when opened.
    std::uint64_t size() const { return size_; }
    // Up to `count` bytes into `buffer`; 0 at the end. Throws FileError.
    std::size_t read(char* buffer, std::size_t count);

private:
    std::filesystem::path path_;
    std::uint64_t size_ = 0;
#ifdef _WIN32
    void* file_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// Whether a rewrite of the file may go ahead: the file is not read-only, and its folder takes a new file (one is
// made, named like the temporaries below, and removed at once). A read-only file, and on POSIX a read-only
// folder, is refused even to an administrator, who could otherwise write through it; Windows does not enforce a
// folder's read-only attribute (Explorer sets it on the folders it customises), so there only the new file tells.
bool isRewritable(const std::filesystem::path& path);
// The same of several files at once, each folder among them made to take a new file only once.
bool areRewritable(const std::vector<std::filesystem::path>& paths);

// The last step of a rewrite, the temporary file renamed over the old one, is tried again for a short time when
// it fails: on Windows it fails while another program (a virus scanner, an indexer, a sync tool) holds the old
// file open for a moment after it changed. The pause between two tries sleeps; a test puts its own here, which
// is told how many tries have failed and how long the game would wait. Returns the pause it replaces; an empty
// one sleeps again.
using ReplacePause = std::function<void(int failedTries, std::chrono::milliseconds wait)>;
inline constexpr int kReplaceTries = 20;
inline constexpr std::chrono::milliseconds kReplacePause{50};
ReplacePause setReplacePause(ReplacePause pause);

// Replaces the file's contents with `bytes` (creating it if need be). Throws FileError, leaving the old file.
void writeBytesAtomically(const std::filesystem::path& path, const std::string& bytes);

// Removes what rewrites killed halfway left in the folder (the current directory when empty): every entry named
// like the temporaries this module makes of the game's own files ("Game.ini.tmp123", "3.dat.tmp45",
// "spele.html.tmp6"), whatever kind of entry it is (a link is removed, never followed), nothing else.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

// Where the numbers in the temporary files' names come from (random ones unless set). A rewrite that finds its
// name taken, by anything at all, takes the next number. An empty function restores the random numbers.
using TemporaryNumbers = std::function<std::uint32_t()>;
void setTemporaryNumbers(TemporaryNumbers numbers);

// The same for contents given in pieces, which spares joining a large file in memory first.
void writePiecesAtomically(const std::filesystem::path& path, const std::vector<std::string_view>& pieces);

} // namespace files

} // namespace velmora
