// The course of a game: questions, the countdown, answers, the pause after a right answer, the ends of a game,
// the ladder, the aids and the results, in the order the player meets them.
#include "game/LuckyGame.h"

#include "game/Addresses.h"
#include "game/Aids.h"
#include "view/Appearance.h"
#include "game/ResultsTable.h"
#include "game/ShownText.h"

#include <utility>

namespace velmora {

namespace {

// Height handed to the ladder's layout in FormCreate.
constexpr int kClientHeight = 340;

// Asked by LoseGame through OfferNewGame after a wrong answer.
const std::string kWrongAnswerMessage =
    "Atbilde nav izvēlēta pareizi, Jūs zaudējāt!\r\r    Vai gribāt sākt spēli no jauna?";
const std::string kTimeOutMessage =
    "Diemžēl, atvēlētais laiks beidzies, Jūs zaudējāt.\r\r      Vai gribāt sākt spēli no jauna?";
// Asked by WinGame; unlike OfferNewGame, a No there leaves the main window open with no game.
const std::string kWinMessage = "Apsveicu! Jūs ieguvāt 1 000 000 virtuālus santīmus\r\r         Vai spēlēsiet vēl?";
// Asked by FormCloseQuery only while a game runs.
const std::string kCloseMessage = "Jūs tiešām gribat pārtraukt spēli?";
// Caption of the options window's Label4 while the countdown is switched off.
const std::string kCountdownOffMessage = "Taimeris izslēgts!";
// Told once, the first time DrawQuestion finds a rotation that could not be written.
const std::string kQuestionsUnsavedMessage =
    "Jautājumu failu nevar saglabāt. Spēle turpinās, bet jautājumu secība pazudīs, kad programma tiks aizvērta.";

// Prefixes of the four answer captions, in the order of Main.Answers.
constexpr const char* kLetters[4] = {"A: ", "B: ", "C: ", "D: "};

// Status text RezultatiButton1Click shows while the table is cleared.
const std::string kResultsCleared = "Visi iepriekšējie rezultāti, tika dzēsti!";

} // namespace

LuckyGame::LuckyGame(GameHost& host, std::filesystem::path folder, int pixelsPerInch)
    : Phone(host, folder, Main.L17), Pictures(folder), PixelsPerInch(pixelsPerInch), FormAdd(host, folder, pixelsPerInch),
      host_(host), folder_(folder),
      bank_(std::move(folder))
{
    // Each font's size is reapplied at the screen's density; FontDialog2 instead gets the fixed
    // height -19 at that density.
    const auto rescale = [pixelsPerInch](FontData& font) { font.setSize(font.size, pixelsPerInch); };
    rescale(Opcijas.FontDialog1);
    rescale(Opcijas.Label4Font);
    Opcijas.FontDialog2.setHeight(-19, pixelsPerInch);
    rescale(Main.QuestLabel.font);
    rescale(Main.Lab16.font);
    for (AnswerLabel& answer : Main.Answers)
        rescale(answer.font);
    for (Rung& rung : Main.Ladder.rungs)
        rescale(rung.font);
}

// Leftover temporaries go before any read, so no later load meets them. The report comes last,
// after every read.
void LuckyGame::Start()
{
    // A rewrite killed halfway leaves its temporary file behind; only the game's own names are removed.
    files::removeLeftoverTemporaries(folder_);
    files::removeLeftoverTemporaries(folder_ / "Quests");
    files::removeLeftoverTemporaries(folder_ / "help");
    Pictures.load();
    FormCreate();
    OpcijasReadParams();
    Phone.FormCreate();
    Phone.PAddFormCreate();
    PaswordReadParams();
    RezultatiFormCreate();
    ReportWhatCannotBeSaved();
}

// A game folder that cannot be written is said once, at start: the game still plays, with the question files
// rotated in memory, and the writes that fail later are not reported again.
void LuckyGame::ReportWhatCannotBeSaved()
{
    // Each unwritable kind adds one item and sets its flag, so later failing writes of that kind
    // stay quiet.
    std::vector<std::string> what;
    if (!files::isRewritable(Settings().path())) {
        what.push_back("iestatījumus, spēlētāja vārdu un rezultātus (Game.ini)");
        settingsUnsavedReported_ = true;
    }
    // The loop stops at the first unwritable question file; one item stands for every level.
    for (int level = 0; level < kLevelCount && !questionsUnsavedReported_; ++level)
        if (!files::isRewritable(folder_ / questionFilePath(level))) {
            what.push_back("jautājumu secību (mape Quests)");
            questionsUnsavedReported_ = true;
        }
    for (int i = 0; i < kPictureCount && !picturesUnsavedReported_; ++i)
        if (!files::isRewritable(Pictures.path(static_cast<PictureId>(i)))) {
            what.push_back("attēlus");
            picturesUnsavedReported_ = true;
        }
    if (what.empty())
        return;
    // Items are joined with ", "; with settings and pictures unwritable the list is the settings
    // item, a comma, then the pictures item.
    std::string list;
    for (const std::string& item : what)
        list += (list.empty() ? "" : ", ") + item;
    std::error_code ec;
    // An empty folder means the current directory, so that is the one named; if it cannot be
    // found, `ec` is set and the shown path is empty.
    const std::filesystem::path shown = folder_.empty() ? std::filesystem::current_path(ec) : folder_;
    host_.Tell(MessageKind::Information, "Spēles mapē \"" + files::utf8FromPath(shown) + "\" nevar saglabāt " + list +
                                             ".\r\rSpēlēt var, bet šīs izmaiņas pazudīs, kad programma tiks aizvērta.");
}

// GameRunning is false before ShowGameState, so the window starts with the question, answers, aids
// and ladder hidden.
void LuckyGame::FormCreate()
{
    ReadParams();
    Main.SecondsLabel.visible = false;
    Main.Lab16.visible = false;
    Main.GameRunning = false;
    ShowGameState();
    Main.Ladder.layout(kClientHeight);
    // Nothing here catches, so a throw from the check leaves Start before the later windows are
    // read.
    Main.QuestionCounts = bank_.checkAndCount();
}

void LuckyGame::OpcijasReadParams()
{
    // One read of Game.ini serves every key; each key defaults to the current value, so an absent
    // key keeps it.
    const IniFile settings = Settings();
    // Clamped to 10…255, the range that fits Main.SecondsLeft's uint8_t.
    Opcijas.TrackBar1Position = std::clamp(settings.readInteger("Track", "Position", Opcijas.TrackBar1Position), 10, 255);
    Opcijas.RadioButton1 = settings.readBool("Track", "Enabled", Opcijas.RadioButton1);
    // A stored Disabled overrides the Enabled just read, and the countdown is switched off only
    // when it was not off already.
    if (settings.readBool("Track", "Disabled", Opcijas.RadioButton2) && !Opcijas.RadioButton2) {
        Opcijas.RadioButton2 = true;
        Opcijas.RadioButton1 = false;
        SwitchCountdownOff();
    }
    // Only a changed value is passed on to the main window.
    const bool scrolling = settings.readBool("Skrej", "Yes", Opcijas.CheckBox1);
    if (scrolling != Opcijas.CheckBox1) {
        Opcijas.CheckBox1 = scrolling;
        Main.TitleScrolling = scrolling;
    }
    const bool clock = settings.readBool("Pulkstenis", "1", Opcijas.CheckBox2);
    if (clock != Opcijas.CheckBox2) {
        Opcijas.CheckBox2 = clock;
        Main.ClockVisible = clock;
    }
}

void LuckyGame::OpcijasWriteParams()
{
    // One batch, so one failure report at most for all these keys.
    WriteSettings([this](IniFile& settings) {
        settings.writeInteger("Track", "Position", Opcijas.TrackBar1Position);
        settings.writeBool("Track", "Enabled", Opcijas.RadioButton1);
        settings.writeBool("Track", "Disabled", Opcijas.RadioButton2);
        // The colours as they stand, a game's marks included: they become the ladder's colours from the next game.
        for (int k = 1; k <= kRungCount; ++k)
            settings.writeInteger("Nauda", std::to_string(k), Main.Ladder[k].shownFont(PixelsPerInch).color);
        settings.writeBool("Skrej", "Yes", Opcijas.CheckBox1);
        settings.writeBool("Pulkstenis", "1", Opcijas.CheckBox2);
    });
}

// Game.ini is written only when the options window closes, so this goes by the game's state
// instead of CountdownOnInSettings.
void LuckyGame::SwitchCountdownOn()
{
    Opcijas.Button2Enabled = true;
    Main.Timer1Running = Main.GameRunning && !Main.WaitRigthTimerRunning;
    Opcijas.CountdownControlsShown = true;
    Opcijas.Label4Visible = false;
    Main.StopItemVisible = true;
    Main.SecondsLabel.visible = true;
}

void LuckyGame::SwitchCountdownOff()
{
    Opcijas.Button2Enabled = false;
    Main.Timer1Running = false;
    Opcijas.CountdownControlsShown = false;
    Main.SecondsLabel.visible = false;
    Main.StopItemVisible = false;
    Opcijas.Label4Visible = true;
    Opcijas.Label4Caption = kCountdownOffMessage;
}

void LuckyGame::Uzstdjumi1Click()
{
    PauseCountdown();
    host_.ShowOptionsWindow();
}

// Same 10…255 range as the stored value.
void LuckyGame::OpcijasTrackBar1Change(int position)
{
    Opcijas.TrackBar1Position = std::clamp(position, 10, 255);
}

void LuckyGame::OpcijasRadioButton1Click()
{
    // Clicking the selected button changes nothing, so the switch runs only on a change.
    if (Opcijas.RadioButton1)
        return;
    Opcijas.RadioButton1 = true;
    Opcijas.RadioButton2 = false;
    SwitchCountdownOn();
}

void LuckyGame::OpcijasRadioButton2Click()
{
    if (Opcijas.RadioButton2)
        return;
    Opcijas.RadioButton2 = true;
    Opcijas.RadioButton1 = false;
    SwitchCountdownOff();
}

void LuckyGame::OpcijasButton2Click(const std::optional<FontData>& chosen)
{
    if (chosen)
        Opcijas.FontDialog1 = *chosen;
    // Only Lab16 takes this font.
    Main.Lab16.font = Opcijas.FontDialog1;
}

void LuckyGame::OpcijasButton3Click(const std::optional<FontData>& chosen)
{
    if (chosen)
        Opcijas.FontDialog2 = *chosen;
    // The question and all four answers share FontDialog2.
    Main.QuestLabel.font = Opcijas.FontDialog2;
    for (AnswerLabel& answer : Main.Answers)
        answer.font = Opcijas.FontDialog2;
}

void LuckyGame::OpcijasPictureButtonClick(PictureId id, const std::optional<std::string>& chosen)
{
    // The name stays in the dialog's slot even when the picture below fails to load.
    std::string& name = Opcijas.PictureDialogs[static_cast<std::size_t>(id)];
    if (chosen)
        name = *chosen;
    const std::filesystem::path path = folder_ / files::pathFromUtf8(name);
    const std::string extension = files::utf8FromPath(path.extension());
    // The extension goes without its dot: "pic.bmp" gives "bmp". An absent extension is passed
    // empty and shown as ".".
    if (!host_.ReadsPictureExtension(extension.empty() ? extension : extension.substr(1))) {
        host_.Tell(MessageKind::Error, "Unknown picture file extension (" + (extension.empty() ? "." : extension) + ")");
        return;
    }
    std::optional<std::string> bytes;
    // A read failure is not told on its own: it leaves `bytes` empty and becomes the "Cannot open
    // file" message.
    try {
        bytes = files::readBytes(path);
    } catch (const files::FileError&) {
    }
    // bytes the desktop cannot draw are no picture either; the one on show stays.
    if (!bytes || !host_.PictureAsBitmap(id, *bytes)) {
        host_.Tell(MessageKind::Error, "Cannot open file " + files::utf8FromPath(path));
        return;
    }
    // The bytes replace the picture only after the desktop has decoded them.
    Pictures.replace(id, std::move(*bytes));
}

void LuckyGame::OpcijasButton10Click(const std::optional<Color>& chosen)
{
    if (chosen)
        Opcijas.ColorDialog1 = *chosen;
    // Every rung but the multiples of five: 1–4, 6–9 and so on.
    for (int k = 1; k <= kRungCount; ++k)
        if (k % 5 != 0)
            Main.Ladder[k].font.color = Opcijas.ColorDialog1;
}

void LuckyGame::OpcijasButton1Click(const std::optional<Color>& chosen)
{
    if (chosen)
        Opcijas.ColorDialog2 = *chosen;
    // Only the rungs at multiples of five, up to kRungCount.
    for (int k = 5; k <= kRungCount; k += 5)
        Main.Ladder[k].font.color = Opcijas.ColorDialog2;
}

void LuckyGame::OpcijasCheckBox1Click(bool checked)
{
    Opcijas.CheckBox1 = checked;
    Main.TitleScrolling = checked;
}

void LuckyGame::OpcijasCheckBox2Click(bool checked)
{
    Opcijas.CheckBox2 = checked;
    Main.ClockVisible = checked;
}

void LuckyGame::OpcijasBitBtn2Click()
{
    // Nothing is recorded, as with Stop.
    EndGame();
}

void LuckyGame::OpcijasFormClose()
{
    OpcijasWriteParams();
}

void LuckyGame::PaswordReadParams()
{
    PlayerName = Settings().readString("User", "U2", PlayerName);
}

void LuckyGame::PaswordWriteParams()
{
    WriteSettings([this](IniFile& settings) { settings.writeString("User", "U2", PlayerName); });
}

void LuckyGame::PaswordButton1Click()
{
    // Writes the name before NewGame reads settings again.
    PaswordWriteParams();
    // The prompt closes right after the button, with the name just written (or just refused).
    nameJustWritten_ = true;
    NewGame();
}

void LuckyGame::PaswordFormClose()
{
    // The flag is cleared either way, so a later close without the button writes the name again.
    if (!std::exchange(nameJustWritten_, false))
        PaswordWriteParams();
}

void LuckyGame::ReadParams()
{
    ::ReadParams(Settings(), Main, PixelsPerInch);
}

void LuckyGame::WriteParams()
{
    WriteSettings([this](IniFile& settings) { ::WriteParams(settings, Main); });
}

// Returns whether the batch was written. The first failure is reported through WriteOrReport and
// sets the flag. Once the flag is set, here or by ReportWhatCannotBeSaved, failures are caught and
// only return false.
bool LuckyGame::WriteSettings(const std::function<void(IniFile&)>& writes)
{
    if (!settingsUnsavedReported_) {
        const bool written = WriteOrReport(host_, [&] { Settings().batch(writes); });
        settingsUnsavedReported_ = !written;
        return written;
    }
    try {
        Settings().batch(writes);
        return true;
    } catch (const files::FileError&) {
        return false;
    }
}

// The countdown, question, answers, title scrolling and ladder all follow GameRunning. Only a
// stopped game also hides the aids and money bag, resets the answers and restores the title.
void LuckyGame::ShowGameState()
{
    const bool running = Main.GameRunning;
    Main.Timer1Running = running;
    Main.QuestLabel.visible = running;
    for (AnswerLabel& answer : Main.Answers)
        answer.visible = running;
    Main.TitleScrolling = running;
    Main.Ladder.visible = running;
    if (running)
        return;
    Main.FiftyImageVisible = false;
    Main.HalImageVisible = false;
    Main.PhoneImageVisible = false;
    Main.Lab16Enabled = false;
    Main.ImVisible = false;
    ResetAnswers();
    Main.Title = "Velmora";
}

void LuckyGame::ResetAnswers()
{
    for (AnswerLabel& answer : Main.Answers) {
        answer.transparent = true;
        answer.color = clGreen;
    }
}

// ReadParams first reloads the look, so the ladder colours written by the options window apply
// from this game.
void LuckyGame::NewGame()
{
    ReadParams();
    Main.WonSum = 0;
    // The marks of the last game and its pause after a right answer do not carry over.
    Main.Ladder.clearMarks();
    Main.WaitRigthTimerRunning = false;
    ResetAnswers();
    Main.GameRunning = true;
    ShowGameState();
    // Level 0 must be set before ShowNextQuestion, which reads that level's file.
    Main.Level = 0;
    RestartCountdown();
    ShowNextQuestion();
    // A failed draw has ended the game already; the aids then stay hidden.
    if (!Main.GameRunning)
        return;
    Main.FiftyImageVisible = true;
    Main.HalImageVisible = true;
    Main.PhoneImageVisible = true;
    Main.ImVisible = false;
}

// The level's next question from its file, the countdown from the top, then the ladder; after the fifteenth
// right answer, the win.
void LuckyGame::ShowNextQuestion()
{
    const std::optional<QuestionBlock> block = DrawQuestion();
    // DrawQuestion has ended the game and told why.
    if (!block)
        return;
    for (AnswerLabel& answer : Main.Answers)
        answer.visible = true;
    RestartCountdown();
    StartCountdownUnlessSwitchedOff();
    ShowQuestion(*block);
    // Main.Level reaches 15 only through fifteen right answers in AnswerClick.
    if (Main.Level == 15) {
        WinGame();
        return;
    }
    UpdateLadder();
}

std::optional<QuestionBlock> LuckyGame::DrawQuestion()
{
    try {
        // Rotates the level's file, then reads the question that is current after the rotation.
        bank_.rotateQuestionFile(Main.Level);
        if (bank_.rotationUnsaved() && !std::exchange(questionsUnsavedReported_, true))
            host_.Tell(MessageKind::Information, kQuestionsUnsavedMessage);
        // A rotation held only in memory is told once per run, sharing the flag with the start-up
        // report.
        return bank_.readCurrentQuestion();
    } catch (const std::runtime_error& e) {
        // Without its question the game cannot go on fairly: it ends as by Stop, recording nothing.
        host_.Tell(MessageKind::Error, e.what());
        EndGame();
        return std::nullopt;
    }
}

void LuckyGame::RestartCountdown()
{
    Main.SecondsLabel.caption = std::to_string(Opcijas.TrackBar1Position);
    // The clamp to 10…255 keeps the count within uint8_t.
    Main.SecondsLeft = static_cast<std::uint8_t>(Opcijas.TrackBar1Position);
}

void LuckyGame::StartCountdownUnlessSwitchedOff()
{
    // Reads Game.ini, so a switch made in the options window counts at the next question only once
    // the window has closed and written it.
    const bool countdownOn = CountdownOnInSettings();
    Main.Timer1Running = countdownOn;
    Main.Lab16.visible = countdownOn;
    Main.SecondsLabel.visible = countdownOn;
}

bool LuckyGame::CountdownOnInSettings() const
{
    // An absent switch means the countdown is on, as the options window shows it.
    return Settings().readInteger("Track", "Disabled", 0) == 0;
}

void LuckyGame::ResumeCountdown()
{
    // All three conditions must hold, so closing a window over the pause or over a stopped game
    // starts nothing.
    Main.Timer1Running = Main.GameRunning && !Main.WaitRigthTimerRunning && CountdownOnInSettings();
}

void LuckyGame::ShowQuestion(const QuestionBlock& block)
{
    // The file keeps every line whole; what is shown is cut, so no line of any length stalls the window.
    Main.QuestLabel.caption = shownText(block.question);
    // The title shows the same cut question.
    Main.Title = Main.QuestLabel.caption;
    for (std::size_t k = 0; k < 4; ++k) {
        // parseAnswer splits each stored line into its text and whether it is the right one.
        const Answer answer = parseAnswer(block.answers[k]);
        Main.Answers[k].markedRight = answer.right;
        // The letter comes before the cut text, as "A: " plus the answer.
        Main.Answers[k].caption = kLetters[k] + shownText(answer.text);
    }
}

void LuckyGame::WinGame()
{
    // Recorded while Level and WonSum still hold the game's end.
    RecordResult();
    Main.GameRunning = false;
    ShowGameState();
    if (host_.Ask(MessageKind::Information, kWinMessage))
        NewGame();
}

void LuckyGame::UpdateLadder()
{
    const int level = Main.Level;
    // Level 15 is the win, handled before this is called.
    if (level > 14)
        return;
    // The sparkle goes to the rung now played for, one above the answers won.
    host_.StartSparkle(level + 1);
    // Before the first right answer no rung is won yet.
    if (level == 0)
        return;
    // The rung just won is marked, the money bag placed beside it and its sum taken. After three
    // right answers, rung 3 is marked, rung 4 sparkles and WonSum is rung 3's sum.
    Rung& won = Main.Ladder[level];
    won.mark = isGuaranteedRung(level) ? RungMark::Guaranteed : RungMark::Won;
    Main.ImVisible = true;
    Main.ImTop = takeMoneyTopAfter(level);
    Main.WonSum = won.sum;
}

void LuckyGame::Timer1Timer()
{
    if (Settings().readInteger("Track", "Disabled", 0) == 1)
        --Main.SecondsLeft;
    // The caption shows the count before this tick's decrement. From 10, RestartCountdown shows
    // 10, then the ticks show 10, 9 … 1 and the tick showing 0 ends the game.
    Main.SecondsLabel.caption = std::to_string(Main.SecondsLeft);
    if (Main.SecondsLeft != 0) {
        --Main.SecondsLeft;
        return;
    }
    Main.Timer1Running = false;
    // The time is up: the game is over before the player is asked, and nothing is recorded.
    Main.GameRunning = false;
    Main.WaitRigthTimerRunning = false;
    OfferNewGame(kTimeOutMessage);
}

void LuckyGame::OfferNewGame(const std::string& message)
{
    // Yes starts a new game; No closes the main window.
    if (host_.Ask(MessageKind::Information, message))
        NewGame();
    else
        host_.CloseMainWindow();
}

// `k` is 1-based; any other value is ignored.
void LuckyGame::AnswerClick(int k)
{
    // During the pause after a right answer the question has been judged already.
    if (!Main.GameRunning || Main.WaitRigthTimerRunning || k < 1 || k > 4)
        return;
    AnswerLabel& answer = Main.Answers[static_cast<std::size_t>(k - 1)];
    answer.transparent = false;
    Main.Timer1Running = false;
    // A right answer only starts the pause; WaitRigthTimerTimer shows the next question when it
    // ends.
    if (answer.markedRight) {
        answer.color = clGreen;
        Main.WaitRigthTimerRunning = true;
        ++Main.Level;
        return;
    }
    answer.color = clRed;
    Main.Lab16.visible = false;
    Main.SecondsLabel.visible = false;
    LoseGame();
}

void LuckyGame::LoseGame()
{
    // Recorded before the game is marked over and the player is asked.
    RecordResult();
    Main.GameRunning = false;
    OfferNewGame(kWrongAnswerMessage);
}

void LuckyGame::FormKeyPress(char key)
{
    if (!Main.GameRunning)
        return;
    switch (key) {
    // Digits 1–4 and letters A–D, in either case, choose the same answer as a click.
    case '1': case 'A': case 'a': AnswerClick(1); break;
    case '2': case 'B': case 'b': AnswerClick(2); break;
    case '3': case 'C': case 'c': AnswerClick(3); break;
    case '4': case 'D': case 'd': AnswerClick(4); break;
    default: break;
    }
}

void LuckyGame::FormKeyDown(int functionKey)
{
    const std::optional<ClickablePicture> picture = pictureOfFunctionKey(functionKey);
    // A key with no picture, or a hidden one, does nothing.
    if (!picture || !PictureShown(*picture))
        return;
    switch (*picture) {
    case ClickablePicture::FiftyFiftyPicture: FiftyImage_bClick(); break;
    case ClickablePicture::PhonePicture: PhoneImage_bClick(); break;
    case ClickablePicture::AudiencePicture: HalImage_bClick(); break;
    case ClickablePicture::MoneyBag: ImClick(); break;
    }
}

bool LuckyGame::PictureShown(ClickablePicture picture) const
{
    switch (picture) {
    case ClickablePicture::FiftyFiftyPicture: return Main.FiftyImageVisible;
    case ClickablePicture::PhonePicture: return Main.PhoneImageVisible;
    case ClickablePicture::AudiencePicture: return Main.HalImageVisible;
    // The money bag, and any value outside the enum, reads ImVisible.
    case ClickablePicture::MoneyBag: break;
    }
    return Main.ImVisible;
}

void LuckyGame::WaitRigthTimerTimer()
{
    Main.WaitRigthTimerRunning = false;
    ResetAnswers();
    // Level was raised already in AnswerClick, so this draws from the next level.
    ShowNextQuestion();
}

void LuckyGame::EndGame()
{
    Main.GameRunning = false;
    Main.WaitRigthTimerRunning = false;
    // ShowGameState leaves the countdown labels alone, so they are hidden here.
    ShowGameState();
    Main.SecondsLabel.visible = false;
    Main.Lab16.visible = false;
}

void LuckyGame::StopItemClick()
{
    EndGame();
}

void LuckyGame::NewItemClick()
{
    // The game starts only from the name prompt's button, through PaswordButton1Click.
    Main.Timer1Running = false;
    host_.ShowNamePrompt();
}

void LuckyGame::Jautjumi1Click()
{
    host_.ShowQuestionCountWindow();
}

void LuckyGame::Pievienotjautjumu1Click()
{
    host_.ShowAddQuestionWindow();
}

bool LuckyGame::FormCloseQuery()
{
    if (!Main.GameRunning)
        return true;
    // The countdown and the pause after a right answer stand still while the player decides, and go on from
    // where they were when the game goes on.
    const bool countdown = std::exchange(Main.Timer1Running, false);
    const bool pause = std::exchange(Main.WaitRigthTimerRunning, false);
    // On Yes both timers stay stopped while the window closes.
    if (host_.Ask(MessageKind::Confirm, kCloseMessage))
        return true;
    Main.Timer1Running = countdown;
    Main.WaitRigthTimerRunning = pause;
    return false;
}

void LuckyGame::FormClose()
{
    // Settings failures go through WriteSettings; only the pictures' failures are gathered here.
    WriteParams();
    std::string failures;
    const PictureEncoder asBitmap = [this](PictureId id, const std::string& bytes) { return host_.PictureAsBitmap(id, bytes); };
    for (const std::string& failure : Pictures.save(asBitmap))
        failures += (failures.empty() ? "" : "\r") + failure;
    // Not told again if the start-up report already named the pictures.
    if (!failures.empty() && !picturesUnsavedReported_)
        host_.Tell(MessageKind::Error, failures);
}

void LuckyGame::RecordResult()
{
    // Records with Level and WonSum as they stand at the end.
    WriteSettings([this](IniFile& settings) { recordGameEnd(settings, Main.Level, Main.WonSum, PlayerName); });
}

void LuckyGame::ImClick()
{
    if (!Main.GameRunning)
        return;
    // Taking the money ends the game, so the sum can be recorded only once.
    // During the pause after a right answer that answer has won its rung already.
    if (Main.WaitRigthTimerRunning)
        Main.WonSum = Main.Ladder[Main.Level].sum;
    Main.Timer1Running = false;
    Main.WaitRigthTimerRunning = false;
    Main.GameRunning = false;
    // Copied before the write, since the message shows the sum that was taken.
    const std::int32_t sum = Main.WonSum;
    WriteSettings([&](IniFile& settings) { recordTakenSum(settings, sum, Main.WonSum, PlayerName); });
    OfferNewGame(takenMoneyMessage(sum));
}

void LuckyGame::FiftyImage_bClick()
{
    // The shown picture marks an unused aid; hiding it makes each aid once per game, until NewGame
    // shows it again.
    if (!Main.FiftyImageVisible)
        return;
    Main.FiftyImageVisible = false;
    fiftyFifty(Main.Answers, Random);
}

void LuckyGame::HalImage_bClick()
{
    if (!Main.HalImageVisible)
        return;
    Main.HalImageVisible = false;
    // Filled before the poll window opens, which draws these bars.
    PollBars = audiencePoll(Main.Answers, Random);
    host_.ShowPollWindow();
}

void LuckyGame::PhoneImage_bClick()
{
    if (!Main.PhoneImageVisible)
        return;
    Main.PhoneImageVisible = false;
    const int suggested = phoneSuggestion(Main.Answers, Random);
    // phoneSuggestion is 1-based, hence the -1; Phone holds a reference to L17 and shows it.
    Main.L17 = suggestionText(Main.Answers[static_cast<std::size_t>(suggested - 1)]);
    host_.ShowPhoneWindow();
}

void LuckyGame::RezultatiFormCreate()
{
    Rezultati.StatusPanel1 = " 6";
    ShowResults();
}

void LuckyGame::ShowResults()
{
    // Rebuilt from Game.ini on each call, so it follows every recorded or cleared result.
    Rezultati.Memo1 = resultsText(Settings(), PlayerName, Rezultati.Title);
}

void LuckyGame::Miljonri1Click()
{
    PauseCountdown();
    // Filled first, so that the window shows the fresh table as it appears.
    ShowResults();
    host_.ShowResultsWindow();
}

void LuckyGame::RezultatiButton2Click()
{
    // The results window's exit lets the countdown go on under ResumeCountdown's conditions.
    ResumeCountdown();
}

void LuckyGame::RezultatiButton1Click()
{
    Rezultati.StatusPanel2 = kResultsCleared;
    // The table is shown again a second later, whether or not the file took the writes.
    Rezultati.Timer2Running = true;
    // The second flag, set before the write, makes RezultatiTimer2Timer show the table again.
    WriteSettings([](IniFile& settings) { clearResults(settings); });
}

void LuckyGame::RezultatiBitBtn1Click()
{
    host_.OpenHelpTopic(kHelpResults);
}

void LuckyGame::RezultatiTimer2Timer()
{
    Rezultati.Timer2Running = false;
    // Stops itself, so the refresh happens once.
    ShowResults();
}

void LuckyGame::Paldzba2Click()
{
    host_.OpenHelpTopic(kHelpContents);
}

void LuckyGame::Saturs1Click()
{
    host_.OpenAddress(address::questFilesPage());
}

void LuckyGame::SkattWWWlapu1Click()
{
    host_.OpenAddress(address::homePage());
}

void LuckyGame::Sttpastu1Click()
{
    host_.OpenAddress(address::mailTo(address::authorMail()));
}

void LuckyGame::Par1Click()
{
    // The countdown stands still under the About window until its OK button.
    PauseCountdown();
    host_.ShowAboutWindow();
}

void LuckyGame::FormHelp(int topic)
{
    // The topic comes from the window asking for help, unchanged.
    host_.OpenHelpTopic(topic);
}

void LuckyGame::AbtPrgFormOKButtonClick()
{
    // Resumes only under ResumeCountdown's conditions.
    ResumeCountdown();
}

void LuckyGame::AbtPrgFormCopyrightClick()
{
    host_.OpenAddress(address::mailTo(address::authorMail()));
}

void LuckyGame::AbtPrgFormLabel3Click()
{
    host_.OpenAddress(address::mailTo(address::firstContributorMail()));
}

void LuckyGame::AbtPrgFormLabel5Click()
{
    host_.OpenAddress(address::mailTo(address::secondContributorMail()));
}

// The label shows the home page, but leads to the author's own page.
void LuckyGame::AbtPrgFormLabel7Click()
{
    host_.OpenAddress(address::authorPage());
}

} // namespace velmora
