// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game, in the order the player meets it.
#include "game/GameCourse.h"

#include "game/Aids.h"
#include "game/Announcements.h"
#include "game/Messages.h"
#include "game/ResultsTable.h"
#include "game/ShownText.h"
#include "view/Appearance.h"

#include <cstdlib>
#include <utility>

namespace velmora {

namespace {

constexpr int kClientHeight = 340;
constexpr const char* kLetters[4] = {"A: ", "B: ", "C: ", "D: "};

} // namespace

GameCourse::GameCourse(MainWindowView& view, Countdown& countdown, QuestionBank& bank, SettingsWriter& writer,
                       const Player& player, MessageBoxes& boxes, Windows& windows, ScreenReader& screenReader,
                       int pixelsPerInch)
    : view_(view), countdown_(countdown), bank_(bank), writer_(writer), player_(player), boxes_(boxes),
      windows_(windows), screenReader_(screenReader), pixelsPerInch_(pixelsPerInch)
{
}

int GameCourse::playedForRung() const
{
    if (!running_)
        return 0;
    return pauseRunning_ ? level_ : level_ + 1;
}

void GameCourse::showIdle()
{
    bool countdownRunning = countdown_.running();
    readAppearance(writer_.settings(), view_, countdownRunning, pixelsPerInch_);
    countdown_.setRunning(countdownRunning);
    view_.secondsShown = false;
    view_.countdownCaption.visible = false;
    running_ = false;
    showGameState();
    view_.ladder.layout(kClientHeight);
}

void GameCourse::showGameState()
{
    const bool running = running_;
    countdown_.setRunning(running);
    view_.question.visible = running;
    for (AnswerLabel& answer : view_.answers)
        answer.visible = running;
    view_.titleScrolling = running;
    view_.ladder.visible = running;
    if (running)
        return;
    view_.fiftyFiftyShown = false;
    view_.audienceShown = false;
    view_.phoneShown = false;
    view_.countdownCaptionEnabled = false;
    view_.moneyBagShown = false;
    view_.focusedAnswer = 0;
    resetAnswers();
    view_.title = "Velmora";
}

void GameCourse::resetAnswers()
{
    for (AnswerLabel& answer : view_.answers) {
        answer.transparent = true;
        answer.color = clGreen;
    }
}

void GameCourse::newGame()
{
    bool countdownRunning = countdown_.running();
    readAppearance(writer_.settings(), view_, countdownRunning, pixelsPerInch_);
    countdown_.setRunning(countdownRunning);
    wonSum_ = 0;
    // The marks of the last game and its pause after a right answer do not carry over.
    view_.ladder.clearMarks();
    pauseRunning_ = false;
    resetAnswers();
    running_ = true;
    showGameState();
    level_ = 0;
    countdown_.restart();
    showNextQuestion();
    if (!running_)
        return;
    view_.fiftyFiftyShown = true;
    view_.audienceShown = true;
    view_.phoneShown = true;
    view_.moneyBagShown = false;
}

// The level's next question from its file, the countdown from the top, then the ladder; after the fifteenth
// right answer, the win.
void GameCourse::showNextQuestion()
{
    const std::optional<QuestionBlock> block = drawQuestion();
    if (!block)
        return;
    for (AnswerLabel& answer : view_.answers)
        answer.visible = true;
    countdown_.restart();
    startCountdownUnlessSwitchedOff();
    showQuestion(*block);
    if (level_ == 15) {
        win();
        return;
    }
    view_.focusedAnswer = 1;
    announce(announcements::question(level_ + 1, view_.ladder[level_ + 1].caption, view_.question.caption, view_.answers));
    markLadder();
}

std::optional<QuestionBlock> GameCourse::drawQuestion()
{
    std::string failure;
    try {
        bank_.rotateQuestionFile(level_);
        const std::filesystem::path quests = writer_.folder() / "Quests";
        if (bank_.rotationUnsaved() && !writer_.alreadySaid(quests)) {
            writer_.markSaid(quests);
            boxes_.tell(MessageKind::Information, messages::kQuestionsUnsaved);
        }
        return bank_.readCurrentQuestion();
    } catch (const QuestionFileError& e) {
        failure = e.what();
    } catch (const files::FileError& e) {
        failure = messages::fileError(e);
    }
    // Without its question the game cannot go on fairly: it ends as by Stop, recording nothing.
    boxes_.tell(MessageKind::Error, failure);
    stop();
    return std::nullopt;
}

void GameCourse::startCountdownUnlessSwitchedOff()
{
    const bool countdownOn = countdownOnInSettings();
    countdown_.setRunning(countdownOn);
    view_.countdownCaption.visible = countdownOn;
    view_.secondsShown = countdownOn;
}

bool GameCourse::countdownOnInSettings() const
{
    // An absent switch means the countdown is on, as the options window shows it.
    return writer_.settings().readInteger("Track", "Disabled", 0) == 0;
}

void GameCourse::resumeCountdown()
{
    countdown_.setRunning(running_ && !pauseRunning_ && countdownOnInSettings());
}

void GameCourse::showQuestion(const QuestionBlock& block)
{
    // The file keeps every line whole; what is shown is cut, so no line of any length stalls the window.
    view_.question.caption = shownText(block.question);
    view_.title = view_.question.caption;
    for (std::size_t k = 0; k < 4; ++k) {
        const Answer answer = parseAnswer(block.answers[k]);
        view_.answers[k].markedRight = answer.right;
        view_.answers[k].caption = kLetters[k] + shownText(answer.text);
    }
}

void GameCourse::win()
{
    recordResult();
    running_ = false;
    showGameState();
    if (boxes_.ask(MessageKind::Information, messages::kWin))
        newGame();
}

void GameCourse::markLadder()
{
    const int level = level_;
    if (level > 14)
        return;
    windows_.startSparkle(level + 1);
    if (level == 0)
        return;
    Rung& won = view_.ladder[level];
    won.mark = isGuaranteedRung(level) ? RungMark::Guaranteed : RungMark::Won;
    view_.moneyBagShown = true;
    view_.moneyBagTop = takeMoneyTopAfter(level);
    wonSum_ = won.sum;
}

void GameCourse::announce(const std::string& sentence)
{
    if (!sentence.empty())
        screenReader_.announce(sentence);
}

void GameCourse::countdownTick()
{
    // The countdown runs twice as fast while the file's switch is off, but not while the options window has
    // switched it on and the file has yet to hear of it.
    const bool twiceAsFast = !optionsOpen_ && writer_.settings().readInteger("Track", "Disabled", 0) == 1;
    const std::string before = countdown_.shown();
    if (!countdown_.tick(twiceAsFast)) {
        // The warnings go by the seconds on show. Twice as fast, the display may step over a warning's second,
        // which is then said as it is passed.
        const int was = std::atoi(before.c_str());
        const int now = std::atoi(countdown_.shown().c_str());
        for (const int warning : {10, 5})
            if (was > warning && now <= warning && now < was)
                announce(announcements::secondsLeft(warning));
        return;
    }
    // The time is up: the game is over before the player is asked, and nothing is recorded.
    running_ = false;
    pauseRunning_ = false;
    offerNewGame(messages::kTimeOut);
}

void GameCourse::offerNewGame(const std::string& message)
{
    if (boxes_.ask(MessageKind::Information, message))
        newGame();
    else
        windows_.closeMainWindow();
}

void GameCourse::answer(int k)
{
    // During the pause after a right answer the question has been judged already.
    if (!running_ || pauseRunning_ || k < 1 || k > 4)
        return;
    AnswerLabel& answer = view_.answers[static_cast<std::size_t>(k - 1)];
    answer.transparent = false;
    countdown_.setRunning(false);
    if (answer.markedRight) {
        answer.color = clGreen;
        pauseRunning_ = true;
        ++level_;
        announce(announcements::right(view_.ladder[level_].caption, isGuaranteedRung(level_)));
        return;
    }
    answer.color = clRed;
    announce(announcements::kWrong);
    view_.countdownCaption.visible = false;
    view_.secondsShown = false;
    lose();
}

void GameCourse::lose()
{
    recordResult();
    running_ = false;
    offerNewGame(messages::kWrongAnswer);
}

void GameCourse::answerKey(char key)
{
    if (!running_)
        return;
    switch (key) {
    case '1': case 'A': case 'a': answer(1); break;
    case '2': case 'B': case 'b': answer(2); break;
    case '3': case 'C': case 'c': answer(3); break;
    case '4': case 'D': case 'd': answer(4); break;
    default: break;
    }
}

void GameCourse::moveAnswerFocus(int step)
{
    if (!running_ || view_.focusedAnswer == 0)
        return;
    int k = view_.focusedAnswer;
    for (int tried = 0; tried < 4; ++tried) {
        k = (k - 1 + step % 4 + 4) % 4 + 1;
        if (view_.answers[static_cast<std::size_t>(k - 1)].visible) {
            view_.focusedAnswer = k;
            return;
        }
    }
}

void GameCourse::focusAnswer(int k)
{
    if (running_ && k >= 1 && k <= 4 && view_.answers[static_cast<std::size_t>(k - 1)].visible)
        view_.focusedAnswer = k;
}

void GameCourse::keepFocusOnAShownAnswer()
{
    const int k = view_.focusedAnswer;
    if (k != 0 && !view_.answers[static_cast<std::size_t>(k - 1)].visible)
        moveAnswerFocus(1);
}

void GameCourse::functionKey(int number)
{
    const std::optional<ClickablePicture> picture = pictureOfFunctionKey(number);
    if (!picture || !pictureShown(*picture))
        return;
    switch (*picture) {
    case ClickablePicture::FiftyFiftyPicture: fiftyFifty(); break;
    case ClickablePicture::PhonePicture: phoneAFriend(); break;
    case ClickablePicture::AudiencePicture: askTheAudience(); break;
    case ClickablePicture::MoneyBag: takeTheMoney(); break;
    }
}

bool GameCourse::pictureShown(ClickablePicture picture) const
{
    switch (picture) {
    case ClickablePicture::FiftyFiftyPicture: return view_.fiftyFiftyShown;
    case ClickablePicture::PhonePicture: return view_.phoneShown;
    case ClickablePicture::AudiencePicture: return view_.audienceShown;
    case ClickablePicture::MoneyBag: break;
    }
    return view_.moneyBagShown;
}

void GameCourse::pauseEnded()
{
    pauseRunning_ = false;
    resetAnswers();
    showNextQuestion();
}

void GameCourse::stop()
{
    if (running_)
        announce(announcements::kStopped);
    running_ = false;
    pauseRunning_ = false;
    showGameState();
    view_.secondsShown = false;
    view_.countdownCaption.visible = false;
}

bool GameCourse::canClose()
{
    if (!running_)
        return true;
    // The countdown and the pause after a right answer stand still while the player decides, and go on from
    // where they were when the game goes on.
    const bool countdown = countdown_.running();
    countdown_.setRunning(false);
    const bool pause = std::exchange(pauseRunning_, false);
    if (boxes_.ask(MessageKind::Confirm, messages::kCloseGame))
        return true;
    countdown_.setRunning(countdown);
    pauseRunning_ = pause;
    return false;
}

void GameCourse::recordResult()
{
    writer_.write([this](IniFile& settings) { recordGameEnd(settings, level_, wonSum_, player_.name()); });
}

void GameCourse::takeTheMoney()
{
    if (!running_)
        return;
    // Taking the money ends the game, so the sum can be recorded only once.
    // During the pause after a right answer that answer has won its rung already.
    if (pauseRunning_)
        wonSum_ = view_.ladder[level_].sum;
    countdown_.setRunning(false);
    pauseRunning_ = false;
    running_ = false;
    const std::int32_t sum = wonSum_;
    writer_.write([&](IniFile& settings) { recordTakenSum(settings, sum, wonSum_, player_.name()); });
    offerNewGame(messages::takenMoney(sum));
}

void GameCourse::fiftyFifty()
{
    if (!view_.fiftyFiftyShown)
        return;
    view_.fiftyFiftyShown = false;
    velmora::fiftyFifty(view_.answers, random_);
    keepFocusOnAShownAnswer();
    announce(announcements::fiftyFiftyLeft(view_.answers));
}

void GameCourse::askTheAudience()
{
    if (!view_.audienceShown)
        return;
    view_.audienceShown = false;
    pollBars_ = audiencePoll(view_.answers, random_);
    announce(announcements::poll(pollBars_));
    windows_.show(WindowId::Poll);
}

void GameCourse::phoneAFriend()
{
    if (!view_.phoneShown)
        return;
    view_.phoneShown = false;
    const int suggested = phoneSuggestion(view_.answers, random_);
    view_.friendSuggestion = suggestionText(view_.answers[static_cast<std::size_t>(suggested - 1)]);
    windows_.show(WindowId::Phone);
}

} // namespace velmora
