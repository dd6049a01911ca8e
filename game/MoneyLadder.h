// The money ladder: fifteen sums from 100 to 1 000 000 beside the game, with the marks of the current game.
#pragma once

#include "game/Font.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int kRungCount = 15;
constexpr int kGuaranteedMarkSize = 9;

// A rung's own colour and size are the player's choice (or as built); the marks of the current game are drawn
// over them and never stored.
enum class RungMark { None, Won, Guaranteed };

struct Rung {
    std::string Caption;
    std::int32_t Sum = 0;
    std::string Hint;
    int Left = 0;
    int Top = 0;
    FontData Font;
    RungMark Mark = RungMark::None;

    // The font the rung is drawn with.
    FontData ShownFont(int pixelsPerInch = 96) const;
};

struct MoneyLadder {
    MoneyLadder();

    std::array<Rung, kRungCount> Rungs;
    bool Visible = false;

    // Places rung N at top = imageHeight − 21 N − 4, further left the longer its sum.
    void Layout(int imageHeight);
    void ClearMarks();

    // Rung k (1 … 15).
    Rung& operator[](int k) { return Rungs[static_cast<std::size_t>(k - 1)]; }
    const Rung& operator[](int k) const { return Rungs[static_cast<std::size_t>(k - 1)]; }
};

// The rung whose sum level k plays for is k + 1; after k right answers rung k holds the won sum, and the
// take-the-money picture stands at this height (k = 1 … 14).
int ImTopAfter(int level);
bool IsGuaranteedRung(int k);

// What a screen reader says of a rung after its sum: "laimēta" (won), "garantēta" (a guaranteed sum passed),
// "spēlē par šo summu" (the sum the question now plays for), or nothing.
std::string RungStateText(const Rung& rung, bool playedFor);
