// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and crash-safe rewrites: a rewrite goes to a temporary file in the same folder and is
// renamed over the original, so a crash, a kill or a full disk leaves the old file or the new one, never half.
#pragma once

#include <filesystem>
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

// The file's bytes; nothing when it does not exist. Throws FileError when it exists but cannot be read.
std::optional<std::string> readBytes(const std::filesystem::path& path);

// Whether a rewrite of the file may go ahead: neither the file nor its folder is read-only. A read-only one is
// refused even to an administrator, who could otherwise write through it.
bool isRewritable(const std::filesystem::path& path);

// Replaces the file's contents with `bytes` (creating it if need be). Throws FileError, leaving the old file.
void writeBytesAtomically(const std::filesystem::path& path, const std::string& bytes);

// Removes what rewrites killed halfway left in the folder (the current directory when empty): files named
// like the temporaries this module makes of the game's own files ("Game.ini.tmp123", "3.dat.tmp45",
// "spele.html.tmp6"), nothing else.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

// The same for contents given in pieces, which spares joining a large file in memory first.
void writePiecesAtomically(const std::filesystem::path& path, const std::vector<std::string_view>& pieces);

} // namespace files

} // namespace velmora
