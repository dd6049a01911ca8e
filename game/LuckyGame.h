// The game as one object that lives as long as the program: the main window's state, the state of the other
// windows that the rules read, and every event handler of the game. Windows draw this state after each event.
#pragma once

#include "game/QuestionEditor.h"
#include "game/GameHost.h"
#include "game/Help.h"
#include "game/MainWindowState.h"
#include "game/OptionsState.h"
#include "game/PhoneBook.h"
#include "game/PictureKeys.h"
#include "game/PictureSet.h"
#include "game/QuestionBank.h"
#include "game/RandomGenerator.h"
#include "game/ResultsTable.h"
#include "settings/IniFile.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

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
    PhoneBook Phone;                 // the phone window and its catalogue editor
    PictureSet Pictures;              // the backdrop and the three aids' pictures
    ResultsView Rezultati;     // the results window
    RandomGenerator Random;
    const int PixelsPerInch;
    QuestionEditor FormAdd;         // the add-question window

    // Every start-up read, in the order the program creates its windows: the main window (pictures, look,
    // ladder, the check and count of the question files), the options window, the phone window and its
    // catalogue editor, the name prompt, the results window. Throws QuestionFileError for a missing question file.
    void Start();
    // The game folder; empty means the current directory.
    const std::filesystem::path& Folder() const { return folder_; }

    // The main window's events.
    void NewItemClick();
    void StopItemClick();
    bool StopItemEnabled() const { return Main.GameRunning; }
    void AnswerClick(int k); // Answ1LabelClick … Answ4LabelClick
    void FormKeyPress(char key);
    // F1 … F12 by number. A picture's key acts as a click on it, so only while the picture is shown.
    void FormKeyDown(int functionKey);
    bool PictureShown(ClickablePicture picture) const;
    void Timer1Timer();
    void WaitRigthTimerTimer();
    void ImClick();
    void FiftyImage_bClick();
    void HalImage_bClick();
    void PhoneImage_bClick();
    // The two windows for the question files open over a running game without pausing its countdown.
    void Jautjumi1Click();
    void Pievienotjautjumu1Click();
    bool FormCloseQuery();
    // Once the close is accepted: the look and the pictures are written back. A refused write is reported
    // once and the close goes on.
    void FormClose();

    // "&Uzstādījumi": the countdown stands still while the options window is open.
    void Uzstdjumi1Click();

    // The options window's events. A dialog hands over what the player chose in it, nothing for a cancel;
    // either way its own value is applied, so a cancel applies what it held before.
    void OpcijasTrackBar1Change(int position);
    void OpcijasRadioButton1Click();
    void OpcijasRadioButton2Click();
    void OpcijasButton2Click(const std::optional<FontData>& chosen);
    void OpcijasButton3Click(const std::optional<FontData>& chosen);
    // Button4Click … Button7Click: the picture file named in the dialog, relative to the game folder.
    void OpcijasPictureButtonClick(PictureId id, const std::optional<std::string>& chosen);
    void OpcijasButton10Click(const std::optional<Color>& chosen);
    void OpcijasButton1Click(const std::optional<Color>& chosen);
    void OpcijasCheckBox1Click(bool checked);
    void OpcijasCheckBox2Click(bool checked);
    void OpcijasBitBtn2Click(); // "&Labi": ends a game in progress, recording nothing
    // Every close, whichever way; a refused write is reported once and the window still closes.
    void OpcijasFormClose();

    // The name prompt's events.
    void PaswordButton1Click();
    void PaswordFormClose();

    // The results window's events; "&Miljonāri" of the main window opens it.
    void Miljonri1Click();
    void RezultatiButton2Click();   // "&Iziet"
    void RezultatiButton1Click();   // "&Dzēst"
    void RezultatiBitBtn1Click();   // "&Palīdzība"
    void RezultatiTimer2Timer();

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
    // One batch of writes to Game.ini; a refused one is reported once.
    bool WriteSettings(const std::function<void(IniFile&)>& writes);

    void FormCreate();
    void ReadParams();
    void WriteParams();
    void OpcijasReadParams();
    void ReportWhatCannotBeSaved();
    void OpcijasWriteParams();
    void SwitchCountdownOn();
    void PaswordReadParams();
    void PaswordWriteParams();
    void RezultatiFormCreate();
    void ShowResults();

    void NewGame();
    void ShowGameState();
    void ShowNextQuestion();
    std::optional<QuestionBlock> DrawQuestion();
    void RestartCountdown();
    bool CountdownOnInSettings() const;
    void StartCountdownUnlessSwitchedOff();
    void ShowQuestion(const QuestionBlock& block);
    void WinGame();
    void UpdateLadder();
    void ResetAnswers();
    void SwitchCountdownOff();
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
    bool nameJustWritten_ = false;
    bool settingsUnsavedReported_ = false;
    bool questionsUnsavedReported_ = false;
    bool picturesUnsavedReported_ = false;
    QuestionBank bank_;
};

} // namespace velmora
