// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The aids' decisions: the generator's sequence, which answers fifty-fifty hides, the poll's bars and the
// friend's suggestion, from the start state and from states chosen for the draws they give.
#include "game/Aids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace velmora;

namespace {

constexpr const char* kLetters = "ABCD";

// A question as shown: every answer visible, transparent and green; `right` is 0 for none marked right.
AnswerLabels Question(int right, const std::string& hidden = "")
{
    const char* texts[] = {"Rīga", "Tallina", "Viļņa", "Helsinki"};
    AnswerLabels answers;
    for (int k = 1; k <= 4; ++k) {
        AnswerLabel& answer = answers[static_cast<std::size_t>(k - 1)];
        answer.caption = std::string(1, kLetters[k - 1]) + ": " + texts[k - 1];
        answer.markedRight = k == right;
        answer.visible = hidden.find(kLetters[k - 1]) == std::string::npos;
        answer.transparent = true;
        answer.color = clGreen;
    }
    return answers;
}

std::string shownLetters(const AnswerLabels& answers)
{
    std::string shown;
    for (int k = 0; k < 4; ++k)
        if (answers[static_cast<std::size_t>(k)].visible)
            shown += kLetters[k];
    return shown;
}

// The first generator state whose coming draws satisfy `draws`.
RandomGenerator stateWhere(const std::function<bool(RandomGenerator&)>& draws)
{
    for (std::uint32_t seed = 0; seed < 100'000'000; ++seed) {
        RandomGenerator probe{seed};
        if (draws(probe))
            return RandomGenerator{seed};
    }
    ADD_FAILURE() << "no state gives those draws";
    return {};
}

} // namespace

TEST(RandomBelowTest, FirstDrawsFromTheStartState)
{
    const struct {
        std::uint32_t n;
        std::vector<std::uint32_t> draws;
    } cases[] = {
        {100, {0, 3, 86, 20, 27, 67}},
        {4, {0, 0, 3, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        RandomGenerator random;
        std::vector<std::uint32_t> draws;
        for (std::size_t i = 0; i < c.draws.size(); ++i)
            draws.push_back(random.randomBelow(c.n));
        EXPECT_EQ(draws, c.draws) << "n = " << c.n;
    }
}

// The draws used matter too: they decide what the next aid draws.
TEST(FiftyFiftyTest, FromTheStartStateHidesTheKnownPair)
{
    const struct {
        int right;
        std::string shown;
        int drawsUsed;
    } cases[] = {
        {1, "AC", 5}, // D, then B
        {2, "BC", 3}, // A, then D
        {3, "BC", 3}, // A, then D
        {4, "CD", 5}, // A, then B
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        AnswerLabels answers = Question(c.right);
        RandomGenerator random;
        fiftyFifty(answers, random);
        EXPECT_EQ(shownLetters(answers), c.shown);
        for (const AnswerLabel& answer : answers)
            EXPECT_FALSE(answer.transparent);

        RandomGenerator expected;
        for (int i = 0; i < c.drawsUsed; ++i)
            expected.randomBelow(4);
        EXPECT_EQ(random.seed, expected.seed);
    }
}

TEST(FiftyFiftyTest, AlwaysHidesTwoAnswersButNeverTheRightOne)
{
    for (int right = 0; right <= 4; ++right) {
        for (std::uint32_t seed = 0; seed < 500; ++seed) {
            SCOPED_TRACE("right " + std::to_string(right) + ", seed " + std::to_string(seed));
            AnswerLabels answers = Question(right);
            RandomGenerator random{seed};
            fiftyFifty(answers, random);
            const std::string shown = shownLetters(answers);
            ASSERT_EQ(shown.size(), 2u);
            if (right != 0) {
                ASSERT_NE(shown.find(kLetters[right - 1]), std::string::npos);
            }
        }
    }
}

TEST(BarsFromWeightsTest, WeightsGiveTheBars)
{
    const struct {
        std::array<int, 4> weights;
        std::string hidden;
        std::array<int, 4> bars;
    } cases[] = {
        {{50, 15, 15, 15}, "", {52, 15, 15, 15}},   // 53, 16, 16, 16 and c = -1
        {{50, 15, 15, 15}, "CD", {52, 15, 0, 0}},   // hidden shares are not handed on
        {{32, 18, 15, 15}, "", {40, 22, 19, 19}},   // 22.5 to the even 22
        {{36, 14, 15, 15}, "", {44, 17, 18, 18}},   // 17.5 to the even 18, then c = -1
        {{31, 7, 7, 7}, "", {61, 14, 14, 14}},      // c = +1 on every bar
        {{31, 15, 15, 0}, "", {50, 24, 24, 0}},     // a share of 0 with c = -1 stays 0
        {{25, 25, 25, 25}, "BD", {25, 0, 25, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.weights) + " hidden " + c.hidden);
        std::array<bool, 4> shown{};
        for (int k = 0; k < 4; ++k)
            shown[static_cast<std::size_t>(k)] = c.hidden.find(kLetters[k]) == std::string::npos;
        EXPECT_EQ(barsFromWeights(c.weights, shown), c.bars);
    }
}

TEST(PollTest, FromTheStartStateForRightAnswerB)
{
    RandomGenerator random;
    EXPECT_EQ(audiencePoll(Question(2), random), (std::array<int, 4>{19, 43, 26, 12}));
}

TEST(PollTest, DrawnSpreadsGiveTheBars)
{
    // Each pair is (d, s) for answers A to D; s = -1 accepts either.
    using Draws = std::array<std::pair<int, int>, 4>;
    const struct {
        Draws draws;
        std::string hidden;
        std::array<int, 4> bars;
    } cases[] = {
        {{{{0, -1}, {0, -1}, {0, -1}, {0, -1}}}, "", {52, 15, 15, 15}},
        {{{{0, -1}, {0, -1}, {0, -1}, {0, -1}}}, "CD", {52, 15, 0, 0}},
        // D lowered to 15 - 19 counts as 0: 62.5, 18.75, 18.75, 0 give 62, 19, 19, 0.
        {{{{0, -1}, {0, -1}, {0, -1}, {19, 0}}}, "", {62, 19, 19, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("hidden " + c.hidden);
        RandomGenerator random = stateWhere([&c](RandomGenerator& probe) {
            for (const auto& [d, s] : c.draws) {
                if (static_cast<int>(probe.randomBelow(20)) != d)
                    return false;
                if (const int drawn = static_cast<int>(probe.randomBelow(2)); s >= 0 && drawn != s)
                    return false;
            }
            return true;
        });
        EXPECT_EQ(audiencePoll(Question(1, c.hidden), random), c.bars);
    }
}

TEST(PollTest, WithoutARightAnswerTheSharesAreEqual)
{
    for (const std::string hidden : {"", "AC"}) {
        RandomGenerator random;
        const std::array<int, 4> bars = audiencePoll(Question(0, hidden), random);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(bars[static_cast<std::size_t>(k)], hidden.find(kLetters[k]) == std::string::npos ? 25 : 0)
                << "hidden " << hidden << ", answer " << kLetters[k];
    }
}

TEST(PhoneTest, FromTheStartStateTheFriendIsRight)
{
    for (int right = 1; right <= 4; ++right) {
        RandomGenerator random;
        EXPECT_EQ(phoneSuggestion(Question(right), random), right);
    }
}

TEST(PhoneTest, AboveFiftyTheFriendDrawsAnAnswer)
{
    const struct {
        std::uint32_t r;
        int nextAnswer; // the answer the draw after r gives
        int suggested;
    } cases[] = {
        {50, 1, 3},
        {51, 1, 1},
        {99, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        RandomGenerator random = stateWhere([&c](RandomGenerator& probe) {
            return probe.randomBelow(100) == c.r && static_cast<int>(probe.randomBelow(4)) + 1 == c.nextAnswer;
        });
        EXPECT_EQ(phoneSuggestion(Question(3), random), c.suggested);
    }
}

// The friend names the right answer or an answer still shown, and each of them for some state.
TEST(PhoneTest, AfterFiftyFiftyTheFriendNamesOnlyShownAnswers)
{
    const struct {
        int right;
        std::string hidden;
        std::set<int> named;
    } cases[] = {
        {3, "AD", {2, 3}},
        {0, "AC", {2, 4}},
        {2, "", {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("right " + std::to_string(c.right) + ", hidden " + c.hidden);
        std::set<int> named;
        for (std::uint32_t seed = 0; seed < 2000; ++seed) {
            RandomGenerator random{seed};
            named.insert(phoneSuggestion(Question(c.right, c.hidden), random));
        }
        EXPECT_EQ(named, c.named);
    }
}

TEST(PhoneTest, SuggestionTextDropsTheLetter)
{
    EXPECT_EQ(suggestionText(Question(3)[2]), "Viļņa");
}
