// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the game folder and seeding it from the installed data.
#include "game/GameFolder.h"

#include "game/QuestionBank.h"
#include "settings/AtomicFile.h"
#include "settings/IniFile.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace fs = std::filesystem;

namespace {

bool holdsEveryQuestionFile(const fs::path& folder)
{
    std::error_code ec;
    for (int level = 0; level < kLevelCount; ++level)
        if (!fs::is_regular_file(folder / questionFilePath(level), ec))
            return false;
    return true;
}

std::string shown(const fs::path& path) { return "\"" + files::utf8FromPath(path.lexically_normal()) + "\""; }

// Where the copy of a seed file goes; Game.ini is the folder's own under any case of its name.
fs::path placeIn(const fs::path& folder, const fs::path& relative)
{
    return relative == "Game.ini" ? IniFile::game(folder).path() : folder / relative;
}

} // namespace

GameFolderChoice chooseGameFolder(const fs::path& current, const fs::path& home, const fs::path& userData,
                                  const fs::path& installed)
{
    std::error_code ec;
    // Under any spelling or link; a folder that does not exist yet is not the installed one.
    const auto isInstalled = [&installed](const fs::path& folder) {
        // Windows cannot look up a folder named with a separator at its end ("velmora/data/").
        fs::path plain = folder.lexically_normal();
        if (!plain.has_filename() && plain.has_parent_path())
            plain = plain.parent_path();
        std::error_code error;
        return !installed.empty() && fs::equivalent(plain, installed, error);
    };
    if (fs::is_directory(current / "Quests", ec) && !isInstalled(current))
        return {current, false};
    if (!home.empty() && !isInstalled(current / home))
        return {(current / home).lexically_normal(), true};
    return {(current / userData / kGameFolderName).lexically_normal(), true};
}

SeedOutcome seedGameFolder(const fs::path& folder, const fs::path& seed)
{
    const auto outcome = [&folder](std::string error) {
        return SeedOutcome{std::move(error), holdsEveryQuestionFile(folder)};
    };
    const std::string untouched = "\r\rSpēles mapē " + shown(folder) + " nekas nav mainīts.";
    std::error_code ec;
    if (!fs::is_directory(seed / "Quests", ec)) {
        if (holdsEveryQuestionFile(folder))
            return {};
        return outcome("Nevar atrast spēles datus, no kuriem sagatavot spēles mapi: mapē " + shown(seed) +
                       " nav jautājumu mapes Quests." + untouched +
                       " Pārinstalējiet spēli vai palaidiet to mapē, kurā ir mape Quests.");
    }

    std::vector<fs::path> names;
    if (fs::exists(fs::symlink_status(seed / "Game.ini", ec)))
        names.emplace_back("Game.ini");
    for (const char* part : {"Quests", "help"}) {
        if (!fs::exists(seed / part, ec))
            continue;
        fs::recursive_directory_iterator it(seed / part, ec), end;
        for (; !ec && it != end; it.increment(ec))
            if (!it->is_directory(ec))
                names.push_back(it->path().lexically_relative(seed));
        if (ec)
            return outcome("Nevar nolasīt spēles datu mapi " + shown(seed / part) + "." + untouched);
    }

    std::vector<std::pair<fs::path, std::string>> copies;
    for (const fs::path& name : names) {
        const fs::path target = placeIn(folder, name);
        if (fs::exists(fs::symlink_status(target, ec)))
            continue;
        std::optional<std::string> bytes;
        try {
            bytes = files::readBytes(seed / name);
        } catch (const files::FileError&) {
        }
        if (!bytes)
            return outcome("Nevar nolasīt spēles datu failu " + shown(seed / name) + "." + untouched);
        copies.emplace_back(target, std::move(*bytes));
    }

    // A fresh file, not a copy of the installed one, so the player's copy never inherits read-only rights.
    for (const auto& [target, bytes] : copies) {
        try {
            fs::create_directories(target.parent_path(), ec);
            files::writeBytesAtomically(target, bytes);
        } catch (const files::FileError&) {
            return outcome("Spēles mapē " + shown(folder) + " nevar ierakstīt failu " +
                           shown(target.lexically_relative(folder)) +
                           ".\r\rNeviens fails, kas tur jau bija, nav mainīts vai dzēsts.");
        }
    }
    return outcome({});
}

} // namespace velmora
