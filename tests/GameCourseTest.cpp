// The course of a game through the main window's events, with a small question bank in which answer A is
// always right, and a scripted desktop.
#include "game/LuckyGame.h"
#include "tests/FakeHost.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using namespace velmora;

namespace {

const std::string kWrong = "Atbilde nav izvēlēta pareizi, Jūs zaudējāt!\r\r    Vai gribāt sākt spēli no jauna?";
const std::string kTimeOut =
    "Diemžēl, atvēlētais laiks beidzies, Jūs zaudējāt.\r\r      Vai gribāt sākt spēli no jauna?";
const std::string kWin = "Apsveicu! Jūs ieguvāt 1 000 000 virtuālus santīmus\r\r         Vai spēlēsiet vēl?";
const std::string kClose = "Jūs tiešām gribat pārtraukt spēli?";

class Game : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each level's file holds two blocks; the rotation brings the second to the front, whose first
        // answer is right.
        for (int level = 0; level < kLevelCount; ++level) {
            const std::string k = std::to_string(level);
            folder.write(questionFilePath(level), "Old " + k + "\r\nx1\r\nx2*\r\nx3\r\nx4\r\nQuestion " + k +
                                                      "\r\nRight " + k + "*\r\nWrong " + k + "b\r\nWrong " + k +
                                                      "c\r\nWrong " + k + "d\r\n");
        }
        host.onNamePrompt = [this] {
            game.PaswordButton1Click();
            game.PaswordFormClose();
        };
    }

    void TearDown() override { EXPECT_TRUE(host.unexpected.empty()) << host.unexpected.front(); }

    void start()
    {
        game.Start();
    }
    void startGame()
    {
        start();
        game.PlayerName = "Ilze";
        game.NewItemClick();
    }
    // Every rotation moves a block's answers one place, so the right one is found by its mark.
    char rightKey() const { return static_cast<char>('a' + rightAnswer(game.Main.Answers) - 1); }
    char wrongKey() const { return static_cast<char>('a' + rightAnswer(game.Main.Answers) % 4); }
    int wrongAnswer() const { return rightAnswer(game.Main.Answers) % 4 + 1; }
    void answerRight()
    {
        game.FormKeyPress(rightKey());
        ASSERT_TRUE(game.Main.WaitRigthTimerRunning);
        game.WaitRigthTimerTimer();
    }
    void reach(int level)
    {
        for (int i = 0; i < level; ++i)
            answerRight();
    }
    IniFile settings() const { return IniFile::game(folder.path()); }
    std::vector<std::int32_t> sums() const
    {
        std::vector<std::int32_t> table;
        for (int place = 1; place <= 6; ++place)
            table.push_back(settings().readInteger("User", "Punkti" + std::to_string(place), -1));
        return table;
    }
    void setSums(const std::vector<std::int32_t>& table)
    {
        IniFile ini = settings();
        for (int place = 1; place <= 6; ++place)
            ini.writeInteger("User", "Punkti" + std::to_string(place), table[static_cast<std::size_t>(place - 1)]);
    }

    TempFolder folder;
    FakeHost host;
    LuckyGame game{host, folder.path()};
};

} // namespace

TEST_F(Game, AWholeGameWonByKeysClimbsTheLadderAndRecordsTheTopPrize)
{
    startGame();
    for (int level = 0; level < 15; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(game.Main.QuestLabel.caption, "Question " + std::to_string(level));
        EXPECT_EQ(game.Main.Title, "Question " + std::to_string(level));
        EXPECT_EQ(game.Main.Answers[0].caption, "A: Right " + std::to_string(level));
        EXPECT_EQ(game.Main.Answers[3].caption, "D: Wrong " + std::to_string(level) + "d");
        EXPECT_EQ(host.sparkles.back(), level + 1);
        if (level == 5) {
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(game.Main.Ladder[k].shownFont().color, clGreen);
            EXPECT_EQ(game.Main.Ladder[5].shownFont().color, clBlue);
            EXPECT_EQ(game.Main.Ladder[5].shownFont().size, 9);
            EXPECT_EQ(game.Main.ImTop, 249);
            EXPECT_TRUE(game.Main.ImVisible);
            EXPECT_EQ(game.Main.WonSum, 1000);
        }
        if (level == 14)
            host.answers = {false};
        answerRight();
    }
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kWin);
    EXPECT_FALSE(game.Main.GameRunning);
    EXPECT_EQ(game.Main.WonSum, 500000);
    EXPECT_EQ(game.Main.Title, "Velmora");
    EXPECT_FALSE(game.Main.Ladder.visible);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{1000000, -1, -1, -1, -1, -1}));
    EXPECT_EQ(settings().readString("User", "Vieta1", "?"), "Ilze");
    EXPECT_EQ(settings().readString("User", "U2", "?"), "Ilze");
    // Every level's file was rotated once, in order.
    EXPECT_EQ(folder.read(questionFilePath(9)).substr(0, 11), "Question 9\r");
}

TEST_F(Game, AWrongAnswerRecordsTheGuaranteedSumsOfItsBand)
{
    const std::vector<std::pair<int, std::vector<std::int32_t>>> cases = {
        {0, {0, 0, 0, 0, 0, 0}},
        {4, {0, 0, 0, 0, 0, 0}},
        {5, {1000, 0, 0, 0, 0, 0}},
        {9, {1000, 0, 0, 0, 0, 0}},
        {10, {32000, 0, 0, 0, 0, 0}},
        {14, {32000, 0, 0, 0, 0, 0}},
    };
    start();
    game.PlayerName = "Ilze";
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        setSums({0, 0, 0, 0, 0, 0});
        host.boxes.clear();
        game.NewItemClick();
        reach(level);
        host.answers = {false};
        const auto chosen = static_cast<std::size_t>(wrongAnswer() - 1);
        host.onBox = [this, chosen](const FakeHost::Box&) {
            // The chosen answer stands red behind the message; the game is over already.
            EXPECT_EQ(game.Main.Answers[chosen].color, clRed);
            EXPECT_FALSE(game.Main.Answers[chosen].transparent);
            EXPECT_TRUE(game.Main.QuestLabel.visible);
            EXPECT_FALSE(game.Main.GameRunning);
            EXPECT_FALSE(game.Main.Timer1Running);
            EXPECT_FALSE(game.Main.SecondsLabel.visible);
        };
        game.FormKeyPress(wrongKey());
        host.onBox = nullptr;
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, kWrong);
        EXPECT_EQ(sums(), expected);
    }
    EXPECT_EQ(host.closeRequests, static_cast<int>(cases.size()));
    EXPECT_TRUE(game.FormCloseQuery());
}

TEST_F(Game, AWrongAnswerAnsweredYesStartsANewGame)
{
    startGame();
    reach(3);
    host.answers = {true};
    const auto chosen = static_cast<std::size_t>(wrongAnswer() - 1);
    game.FormKeyPress(wrongKey());
    EXPECT_TRUE(game.Main.GameRunning);
    EXPECT_EQ(game.Main.Level, 0);
    EXPECT_EQ(game.Main.WonSum, 0);
    EXPECT_EQ(game.Main.Answers[chosen].color, clGreen);
    EXPECT_TRUE(game.Main.Answers[chosen].transparent);
    EXPECT_TRUE(game.Main.FiftyImageVisible);
    EXPECT_FALSE(game.Main.ImVisible);
}

TEST_F(Game, TheCountdownShowsItsLengthTwiceAndEndsTheGameAtZero)
{
    startGame();
    ASSERT_EQ(game.Opcijas.TrackBar1Position, 10);
    EXPECT_EQ(game.Main.SecondsLabel.caption, "10");
    EXPECT_TRUE(game.Main.Timer1Running);
    EXPECT_TRUE(game.Main.SecondsLabel.visible);
    EXPECT_TRUE(game.Main.Lab16.visible);
    game.Timer1Timer();
    EXPECT_EQ(game.Main.SecondsLabel.caption, "10");
    for (int tick = 2; tick <= 10; ++tick)
        game.Timer1Timer();
    EXPECT_EQ(game.Main.SecondsLabel.caption, "1");
    EXPECT_TRUE(host.boxes.empty());

    host.answers = {false};
    host.onBox = [this](const FakeHost::Box&) {
        EXPECT_FALSE(game.Main.GameRunning);
        EXPECT_FALSE(game.Main.Timer1Running);
    };
    game.Timer1Timer();
    EXPECT_EQ(game.Main.SecondsLabel.caption, "0");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kTimeOut);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Information);
    // No asks for no confirmation: the timed-out game is over and cannot be answered any more.
    EXPECT_EQ(host.closeRequests, 1);
    EXPECT_TRUE(game.FormCloseQuery());
    game.FormKeyPress('a');
    EXPECT_FALSE(game.Main.WaitRigthTimerRunning);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>(6, -1)));
}

TEST_F(Game, TheCountdownSwitchIsReadAtEveryQuestionAndEveryTick)
{
    struct Case {
        const char* disabled; // nullptr: no key
        bool onWhenShown;
        int fallPerTick;
    };
    const Case cases[] = {{nullptr, true, 1}, {"0", true, 1}, {"1", false, 2}, {"2", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disabled ? c.disabled : "absent");
        IniFile ini = settings();
        ini.writeString("Track", "Disabled", c.disabled ? c.disabled : "");
        if (!c.disabled)
            folder.write("Game.ini", "");
        startGame();
        reach(2);
        EXPECT_EQ(game.Main.Timer1Running, c.onWhenShown);
        EXPECT_EQ(game.Main.SecondsLabel.visible, c.onWhenShown);
        // Another window may start the countdown although it is switched off.
        game.Main.Timer1Running = true;
        game.Timer1Timer();
        game.Timer1Timer();
        EXPECT_EQ(game.Main.SecondsLeft, 10 - 2 * c.fallPerTick);
    }
}

TEST_F(Game, AnswersKeysAndClicksWaitForThePauseAfterARightAnswer)
{
    startGame();
    reach(13);
    game.AnswerClick(rightAnswer(game.Main.Answers));
    ASSERT_EQ(game.Main.Level, 14);
    game.AnswerClick(rightAnswer(game.Main.Answers));
    game.FormKeyPress(rightKey());
    game.AnswerClick(wrongAnswer());
    EXPECT_EQ(game.Main.Level, 14);
    EXPECT_TRUE(game.Main.GameRunning);
    EXPECT_TRUE(host.boxes.empty());
    game.WaitRigthTimerTimer();
    game.FormKeyPress(rightKey());
    game.FormKeyPress(rightKey());
    EXPECT_EQ(game.Main.Level, 15);
    EXPECT_TRUE(host.boxes.empty());

    game.StopItemClick();
    EXPECT_FALSE(game.Main.WaitRigthTimerRunning);
    EXPECT_FALSE(game.Main.GameRunning);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>(6, -1)));
}

TEST_F(Game, OnlyTheAnswerKeysActAndOnlyDuringAGame)
{
    const std::vector<std::pair<char, int>> keys = {{'1', 1}, {'A', 1}, {'a', 1}, {'2', 2}, {'B', 2}, {'b', 2},
                                                    {'3', 3}, {'C', 3}, {'c', 3}, {'4', 4}, {'D', 4}, {'d', 4}};
    start();
    for (const auto& [key, answer] : keys) {
        game.NewItemClick();
        for (AnswerLabel& label : game.Main.Answers)
            label.markedRight = false;
        game.Main.Answers[static_cast<std::size_t>(answer - 1)].markedRight = true;
        game.FormKeyPress(key);
        EXPECT_EQ(game.Main.Level, 1) << key;
        game.StopItemClick();
    }
    for (const char key : {'0', '5', 'e', 'E', ' ', '\r'}) {
        game.NewItemClick();
        game.FormKeyPress(key);
        EXPECT_FALSE(game.Main.WaitRigthTimerRunning) << key;
        EXPECT_TRUE(game.Main.GameRunning) << key;
        game.StopItemClick();
        game.FormKeyPress('a');
        EXPECT_FALSE(game.Main.WaitRigthTimerRunning) << key;
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Game, AKeyForAnAnswerHiddenByFiftyFiftyStillCounts)
{
    startGame();
    game.FiftyImage_bClick();
    // From the generator's first draws with answer A right, D and B are hidden.
    const int hidden = 4;
    ASSERT_FALSE(game.Main.Answers[3].visible);
    host.answers = {false};
    game.FormKeyPress(static_cast<char>('0' + hidden));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, kWrong);
}

TEST_F(Game, TakingTheMoneyEndsTheGameAndRecordsTheSumOnce)
{
    const std::vector<std::pair<int, std::int32_t>> cases = {{7, 4000}, {12, 125000}};
    start();
    game.PlayerName = "Ilze";
    for (const auto& [level, sum] : cases) {
        SCOPED_TRACE(level);
        setSums({32000, 8000, 4000, 2000, 0, 0});
        host.boxes.clear();
        game.NewItemClick();
        reach(level);
        host.answers = {false};
        host.onBox = [this](const FakeHost::Box&) {
            EXPECT_FALSE(game.Main.GameRunning);
            EXPECT_FALSE(game.Main.Timer1Running);
        };
        game.ImClick();
        host.onBox = nullptr;
        game.ImClick();
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_NE(host.boxes[0].text.find("Jūs izvēlējāties " + std::to_string(sum) + " virtuālos"),
                  std::string::npos);
        EXPECT_TRUE(game.FormCloseQuery());
    }
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{125000, 8000, 4000, 2000, 0, 0}));
    EXPECT_EQ(host.closeRequests, 2);
}

TEST_F(Game, TakingTheMoneyAnsweredYesStartsANewGame)
{
    startGame();
    reach(2);
    host.answers = {true};
    game.ImClick();
    EXPECT_TRUE(game.Main.GameRunning);
    EXPECT_EQ(game.Main.Level, 0);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{200, -1, -1, -1, -1, -1}));
}

TEST_F(Game, EveryGameStartsWithoutTheMarksOfTheLastOneAndWithTheChosenColours)
{
    IniFile ini = settings();
    ini.writeInteger("Nauda", "2", clRed);
    startGame();
    reach(11);
    game.StopItemClick();
    game.NewItemClick();
    for (int k = 1; k <= kRungCount; ++k) {
        SCOPED_TRACE(k);
        const Color built = (k == 5 || k == 10 || k == 15) ? clWhite : clYellow;
        EXPECT_EQ(game.Main.Ladder[k].shownFont().color, k == 2 ? clRed : built);
        EXPECT_EQ(game.Main.Ladder[k].shownFont().size, 8);
    }
    // A loss at level 3 of the new game records nothing, whatever the last game passed.
    setSums({0, 0, 0, 0, 0, 0});
    reach(3);
    host.answers = {false};
    game.FormKeyPress(wrongKey());
    EXPECT_EQ(sums(), (std::vector<std::int32_t>(6, 0)));
}

TEST_F(Game, ClosingAsksOnlyWhileAGameRuns)
{
    start();
    EXPECT_TRUE(game.FormCloseQuery());
    game.NewItemClick();
    host.answers = {false, true};
    EXPECT_FALSE(game.FormCloseQuery());
    EXPECT_TRUE(game.FormCloseQuery());
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Confirm);
    EXPECT_EQ(host.boxes[0].text, kClose);
}

TEST_F(Game, TheNamePromptClosedOtherwiseSavesTheNameAndStartsNothing)
{
    folder.write("Game.ini", "[User]\r\nU2=J\xE2nis\r\n"); // the file is in code page 1257
    start();
    EXPECT_EQ(game.PlayerName, "Jānis");
    host.onNamePrompt = [this] {
        game.PlayerName = "Anna";
        game.PaswordFormClose();
    };
    game.NewItemClick();
    EXPECT_FALSE(game.Main.GameRunning);
    EXPECT_EQ(settings().readString("User", "U2", "?"), "Anna");

    // During a game the prompt stops the countdown, and closing it leaves it stopped.
    host.onNamePrompt = [this] { game.PaswordButton1Click(); };
    game.NewItemClick();
    ASSERT_TRUE(game.Main.Timer1Running);
    host.onNamePrompt = [this] { game.PaswordFormClose(); };
    game.NewItemClick();
    EXPECT_TRUE(game.Main.GameRunning);
    EXPECT_FALSE(game.Main.Timer1Running);
}

TEST_F(Game, StopAndTheIdleWindow)
{
    startGame();
    reach(2);
    game.StopItemClick();
    const MainWindowState& main = game.Main;
    EXPECT_FALSE(main.GameRunning);
    EXPECT_FALSE(main.Timer1Running);
    EXPECT_FALSE(main.QuestLabel.visible);
    EXPECT_FALSE(main.Ladder.visible);
    EXPECT_FALSE(main.FiftyImageVisible || main.HalImageVisible || main.PhoneImageVisible || main.ImVisible);
    EXPECT_FALSE(main.SecondsLabel.visible || main.Lab16.visible);
    EXPECT_FALSE(main.Lab16Enabled);
    EXPECT_FALSE(main.TitleScrolling);
    EXPECT_EQ(main.Title, "Velmora");
    for (const AnswerLabel& answer : main.Answers)
        EXPECT_FALSE(answer.visible);
    EXPECT_FALSE(game.StopItemEnabled());
}

TEST_F(Game, TheOptionsStoredSettingsAreTakenAtStart)
{
    struct Case {
        std::string ini;
        int position;
        bool countdownOff;
        bool scrolling;
        bool clock;
    };
    const std::vector<Case> cases = {
        {"", 10, false, false, false},
        {"[Track]\r\nPosition=5\r\n", 10, false, false, false},
        {"[Track]\r\nPosition=300\r\n", 255, false, false, false},
        {"[Track]\r\nPosition=45\r\nEnabled=0\r\nDisabled=1\r\n", 45, true, false, false},
        {"[Skrej]\r\nYes=1\r\n[Pulkstenis]\r\n1=1\r\n", 10, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        folder.write("Game.ini", c.ini);
        FakeHost freshHost;
        LuckyGame fresh(freshHost, folder.path());
        fresh.Start();
        EXPECT_EQ(fresh.Opcijas.TrackBar1Position, c.position);
        EXPECT_EQ(fresh.Opcijas.RadioButton2, c.countdownOff);
        EXPECT_EQ(fresh.Opcijas.RadioButton1, !c.countdownOff);
        EXPECT_EQ(fresh.Main.StopItemVisible, !c.countdownOff);
        EXPECT_EQ(fresh.Main.TitleScrolling, c.scrolling);
        EXPECT_EQ(fresh.Main.ClockVisible, c.clock);
    }
}

TEST_F(Game, AQuestionFileMissingAtStartOrLaterIsReported)
{
    std::filesystem::remove(folder / questionFilePath(3));
    EXPECT_THROW(
        {
            try {
                game.Start();
            } catch (const QuestionFileError& e) {
                EXPECT_STREQ(e.what(), "Jautājumu failu \"3.dat\" nevar atrast, vai arī tas ir bojāts!");
                throw;
            }
        },
        QuestionFileError);

    folder.write(questionFilePath(3), "Q\r\na*\r\nb\r\nc\r\nd\r\n");
    startGame();
    reach(2);
    std::filesystem::remove(folder / questionFilePath(3));
    answerRight();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Error);
    EXPECT_FALSE(game.Main.GameRunning);
}

TEST_F(Game, ASettingsFileThatCannotBeWrittenIsReportedOnceAndTheCloseGoesOn)
{
    startGame();
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write |
                                                    std::filesystem::perms::group_write |
                                                    std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    game.StopItemClick();
    EXPECT_TRUE(game.FormCloseQuery());
    game.FormClose();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(host.boxes[0].text.rfind("Unable to write to ", 0), 0u);
}

TEST_F(Game, TheAidsAreSpentOncePerGame)
{
    startGame();
    game.HalImage_bClick();
    game.PhoneImage_bClick();
    game.HalImage_bClick();
    game.PhoneImage_bClick();
    EXPECT_EQ(host.pollShown, 1);
    EXPECT_EQ(host.phoneShown, 1);
    // From the generator's start the friend is right at once; the suggestion carries no letter.
    EXPECT_EQ(game.Main.L17, "Right 0");
    EXPECT_FALSE(game.Main.HalImageVisible || game.Main.PhoneImageVisible);
    game.StopItemClick();
    game.NewItemClick();
    EXPECT_TRUE(game.Main.HalImageVisible && game.Main.PhoneImageVisible && game.Main.FiftyImageVisible);
}

// A picture's key is a click on the picture: nothing while the picture is hidden (between games, once its aid
// is spent, before the first right answer for the money), otherwise what the click does.
TEST_F(Game, APicturesKeyIsAClickOnThePictureWhileItIsShown)
{
    start();
    for (int key = 1; key <= 12; ++key)
        game.FormKeyDown(key);
    EXPECT_EQ(host.pollShown + host.phoneShown, 0);
    EXPECT_TRUE(host.boxes.empty());

    game.PlayerName = "Ilze";
    game.NewItemClick();
    for (const int key : {1, 5, 6, 7, 8, 9, 10, 11, 12})
        game.FormKeyDown(key);
    EXPECT_TRUE(game.Main.GameRunning);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(host.pollShown + host.phoneShown, 0);
    for (const AnswerLabel& answer : game.Main.Answers)
        EXPECT_TRUE(answer.visible);

    // From the generator's first draws with answer A right, fifty-fifty hides D and B.
    game.FormKeyDown(2);
    game.FormKeyDown(2);
    EXPECT_FALSE(game.Main.FiftyImageVisible);
    EXPECT_EQ((std::array<bool, 4>{game.Main.Answers[0].visible, game.Main.Answers[1].visible, game.Main.Answers[2].visible,
                                   game.Main.Answers[3].visible}),
              (std::array<bool, 4>{true, false, true, false}));
    game.FormKeyDown(4);
    game.FormKeyDown(4);
    EXPECT_EQ(host.pollShown, 1);
    EXPECT_EQ(game.PollBars[1] + game.PollBars[3], 0);
    game.FormKeyDown(3);
    game.FormKeyDown(3);
    EXPECT_EQ(host.phoneShown, 1);
    EXPECT_FALSE(game.Main.L17.empty());
    EXPECT_FALSE(game.Main.HalImageVisible || game.Main.PhoneImageVisible);
    EXPECT_TRUE(host.boxes.empty());
}

// F5 takes what a click on the money bag takes, and only where the bag stands: not before the first right
// answer, not in the pause after it, then the sum won, in a pause the sum just answered.
TEST_F(Game, TheMoneysKeyTakesWhatTheBagsClickTakes)
{
    struct Case {
        int level;
        bool inPause;
        std::int32_t taken; // 0: nothing taken
    };
    const Case cases[] = {{0, false, 0}, {0, true, 0}, {1, false, 100}, {3, false, 300}, {3, true, 500}};
    start();
    game.PlayerName = "Ilze";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.inPause ? " in the pause" : ""));
        host.boxes.clear();
        game.NewItemClick();
        reach(c.level);
        if (c.inPause)
            game.FormKeyPress(rightKey());
        host.answers = {false};
        game.FormKeyDown(5);
        if (c.taken == 0) {
            EXPECT_TRUE(host.boxes.empty());
            EXPECT_TRUE(game.Main.GameRunning);
            host.answers.clear();
            game.StopItemClick();
            continue;
        }
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_NE(host.boxes[0].text.find("Jūs izvēlējāties " + std::to_string(c.taken) + " virtuālos"), std::string::npos);
        EXPECT_FALSE(game.Main.GameRunning);
        game.FormKeyDown(5);
        EXPECT_EQ(host.boxes.size(), 1u);
    }
}

TEST(PictureKeys, EachPictureHasAFunctionKeyOfItsOwnNamedInItsHint)
{
    const std::tuple<ClickablePicture, int, std::string> cases[] = {
        {ClickablePicture::FiftyFiftyPicture, 2, "Dators dzēš divas nepareizas atbildes (F2)"},
        {ClickablePicture::PhonePicture, 3, "Piezvani, un varbūt kāds pateiks pareizo atbildi (F3)"},
        {ClickablePicture::AudiencePicture, 4, "Palīdzība no skatītāju zāles (F4)"},
        {ClickablePicture::MoneyBag, 5, "Jūs jebkurā brīdī varat paņemt naudu (F5)"},
    };
    for (const auto& [picture, key, hint] : cases) {
        EXPECT_EQ(functionKeyOf(picture), key);
        EXPECT_EQ(pictureOfFunctionKey(key), picture);
        EXPECT_EQ(hintOf(picture), hint);
    }
    for (const int key : {0, 1, 6, 12})
        EXPECT_EQ(pictureOfFunctionKey(key), std::nullopt) << key;
}

// The words a screen reader says after each sum follow the marks, and the sum played for is the one of the
// question on show until the next question comes.
TEST_F(Game, TheLaddersStateInWords)
{
    const auto words = [this] {
        std::vector<std::string> shown;
        for (int k = 1; k <= 7; ++k)
            shown.push_back(rungStateText(game.Main.Ladder[k], game.Main.PlayedForRung() == k));
        return shown;
    };
    const std::string won = "laimēta", guaranteed = "garantēta", played = "spēlē par šo summu";
    startGame();
    EXPECT_EQ(words(), (std::vector<std::string>{played, "", "", "", "", "", ""}));
    reach(5);
    game.FormKeyPress(rightKey());
    EXPECT_EQ(words(), (std::vector<std::string>{won, won, won, won, guaranteed, played, ""}));
    game.WaitRigthTimerTimer();
    EXPECT_EQ(words(), (std::vector<std::string>{won, won, won, won, guaranteed, won, played}));
    game.StopItemClick();
    EXPECT_EQ(game.Main.PlayedForRung(), 0);
}

TEST_F(Game, TheCountdownSwitchAsStoredSelectsTheOptions)
{
    struct Case {
        std::string ini;
        bool on;
        bool off;
        bool countdownRunsInAGame;
    };
    const std::vector<Case> cases = {
        {"", true, false, true},
        {"[Track]\r\nEnabled=0\r\nDisabled=0\r\n", false, false, true},
        {"[Track]\r\nEnabled=1\r\nDisabled=1\r\n", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        folder.write("Game.ini", c.ini);
        FakeHost freshHost;
        freshHost.onNamePrompt = [] {};
        LuckyGame fresh(freshHost, folder.path());
        fresh.Start();
        EXPECT_EQ(fresh.Opcijas.RadioButton1, c.on);
        EXPECT_EQ(fresh.Opcijas.RadioButton2, c.off);
        EXPECT_EQ(fresh.Opcijas.Label4Visible, c.off);
        EXPECT_EQ(fresh.Opcijas.Button2Enabled, !c.off);
        EXPECT_EQ(fresh.Opcijas.CountdownControlsShown, !c.off);
        EXPECT_FALSE(fresh.Opcijas.CheckBox1 || fresh.Opcijas.CheckBox2);
        fresh.PaswordButton1Click();
        EXPECT_EQ(fresh.Main.Timer1Running, c.countdownRunsInAGame);
    }
}

TEST_F(Game, TheOptionsWindowDuringAGame)
{
    startGame();
    reach(1);
    // Cancel: the game goes on with the countdown standing still until the next question.
    host.onOptionsWindow = [this] { game.OpcijasFormClose(); };
    game.Uzstdjumi1Click();
    EXPECT_TRUE(game.Main.GameRunning);
    EXPECT_FALSE(game.Main.Timer1Running);
    answerRight();
    EXPECT_TRUE(game.Main.Timer1Running);

    // Switching off hides the seconds and Stop at once; switching on starts the countdown again at once.
    host.onOptionsWindow = [this] {
        game.OpcijasRadioButton2Click();
        EXPECT_FALSE(game.Main.SecondsLabel.visible || game.Main.StopItemVisible || game.Main.Timer1Running);
        EXPECT_TRUE(game.Opcijas.Label4Visible);
        EXPECT_EQ(game.Opcijas.Label4Caption, "Taimeris izslēgts!");
        EXPECT_EQ(game.Opcijas.Label4Font.color, clBlue);
        EXPECT_EQ(game.Opcijas.Label4Font.size, 14);
        game.OpcijasRadioButton1Click();
        EXPECT_TRUE(game.Main.Timer1Running && game.Main.SecondsLabel.visible && game.Main.StopItemVisible);
        EXPECT_FALSE(game.Opcijas.Label4Visible);
        game.OpcijasFormClose();
    };
    game.Uzstdjumi1Click();
    EXPECT_TRUE(game.Main.Timer1Running);

    // OK ends the game and records nothing.
    host.onOptionsWindow = [this] {
        game.OpcijasBitBtn2Click();
        game.OpcijasFormClose();
    };
    game.Uzstdjumi1Click();
    EXPECT_FALSE(game.Main.GameRunning);
    EXPECT_FALSE(game.Main.QuestLabel.visible || game.Main.Lab16.visible || game.Main.SecondsLabel.visible);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Game, AFontOrColourDialogAppliesWhatItHoldsEvenWhenCancelled)
{
    start();
    game.OpcijasButton3Click(std::nullopt);
    for (const FontData* font : {&game.Main.QuestLabel.font, &game.Main.Answers[0].font, &game.Main.Answers[3].font}) {
        EXPECT_EQ(font->name, "Times New Roman");
        EXPECT_EQ(font->height, -19);
        EXPECT_TRUE(font->bold);
        EXPECT_EQ(font->color, clSilver);
    }
    game.OpcijasButton2Click(std::nullopt);
    EXPECT_EQ(game.Main.Lab16.font.name, "MS Sans Serif");
    EXPECT_EQ(game.Main.Lab16.font.size, 8);

    game.OpcijasButton10Click(std::nullopt);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(game.Main.Ladder[k].font.color, k % 5 == 0 ? clWhite : clBlack) << k;
    game.OpcijasButton1Click(clRed);
    game.OpcijasButton10Click(clLime);
    game.OpcijasButton1Click(std::nullopt);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(game.Main.Ladder[k].font.color, k % 5 == 0 ? clRed : clLime) << k;

    FontData chosen = FontData::make("Liberation Sans", 20, false, clYellow);
    game.OpcijasButton2Click(chosen);
    game.OpcijasButton2Click(std::nullopt);
    EXPECT_EQ(game.Main.Lab16.font, chosen);
}

TEST_F(Game, APictureChosenInTheOptionsWindow)
{
    start();
    // A cancel loads the preset name from the game folder; a missing file leaves the picture as it was.
    game.OpcijasPictureButtonClick(PictureId::Backdrop, std::nullopt);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(host.boxes[0].text, "Cannot open file " + (folder / "Fons.bmp").string());
    EXPECT_EQ(game.Pictures[PictureId::Backdrop].bytes, "");

    folder.write("Fons.bmp", "BM stage");
    game.OpcijasPictureButtonClick(PictureId::Backdrop, std::nullopt);
    EXPECT_EQ(game.Pictures[PictureId::Backdrop].bytes, "BM stage");

    folder.write("notes.txt", "PNG but named as text");
    folder.write("garbled.bmp", "not a picture");
    game.OpcijasPictureButtonClick(PictureId::Backdrop, (folder / "notes.txt").string());
    game.OpcijasPictureButtonClick(PictureId::Backdrop, "garbled.bmp");
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[1].text, "Unknown picture file extension (.txt)");
    EXPECT_EQ(host.boxes[2].text, "Cannot open file " + (folder / "garbled.bmp").string());
    EXPECT_EQ(game.Pictures[PictureId::Backdrop].bytes, "BM stage");

    // Any format the desktop reads is taken, and written back as a bitmap under the picture's own name.
    folder.write("photo.png", "PNG photo");
    game.OpcijasPictureButtonClick(PictureId::Phone, (folder / "photo.png").string());
    game.FormClose();
    EXPECT_EQ(folder.read("Phone.bmp"), "BM PNG photo");
    EXPECT_EQ(folder.read("photo.png"), "PNG photo");
}

TEST_F(Game, TheOptionsAreWrittenInOrderWithTheLaddersMarks)
{
    startGame();
    reach(5);
    game.OpcijasTrackBar1Change(45);
    game.OpcijasCheckBox2Click(true);
    game.OpcijasFormClose();
    const std::string ini = folder.read("Game.ini");
    EXPECT_NE(ini.find("[Track]\r\nPosition=45\r\nEnabled=1\r\nDisabled=0\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[Nauda]\r\n1=32768\r\n2=32768\r\n3=32768\r\n4=32768\r\n5=16711680\r\n6=65535\r\n7=65535\r\n"
                       "8=65535\r\n9=65535\r\n10=16777215\r\n11=65535\r\n12=65535\r\n13=65535\r\n14=65535\r\n15=16777215\r\n"
                       "\r\n[Skrej]\r\nYes=0\r\n\r\n[Pulkstenis]\r\n1=1\r\n"),
              std::string::npos)
        << ini;
    // The marks written become the ladder's colours from the next game on.
    game.StopItemClick();
    game.NewItemClick();
    EXPECT_EQ(game.Main.Ladder[1].shownFont().color, clGreen);
}

TEST_F(Game, TheCountdownStandsStillWhileTheCloseIsConfirmed)
{
    startGame();
    reach(1);
    game.Timer1Timer();
    const std::uint8_t left = game.Main.SecondsLeft;
    host.onBox = [this](const FakeHost::Box&) {
        EXPECT_FALSE(game.Main.Timer1Running);
        EXPECT_FALSE(game.Main.WaitRigthTimerRunning);
    };
    host.answers = {false};
    EXPECT_FALSE(game.FormCloseQuery());
    EXPECT_TRUE(game.Main.Timer1Running);
    EXPECT_EQ(game.Main.SecondsLeft, left);

    // The pause after a right answer waits as well, and goes on after No.
    game.FormKeyPress(rightKey());
    host.answers = {false};
    EXPECT_FALSE(game.FormCloseQuery());
    EXPECT_TRUE(game.Main.WaitRigthTimerRunning);
    EXPECT_EQ(game.Main.Level, 2);
}

TEST_F(Game, ANameThatCannotBeSavedIsReportedOnce)
{
    start();
    folder.write("Game.ini", "[User]\r\nU2=Old\r\n");
    std::filesystem::permissions(folder / "Game.ini", std::filesystem::perms::owner_read);
    game.PlayerName = "New";
    game.NewItemClick();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text.rfind("Unable to write to ", 0), 0u);
    EXPECT_TRUE(game.Main.GameRunning);
}

TEST_F(Game, TakingTheMoneyDuringThePauseAfterARightAnswerPaysTheSumItWon)
{
    startGame();
    reach(3);
    game.FormKeyPress(rightKey());
    ASSERT_TRUE(game.Main.WaitRigthTimerRunning);
    host.answers = {false};
    game.ImClick();
    EXPECT_EQ(sums()[0], 500);
    EXPECT_NE(host.boxes.back().text.find("Jūs izvēlējāties 500 virtuālos santīmus"), std::string::npos);
}

TEST_F(Game, ANewGameAfterAWinSparklesOnce)
{
    startGame();
    reach(14);
    host.answers = {true};
    const std::size_t before = host.sparkles.size();
    answerRight();
    EXPECT_EQ(std::vector<int>(host.sparkles.begin() + static_cast<std::ptrdiff_t>(before), host.sparkles.end()),
              std::vector<int>{1});
    EXPECT_TRUE(game.Main.GameRunning);
}

TEST_F(Game, AHugeLineIsShownCutAndKeptWholeInItsFile)
{
    const std::string huge(100000, 'x');
    const std::string hugeAnswer = "\xE2" + std::string(400, 'y'); // "ā" in the file, two bytes when shown
    folder.write(questionFilePath(0), huge + "\r\n" + hugeAnswer + "*\r\nB\r\nC\r\nD\r\n");
    startGame();
    EXPECT_EQ(game.Main.QuestLabel.caption, std::string(300, 'x') + "…");
    EXPECT_EQ(game.Main.Title, game.Main.QuestLabel.caption);
    const std::string& shown = game.Main.Answers[static_cast<std::size_t>(rightAnswer(game.Main.Answers) - 1)].caption;
    EXPECT_EQ(shown.substr(3), "\xC4\x81" + std::string(299, 'y') + "…");
    EXPECT_EQ(folder.read(questionFilePath(0)), huge + "\r\nB\r\nC\r\nD\r\n" + hugeAnswer + "*\r\n");
}

TEST_F(Game, TheGamesOwnLeftoverTemporaryFilesGoAtStart)
{
    for (const char* name : {"Game.ini.tmp123", "Fons.bmp.tmp7", "Quests/3.dat.tmp999999", "help/spele.html.tmp42",
                             "notes.tmp1", "photo.png.tmp5", "Game.ini.tmpx"})
        folder.write(name, "left");
    start();
    for (const char* gone : {"Game.ini.tmp123", "Fons.bmp.tmp7", "Quests/3.dat.tmp999999", "help/spele.html.tmp42"})
        EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
    for (const char* kept : {"notes.tmp1", "photo.png.tmp5", "Game.ini.tmpx"})
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
}

// The results window is filled at start with the stored name as the default; clearing it shows its status at
// once and the table a second later, also after a refused write, which is reported once; its help is topic 700.
TEST_F(Game, TheResultsWindowFillsAtStartAndClearsEvenWhenTheFileRefuses)
{
    settings().writeString("User", "U2", "Ilze");
    setSums({32000, 1000, 0, 0, 0, 0});
    start();
    const std::string table = "Ilze     32000\rIlze     1000\rIlze     0\rIlze     0\rIlze     0\rIlze     0";
    EXPECT_EQ(game.Rezultati.StatusPanel1, " 6");
    EXPECT_EQ(game.Rezultati.Memo1, table);

    std::filesystem::permissions(folder / "Game.ini",
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    game.RezultatiButton1Click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(game.Rezultati.StatusPanel2, "Visi iepriekšējie rezultāti, tika dzēsti!");
    EXPECT_TRUE(game.Rezultati.Timer2Running);
    game.RezultatiTimer2Timer();
    EXPECT_FALSE(game.Rezultati.Timer2Running);
    EXPECT_EQ(game.Rezultati.Memo1, table);

    game.RezultatiBitBtn1Click();
    EXPECT_EQ(host.helpTopics, std::vector<int>{700});
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(Game, ALevelFileWithoutACompleteQuestionEndsTheGameAndSaysWhy)
{
    folder.write(questionFilePath(1), "Only\r\ntwo lines\r\n");
    startGame();
    answerRight();
    EXPECT_FALSE(game.Main.GameRunning);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Error);
    EXPECT_NE(host.boxes[0].text.find("\"1.dat\""), std::string::npos);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1}));
}

TEST_F(Game, AReadOnlyGameFolderIsSaidOnceAndTheGamePlaysOn)
{
    folder.write("Game.ini", "[User]\r\nU2=Ilze\r\n");
    const std::string level0 = folder.read(questionFilePath(0));
    const auto readOnly = [](const std::filesystem::path& path) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                               std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    };
    readOnly(folder / "Game.ini");
    readOnly(folder / "Quests");
    readOnly(folder.path());
    start();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Information);
    EXPECT_NE(host.boxes[0].text.find("nevar saglabāt iestatījumus, spēlētāja vārdu un rezultātus (Game.ini), "
                                      "jautājumu secību (mape Quests), attēlus"),
              std::string::npos);

    // Two games: each question comes from the rotation kept in memory, and nothing asks again.
    game.NewItemClick();
    EXPECT_EQ(game.Main.QuestLabel.caption, "Question 0");
    reach(3);
    host.answers = {true};
    game.FormKeyPress(wrongKey());
    EXPECT_EQ(game.Main.QuestLabel.caption, "Old 0");
    game.StopItemClick();
    EXPECT_TRUE(game.FormCloseQuery());
    host.bitmap = [](PictureId, const std::string&) { return std::optional<std::string>("BM"); };
    game.FormClose();
    EXPECT_EQ(host.boxes.size(), 2u) << host.boxes.back().text;
    EXPECT_EQ(folder.read(questionFilePath(0)), level0);
    EXPECT_EQ(folder.read("Game.ini"), "[User]\r\nU2=Ilze\r\n");
}
