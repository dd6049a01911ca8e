// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game through the main window's events, with a small question bank in which answer A is
// always right, and a scripted desktop.
#include "game/Game.h"
#include "game/Help.h"
#include "tests/Fakes.h"
#include "tests/FileObstacles.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <array>
#include <tuple>

using namespace velmora;

namespace {

// The exact text of the yes/no box after a wrong answer. Tests compare it whole, so any change in
// the game's wording, spacing or bare "\r\r" breaks must be made here too.
const std::string kWrong = "Atbilde nav izvēlēta pareizi, Jūs zaudējāt!\r\r    Vai gribāt sākt spēli no jauna?";
// The box text when the countdown reaches zero.
// TheCountdownShowsItsLengthTwiceAndEndsTheGameAtZero compares it whole.
const std::string kTimeOut =
    "Diemžēl, atvēlētais laiks beidzies, Jūs zaudējāt.\r\r      Vai gribāt sākt spēli no jauna?";
// The only box a won game shows, after the fifteenth right answer.
const std::string kWin = "Apsveicu! Jūs ieguvāt 1 000 000 virtuālus santīmus\r\r         Vai spēlēsiet vēl?";
// The text of the Confirm box that canClose raises while a game runs.
const std::string kClose = "Jūs tiešām gribat pārtraukt spēli?";

// Each test gets a fresh temporary folder, a full set of fake seams and a Game built on both. The
// members are declared folder, fakes, references, game, so the game is constructed last and
// destroyed first, while the folder and the fakes it was given still exist.
class Course : public ::testing::Test {
protected:
    // SetUp writes every level's question file before any test calls start, because start throws
    // QuestionFileError when one is missing.
    void SetUp() override
    {
        // Each level's file holds two blocks; the rotation brings the second to the front, whose first
        // answer is right.
        for (int level = 0; level < kLevelCount; ++level) {
            const std::string k = std::to_string(level);
            // For level 3 the file reads "Old 3", x1, x2*, x3, x4, then "Question 3", "Right 3*",
            // "Wrong 3b", "Wrong 3c", "Wrong 3d", each line ending in CRLF. The first block is the
            // one the whole-game test expects to find at the end of the file after play.
            folder.write(questionFilePath(level), "Old " + k + "\r\nx1\r\nx2*\r\nx3\r\nx4\r\nQuestion " + k +
                                                      "\r\nRight " + k + "*\r\nWrong " + k + "b\r\nWrong " + k +
                                                      "c\r\nWrong " + k + "d\r\n");
        }
        // The name prompt is confirmed and closed at once, so requestNewGame starts a game with no
        // further scripting. Tests that need another answer replace this entry in onShow.
        windows.onShow[WindowId::NamePrompt] = [this] {
            game.player().confirm();
            game.player().close();
        };
    }

    // Any yes/no box asked after boxes.answers ran out fails the test, which is why every test
    // queues exactly as many answers as the boxes it expects. front() is reached only on failure,
    // because gtest evaluates a streamed message only when the check fails.
    void TearDown() override { EXPECT_TRUE(boxes.unexpected.empty()) << boxes.unexpected.front(); }

    void start()
    {
        // start reads the settings and every question file and throws when a file is missing. Most
        // tests call it before sending any event.
        game.start();
    }
    void startGame()
    {
        // The name is set before requestNewGame, so the confirming prompt from SetUp saves "Ilze"
        // and the game starts at level 0.
        start();
        game.player().setName("Ilze");
        game.requestNewGame();
    }
    // Every rotation moves a block's answers one place, so the right one is found by its mark.
    char rightKey() const { return static_cast<char>('a' + rightAnswer(game.view().answers) - 1); }
    // This is the key one past the right answer, wrapping round. If the right answer is 4, then 4
    // % 4 = 0 gives 'a'. If it is 1, the key is 'b'. It is never the right key.
    char wrongKey() const { return static_cast<char>('a' + rightAnswer(game.view().answers) % 4); }
    // This is the same choice as wrongKey, as a 1-based number. Right answer 4 gives 1, and right
    // answer 2 gives 3.
    int wrongAnswer() const { return rightAnswer(game.view().answers) % 4 + 1; }
    // A right key starts the pause, and pauseEnded stands in for its timer and brings the next
    // question, so each call climbs exactly one level. An ASSERT failure here returns from this
    // helper only, and the calling test goes on.
    void answerRight()
    {
        game.course().answerKey(rightKey());
        ASSERT_TRUE(game.course().pauseRunning());
        game.course().pauseEnded();
    }
    // reach(5) from a new game gives five right answers in a row and leaves question 5 (the sixth)
    // on show.
    void reach(int level)
    {
        for (int i = 0; i < level; ++i)
            answerRight();
    }
    // Each call builds a new IniFile with IniFile::game for the test folder, so a read sees
    // whatever the game has written there.
    IniFile settings() const { return IniFile::game(folder.path()); }
    // This reads the six stored results Punkti1 to Punkti6. A missing key reads as -1, so six -1
    // values mean the game recorded nothing.
    std::vector<std::int32_t> sums() const
    {
        std::vector<std::int32_t> table;
        for (int place = 1; place <= 6; ++place)
            table.push_back(settings().readInteger("User", "Punkti" + std::to_string(place), -1));
        return table;
    }
    // table must hold six values, and place p is written from table[p - 1].
    void setSums(const std::vector<std::int32_t>& table)
    {
        IniFile ini = settings();
        for (int place = 1; place <= 6; ++place)
            ini.writeInteger("User", "Punkti" + std::to_string(place), table[static_cast<std::size_t>(place - 1)]);
    }
    // The boxes that said a write was refused.
    std::vector<std::string> refusals() const
    {
        // rfind with position 0 is a prefix test. Only boxes whose text begins "Unable to write to
        // " are collected.
        std::vector<std::string> texts;
        for (const FakeBoxes::Box& box : boxes.boxes)
            if (box.text.rfind("Unable to write to ", 0) == 0)
                texts.push_back(box.text);
        return texts;
    }
    // This removes the write bits from a path for owner, group and others. Unlike
    // makeFolderReadOnly it does not probe whether the system enforces them, so it is meant for
    // files.
    void makeReadOnly(const std::filesystem::path& path) const
    {
        std::filesystem::permissions(path, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                               std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    }

    TempFolder folder;
    FakeSeams fakes;
    // These references let tests write boxes.answers and windows.onShow in place of fakes.boxes
    // and fakes.windows.
    FakeBoxes& boxes = fakes.boxes;
    FakeWindows& windows = fakes.windows;
    // fakes.seams() is called while the game is constructed, so fakes must be declared above game.
    Game game{fakes.seams(), folder.path()};
};

} // namespace

TEST_F(Course, AWholeGameWonByKeysClimbsTheLadderAndRecordsTheTopPrize)
{
    // The game is played by keys through all fifteen levels. A single No is queued only before the
    // last answer, so any earlier box would land in unexpected and fail TearDown.
    startGame();
    for (int level = 0; level < 15; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(game.view().question.caption, "Question " + std::to_string(level));
        EXPECT_EQ(game.view().title, "Question " + std::to_string(level));
        EXPECT_EQ(game.view().answers[0].caption, "A: Right " + std::to_string(level));
        EXPECT_EQ(game.view().answers[3].caption, "D: Wrong " + std::to_string(level) + "d");
        // The sparkle goes to the rung of the question now on show. At level 0 that is rung 1.
        EXPECT_EQ(windows.sparkles.back(), level + 1);
        // Five right answers have been given by now. Rungs 1 to 4 carry the won mark (green), and
        // rung 5, the guaranteed sum, is blue at size 9.
        if (level == 5) {
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(game.view().ladder[k].shownFont().color, clGreen);
            EXPECT_EQ(game.view().ladder[5].shownFont().color, clBlue);
            EXPECT_EQ(game.view().ladder[5].shownFont().size, 9);
            EXPECT_EQ(game.view().moneyBagTop, 249);
            EXPECT_TRUE(game.view().moneyBagShown);
            EXPECT_EQ(game.course().wonSum(), 1000);
        }
        // The No answers the win box, so the game ends and does not restart.
        if (level == 14)
            boxes.answers = {false};
        answerRight();
    }
    // Exactly one box means no box came during the climb, only the win.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, kWin);
    EXPECT_FALSE(game.course().running());
    EXPECT_EQ(game.course().wonSum(), 500000);
    EXPECT_EQ(game.view().title, "Velmora");
    EXPECT_FALSE(game.view().ladder.visible);
    // The fixture's settings hold no results, so only place 1 is written and places 2 to 6 stay
    // absent.
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{1000000, -1, -1, -1, -1, -1}));
    EXPECT_EQ(settings().readString("User", "Vieta1", "?"), "Ilze");
    // The name saved by the name prompt under U2 is also the name written to Vieta1 for the
    // result.
    EXPECT_EQ(settings().readString("User", "U2", "?"), "Ilze");
    // Every level's file was rotated once, in order.
    EXPECT_EQ(folder.read(questionFilePath(9)).substr(0, 11), "Question 9\r");
}

TEST_F(Course, AWrongAnswerRecordsTheGuaranteedSumsOfItsBand)
{
    // Each pair gives the level reached before the wrong answer and the table expected after it.
    // Levels 0 to 4 record 0, 5 to 9 record 1000, and 10 to 14 record 32000, the guaranteed sum of
    // the band.
    const std::vector<std::pair<int, std::vector<std::int32_t>>> cases = {
        {0, {0, 0, 0, 0, 0, 0}},
        {4, {0, 0, 0, 0, 0, 0}},
        {5, {1000, 0, 0, 0, 0, 0}},
        {9, {1000, 0, 0, 0, 0, 0}},
        {10, {32000, 0, 0, 0, 0, 0}},
        {14, {32000, 0, 0, 0, 0, 0}},
    };
    // One game object serves all six cases. Each loss is answered No, and the fixture's prompt
    // confirms again at the next requestNewGame.
    start();
    game.player().setName("Ilze");
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        // The table is reset to zeros each time, so the only nonzero entry can come from this
        // case's loss.
        setSums({0, 0, 0, 0, 0, 0});
        boxes.boxes.clear();
        game.requestNewGame();
        reach(level);
        boxes.answers = {false};
        // The index is taken before answering, because the check inside the box looks at this
        // label.
        const auto chosen = static_cast<std::size_t>(wrongAnswer() - 1);
        // onBox runs while the box is up, so these checks see the state at the moment of the
        // message: the game is already over and the countdown has stopped.
        boxes.onBox = [this, chosen](const FakeBoxes::Box&) {
            // The chosen answer stands red behind the message; the game is over already.
            EXPECT_EQ(game.view().answers[chosen].color, clRed);
            EXPECT_FALSE(game.view().answers[chosen].transparent);
            EXPECT_TRUE(game.view().question.visible);
            EXPECT_FALSE(game.course().running());
            EXPECT_FALSE(game.countdown().running());
            EXPECT_FALSE(game.view().secondsShown);
        };
        game.course().answerKey(wrongKey());
        // The hook is cleared before the next case, so it only checks the box of this loss.
        boxes.onBox = nullptr;
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, kWrong);
        EXPECT_EQ(sums(), expected);
    }
    // Each loss answered No asks the main window to close once, so six cases give six requests.
    EXPECT_EQ(windows.closeRequests, static_cast<int>(cases.size()));
    // After a finished game canClose asks nothing, so no answer needs to be queued.
    EXPECT_TRUE(game.course().canClose());
}

TEST_F(Course, AWrongAnswerAnsweredYesStartsANewGame)
{
    // Yes on the loss box must start a fresh game at level 0. The chosen label must lose its red
    // mark, the aids must return and the money bag must be hidden again.
    startGame();
    reach(3);
    boxes.answers = {true};
    // The answer is chosen at question 3, before the restart changes the labels.
    const auto chosen = static_cast<std::size_t>(wrongAnswer() - 1);
    game.course().answerKey(wrongKey());
    EXPECT_TRUE(game.course().running());
    EXPECT_EQ(game.course().level(), 0);
    EXPECT_EQ(game.course().wonSum(), 0);
    EXPECT_EQ(game.view().answers[chosen].color, clGreen);
    EXPECT_TRUE(game.view().answers[chosen].transparent);
    EXPECT_TRUE(game.view().fiftyFiftyShown);
    EXPECT_FALSE(game.view().moneyBagShown);
}

TEST_F(Course, TheCountdownShowsItsLengthTwiceAndEndsTheGameAtZero)
{
    // The default length is 10. The first tick leaves "10" on show, so the length is shown for two
    // ticks. Ticks 2 to 10 count 9 down to 1, and the eleventh tick reaches 0 and ends the game.
    startGame();
    ASSERT_EQ(game.countdown().length(), 10);
    EXPECT_EQ(game.countdown().shown(), "10");
    EXPECT_TRUE(game.countdown().running());
    EXPECT_TRUE(game.view().secondsShown);
    EXPECT_TRUE(game.view().countdownCaption.visible);
    game.course().countdownTick();
    EXPECT_EQ(game.countdown().shown(), "10");
    for (int tick = 2; tick <= 10; ++tick)
        game.course().countdownTick();
    EXPECT_EQ(game.countdown().shown(), "1");
    // Reaching "1" raises no box yet.
    EXPECT_TRUE(boxes.boxes.empty());

    // The No is queued in case the time-out box is a yes/no box. The onBox hook checks that the
    // course and the countdown have stopped before the box appears.
    boxes.answers = {false};
    boxes.onBox = [this](const FakeBoxes::Box&) {
        EXPECT_FALSE(game.course().running());
        EXPECT_FALSE(game.countdown().running());
    };
    // This is the eleventh tick.
    game.course().countdownTick();
    EXPECT_EQ(game.countdown().shown(), "0");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, kTimeOut);
    EXPECT_EQ(boxes.boxes[0].kind, MessageKind::Information);
    // No asks for no confirmation: the timed-out game is over and cannot be answered any more.
    EXPECT_EQ(windows.closeRequests, 1);
    EXPECT_TRUE(game.course().canClose());
    // A key after the time-out starts no pause, so the ended game cannot be answered.
    game.course().answerKey('a');
    EXPECT_FALSE(game.course().pauseRunning());
    // A timed-out game records no result at all, not even a guaranteed sum.
    EXPECT_EQ(sums(), (std::vector<std::int32_t>(6, -1)));
}

TEST_F(Course, TheCountdownSwitchIsReadAtEveryQuestionAndEveryTick)
{
    // In each case, disabled is the Track/Disabled value written, onWhenShown says whether the
    // countdown runs at question 2, and fallPerTick is the seconds each tick takes once the
    // countdown is switched on.
    struct Case {
        const char* disabled; // nullptr: no key
        bool onWhenShown;
        int fallPerTick;
    };
    // An absent key or "0" leave the countdown on. "1" and "2" leave it off, and after
    // switchCountdownOn the "1" case loses 2 seconds per tick: 10 - 2 * 2 = 6 after two ticks,
    // against 8 for the others.
    const Case cases[] = {{nullptr, true, 1}, {"0", true, 1}, {"1", false, 2}, {"2", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disabled ? c.disabled : "absent");
        IniFile ini = settings();
        // For the absent case an empty value is written first, and then Game.ini is overwritten
        // empty, so the key does not exist at all.
        ini.writeString("Track", "Disabled", c.disabled ? c.disabled : "");
        if (!c.disabled)
            folder.write("Game.ini", "");
        // Later cases call startGame while the previous case's game still runs. That goes through
        // the name prompt again, which confirms and starts over at level 0.
        startGame();
        reach(2);
        EXPECT_EQ(game.countdown().running(), c.onWhenShown);
        EXPECT_EQ(game.view().secondsShown, c.onWhenShown);
        // Another window may start the countdown although the file keeps it switched off.
        game.options().switchCountdownOn();
        ASSERT_TRUE(game.countdown().running());
        game.course().countdownTick();
        game.course().countdownTick();
        // Two ticks from 10 leave 8 at one second per tick, or 6 at two.
        EXPECT_EQ(game.countdown().secondsLeft(), 10 - 2 * c.fallPerTick);
    }
}

TEST_F(Course, AnswersKeysAndClicksWaitForThePauseAfterARightAnswer)
{
    // At level 13 a right click moves the game to level 14 and starts the pause. Until pauseEnded,
    // a second right click, a right key and a wrong click must all be ignored: no level change, no
    // loss box.
    startGame();
    reach(13);
    game.course().answer(rightAnswer(game.view().answers));
    ASSERT_EQ(game.course().level(), 14);
    game.course().answer(rightAnswer(game.view().answers));
    game.course().answerKey(rightKey());
    game.course().answer(wrongAnswer());
    EXPECT_EQ(game.course().level(), 14);
    EXPECT_TRUE(game.course().running());
    EXPECT_TRUE(boxes.boxes.empty());
    // After the pause the first right key moves to level 15 and starts a new pause, in which the
    // second key is ignored. No win box has come yet.
    game.course().pauseEnded();
    game.course().answerKey(rightKey());
    game.course().answerKey(rightKey());
    EXPECT_EQ(game.course().level(), 15);
    EXPECT_TRUE(boxes.boxes.empty());

    // Stopping in that pause ends the game without the win box and records nothing.
    game.course().stop();
    EXPECT_FALSE(game.course().pauseRunning());
    EXPECT_FALSE(game.course().running());
    EXPECT_EQ(sums(), (std::vector<std::int32_t>(6, -1)));
}

TEST_F(Course, OnlyTheAnswerKeysActAndOnlyDuringAGame)
{
    // The digits 1 to 4 and the letters A to D, in either case, each choose the answer of the same
    // number.
    const std::vector<std::pair<char, int>> keys = {{'1', 1}, {'A', 1}, {'a', 1}, {'2', 2}, {'B', 2}, {'b', 2},
                                                    {'3', 3}, {'C', 3}, {'c', 3}, {'4', 4}, {'D', 4}, {'d', 4}};
    // Every answer of the first question is right, so each key's own answer is the one that stands chosen.
    folder.write(questionFilePath(0), "Q\r\na*\r\nb*\r\nc*\r\nd*\r\n");
    // The level 0 file was just rewritten so that every answer is right. Each key must therefore
    // reach level 1 and leave only its own answer opaque.
    start();
    for (const auto& [key, answer] : keys) {
        game.requestNewGame();
        game.course().answerKey(key);
        EXPECT_EQ(game.course().level(), 1) << key;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(game.view().answers[static_cast<std::size_t>(k - 1)].transparent, k != answer) << key << k;
        game.course().stop();
    }
    // Any other key is ignored during a game. After stop, even 'a' starts no pause.
    for (const char key : {'0', '5', 'e', 'E', ' ', '\r'}) {
        game.requestNewGame();
        game.course().answerKey(key);
        EXPECT_FALSE(game.course().pauseRunning()) << key;
        EXPECT_TRUE(game.course().running()) << key;
        game.course().stop();
        game.course().answerKey('a');
        EXPECT_FALSE(game.course().pauseRunning()) << key;
    }
    // No key in this test raises a box: every mapped key chose a right answer, and the other keys
    // did nothing.
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Course, AKeyForAnAnswerHiddenByFiftyFiftyStillCounts)
{
    // Fifty-fifty hides answer D here. The key for a hidden answer still counts as an answer and
    // loses the game.
    startGame();
    game.course().fiftyFifty();
    // From the generator's first draws with answer A right, D and B are hidden.
    const int hidden = 4;
    ASSERT_FALSE(game.view().answers[3].visible);
    boxes.answers = {false};
    // '0' + 4 gives the key '4', which chooses answer D.
    game.course().answerKey(static_cast<char>('0' + hidden));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, kWrong);
}

TEST_F(Course, TakingTheMoneyEndsTheGameAndRecordsTheSumOnce)
{
    // Taking the money at level 7 pays 4000, and at level 12 it pays 125000. The box text must
    // name that sum.
    const std::vector<std::pair<int, std::int32_t>> cases = {{7, 4000}, {12, 125000}};
    start();
    game.player().setName("Ilze");
    for (const auto& [level, sum] : cases) {
        SCOPED_TRACE(level);
        // Each case starts from the same four stored sums. The final check only states the table
        // left after the level 12 case.
        setSums({32000, 8000, 4000, 2000, 0, 0});
        boxes.boxes.clear();
        game.requestNewGame();
        reach(level);
        boxes.answers = {false};
        // While the box is up, the game is already over and the countdown has stopped.
        boxes.onBox = [this](const FakeBoxes::Box&) {
            EXPECT_FALSE(game.course().running());
            EXPECT_FALSE(game.countdown().running());
        };
        game.course().takeTheMoney();
        boxes.onBox = nullptr;
        // A second take after the game ended raises no box and records nothing more: the box count
        // stays at one.
        game.course().takeTheMoney();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_NE(boxes.boxes[0].text.find("Jūs izvēlējāties " + std::to_string(sum) + " virtuālos"),
                  std::string::npos);
        EXPECT_TRUE(game.course().canClose());
    }
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{125000, 8000, 4000, 2000, 0, 0}));
    // Both games end with No, and each asks the main window to close once.
    EXPECT_EQ(windows.closeRequests, 2);
}

TEST_F(Course, TakingTheMoneyAnsweredYesStartsANewGame)
{
    startGame();
    reach(2);
    boxes.answers = {true};
    // At level 2 the sum taken is 200, the rung for two right answers. Yes restarts at level 0,
    // and the result is recorded all the same.
    game.course().takeTheMoney();
    EXPECT_TRUE(game.course().running());
    EXPECT_EQ(game.course().level(), 0);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{200, -1, -1, -1, -1, -1}));
}

TEST_F(Course, EveryGameStartsWithoutTheMarksOfTheLastOneAndWithTheChosenColours)
{
    // Rung 2's stored colour is set to red before start, so the game begins with a custom colour
    // on one rung.
    IniFile ini = settings();
    ini.writeInteger("Nauda", "2", clRed);
    startGame();
    reach(11);
    game.course().stop();
    game.requestNewGame();
    for (int k = 1; k <= kRungCount; ++k) {
        SCOPED_TRACE(k);
        // Rungs 5, 10 and 15 are built white and the rest yellow. Rung 2 must show the stored red.
        // All rungs are back at size 8, so no mark from the last game's eleven right answers
        // remains.
        const Color built = (k == 5 || k == 10 || k == 15) ? clWhite : clYellow;
        EXPECT_EQ(game.view().ladder[k].shownFont().color, k == 2 ? clRed : built);
        EXPECT_EQ(game.view().ladder[k].shownFont().size, 8);
    }
    // A loss at level 3 of the new game records nothing, whatever the last game passed.
    setSums({0, 0, 0, 0, 0, 0});
    reach(3);
    boxes.answers = {false};
    game.course().answerKey(wrongKey());
    EXPECT_EQ(sums(), (std::vector<std::int32_t>(6, 0)));
}

TEST_F(Course, ClosingAsksOnlyWhileAGameRuns)
{
    // Before any game canClose asks nothing.
    start();
    EXPECT_TRUE(game.course().canClose());
    game.requestNewGame();
    // During a game each call asks. The first No refuses the close, and the following Yes allows
    // it, giving two Confirm boxes in all.
    boxes.answers = {false, true};
    EXPECT_FALSE(game.course().canClose());
    EXPECT_TRUE(game.course().canClose());
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].kind, MessageKind::Confirm);
    EXPECT_EQ(boxes.boxes[0].text, kClose);
}

TEST_F(Course, TheNamePromptClosedOtherwiseSavesTheNameAndStartsNothing)
{
    // The byte 0xE2 is "ā" in code page 1257, so the stored name must come back as UTF-8 "Jānis".
    folder.write("Game.ini", "[User]\r\nU2=J\xE2nis\r\n"); // the file is in code page 1257
    start();
    EXPECT_EQ(game.player().name(), "Jānis");
    // The prompt is closed without confirming. The typed name is still written under U2, but no
    // game starts.
    windows.onShow[WindowId::NamePrompt] = [this] {
        game.player().setName("Anna");
        game.player().close();
    };
    game.requestNewGame();
    EXPECT_FALSE(game.course().running());
    EXPECT_EQ(settings().readString("User", "U2", "?"), "Anna");

    // During a game the prompt stops the countdown, and closing it leaves it stopped.
    windows.onShow[WindowId::NamePrompt] = [this] { game.player().confirm(); };
    // Confirming starts a game, and its countdown runs.
    game.requestNewGame();
    ASSERT_TRUE(game.countdown().running());
    // A second requestNewGame during that game shows the prompt again. Closing it keeps the game
    // running but leaves the countdown stopped.
    windows.onShow[WindowId::NamePrompt] = [this] { game.player().close(); };
    game.requestNewGame();
    EXPECT_TRUE(game.course().running());
    EXPECT_FALSE(game.countdown().running());
}

TEST_F(Course, StopAndTheIdleWindow)
{
    // After stop at level 2 the main window returns to its idle state. Every game element is
    // hidden, the countdown caption is disabled and the title is plain.
    startGame();
    reach(2);
    game.course().stop();
    const MainWindowView& main = game.view();
    // The menu item "Apturēt" is enabled by the course running.
    EXPECT_FALSE(game.course().running());
    EXPECT_FALSE(game.countdown().running());
    EXPECT_FALSE(main.question.visible);
    EXPECT_FALSE(main.ladder.visible);
    EXPECT_FALSE(main.fiftyFiftyShown || main.audienceShown || main.phoneShown || main.moneyBagShown);
    EXPECT_FALSE(main.secondsShown || main.countdownCaption.visible);
    EXPECT_FALSE(main.countdownCaptionEnabled);
    EXPECT_FALSE(main.titleScrolling);
    EXPECT_EQ(main.title, "Velmora");
    for (const AnswerLabel& answer : main.answers)
        EXPECT_FALSE(answer.visible);
}

TEST_F(Course, TheOptionsStoredSettingsAreTakenAtStart)
{
    // In each case, ini is the whole Game.ini content, position the countdown length expected
    // after start, countdownOff the stored switch, scrolling the Skrej setting and clock the
    // Pulkstenis setting.
    struct Case {
        std::string ini;
        int position;
        bool countdownOff;
        bool scrolling;
        bool clock;
    };
    // The cases show how Position is limited: empty or 5 give 10, 300 gives 255, and 45 is kept.
    // Enabled=0 with Disabled=1 switches the countdown off and hides the Stop item.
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
        // Each case gets its own fakes and Game, because settings are taken at start. The
        // fixture's TearDown checks only the fixture's boxes, not these.
        FakeSeams freshFakes;
        Game fresh(freshFakes.seams(), folder.path());
        fresh.start();
        EXPECT_EQ(fresh.countdown().length(), c.position);
        EXPECT_EQ(fresh.options().view().countdownOff, c.countdownOff);
        EXPECT_EQ(fresh.options().view().countdownOn, !c.countdownOff);
        // The Stop menu item is shown exactly when the countdown is on.
        EXPECT_EQ(fresh.view().stopItemShown, !c.countdownOff);
        EXPECT_EQ(fresh.view().titleScrolling, c.scrolling);
        EXPECT_EQ(fresh.view().clockShown, c.clock);
    }
}

TEST_F(Course, AQuestionFileMissingAtStartOrLaterIsReported)
{
    std::filesystem::remove(folder / questionFilePath(3));
    // The exception is rethrown from the catch, so EXPECT_THROW sees it while EXPECT_STREQ checks
    // its text.
    EXPECT_THROW(
        {
            try {
                game.start();
            } catch (const QuestionFileError& e) {
                EXPECT_STREQ(e.what(), "Jautājumu failu \"3.dat\" nevar atrast, vai arī tas ir bojāts!");
                throw;
            }
        },
        QuestionFileError);

    // 3.dat is restored so the game can start, and removed again at level 2. The right answer's
    // pauseEnded then needs level 3, and the game must stop with one Error box.
    folder.write(questionFilePath(3), "Q\r\na*\r\nb\r\nc\r\nd\r\n");
    startGame();
    reach(2);
    std::filesystem::remove(folder / questionFilePath(3));
    answerRight();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, MessageKind::Error);
    EXPECT_FALSE(game.course().running());
}

TEST_F(Course, ASettingsFileThatCannotBeWrittenIsReportedOnceAndTheCloseGoesOn)
{
    // The folder is made read-only only after the game has started and written what it needs.
    // Where the system still lets files be made, the test is skipped.
    startGame();
    if (!makeFolderReadOnly(folder.path()))
        GTEST_SKIP() << kFoldersTakeFilesWhenReadOnly;
    game.course().stop();
    // No game runs after stop, so canClose asks nothing. close then tries to write the settings
    // and must report the refusal in exactly one Error box, without stopping the close.
    EXPECT_TRUE(game.course().canClose());
    game.close();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.boxes[0].text.rfind("Unable to write to ", 0), 0u);
}

TEST_F(Course, TheAidsAreSpentOncePerGame)
{
    startGame();
    // Each aid is pressed twice, and the second press of each must do nothing: each window is
    // shown once.
    game.course().askTheAudience();
    game.course().phoneAFriend();
    game.course().askTheAudience();
    game.course().phoneAFriend();
    EXPECT_EQ(windows.count(WindowId::Poll), 1);
    EXPECT_EQ(windows.count(WindowId::Phone), 1);
    // From the generator's start the friend is right at once; the suggestion carries no letter.
    EXPECT_EQ(game.view().friendSuggestion, "Right 0");
    EXPECT_FALSE(game.view().audienceShown || game.view().phoneShown);
    game.course().stop();
    // A stop followed by a new game brings all three aids back.
    game.requestNewGame();
    EXPECT_TRUE(game.view().audienceShown && game.view().phoneShown && game.view().fiftyFiftyShown);
}

// A picture's key is a click on the picture: nothing while the picture is hidden (between games, once its aid
// is spent, before the first right answer for the money), otherwise what the click does.
TEST_F(Course, APicturesKeyIsAClickOnThePictureWhileItIsShown)
{
    // Outside a game, F1 to F12 do nothing: no window opens and no box appears.
    start();
    for (int key = 1; key <= 12; ++key)
        game.course().functionKey(key);
    EXPECT_EQ(windows.count(WindowId::Poll) + windows.count(WindowId::Phone), 0);
    EXPECT_TRUE(boxes.boxes.empty());

    game.player().setName("Ilze");
    game.requestNewGame();
    // During a game keys 1 and 6 to 12 belong to no picture. F5 does nothing before the first
    // right answer, because the money bag is hidden.
    for (const int key : {1, 5, 6, 7, 8, 9, 10, 11, 12})
        game.course().functionKey(key);
    EXPECT_TRUE(game.course().running());
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(windows.count(WindowId::Poll) + windows.count(WindowId::Phone), 0);
    for (const AnswerLabel& answer : game.view().answers)
        EXPECT_TRUE(answer.visible);

    // From the generator's first draws with answer A right, fifty-fifty hides D and B.
    game.course().functionKey(2);
    // The second F2 finds the fifty-fifty picture hidden and does nothing.
    game.course().functionKey(2);
    EXPECT_FALSE(game.view().fiftyFiftyShown);
    EXPECT_EQ((std::array<bool, 4>{game.view().answers[0].visible, game.view().answers[1].visible, game.view().answers[2].visible,
                                   game.view().answers[3].visible}),
              (std::array<bool, 4>{true, false, true, false}));
    game.course().functionKey(4);
    game.course().functionKey(4);
    EXPECT_EQ(windows.count(WindowId::Poll), 1);
    // The poll gives no votes to the hidden answers B and D (indices 1 and 3).
    EXPECT_EQ(game.course().pollBars()[1] + game.course().pollBars()[3], 0);
    game.course().functionKey(3);
    game.course().functionKey(3);
    EXPECT_EQ(windows.count(WindowId::Phone), 1);
    EXPECT_FALSE(game.view().friendSuggestion.empty());
    EXPECT_FALSE(game.view().audienceShown || game.view().phoneShown);
    EXPECT_TRUE(boxes.boxes.empty());
}

// F5 takes what a click on the money bag takes, and only where the bag stands: not before the first right
// answer, not in the pause after it, then the sum won, in a pause the sum just answered.
TEST_F(Course, TheMoneysKeyTakesWhatTheBagsClickTakes)
{
    // level is the number of right answers before F5, inPause whether the right key for that
    // question was pressed without pauseEnded, and taken the sum the box must name.
    struct Case {
        int level;
        bool inPause;
        std::int32_t taken; // 0: nothing taken
    };
    // At level 0 the bag is hidden, even in the pause after the first right answer. After one
    // right answer F5 takes 100, and after three it takes 300. In the pause after answering
    // question 4, it takes that question's 500.
    const Case cases[] = {{0, false, 0}, {0, true, 0}, {1, false, 100}, {3, false, 300}, {3, true, 500}};
    start();
    game.player().setName("Ilze");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.inPause ? " in the pause" : ""));
        boxes.boxes.clear();
        game.requestNewGame();
        reach(c.level);
        // The right key starts the pause, and it is left running.
        if (c.inPause)
            game.course().answerKey(rightKey());
        boxes.answers = {false};
        game.course().functionKey(5);
        if (c.taken == 0) {
            EXPECT_TRUE(boxes.boxes.empty());
            EXPECT_TRUE(game.course().running());
            // No box took the queued No, so it is dropped, or a later box would take it. Stopping
            // lets the next case start from a clean game.
            boxes.answers.clear();
            game.course().stop();
            continue;
        }
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_NE(boxes.boxes[0].text.find("Jūs izvēlējāties " + std::to_string(c.taken) + " virtuālos"), std::string::npos);
        EXPECT_FALSE(game.course().running());
        // A second F5 after the game ended adds no box.
        game.course().functionKey(5);
        EXPECT_EQ(boxes.boxes.size(), 1u);
    }
}

// This plain test needs no game. Each aid's picture and its function key map both ways, and each
// hint names its key.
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
    // Keys outside 2 to 5 map to no picture.
    for (const int key : {0, 1, 6, 12})
        EXPECT_EQ(pictureOfFunctionKey(key), std::nullopt) << key;
}

// The words a screen reader says after each sum follow the marks, and the sum played for is the one of the
// question on show until the next question comes.
TEST_F(Course, TheLaddersStateInWords)
{
    // The spoken state for rungs 1 to 7. Each rung is marked as played for when playedForRung
    // names it.
    const auto words = [this] {
        std::vector<std::string> shown;
        for (int k = 1; k <= 7; ++k)
            shown.push_back(rungStateText(game.view().ladder[k], game.course().playedForRung() == k));
        return shown;
    };
    const std::string won = "laimēta", guaranteed = "garantēta", played = "spēlē par šo summu";
    startGame();
    // At the first question only rung 1 is played for, and the others have no words.
    EXPECT_EQ(words(), (std::vector<std::string>{played, "", "", "", "", "", ""}));
    reach(5);
    // Question 5 has just been answered right and the pause runs. Rungs 1 to 4 read won and rung 5
    // guaranteed. Rung 6 is still played for, because the next question has not come.
    game.course().answerKey(rightKey());
    EXPECT_EQ(words(), (std::vector<std::string>{won, won, won, won, guaranteed, played, ""}));
    // After the pause rung 6 reads won and rung 7 is played for.
    game.course().pauseEnded();
    EXPECT_EQ(words(), (std::vector<std::string>{won, won, won, won, guaranteed, won, played}));
    game.course().stop();
    // After stop no rung is played for.
    EXPECT_EQ(game.course().playedForRung(), 0);
}

TEST_F(Course, TheCountdownSwitchAsStoredSelectsTheOptions)
{
    // In each case, on and off are the two option buttons as selected, and countdownRunsInAGame
    // says whether the countdown runs once a game starts.
    struct Case {
        std::string ini;
        bool on;
        bool off;
        bool countdownRunsInAGame;
    };
    // An empty file selects On. Enabled=0 with Disabled=0 selects neither button, yet the
    // countdown runs. Both set to 1 selects Off and stops the countdown.
    const std::vector<Case> cases = {
        {"", true, false, true},
        {"[Track]\r\nEnabled=0\r\nDisabled=0\r\n", false, false, true},
        {"[Track]\r\nEnabled=1\r\nDisabled=1\r\n", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        folder.write("Game.ini", c.ini);
        FakeSeams freshFakes;
        Game fresh(freshFakes.seams(), folder.path());
        fresh.start();
        const OptionsView& options = fresh.options().view();
        EXPECT_EQ(options.countdownOn, c.on);
        EXPECT_EQ(options.countdownOff, c.off);
        // The Off button brings the notice and hides or disables the countdown's own controls.
        EXPECT_EQ(options.offNoticeShown, c.off);
        EXPECT_EQ(options.captionFontEnabled, !c.off);
        EXPECT_EQ(options.countdownControlsShown, !c.off);
        EXPECT_FALSE(options.titleScrolling || options.clockShown);
        // Confirming the name on the fresh Game starts a game, which shows whether the stored
        // switch lets the countdown run.
        fresh.player().confirm();
        EXPECT_EQ(fresh.countdown().running(), c.countdownRunsInAGame);
    }
}

TEST_F(Course, TheOptionsWindowDuringAGame)
{
    startGame();
    reach(1);
    // Cancel: the game goes on with the countdown standing still until the next question.
    windows.onShow[WindowId::Options] = [this] { game.options().close(); };
    game.openOptions();
    EXPECT_TRUE(game.course().running());
    EXPECT_FALSE(game.countdown().running());
    // The countdown stays stopped after the cancelled window until answerRight brings the next
    // question, which starts it again.
    answerRight();
    EXPECT_TRUE(game.countdown().running());

    // Switching off hides the seconds and Stop at once; switching on starts the countdown again at once.
    windows.onShow[WindowId::Options] = [this] {
        game.options().switchCountdownOff();
        EXPECT_FALSE(game.view().secondsShown || game.view().stopItemShown || game.countdown().running());
        EXPECT_TRUE(game.options().view().offNoticeShown);
        EXPECT_EQ(game.options().view().offNotice, "Taimeris izslēgts!");
        EXPECT_EQ(game.options().view().offNoticeFont.color, clBlue);
        EXPECT_EQ(game.options().view().offNoticeFont.size, 14);
        game.options().switchCountdownOn();
        EXPECT_TRUE(game.countdown().running() && game.view().secondsShown && game.view().stopItemShown);
        EXPECT_FALSE(game.options().view().offNoticeShown);
        game.options().close();
    };
    game.openOptions();
    EXPECT_TRUE(game.countdown().running());

    // OK ends the game and records nothing.
    windows.onShow[WindowId::Options] = [this] {
        // OK during a game ends the game without a result box and without recording a sum.
        game.options().confirm();
        game.options().close();
    };
    game.openOptions();
    EXPECT_FALSE(game.course().running());
    EXPECT_FALSE(game.view().question.visible || game.view().countdownCaption.visible || game.view().secondsShown);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(boxes.boxes.empty());
}

// Each dialog opens at what it changes as it stands now, and a cancel changes nothing, on show or in the file.
TEST_F(Course, ACancelledFontOrColourDialogChangesNothing)
{
    // The colour numbers here are the values the test later expects to read as clRed for the
    // caption, clLime for rung 1 and clBlue for rung 5.
    folder.write("Game.ini", "[Clock]\r\nLabelColor=255\r\nLabelSize=12\r\nLabelStyle=-16\r\n"
                             "[Nauda]\r\n1=65280\r\n5=16711680\r\n");
    start();
    // This copy of the view is the baseline every cancelled dialog must leave unchanged.
    const MainWindowView before = game.view();
    EXPECT_EQ(before.countdownCaption.font.color, clRed);
    EXPECT_EQ(before.countdownCaption.font.size, 12);
    EXPECT_EQ(game.options().captionFont(), before.countdownCaption.font);
    EXPECT_EQ(game.options().questionFont(), before.question.font);
    EXPECT_EQ(game.options().ladderColour(), clLime);
    EXPECT_EQ(game.options().guaranteedColour(), clBlue);

    // std::nullopt stands for a dialog closed with Cancel.
    game.options().chooseCaptionFont(std::nullopt);
    game.options().chooseQuestionFont(std::nullopt);
    game.options().chooseLadderColour(std::nullopt);
    game.options().chooseGuaranteedColour(std::nullopt);
    EXPECT_EQ(game.view().countdownCaption.font, before.countdownCaption.font);
    EXPECT_EQ(game.view().question.font, before.question.font);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(game.view().answers[k].font, before.answers[k].font) << k;
    for (int k = 1; k <= kRungCount; ++k)
        EXPECT_EQ(game.view().ladder[k].font, before.ladder[k].font) << k;
    // Closing writes the settings. Rungs 1 and 5 keep their loaded colours, while rungs 2 and 15
    // keep their built yellow and white.
    game.options().close();
    for (const auto& [rung, colour] : {std::pair{1, clLime}, std::pair{2, clYellow}, std::pair{5, clBlue}, std::pair{15, clWhite}})
        EXPECT_EQ(settings().readInteger("Nauda", std::to_string(rung), -1), colour) << rung;

    // A choice stays through a later cancel, and the next dialog opens at it.
    game.options().chooseGuaranteedColour(clRed);
    game.options().chooseLadderColour(clSilver);
    game.options().chooseGuaranteedColour(std::nullopt);
    for (int k = 1; k <= kRungCount; ++k)
        EXPECT_EQ(game.view().ladder[k].font.color, k % 5 == 0 ? clRed : clSilver) << k;
    EXPECT_EQ(game.options().ladderColour(), clSilver);
    EXPECT_EQ(game.options().guaranteedColour(), clRed);
    const FontData chosen = FontData::make("Liberation Sans", 20, false, clYellow);
    // A chosen font stays through a later cancel, both on show and as the next dialog's starting
    // font.
    game.options().chooseCaptionFont(chosen);
    game.options().chooseCaptionFont(std::nullopt);
    EXPECT_EQ(game.view().countdownCaption.font, chosen);
    EXPECT_EQ(game.options().captionFont(), chosen);
}

TEST_F(Course, APictureChosenInTheOptionsWindow)
{
    start();
    // A cancel loads the preset name from the game folder; a missing file leaves the picture as it was.
    game.options().choosePicture(PictureId::Backdrop, std::nullopt);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes.boxes[0].text, "Cannot open file " + files::utf8FromPath(folder / "Fons.bmp"));
    EXPECT_EQ(game.pictures().bytes(PictureId::Backdrop), "");

    // "BM stage" begins with "BM", so the fake codec reads it, and the bytes kept are the file's
    // bytes as read.
    folder.write("Fons.bmp", "BM stage");
    game.options().choosePicture(PictureId::Backdrop, std::nullopt);
    EXPECT_EQ(game.pictures().bytes(PictureId::Backdrop), "BM stage");

    folder.write("notes.txt", "PNG but named as text");
    folder.write("garbled.bmp", "not a picture");
    // A .txt name is refused by its extension before its content is read, even though the content
    // starts "PNG". garbled.bmp is given as a bare name and resolved in the game folder. It passes
    // the extension check but fails decoding. Neither changes the picture.
    game.options().choosePicture(PictureId::Backdrop, files::utf8FromPath(folder / "notes.txt"));
    game.options().choosePicture(PictureId::Backdrop, "garbled.bmp");
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(boxes.boxes[1].text, "Unknown picture file extension (.txt)");
    EXPECT_EQ(boxes.boxes[2].text, "Cannot open file " + files::utf8FromPath(folder / "garbled.bmp"));
    EXPECT_EQ(game.pictures().bytes(PictureId::Backdrop), "BM stage");

    // Any format the desktop reads is taken, and written back as a bitmap under the picture's own name.
    folder.write("photo.png", "PNG photo");
    // A PNG is accepted because the fake reads "png". At close it is written as Phone.bmp with the
    // fake's "BM " prefix, and the source file is left as it was.
    game.options().choosePicture(PictureId::Phone, files::utf8FromPath(folder / "photo.png"));
    game.close();
    EXPECT_EQ(folder.read("Phone.bmp"), "BM PNG photo");
    EXPECT_EQ(folder.read("photo.png"), "PNG photo");
}

// The options window stores the rungs' own colours: a game's marks are drawn over them and never written.
TEST_F(Course, TheOptionsAreWrittenInOrderWithoutTheLaddersMarks)
{
    // The climb leaves won and guaranteed marks on rungs 1 to 5. The checks below show that the
    // options close writes the rungs' own colours, not those marks.
    startGame();
    reach(5);
    game.options().setCountdownLength(45);
    game.options().setClockShown(true);
    game.options().close();
    const std::string ini = folder.read("Game.ini");
    // The sections come in a fixed order: Track, Nauda, Skrej, then Pulkstenis, separated by blank
    // lines. Position holds the 45 just set.
    EXPECT_NE(ini.find("[Track]\r\nPosition=45\r\nEnabled=1\r\nDisabled=0\r\n"), std::string::npos) << ini;
    // Rungs 5, 10 and 15 carry one value and every other rung another, as built. The green of the
    // won rungs and the blue of rung 5 do not appear.
    EXPECT_NE(ini.find("[Nauda]\r\n1=65535\r\n2=65535\r\n3=65535\r\n4=65535\r\n5=16777215\r\n6=65535\r\n7=65535\r\n"
                       "8=65535\r\n9=65535\r\n10=16777215\r\n11=65535\r\n12=65535\r\n13=65535\r\n14=65535\r\n15=16777215\r\n"
                       "\r\n[Skrej]\r\nYes=0\r\n\r\n[Pulkstenis]\r\n1=1\r\n"),
              std::string::npos)
        << ini;
    // The marks were the game's alone: the next game starts from the rungs' own colours.
    game.course().stop();
    game.requestNewGame();
    EXPECT_EQ(game.view().ladder[1].shownFont().color, clYellow);
}

// A colour chosen during a game is the rungs' own at once, under the game's marks, and it is what is stored.
TEST_F(Course, ALadderColourChosenDuringAGameIsStoredAndItsMarksAreNot)
{
    startGame();
    reach(1);
    // After the ladder colour changes mid-game, rung 1 still shows its won mark while unmarked
    // rung 2 shows the new red. The confirm then ends the game.
    windows.onShow[WindowId::Options] = [this] {
        game.options().chooseLadderColour(clRed);
        EXPECT_EQ(game.view().ladder[1].shownFont().color, clGreen);
        EXPECT_EQ(game.view().ladder[2].shownFont().color, clRed);
        game.options().confirm();
        game.options().close();
    };
    game.openOptions();
    EXPECT_FALSE(game.course().running());
    // Rungs 1 and 2 are stored red. Rung 5 keeps its built white, because only the ordinary rungs'
    // colour was chosen.
    for (const auto& [rung, colour] : {std::pair{1, clRed}, std::pair{2, clRed}, std::pair{5, clWhite}})
        EXPECT_EQ(settings().readInteger("Nauda", std::to_string(rung), -1), colour) << rung;
    game.requestNewGame();
    EXPECT_EQ(game.view().ladder[1].shownFont().color, clRed);
}

// While the options window is open its own switch holds; the file keeps the old one until the window closes.
TEST_F(Course, ACountdownSwitchedOnInTheOptionsWindowTicksASecondAtATime)
{
    // The stored switch is Off, so the game runs without a countdown until the options window
    // switches it on.
    settings().writeBool("Track", "Disabled", true);
    startGame();
    reach(1);
    ASSERT_FALSE(game.countdown().running());
    windows.onShow[WindowId::Options] = [this] {
        game.options().switchCountdownOn();
        ASSERT_TRUE(game.countdown().running());
        // Inside the window two ticks take 10 to 8. After the window closes, one more tick gives
        // 7: one second per tick throughout, even though the file still says Off.
        game.course().countdownTick();
        game.course().countdownTick();
        EXPECT_EQ(game.countdown().secondsLeft(), 8);
        game.options().close();
    };
    game.openOptions();
    ASSERT_TRUE(game.countdown().running());
    game.course().countdownTick();
    EXPECT_EQ(game.countdown().secondsLeft(), 7);
}

TEST_F(Course, TheCountdownStandsStillWhileTheCloseIsConfirmed)
{
    startGame();
    reach(1);
    game.course().countdownTick();
    const std::uint8_t left = game.countdown().secondsLeft();
    // While the close is being confirmed the countdown and the pause stand still. After No they go
    // on, and the seconds left are unchanged.
    boxes.onBox = [this](const FakeBoxes::Box&) {
        EXPECT_FALSE(game.countdown().running());
        EXPECT_FALSE(game.course().pauseRunning());
    };
    boxes.answers = {false};
    EXPECT_FALSE(game.course().canClose());
    EXPECT_TRUE(game.countdown().running());
    EXPECT_EQ(game.countdown().secondsLeft(), left);

    // The pause after a right answer waits as well, and goes on after No.
    game.course().answerKey(rightKey());
    boxes.answers = {false};
    EXPECT_FALSE(game.course().canClose());
    EXPECT_TRUE(game.course().pauseRunning());
    EXPECT_EQ(game.course().level(), 2);
}

TEST_F(Course, ANameThatCannotBeSavedIsReportedOnce)
{
    start();
    folder.write("Game.ini", "[User]\r\nU2=Old\r\n");
    // Game.ini is made readable only after start. The name written by the next prompt is refused,
    // and the game starts all the same.
    std::filesystem::permissions(folder / "Game.ini", std::filesystem::perms::owner_read);
    game.player().setName("New");
    game.requestNewGame();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text.rfind("Unable to write to ", 0), 0u);
    EXPECT_TRUE(game.course().running());
    // The next game asks the name again and writes it again; the refusal is not said again.
    game.course().stop();
    // The second game saves the name again, and the refusal raises no second box.
    game.requestNewGame();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(game.course().running());
}

// The phone window saves the catalogue at every close; a settings file that refuses it is said once in the run,
// not once per game, and the results and names refused after it are not said either.
TEST_F(Course, ARefusedSettingsFileIsSaidOnceHoweverManyGamesUseThePhone)
{
    start();
    game.player().setName("Ilze");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        game.requestNewGame();
        // Game.ini is made read-only only after the first game has started, so the name is saved
        // before it.
        if (round == 1)
            makeReadOnly(folder / "Game.ini");
        // Each round opens the phone window and closes its phone book, which writes the catalogue.
        // It then loses with No.
        game.course().phoneAFriend();
        game.phoneBook().close();
        boxes.answers = {false};
        game.course().answerKey(wrongKey());
    }
    EXPECT_EQ(windows.count(WindowId::Phone), 3);
    EXPECT_EQ(refusals(), std::vector<std::string>{"Unable to write to " + files::utf8FromPath(folder / "Game.ini")});
    // Three losses and one refusal make four boxes.
    EXPECT_EQ(boxes.boxes.size(), 4u) << "the refusal and three lost games";
}

// The options window writes its settings at every close; a refusal is said at the first close only.
TEST_F(Course, ARefusedOptionsCloseIsSaidOnce)
{
    folder.write("Game.ini", "[Track]\r\nPosition=30\r\n");
    start();
    makeReadOnly(folder / "Game.ini");
    windows.onShow[WindowId::Options] = [this] {
        game.options().setCountdownLength(60);
        game.options().close();
    };
    // Each of the three opens sets 60 and closes, which tries to write. Only the first refusal is
    // said, and the file keeps Position=30.
    for (int open = 1; open <= 3; ++open)
        game.openOptions();
    EXPECT_EQ(refusals(), std::vector<std::string>{"Unable to write to " + files::utf8FromPath(folder / "Game.ini")});
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(folder.read("Game.ini"), "[Track]\r\nPosition=30\r\n");
}

TEST_F(Course, TakingTheMoneyDuringThePauseAfterARightAnswerPaysTheSumItWon)
{
    startGame();
    reach(3);
    // Question 4 is answered right and the pause runs, so taking the money pays that question's
    // 500, not the 300 shown before it.
    game.course().answerKey(rightKey());
    ASSERT_TRUE(game.course().pauseRunning());
    boxes.answers = {false};
    game.course().takeTheMoney();
    EXPECT_EQ(sums()[0], 500);
    EXPECT_NE(boxes.boxes.back().text.find("Jūs izvēlējāties 500 virtuālos santīmus"), std::string::npos);
}

TEST_F(Course, ANewGameAfterAWinSparklesOnce)
{
    startGame();
    reach(14);
    boxes.answers = {true};
    // The count is taken before the winning answer, so only sparkles from the win onward are
    // compared.
    const std::size_t before = windows.sparkles.size();
    answerRight();
    // The only sparkle from the win onward is rung 1, for the first question of the new game
    // started by Yes.
    EXPECT_EQ(std::vector<int>(windows.sparkles.begin() + static_cast<std::ptrdiff_t>(before), windows.sparkles.end()),
              std::vector<int>{1});
    EXPECT_TRUE(game.course().running());
}

TEST_F(Course, AHugeLineIsShownCutAndKeptWholeInItsFile)
{
    const std::string huge(100000, 'x');
    // In the file the answer is one code page byte 0xE2 followed by 400 'y' and the right-answer
    // mark.
    const std::string hugeAnswer = "\xE2" + std::string(400, 'y'); // "ā" in the file, two bytes when shown
    folder.write(questionFilePath(0), huge + "\r\n" + hugeAnswer + "*\r\nB\r\nC\r\nD\r\n");
    startGame();
    // 300 characters are shown, followed by an ellipsis. The title carries the same cut text.
    EXPECT_EQ(game.view().question.caption, std::string(300, 'x') + "…");
    EXPECT_EQ(game.view().title, game.view().question.caption);
    // The rotation moves the right answer, so its label is found by its mark.
    const std::string& shown = game.view().answers[static_cast<std::size_t>(rightAnswer(game.view().answers) - 1)].caption;
    // substr(3) drops the "A: " style prefix. The cut counts characters, not bytes: "ā" (two UTF-8
    // bytes) plus 299 'y' make 300.
    EXPECT_EQ(shown.substr(3), "\xC4\x81" + std::string(299, 'y') + "…");
    // The file keeps the full lines in code page bytes. The answers were rotated one place, moving
    // the marked answer from first to last.
    EXPECT_EQ(folder.read(questionFilePath(0)), huge + "\r\nB\r\nC\r\nD\r\n" + hugeAnswer + "*\r\n");
}

TEST_F(Course, TheGamesOwnLeftoverTemporaryFilesGoAtStart)
{
    // From these cases: a game file's name followed by ".tmp" and one to six digits is removed, in
    // any letter case. No digits, seven digits, a letter, a further suffix, or a name the game
    // does not own (notes, photo.png, ".ini") keep the file.
    for (const char* name : {"Game.ini.tmp123", "Fons.bmp.tmp7", "Quests/3.dat.tmp999999", "help/spele.html.tmp42",
                             "HAL.BMP.TMP5", "notes.tmp1", "photo.png.tmp5", "Game.ini.tmpx", "Game.ini.tmp",
                             "Game.ini.tmp1234567", ".ini.tmp1", "Game.ini.tmp1.bak"})
        folder.write(name, "left");
    start();
    for (const char* gone : {"Game.ini.tmp123", "Fons.bmp.tmp7", "Quests/3.dat.tmp999999", "help/spele.html.tmp42", "HAL.BMP.TMP5"})
        EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
    for (const char* kept : {"notes.tmp1", "photo.png.tmp5", "Game.ini.tmpx", "Game.ini.tmp", "Game.ini.tmp1234567",
                             ".ini.tmp1", "Game.ini.tmp1.bak"})
        EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
}

// The results window is filled at start with the stored name as the default; clearing it shows its status at
// once and the table a second later, also after a refused write, which is reported once; its help is topic 700.
TEST_F(Course, TheResultsWindowFillsAtStartAndClearsEvenWhenTheFileRefuses)
{
    // Six stored places, with the stored name as the default name in each row.
    settings().writeString("User", "U2", "Ilze");
    setSums({32000, 1000, 0, 0, 0, 0});
    start();
    // Each row is the name, five spaces and the sum, and rows are joined by a bare "\r".
    // placeCount carries a leading space.
    const std::string table = "Ilze     32000\rIlze     1000\rIlze     0\rIlze     0\rIlze     0\rIlze     0";
    EXPECT_EQ(game.results().view().placeCount, " 6");
    EXPECT_EQ(game.results().view().table, table);

    std::filesystem::permissions(folder / "Game.ini",
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // Clearing with Game.ini unwritable raises one Error box. The status and the one-second
    // refresh still follow. After the tick the table shows the same rows, because nothing was
    // written.
    game.results().clearResults();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(game.results().view().status, "Visi iepriekšējie rezultāti, tika dzēsti!");
    EXPECT_TRUE(game.results().view().refreshRunning);
    game.results().refreshTick();
    EXPECT_FALSE(game.results().view().refreshRunning);
    EXPECT_EQ(game.results().view().table, table);

    // The results help opens desktop topic 700 and raises no box.
    game.helpLinks().openHelp(kHelpResults);
    EXPECT_EQ(fakes.desktop.helpTopics, std::vector<int>{700});
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(Course, ALevelFileWithoutACompleteQuestionEndsTheGameAndSaysWhy)
{
    // Two lines are not a complete question: a question needs its line and four answers. Passing
    // level 0 must fail on 1.dat, stop the game and record nothing.
    folder.write(questionFilePath(1), "Only\r\ntwo lines\r\n");
    startGame();
    answerRight();
    EXPECT_FALSE(game.course().running());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, MessageKind::Error);
    EXPECT_NE(boxes.boxes[0].text.find("\"1.dat\""), std::string::npos);
    EXPECT_EQ(sums(), (std::vector<std::int32_t>{-1, -1, -1, -1, -1, -1}));
}

TEST_F(Course, AReadOnlyGameFolderIsSaidOnceAndTheGamePlaysOn)
{
    folder.write("Game.ini", "[User]\r\nU2=Ilze\r\n");
    const std::string level0 = folder.read(questionFilePath(0));
    const auto readOnly = [](const std::filesystem::path& path) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                               std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
    };
    readOnly(folder / "Game.ini");
    // Game.ini, the Quests folder and the game folder are all made read-only before start. The
    // test is skipped where the folders still take new files.
    if (!makeFolderReadOnly(folder / "Quests") || !makeFolderReadOnly(folder.path()))
        GTEST_SKIP() << kFoldersTakeFilesWhenReadOnly;
    start();
    // At start the game says once, in an Information box, what it cannot save.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, MessageKind::Information);
    EXPECT_NE(boxes.boxes[0].text.find("nevar saglabāt iestatījumus, spēlētāja vārdu un rezultātus (Game.ini), "
                                      "jautājumu secību (mape Quests), attēlus"),
              std::string::npos);

    // Two games: each question comes from the rotation kept in memory, and nothing asks again.
    game.requestNewGame();
    EXPECT_EQ(game.view().question.caption, "Question 0");
    reach(3);
    // Yes after the loss starts the second game. Its first question is the other block, because
    // the rotation is kept in memory.
    boxes.answers = {true};
    game.course().answerKey(wrongKey());
    EXPECT_EQ(game.view().question.caption, "Old 0");
    game.course().stop();
    EXPECT_TRUE(game.course().canClose());
    // The fake codec now returns "BM" for any picture, so close has pictures to write as well as
    // settings and question order.
    fakes.pictures.bitmap = [](PictureId, const std::string&) { return std::optional<std::string>("BM"); };
    game.close();
    // close adds no box, so the boxes are the start notice and the loss.
    EXPECT_EQ(boxes.boxes.size(), 2u) << boxes.boxes.back().text;
    // Level 0's file and Game.ini are byte for byte as before start.
    EXPECT_EQ(folder.read(questionFilePath(0)), level0);
    EXPECT_EQ(folder.read("Game.ini"), "[User]\r\nU2=Ilze\r\n");
}

// What a screen reader is told as a game goes on, event by event: the sentence is said when the event happens,
// before any box that follows it.
TEST_F(Course, TheScreenReaderHearsEveryEventOfAGame)
{
    std::vector<std::string>& said = fakes.screenReader.said;
    const auto ticks = [this](int n) {
        for (int k = 0; k < n; ++k)
            game.course().countdownTick();
    };
    // Each box is recorded in the same list as the sentences, so every expected list shows whether
    // a sentence came before or after its box.
    boxes.onBox = [&said](const FakeBoxes::Box& box) { said.push_back("box: " + box.text); };
    struct Event {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> sentences;
    };
    // Each event runs after the list is cleared. Its sentences must match exactly, in order, with
    // nothing extra.
    const std::vector<Event> events = {
        {"new game",
         [this] {
             // Position=12 sets the countdown to 12 seconds, for the tick events below.
             settings().writeInteger("Track", "Position", 12);
             startGame();
         },
         {"1. jautājums, spēlē par 100. Question 0 A: Right 0; B: Wrong 0b; C: Wrong 0c; D: Wrong 0d."}},
        {"right", [this] { game.course().answerKey(rightKey()); }, {"Pareizi! Laimēta summa 100."}},
        {"next question", [this] { game.course().pauseEnded(); },
         {"2. jautājums, spēlē par 200. Question 1 A: Right 1; B: Wrong 1b; C: Wrong 1c; D: Wrong 1d."}},
        {"to the guaranteed sum",
         [this, &said] {
             // From question 2, three more right answers bring question 5 on show. Answering it
             // right reaches rung 5, the first guaranteed sum.
             reach(3);
             said.clear();
             game.course().answerKey(rightKey());
         },
         {"Pareizi! Laimēta summa 1 000, nezūdošā."}},
        {"sixth question", [this] { game.course().pauseEnded(); },
         {"6. jautājums, spēlē par 2 000. Question 5 A: Right 5; B: Wrong 5b; C: Wrong 5c; D: Wrong 5d."}},
        {"fifty-fifty", [this] { game.course().fiftyFifty(); }, {"Palika atbildes A un C."}},
        {"poll", [this] { game.course().askTheAudience(); },
         {"Publikas domas dalās sekojoši: A 60 %, B 0 %, C 11 %, D 0 %."}},
        {"friend", [this] { game.course().phoneAFriend(); }, {}},
        {"a digit dialled", [this] { game.phoneBook().dial('5'); }, {"5"}},
        {"the number cleared", [this] { game.phoneBook().clearNumber(); }, {"Numurs nodzēsts."}},
        {"two seconds (12 shown twice, then 11)", [&ticks] { ticks(2); }, {}},
        {"10 on show", [&ticks] { ticks(1); }, {"Atlikušas 10 sekundes."}},
        {"9 to 6", [&ticks] { ticks(4); }, {}},
        {"5 on show", [&ticks] { ticks(1); }, {"Atlikušas 5 sekundes."}},
        {"stop", [this] { game.course().stop(); }, {"Spēle apturēta."}},
        {"stop once more", [this] { game.course().stop(); }, {}},
        {"wrong", [this, &said] { boxes.answers = {false}; game.requestNewGame(); said.clear(); game.course().answerKey(wrongKey()); },
         {"Nepareizi!", "box: " + kWrong}},
    };
    // The events share one game and run in order, each one starting from the state the one before
    // it left.
    for (const Event& event : events) {
        SCOPED_TRACE(event.name);
        said.clear();
        event.act();
        EXPECT_EQ(said, event.sentences);
    }
}

// The answers shown by fifty-fifty are the ones the sentence names.
TEST_F(Course, FiftyFiftysSentenceNamesTheAnswersLeft)
{
    // The sentence after fifty-fifty must list the visible answers in order, joined by " un ".
    startGame();
    game.course().fiftyFifty();
    std::string letters;
    for (std::size_t k = 0; k < 4; ++k)
        if (game.view().answers[k].visible)
            letters += std::string(letters.empty() ? "" : " un ") + static_cast<char>('A' + k);
    EXPECT_EQ(fakes.screenReader.said.back(), "Palika atbildes " + letters + ".");
}

// The keys' answer: A at every question, moved only among the answers shown, wrapping round, and nothing
// outside a game.
TEST_F(Course, TheKeysAreOnAnswerAAtEveryQuestionAndOnlyEverOnAShownOne)
{
    start();
    // Outside a game no answer has the focus (0), and moving it does nothing.
    EXPECT_EQ(game.view().focusedAnswer, 0);
    game.course().moveAnswerFocus(1);
    EXPECT_EQ(game.view().focusedAnswer, 0);
    game.player().setName("Ilze");
    game.requestNewGame();
    // Each question starts with the focus on answer 1. Moving it wraps from 4 to 1 and from 1 back
    // to 4.
    EXPECT_EQ(game.view().focusedAnswer, 1);
    for (const auto& [step, focused] : {std::pair{1, 2}, {1, 3}, {1, 4}, {1, 1}, {-1, 4}, {-1, 3}}) {
        game.course().moveAnswerFocus(step);
        EXPECT_EQ(game.view().focusedAnswer, focused);
    }
    // The focus is left on answer 2 and the question is answered by key. The next question still
    // starts at 1.
    game.course().focusAnswer(2);
    answerRight();
    EXPECT_EQ(game.view().focusedAnswer, 1);

    // Fifty-fifty in new games, each time with the focus on a wrong answer, until it hides the focused one.
    bool moved = false;
    // Each round is a new game with the focus on a wrong answer before fifty-fifty. The rounds
    // stop once fifty-fifty hides the focused answer and the focus moves. Twelve rounds bound the
    // search.
    for (int round = 0; round < 12 && !moved; ++round) {
        SCOPED_TRACE(round);
        game.course().focusAnswer(wrongAnswer());
        const int before = game.view().focusedAnswer;
        game.course().fiftyFifty();
        const AnswerLabels& answers = game.view().answers;
        auto shown = [&answers](int k) { return answers[static_cast<std::size_t>(k - 1)].visible; };
        // After fifty-fifty the focus is always on a visible answer.
        ASSERT_TRUE(shown(game.view().focusedAnswer));
        moved = game.view().focusedAnswer != before;
        std::vector<int> visited;
        // Four moves forward visit only visible answers.
        for (int k = 0; k < 4; ++k) {
            game.course().moveAnswerFocus(1);
            visited.push_back(game.view().focusedAnswer);
        }
        for (int k : visited)
            EXPECT_TRUE(shown(k)) << k;
        // Focusing a hidden answer leaves the focus where it was.
        for (int k = 1; k <= 4; ++k) {
            if (shown(k))
                continue;
            const int focused = game.view().focusedAnswer;
            game.course().focusAnswer(k);
            EXPECT_EQ(game.view().focusedAnswer, focused);
        }
        game.course().stop();
        game.requestNewGame();
    }
    // At least one round must have hidden the focused answer, or the move after fifty-fifty was
    // never checked.
    EXPECT_TRUE(moved);
    game.course().stop();
    // After stop the focus returns to none.
    EXPECT_EQ(game.view().focusedAnswer, 0);
}
