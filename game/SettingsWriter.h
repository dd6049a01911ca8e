// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every write to the game folder is reported here, once per file and run: Game.ini's batches go through it,
// and the other files (question files, pictures) report their refusals to it. A game folder that cannot be
// written is said once at start; the game plays on and is not interrupted by the same refusal again.
#pragma once

#include "game/Seams.h"
#include "settings/IniFile.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace velmora {

class SettingsWriter {
public:
    // `folder` holds Game.ini; empty means the current directory of each moment.
    SettingsWriter(MessageBoxes& boxes, std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    // Game.ini as it stands now, for reading (a fresh look at the file each time).
    IniFile settings() const { return IniFile::game(folder_); }

    // One batch of writes to Game.ini, written whole or not at all. Returns whether it was written.
    bool write(const std::function<void(IniFile&)>& writes);
    // Runs a write of any file of the game folder with the same policy.
    bool write(const std::filesystem::path& file, const std::function<void()>& writeFile);
    // A refusal of `file` found some other way; shown unless that file's refusal was said already.
    void refused(const std::filesystem::path& file, const std::string& message);
    // Whether a refusal of `file` has been said (or is known and must not be said) in this run.
    bool alreadySaid(const std::filesystem::path& file) const;
    // Marks `file` as said, as the start-up report does for what it lists.
    void markSaid(const std::filesystem::path& file);

private:
    MessageBoxes& boxes_;
    std::filesystem::path folder_;
    std::set<std::filesystem::path> said_;
};

} // namespace velmora
