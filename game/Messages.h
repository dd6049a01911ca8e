// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the game's message boxes and status lines, in one place: Latvian as the game speaks, and the
// few English texts the game has always shown for files (a file refused, not found, or of an unknown kind).
#pragma once

#include "settings/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora::messages {

extern const std::string kWrongAnswer;
extern const std::string kTimeOut;
extern const std::string kWin;
extern const std::string kCloseGame;
extern const std::string kCountdownOff;
extern const std::string kQuestionsUnsaved;
extern const std::string kResultsCleared;
extern const std::string kNumberNotInCatalogue;
extern const std::string kNumberIncomplete;
extern const std::string kNameNotInCatalogue;
extern const std::string kBackdropDialogTitle;

// After taking the money.
std::string takenMoney(std::int32_t sum);
// A question file missing or unreadable; one without a whole question.
std::string missingQuestionFile(int level);
std::string incompleteQuestionFile(int level);
// What a refused read or write says: "Unable to write to <path>", "File not found\r<path>", …
std::string fileError(const files::FileError& error);
// At start, the list of what the game folder cannot keep ("iestatījumus …, attēlus").
std::string cannotSave(const std::filesystem::path& folder, const std::string& what);
extern const std::string kCannotSaveSettings;
extern const std::string kCannotSaveQuestions;
extern const std::string kCannotSavePictures;
// A second start on a game folder in which the game is already running.
std::string alreadyRunning(const std::filesystem::path& folder);
// A picture named in the options window.
std::string unknownPictureExtension(const std::string& extension);
std::string cannotOpenPicture(const std::filesystem::path& path);

} // namespace velmora::messages
