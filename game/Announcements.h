// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the course of a game as it happens: short Latvian sentences, in the game's own
// words where it has them. The rules decide when; these decide what.
#pragma once

#include "view/Answers.h"

#include <array>
#include <string>

namespace velmora::announcements {

// A new question: its number (1 … 15), the sum it plays for as the ladder writes it, the question and its
// answers as shown.
std::string question(int number, const std::string& sum, const std::string& question, const AnswerLabels& answers);
// A right answer and the sum it has won, guaranteed or not.
std::string right(const std::string& sum, bool guaranteed);
extern const std::string kWrong;
// What fifty-fifty left: the letters of the answers still shown.
std::string fiftyFiftyLeft(const AnswerLabels& answers);
// The audience's vote, each percentage after its letter.
std::string poll(const std::array<int, 4>& bars);
// The friend's answer as one line.
std::string friendSays(const std::string& answer);
// The countdown's warnings; nothing for the other seconds.
std::string secondsLeft(int seconds);
extern const std::string kStopped;
// The phone's display, echoed as it changes.
std::string dialled(char digit);
extern const std::string kNumberCleared;

} // namespace velmora::announcements
