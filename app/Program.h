// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created once in their order and kept until the program ends.
#pragma once

#include "game/Game.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace velmora {

class SecondaryWindow;
class MainWindow;
class AboutWindow;
class QuestionCountWindow;
class AddQuestionWindow;
class OptionsWindow;
class PollWindow;
class PhoneWindow;
class PhoneBookEditor;
class NamePrompt;
class ResultsWindow;

class Program {
public:
    // The rules' requests go to `seams`; the game's files are those of `folder`, the current directory when empty.
    explicit Program(Seams seams, std::filesystem::path folder = {}, int pixelsPerInch = 96);
    ~Program();

    // Starts the game, then creates the windows. A missing question file is said in an error box, and no
    // window is made.
    bool start();
    // What stands behind a modal box is the state the rules have just left, in every window on show.
    void refreshVisibleWindows() const;

    Game game;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<AboutWindow> aboutWindow;
    std::unique_ptr<QuestionCountWindow> questionCountWindow;
    std::unique_ptr<AddQuestionWindow> addQuestionWindow;
    std::unique_ptr<OptionsWindow> optionsWindow;
    std::unique_ptr<PollWindow> pollWindow;
    std::unique_ptr<PhoneWindow> phoneWindow;
    std::unique_ptr<PhoneBookEditor> phoneBookEditor;
    std::unique_ptr<NamePrompt> namePrompt;
    std::unique_ptr<ResultsWindow> resultsWindow;

private:
    std::vector<SecondaryWindow*> secondaryWindows() const;

    MessageBoxes& boxes_;
};

} // namespace velmora
