// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files, and the first start that fills a new game folder from the installed data
// without ever touching a file the folder already holds.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

// The per-user game folder's name inside the platform's per-user data location.
constexpr const char* kGameFolderName = "velmora";

struct GameFolderChoice {
    std::filesystem::path folder; // absolute
    bool seeded = false;          // filled from the installed data before the game starts
};

// The current directory when it holds a folder "Quests" (a portable game folder, used as it is); otherwise
// `home` (VELMORA_HOME; relative to the current directory) when it is given, else "velmora" in `userData`.
// The installed data (`installed`) is passed over wherever it comes in that order: an install writes it anew,
// over whatever a game would have kept there.
GameFolderChoice chooseGameFolder(const std::filesystem::path& current, const std::filesystem::path& home,
                                  const std::filesystem::path& userData, const std::filesystem::path& installed = {});

struct SeedOutcome {
    std::string error;    // what the error box says; empty when all went well
    bool canStart = true; // the game folder holds every question file
};

// Copies into `folder` what it lacks of the seed's Game.ini and of the files in its "Quests" and "help".
// Every file needed is read before the first is written, so a seed that cannot be read changes nothing; each
// copy is written whole or not at all. A seed without "Quests" is an error only while the folder lacks a
// question file.
SeedOutcome seedGameFolder(const std::filesystem::path& folder, const std::filesystem::path& seed);

} // namespace velmora
