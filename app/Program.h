// The program's windows, created once in their order and kept until the program ends.
#pragma once

#include "game/LuckyGame.h"

#include <filesystem>
#include <memory>
#include <vector>

class SecondaryWindow;
class MainWindow;
class AboutWindow;
class QuestionCountWindow;

namespace velmora {
class AddQuestionWindow;
class OptionsWindow;
class PollWindow;
class PhoneWindow;
class PhoneBookEditor;
class NamePrompt;
class ResultsWindow;

class Program {
public:
    // The rules' requests go to `host`; the game's files are those of `folder`, the current directory when empty.
    explicit Program(GameHost& host, std::filesystem::path folder = {}, int pixelsPerInch = 96);
    ~Program();

    // Starts the game, then creates the windows. A missing question file is reported through the host, and
    // no window is made.
    bool Start();
    // What stands behind a modal box is the state the rules have just left, in every window on show.
    void RefreshVisibleWindows() const;

    LuckyGame Game;
    std::unique_ptr<MainWindow> LuckyForm;
    std::unique_ptr<AboutWindow> AbtPrgForm;
    std::unique_ptr<QuestionCountWindow> Form1;
    std::unique_ptr<AddQuestionWindow> FormAdd;
    std::unique_ptr<OptionsWindow> Opcijas;
    std::unique_ptr<PollWindow> Zale;
    std::unique_ptr<PhoneWindow> PhoneForm;
    std::unique_ptr<PhoneBookEditor> PAdd;
    std::unique_ptr<NamePrompt> Pasword;
    std::unique_ptr<ResultsWindow> Rezultati;

private:
    std::vector<SecondaryWindow*> secondaryWindows() const;

    GameHost& host_;
};

} // namespace velmora
