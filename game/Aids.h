// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the three once-per-game aids decide. Every draw comes from the game's one generator, so the order and
// number of draws here decide what later aids draw.
#pragma once

#include "view/Answers.h"
#include "game/RandomGenerator.h"

#include <array>
#include <string>

namespace velmora {

// Hides two wrong answers and makes all four opaque. Without an answer marked right, two different answers
// drawn at random are hidden.
void fiftyFifty(AnswerLabels& answers, RandomGenerator& random);

// The audience's vote as four bar positions 0 … 100; answers hidden by fifty-fifty get 0.
std::array<int, 4> audiencePoll(const AnswerLabels& answers, RandomGenerator& random);

// The bars for the audience's weights (none below 0, at least one above): each weight's whole percentage of
// the total plus the one correction that brings the four percentages to 100, or 0 for an answer not shown.
std::array<int, 4> barsFromWeights(const std::array<int, 4>& weights, const std::array<bool, 4>& shown);

// The number (1 … 4) of the answer the friend suggests, always one of the right answer and the shown ones.
int phoneSuggestion(const AnswerLabels& answers, RandomGenerator& random);

// An answer's caption without its letter prefix "A: ".
std::string suggestionText(const AnswerLabel& answer);

} // namespace velmora
