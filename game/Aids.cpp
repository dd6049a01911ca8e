// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fifty-fifty, the audience poll and the friend's suggestion.
#include "game/Aids.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora {

namespace {

// Whether the audience sees an answer: fifty-fifty hides it, and only the waiting green labels count.
bool seenByAudience(const AnswerLabel& answer) { return answer.visible && answer.color == clGreen; }

int drawAnswer(RandomGenerator& random) { return static_cast<int>(random.randomBelow(4)) + 1; }

// w × 100 / total rounded to the nearest whole number, a half to the even neighbour.
int roundedShare(int weight, int total)
{
    const std::int64_t numerator = static_cast<std::int64_t>(weight) * 100;
    std::int64_t share = numerator / total;
    const std::int64_t twiceRemainder = 2 * (numerator % total);
    if (twiceRemainder > total || (twiceRemainder == total && share % 2 != 0))
        ++share;
    return static_cast<int>(share);
}

} // namespace

int rightAnswer(const AnswerLabels& answers)
{
    int right = 0;
    for (int k = 1; k <= 4; ++k)
        if (answers[static_cast<std::size_t>(k - 1)].markedRight)
            right = k;
    return right;
}

void fiftyFifty(AnswerLabels& answers, RandomGenerator& random)
{
    for (AnswerLabel& answer : answers)
        answer.transparent = false;
    const int right = rightAnswer(answers);
    int first = drawAnswer(random);
    while (first == right)
        first = drawAnswer(random);
    answers[static_cast<std::size_t>(first - 1)].visible = false;
    int second = drawAnswer(random);
    while (second == right || second == first)
        second = drawAnswer(random);
    answers[static_cast<std::size_t>(second - 1)].visible = false;
}

std::array<int, 4> audiencePoll(const AnswerLabels& answers, RandomGenerator& random)
{
    const int right = rightAnswer(answers);
    std::array<int, 4> weights{};
    if (right == 0) {
        weights.fill(25);
    } else {
        weights.fill(15);
        weights[static_cast<std::size_t>(right - 1)] = 50;
        for (int& weight : weights) {
            const int spread = static_cast<int>(random.randomBelow(20));
            const bool raise = random.randomBelow(2) == 1;
            // A wrong answer lowered below nothing counts as no share at all.
            weight = std::max(0, raise ? weight + spread : weight - spread);
        }
    }
    std::array<bool, 4> shown{};
    for (std::size_t k = 0; k < 4; ++k)
        shown[k] = seenByAudience(answers[k]);
    return barsFromWeights(weights, shown);
}

std::array<int, 4> barsFromWeights(const std::array<int, 4>& weights, const std::array<bool, 4>& shown)
{
    int total = 0;
    for (const int weight : weights)
        total += weight;
    std::array<int, 4> shares{};
    int sum = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        shares[k] = roundedShare(weights[k], total);
        sum += shares[k];
    }
    // The same correction goes to every shown bar, so the shown bars need not add up to 100.
    const int correction = 100 - sum;
    std::array<int, 4> bars{};
    for (std::size_t k = 0; k < 4; ++k)
        bars[k] = shown[k] ? std::clamp(shares[k] + correction, 0, 100) : 0;
    return bars;
}

int phoneSuggestion(const AnswerLabels& answers, RandomGenerator& random)
{
    const int right = rightAnswer(answers);
    std::vector<int> candidates;
    for (int k = 1; k <= 4; ++k)
        if (k == right || answers[static_cast<std::size_t>(k - 1)].visible)
            candidates.push_back(k);
    if (candidates.empty())
        candidates = {1, 2, 3, 4};
    const auto candidate = [&candidates](int k) { return std::ranges::find(candidates, k) != candidates.end(); };

    const std::uint32_t r = random.randomBelow(100);
    if (r <= 50 && right != 0)
        return right;
    int k = drawAnswer(random);
    while (!candidate(k))
        k = drawAnswer(random);
    return k;
}

std::string suggestionText(const AnswerLabel& answer)
{
    return answer.caption.size() > 3 ? answer.caption.substr(3) : std::string();
}

} // namespace velmora
