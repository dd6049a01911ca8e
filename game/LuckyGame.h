// The game as one object that lives as long as the program: the main window's state, the state of the other
// windows that the rules read, and every event handler of the game. Windows draw this state after each event.
#pragma once

#include "game/GameHost.h"
#include "game/Help.h"
#include "game/MainWindowState.h"
#include "game/PhoneCatalogue.h"
#include "game/Pictures.h"
#include "game/QuestionBank.h"
#include "game/RandomBelow.h"
#include "settings/IniFile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class LuckyGame {
public:
    // `folder` holds Game.ini, Quests and the pictures; empty means the current directory of each moment.
    explicit LuckyGame(GameHost& host, std::filesystem::path folder = {}, int pixelsPerInch = 96);
    // The phone state keeps a reference to the friend's suggestion in Main.
    LuckyGame(const LuckyGame&) = delete;
    LuckyGame& operator=(const LuckyGame&) = delete;

    MainWindowState Main;
    OptionsState Opcijas;
    std::string PlayerName;           // the name prompt's field
    std::array<int, 4> PollBars{};    // the poll window's four bars
    PhoneState Phone;                 // the phone window and its catalogue editor
    PictureSet Pictures;              // the backdrop and the three aids' pictures
    RandomGenerator Random;
    const int PixelsPerInch;

    // Every start-up read, in the order the program creates its windows: the main window (pictures, look,
    // ladder, the check and count of the question files), the options window, the phone window and its
    // catalogue editor, the name prompt. Throws QuestionFileError for a missing question file.
    void Start();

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
    // Once the close is accepted: the look and the pictures are written back. A refused write is reported
    // once and the close goes on.
    void FormClose(const PictureEncoder& asBitmap);

    // The name prompt's events.
    void PaswordButton1Click();
    void PaswordFormClose();

    // The menu "&Palīdzība": the help's contents, the question-files page, the home page, a mail to the author,
    // and the About window, over which the countdown stands still.
    void Paldzba2Click();
    void Saturs1Click();
    void SkattWWWlapu1Click();
    void Sttpastu1Click();
    void Par1Click();
    // F1 or a window's help button: the help at that window's topic (game/Help.h).
    void FormHelp(int topic);

    // The About window's events: "Labi", the author's mail, the two contributors' mails, the home page label.
    void AbtPrgFormOKButtonClick();
    void AbtPrgFormCopyrightClick();
    void AbtPrgFormLabel3Click();
    void AbtPrgFormLabel5Click();
    void AbtPrgFormLabel7Click();

private:
    IniFile Settings() const { return IniFile::game(folder_); }

    void FormCreate();
    void ReadParams();
    void WriteParams();
    void OpcijasReadParams();
    void PaswordReadParams();
    void PaswordWriteParams();

    void NewGame();
    void ShowGameState();
    void ShowNextQuestion();
    std::optional<QuestionBlock> DrawQuestion();
    void RestartCountdown();
    bool CountdownSwitchedOn() const;
    void StartCountdownUnlessSwitchedOff();
    void ShowQuestion(const QuestionBlock& block);
    void WinGame();
    void UpdateLadder();
    void ResetAnswers();
    void CountdownSwitchedOff();
    // A window opened over the game stops the countdown; its own button lets the countdown go on, but only
    // in a game, outside the pause after a right answer, and while the options leave it switched on.
    void PauseCountdown() { Main.Timer1Running = false; }
    void ResumeCountdown();

    void LoseGame();
    void EndGame();
    void RecordResult();
    // The end of a game: Yes starts a new one, No closes the program.
    void OfferNewGame(const std::string& message);

    GameHost& host_;
    std::filesystem::path folder_;
    QuestionBank bank_;
};
