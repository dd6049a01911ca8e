// Everything the main window shows, as the rules leave it after each event; the window only draws it.
#pragma once

#include "view/Answers.h"
#include "view/Font.h"
#include "view/MoneyLadder.h"
#include "game/QuestionBank.h"

#include <cstdint>
#include <string>

namespace velmora {

struct TextLabel {
    std::string caption;
    bool visible = false;
    FontData font;
};

struct MainWindowState {
    MainWindowState();

    // The rung the question on show plays for, 0 outside a game. Through the pause after a right answer it is
    // still the rung just answered, which the ladder marks only with the next question.
    int PlayedForRung() const;

    bool GameRunning = false;
    std::uint8_t Level = 0;       // questions answered right in this game
    std::uint8_t SecondsLeft = 0; // wraps from 0 to 255 when lowered
    std::int32_t WonSum = 0;      // the sum of the last level answered right
    QuestionCountList QuestionCounts{};

    std::string Title = "Velmora";
    bool TitleScrolling = false;
    TextLabel QuestLabel;
    AnswerLabels Answers;
    MoneyLadder Ladder;

    bool FiftyImageVisible = false;
    bool PhoneImageVisible = false;
    bool HalImageVisible = false;
    bool ImVisible = false;
    int ImTop = 330;

    TextLabel Lab16;           // "Laiks pārdomām:"
    bool Lab16Enabled = true;  // once disabled its caption is drawn greyed
    TextLabel SecondsLabel;    // the seconds left, on the LED display
    bool ClockVisible = false; // VrClock1
    bool StopItemVisible = true;
    std::string L17;           // the friend's suggestion, kept for the phone window

    bool Timer1Running = false;
    bool WaitRigthTimerRunning = false;
};

} // namespace velmora
