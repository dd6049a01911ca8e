// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The money ladder: fifteen sums from 100 to 1 000 000 beside the game, with the marks of the current game.
#pragma once

#include "view/Font.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

constexpr int kRungCount = 15;
constexpr int kGuaranteedMarkSize = 9;

// A rung's own colour and size are the player's choice (or as built); the marks of the current game are drawn
// over them and never stored.
enum class RungMark { None, Won, Guaranteed };

struct Rung {
    std::string caption;
    std::int32_t sum = 0;
    std::string hint;
    int left = 0;
    int top = 0;
    FontData font;
    RungMark mark = RungMark::None;

    // The font the rung is drawn with.
    FontData shownFont(int pixelsPerInch = 96) const;
};

struct MoneyLadder {
    MoneyLadder();

    std::array<Rung, kRungCount> rungs;
    bool visible = false;

    // Places rung N at top = imageHeight − 21 N − 4, further left the longer its sum.
    void layout(int imageHeight);
    void clearMarks();

    // Rung k (1 … 15).
    Rung& operator[](int k) { return rungs[static_cast<std::size_t>(k - 1)]; }
    const Rung& operator[](int k) const { return rungs[static_cast<std::size_t>(k - 1)]; }
};

// The rung whose sum level k plays for is k + 1; after k right answers rung k holds the won sum, and the
// take-the-money picture stands at this height (k = 1 … 14).
int takeMoneyTopAfter(int level);
bool isGuaranteedRung(int k);

// What a screen reader says of a rung after its sum: "laimēta" (won), "garantēta" (a guaranteed sum passed),
// "spēlē par šo summu" (the sum the question now plays for), or nothing.
std::string rungStateText(const Rung& rung, bool playedFor);

} // namespace velmora
