// The course of a game: questions, the countdown, answers, the pause after a right answer, the ends of a game,
// the ladder, the aids and the results, in the order the player meets them.
#include "game/LuckyGame.h"

#include "game/Addresses.h"
#include "game/Aids.h"
#include "game/Appearance.h"
#include "game/Results.h"

namespace {

constexpr int kClientHeight = 340;

const std::string kWrongAnswerMessage =
    "Atbilde nav izvēlēta pareizi, Jūs zaudējāt!\r\r    Vai gribāt sākt spēli no jauna?";
const std::string kTimeOutMessage =
    "Diemžēl, atvēlētais laiks beidzies, Jūs zaudējāt.\r\r      Vai gribāt sākt spēli no jauna?";
const std::string kWinMessage = "Apsveicu! Jūs ieguvāt 1 000 000 virtuālus santīmus\r\r         Vai spēlēsiet vēl?";
const std::string kCloseMessage = "Jūs tiešām gribat pārtraukt spēli?";

constexpr const char* kLetters[4] = {"A: ", "B: ", "C: ", "D: "};

} // namespace

LuckyGame::LuckyGame(GameHost& host, std::filesystem::path folder, int pixelsPerInch)
    : Phone(host, folder, Main.L17), Pictures(folder), PixelsPerInch(pixelsPerInch), host_(host), folder_(folder),
      bank_(std::move(folder))
{
    const auto rescale = [pixelsPerInch](FontData& font) { font.SetSize(font.size, pixelsPerInch); };
    rescale(Main.QuestLabel.Font);
    rescale(Main.Lab16.Font);
    for (AnswerLabel& answer : Main.Answers)
        rescale(answer.Font);
    for (Rung& rung : Main.Ladder.Rungs)
        rescale(rung.Font);
}

void LuckyGame::Start()
{
    Pictures.Load();
    FormCreate();
    OpcijasReadParams();
    Phone.FormCreate();
    Phone.PAddFormCreate();
    PaswordReadParams();
}

void LuckyGame::FormCreate()
{
    ReadParams();
    Main.SecondsLabel.Visible = false;
    Main.Lab16.Visible = false;
    Main.GameRunning = false;
    ShowGameState();
    Main.Ladder.Layout(kClientHeight);
    Main.QuestionCounts = bank_.CheckAndCount();
}

void LuckyGame::OpcijasReadParams()
{
    const IniFile settings = Settings();
    Opcijas.TrackBar1Position = std::clamp(settings.ReadInteger("Track", "Position", Opcijas.TrackBar1Position), 10, 255);
    Opcijas.RadioButton1 = settings.ReadBool("Track", "Enabled", Opcijas.RadioButton1);
    if (settings.ReadBool("Track", "Disabled", Opcijas.RadioButton2) && !Opcijas.RadioButton2) {
        Opcijas.RadioButton2 = true;
        Opcijas.RadioButton1 = false;
        CountdownSwitchedOff();
    }
    const bool scrolling = settings.ReadBool("Skrej", "Yes", Opcijas.CheckBox1);
    if (scrolling != Opcijas.CheckBox1) {
        Opcijas.CheckBox1 = scrolling;
        Main.TitleScrolling = scrolling;
    }
    const bool clock = settings.ReadBool("Pulkstenis", "1", Opcijas.CheckBox2);
    if (clock != Opcijas.CheckBox2) {
        Opcijas.CheckBox2 = clock;
        Main.ClockVisible = clock;
    }
}

void LuckyGame::CountdownSwitchedOff()
{
    Main.Timer1Running = false;
    Main.SecondsLabel.Visible = false;
    Main.StopItemVisible = false;
}

void LuckyGame::PaswordReadParams()
{
    PlayerName = Settings().ReadString("User", "U2", PlayerName);
}

void LuckyGame::PaswordWriteParams()
{
    WriteOrReport(host_, [this] { Settings().WriteString("User", "U2", PlayerName); });
}

void LuckyGame::PaswordButton1Click()
{
    PaswordWriteParams();
    NewGame();
}

void LuckyGame::PaswordFormClose()
{
    PaswordWriteParams();
}

void LuckyGame::ReadParams()
{
    ::ReadParams(Settings(), Main, PixelsPerInch);
}

void LuckyGame::WriteParams()
{
    WriteOrReport(host_, [this] {
        IniFile settings = Settings();
        ::WriteParams(settings, Main);
    });
}

void LuckyGame::ShowGameState()
{
    const bool running = Main.GameRunning;
    Main.Timer1Running = running;
    Main.QuestLabel.Visible = running;
    for (AnswerLabel& answer : Main.Answers)
        answer.Visible = running;
    Main.TitleScrolling = running;
    Main.Ladder.Visible = running;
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
        answer.Transparent = true;
        answer.color = clGreen;
    }
}

void LuckyGame::NewGame()
{
    ReadParams();
    Main.WonSum = 0;
    // The marks of the last game and its pause after a right answer do not carry over.
    Main.Ladder.ClearMarks();
    Main.WaitRigthTimerRunning = false;
    ResetAnswers();
    Main.GameRunning = true;
    ShowGameState();
    Main.Level = 0;
    RestartCountdown();
    ShowNextQuestion();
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
    if (!block)
        return;
    for (AnswerLabel& answer : Main.Answers)
        answer.Visible = true;
    RestartCountdown();
    StartCountdownUnlessSwitchedOff();
    ShowQuestion(*block);
    if (Main.Level == 15) {
        WinGame();
        return;
    }
    UpdateLadder();
}

std::optional<QuestionBlock> LuckyGame::DrawQuestion()
{
    try {
        bank_.RotateQuestionFile(Main.Level);
        return bank_.ReadCurrentQuestion();
    } catch (const std::runtime_error& e) {
        // Without its question the game cannot go on fairly: it ends as by Stop, recording nothing.
        host_.Tell(MessageKind::Error, e.what());
        EndGame();
        return std::nullopt;
    }
}

void LuckyGame::RestartCountdown()
{
    Main.SecondsLabel.Caption = std::to_string(Opcijas.TrackBar1Position);
    Main.SecondsLeft = static_cast<std::uint8_t>(Opcijas.TrackBar1Position);
}

void LuckyGame::StartCountdownUnlessSwitchedOff()
{
    const bool countdownOn = CountdownSwitchedOn();
    Main.Timer1Running = countdownOn;
    Main.Lab16.Visible = countdownOn;
    Main.SecondsLabel.Visible = countdownOn;
}

bool LuckyGame::CountdownSwitchedOn() const
{
    // An absent switch means the countdown is on, as the options window shows it.
    return Settings().ReadInteger("Track", "Disabled", 0) == 0;
}

void LuckyGame::ResumeCountdown()
{
    Main.Timer1Running = Main.GameRunning && !Main.WaitRigthTimerRunning && CountdownSwitchedOn();
}

void LuckyGame::ShowQuestion(const QuestionBlock& block)
{
    Main.QuestLabel.Caption = block.question;
    Main.Title = block.question;
    for (std::size_t k = 0; k < 4; ++k) {
        const Answer answer = ParseAnswer(block.answers[k]);
        Main.Answers[k].MarkedRight = answer.right;
        Main.Answers[k].Caption = kLetters[k] + answer.text;
    }
}

void LuckyGame::WinGame()
{
    RecordResult();
    Main.GameRunning = false;
    ShowGameState();
    if (host_.Ask(MessageKind::Information, kWinMessage)) {
        NewGame();
        UpdateLadder();
    }
}

void LuckyGame::UpdateLadder()
{
    const int level = Main.Level;
    if (level > 14)
        return;
    host_.StartSparkle(level + 1);
    if (level == 0)
        return;
    Rung& won = Main.Ladder[level];
    won.Mark = IsGuaranteedRung(level) ? RungMark::Guaranteed : RungMark::Won;
    Main.ImVisible = true;
    Main.ImTop = ImTopAfter(level);
    Main.WonSum = won.Sum;
}

void LuckyGame::Timer1Timer()
{
    if (Settings().ReadInteger("Track", "Disabled", 0) == 1)
        --Main.SecondsLeft;
    Main.SecondsLabel.Caption = std::to_string(Main.SecondsLeft);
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
    if (host_.Ask(MessageKind::Information, message))
        NewGame();
    else
        host_.CloseMainWindow();
}

void LuckyGame::AnswerClick(int k)
{
    // During the pause after a right answer the question has been judged already.
    if (!Main.GameRunning || Main.WaitRigthTimerRunning || k < 1 || k > 4)
        return;
    AnswerLabel& answer = Main.Answers[static_cast<std::size_t>(k - 1)];
    answer.Transparent = false;
    Main.Timer1Running = false;
    if (answer.MarkedRight) {
        answer.color = clGreen;
        Main.WaitRigthTimerRunning = true;
        ++Main.Level;
        return;
    }
    answer.color = clRed;
    Main.Lab16.Visible = false;
    Main.SecondsLabel.Visible = false;
    LoseGame();
}

void LuckyGame::LoseGame()
{
    RecordResult();
    Main.GameRunning = false;
    OfferNewGame(kWrongAnswerMessage);
}

void LuckyGame::FormKeyPress(char key)
{
    if (!Main.GameRunning)
        return;
    switch (key) {
    case '1': case 'A': case 'a': AnswerClick(1); break;
    case '2': case 'B': case 'b': AnswerClick(2); break;
    case '3': case 'C': case 'c': AnswerClick(3); break;
    case '4': case 'D': case 'd': AnswerClick(4); break;
    default: break;
    }
}

void LuckyGame::WaitRigthTimerTimer()
{
    Main.WaitRigthTimerRunning = false;
    ResetAnswers();
    ShowNextQuestion();
}

void LuckyGame::EndGame()
{
    Main.GameRunning = false;
    Main.WaitRigthTimerRunning = false;
    ShowGameState();
    Main.SecondsLabel.Visible = false;
    Main.Lab16.Visible = false;
}

void LuckyGame::StopItemClick()
{
    EndGame();
}

void LuckyGame::NewItemClick()
{
    Main.Timer1Running = false;
    host_.ShowNamePrompt();
}

bool LuckyGame::FormCloseQuery()
{
    return !Main.GameRunning || host_.Ask(MessageKind::Confirm, kCloseMessage);
}

void LuckyGame::FormClose(const PictureEncoder& asBitmap)
{
    WriteParams();
    std::string failures;
    for (const std::string& failure : Pictures.Save(asBitmap))
        failures += (failures.empty() ? "" : "\r") + failure;
    if (!failures.empty())
        host_.Tell(MessageKind::Error, failures);
}

void LuckyGame::RecordResult()
{
    WriteOrReport(host_, [this] {
        IniFile settings = Settings();
        RecordGameEnd(settings, Main.Level, Main.WonSum, PlayerName);
    });
}

void LuckyGame::ImClick()
{
    if (!Main.GameRunning)
        return;
    // Taking the money ends the game, so the sum can be recorded only once.
    Main.Timer1Running = false;
    Main.WaitRigthTimerRunning = false;
    Main.GameRunning = false;
    const std::int32_t sum = Main.WonSum;
    WriteOrReport(host_, [&] {
        IniFile settings = Settings();
        RecordTakenSum(settings, sum, Main.WonSum, PlayerName);
    });
    OfferNewGame(TakenMoneyMessage(sum));
}

void LuckyGame::FiftyImage_bClick()
{
    if (!Main.FiftyImageVisible)
        return;
    Main.FiftyImageVisible = false;
    FiftyFifty(Main.Answers, Random);
}

void LuckyGame::HalImage_bClick()
{
    if (!Main.HalImageVisible)
        return;
    Main.HalImageVisible = false;
    PollBars = AudiencePoll(Main.Answers, Random);
    host_.ShowPollWindow();
}

void LuckyGame::PhoneImage_bClick()
{
    if (!Main.PhoneImageVisible)
        return;
    Main.PhoneImageVisible = false;
    const int suggested = PhoneSuggestion(Main.Answers, Random);
    Main.L17 = SuggestionText(Main.Answers[static_cast<std::size_t>(suggested - 1)]);
    host_.ShowPhoneWindow();
}

void LuckyGame::Paldzba2Click()
{
    host_.OpenHelpTopic(kHelpContents);
}

void LuckyGame::Saturs1Click()
{
    host_.OpenAddress(address::QuestFilesPage());
}

void LuckyGame::SkattWWWlapu1Click()
{
    host_.OpenAddress(address::HomePage());
}

void LuckyGame::Sttpastu1Click()
{
    host_.OpenAddress(address::MailTo(address::AuthorMail()));
}

void LuckyGame::Par1Click()
{
    PauseCountdown();
    host_.ShowAboutWindow();
}

void LuckyGame::FormHelp(int topic)
{
    host_.OpenHelpTopic(topic);
}

void LuckyGame::AbtPrgFormOKButtonClick()
{
    ResumeCountdown();
}

void LuckyGame::AbtPrgFormCopyrightClick()
{
    host_.OpenAddress(address::MailTo(address::AuthorMail()));
}

void LuckyGame::AbtPrgFormLabel3Click()
{
    host_.OpenAddress(address::MailTo(address::FirstContributorMail()));
}

void LuckyGame::AbtPrgFormLabel5Click()
{
    host_.OpenAddress(address::MailTo(address::SecondContributorMail()));
}

// The label shows the home page, but leads to the author's own page.
void LuckyGame::AbtPrgFormLabel7Click()
{
    host_.OpenAddress(address::AuthorPage());
}
