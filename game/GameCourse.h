// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: the questions one after another, the answers, the pause after a right answer, the
// countdown running out, the aids, taking the money, and the ends of a game with what they record.
#pragma once

#include "game/Countdown.h"
#include "game/PictureKeys.h"
#include "game/Player.h"
#include "game/QuestionBank.h"
#include "game/RandomGenerator.h"
#include "game/Seams.h"
#include "game/SettingsWriter.h"
#include "view/MainWindowView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class GameCourse {
public:
    GameCourse(MainWindowView& view, Countdown& countdown, QuestionBank& bank, SettingsWriter& writer,
               const Player& player, MessageBoxes& boxes, Windows& windows, ScreenReader& screenReader,
               int pixelsPerInch);

    bool running() const { return running_; }
    int level() const { return level_; }             // questions answered right in this game
    std::int32_t wonSum() const { return wonSum_; }   // the sum of the last level answered right
    // The pause after a right answer, before the next question.
    bool pauseRunning() const { return pauseRunning_; }
    // The rung the question on show plays for, 0 outside a game. Through the pause after a right answer it is
    // still the rung just answered, which the ladder marks only with the next question.
    int playedForRung() const;
    // The audience's vote, as the poll window shows it.
    const std::array<int, 4>& pollBars() const { return pollBars_; }

    // At start: the look from Game.ini and the window as it waits for a game.
    void showIdle();
    void newGame();
    // Ends a game in progress without recording anything ("Apturēt", Esc, the options' "&Labi").
    void stop();

    // Answer k (1 … 4); the keys 1 … 4 and A … D answer too.
    void answer(int k);
    void answerKey(char key);
    // The keys' answer (MainWindowView::focusedAnswer) is A at every new question and moves only among the
    // answers shown: by a step forward or back, wrapping round, or to answer k when the player gives it the focus.
    void moveAnswerFocus(int step);
    void focusAnswer(int k);
    // F1 … F12 by number. A picture's key acts as a click on it, so only while the picture is shown.
    void functionKey(int number);
    bool pictureShown(ClickablePicture picture) const;
    void fiftyFifty();
    void askTheAudience();
    void phoneAFriend();
    void takeTheMoney();

    void countdownTick();
    void pauseEnded();

    // A window opened over the game stops the countdown; closing it lets the countdown go on, but only in a
    // game, outside the pause after a right answer, and while the settings leave it switched on.
    void pauseCountdown() { countdown_.setRunning(false); }
    void resumeCountdown();
    // While the options window is open, its switch is the one in force: the file keeps the switch as it was
    // until the window closes and writes it.
    void optionsOpened() { optionsOpen_ = true; }
    void optionsClosed() { optionsOpen_ = false; }

    // Whether the main window may close: in a game, the player is asked, with the countdown and the pause
    // standing still meanwhile.
    bool canClose();

private:
    void showGameState();
    void resetAnswers();
    void showNextQuestion();
    std::optional<QuestionBlock> drawQuestion();
    void startCountdownUnlessSwitchedOff();
    bool countdownOnInSettings() const;
    void showQuestion(const QuestionBlock& block);
    void markLadder();
    void announce(const std::string& sentence);
    // The focus leaves an answer that is no longer shown for the next one shown.
    void keepFocusOnAShownAnswer();
    void win();
    void lose();
    void recordResult();
    // The end of a game: Yes starts a new one, No closes the program.
    void offerNewGame(const std::string& message);

    MainWindowView& view_;
    Countdown& countdown_;
    QuestionBank& bank_;
    SettingsWriter& writer_;
    const Player& player_;
    MessageBoxes& boxes_;
    Windows& windows_;
    ScreenReader& screenReader_;
    const int pixelsPerInch_;
    RandomGenerator random_;

    bool running_ = false;
    std::uint8_t level_ = 0;
    std::int32_t wonSum_ = 0;
    bool pauseRunning_ = false;
    bool optionsOpen_ = false;
    std::array<int, 4> pollBars_{};
};

} // namespace velmora
