// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as one object that lives as long as the program: it owns the rules' pieces, runs the start-up reads
// in the order the windows are created, and routes the main window's menu. Each window is handed only the
// pieces it draws and calls.
#pragma once

#include "game/Countdown.h"
#include "game/GameCourse.h"
#include "game/HelpLinks.h"
#include "game/Options.h"
#include "game/PhoneBook.h"
#include "game/PictureSet.h"
#include "game/Player.h"
#include "game/QuestionBank.h"
#include "game/QuestionEditor.h"
#include "game/Results.h"
#include "game/Seams.h"
#include "game/SettingsWriter.h"
#include "view/MainWindowView.h"

#include <filesystem>

namespace velmora {

class Game {
public:
    // `folder` holds Game.ini, Quests and the pictures; empty means the current directory of each moment.
    Game(Seams seams, std::filesystem::path folder = {}, int pixelsPerInch = 96);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Every start-up read, in the order the program creates its windows: the main window (pictures, look,
    // ladder, the check and count of the question files), the options window, the phone window and its
    // editor, the name prompt, the results window; last, what the game folder cannot keep is said once.
    // Throws QuestionFileError for a missing question file.
    void start();

    const std::filesystem::path& folder() const { return writer_.folder(); }
    int pixelsPerInch() const { return pixelsPerInch_; }
    const MainWindowView& view() const { return view_; }
    const Countdown& countdown() const { return countdown_; }
    const PictureSet& pictures() const { return pictures_; }
    GameCourse& course() { return course_; }
    Options& options() { return options_; }
    PhoneBook& phoneBook() { return phoneBook_; }
    Player& player() { return player_; }
    Results& results() { return results_; }
    QuestionEditor& questionEditor() { return editor_; }
    HelpLinks& helpLinks() { return links_; }

    // The main window's menu. A window opened over the game stops its countdown; the question windows open
    // over a running game without stopping it.
    void requestNewGame();
    void openResults();
    void openOptions();
    void openQuestionCounts();
    void openAddQuestion();
    void openAbout();
    // Once the close is accepted: the look and the pictures are written back; refusals are said once.
    void close();

private:
    void reportWhatCannotBeSaved();
    PictureEncoder asBitmap() const;

    Seams seams_;
    const int pixelsPerInch_;
    SettingsWriter writer_;
    QuestionBank bank_;
    MainWindowView view_;
    Countdown countdown_;
    PictureSet pictures_;
    Player player_;
    GameCourse course_;
    Options options_;
    PhoneBook phoneBook_;
    Results results_;
    QuestionEditor editor_;
    HelpLinks links_;
};

} // namespace velmora
