// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: sections of "key=value" lines in code page 1257, read and written one value at a time.
#pragma once

#include "settings/AtomicFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// One object serves one operation. Each read sees every write made before it: the file is read again whenever
// its size, time or identity has changed, and a file left alone is read and indexed once for all its reads.
// Section and key names compare without regard to case. Text is UTF-8 here and code page 1257 in the file.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    // "Game.ini" in the folder (the current directory of this moment when none is given), found without
    // regard to case.
    static IniFile game(const std::filesystem::path& folder = {});

    const std::filesystem::path& path() const { return path_; }

    // Reads never throw: a missing, unreadable or garbled file gives the caller's default.
    std::string readString(std::string_view section, std::string_view key, std::string_view def) const;
    int readInteger(std::string_view section, std::string_view key, int def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;

    // Outside a batch each write reaches the file at once, unless the file already holds the value. Throws
    // files::FileError "Unable to write to <path>" when refused.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Runs `writes` with every write kept in memory, then rewrites the file once, atomically, if they changed
    // it: a record of several keys is never left half written. Reads inside see the pending writes, and the file
    // afterwards is what the writes one by one would have left. Throws files::FileError, leaving the old file
    // whole.
    void batch(const std::function<void(IniFile&)>& writes);

private:
    void rewrite(const std::string& bytes) const;
    files::FileError refused() const;

    std::filesystem::path path_;
    bool batching_ = false;
    std::optional<std::string> pending_; // the file as the batch's writes have left it so far
    std::optional<std::string> batchBase_; // the file as the batch found it; nothing when there was none
};

} // namespace velmora
