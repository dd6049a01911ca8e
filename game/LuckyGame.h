// The game as one object that lives as long as the program: the main window's state, the state of the other
// windows that the rules read, and every event handler of the game. Windows draw this state after each event.
#pragma once

#include "game/GameHost.h"
#include "game/MainWindowState.h"
#include "game/PhoneCatalogue.h"
#include "game/QuestionBank.h"
#include "game/RandomBelow.h"
#include "settings/IniFile.h"

#include <array>
#include <filesystem>
#include <string>

class LuckyGame {
public:
    // `folder` holds Game.ini and Quests; empty means the current directory of each moment.
    explicit LuckyGame(GameHost& host, std::filesystem::path folder = {}, int pixelsPerInch = 96);

    MainWindowState Main;
    OptionsState Opcijas;
    std::string PlayerName;           // the name prompt's field
    std::array<int, 4> PollBars{};    // the poll window's four bars
    PhoneState Phone;                 // the phone window and its catalogue editor
    RandomGenerator Random;
    const int PixelsPerInch;

    // Start: the main window's creation (throws QuestionFileError for a missing question file), then the
    // settings of the options window and of the name prompt, read once.
    void FormCreate();
    void OpcijasReadParams();
    void PaswordReadParams();

    // The main window's events.
    void NewItemClick();
    void StopItemClick();
    bool StopItemEnabled() const { return Main.GameRunning; }
    void AnswerClick(int k); // Answ1LabelClick … Answ4LabelClick
    void FormKeyPress(char key);
    void Timer1Timer();
    void WaitRigthTimerTimer();
    void ImClick();
    void FiftyImage_bClick();
    void HalImage_bClick();
    void PhoneImage_bClick();
    bool FormCloseQuery();
    // Once the close is accepted. A settings file that cannot be written is reported once; the close goes on.
    void FormClose();

    // The name prompt's events.
    void PaswordButton1Click();
    void PaswordFormClose();

    void NewGame();
    void ShowNextQuestion();
    void ShowGameState();
    void UpdateLadder();
    void RecordResult();
    void ReadParams();
    void WriteParams();

private:
    IniFile Settings() const { return IniFile::game(folder_); }
    void CountdownSwitchedOff();
    void EndGame();
    void LoseGame();
    void PaswordWriteParams();

    GameHost& host_;
    std::filesystem::path folder_;
    QuestionBank bank_;
};
