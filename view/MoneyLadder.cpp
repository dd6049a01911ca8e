// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The money ladder's sums, look and layout.
#include "view/MoneyLadder.h"

namespace velmora {

namespace {

// One row of the sum table: the caption drawn on the ladder, the sum as a number, and a hint. The
// hint is empty for every rung except 5, 10 and 15.
struct RungDefinition {
    const char* caption;
    std::int32_t sum;
    const char* hint;
};

// Listed from rung 1 upward. The constructor reads entry k − 1 for rung k, so this order is the
// ladder's order from the bottom.
constexpr std::array<RungDefinition, kRungCount> kRungs = {{
    {"100", 100, ""},
    {"200", 200, ""},
    {"300", 300, ""},
    {"500", 500, ""},
    {"1 000", 1000, "Naudas summa ko turpinot spēli nav iespējams zaudēt"},
    {"2 000", 2000, ""},
    {"4 000", 4000, ""},
    {"8 000", 8000, ""},
    {"16 000", 16000, ""},
    {"32 000", 32000, "Otrā nezūdošā naudas summa"},
    {"64 000", 64000, ""},
    {"125 000", 125000, ""},
    {"250 000", 250000, ""},
    {"500 000 ", 500000, ""},
    {"1 000 000", 1000000, "Spēles augstākais mērķis"},
}};

// Indexed by level − 1 and holding 14 entries, so only levels 1 … 14 are in range. Each level
// stands about 20 to 22 pixels higher than the one before, from 330 for level 1 to 54 for level
// 14.
constexpr std::array<int, 14> kImTops = {330, 310, 290, 270, 249, 227, 205, 185, 163, 142, 120, 98, 76, 54};

} // namespace

// Only rungs 5 and 10 count. Rung 15 is drawn white like them but is not counted here.
bool isGuaranteedRung(int k) { return k == 5 || k == 10; }

int takeMoneyTopAfter(int level) { return kImTops[static_cast<std::size_t>(level - 1)]; }

std::string rungStateText(const Rung& rung, bool playedFor)
{
    // A rung that is being played for reports only that, whatever its mark holds.
    if (playedFor)
        return "spēlē par šo summu";
    switch (rung.mark) {
    case RungMark::Won: return "laimēta";
    case RungMark::Guaranteed: return "garantēta";
    case RungMark::None: break;
    }
    return {};
}

FontData Rung::shownFont(int pixelsPerInch) const
{
    // Works on a copy, so the stored font keeps the player's colour and size and no mark is ever
    // written into it.
    FontData shown = font;
    // A won rung changes colour only and keeps its size. A guaranteed one also takes
    // kGuaranteedMarkSize, converted at pixelsPerInch.
    if (mark == RungMark::Won) {
        shown.color = clGreen;
    } else if (mark == RungMark::Guaranteed) {
        shown.color = clBlue;
        shown.setSize(kGuaranteedMarkSize, pixelsPerInch);
    }
    return shown;
}

MoneyLadder::MoneyLadder()
{
    // k runs 1 … 15 through the 1-based operator[]. Rungs 5, 10 and 15 start white and the rest
    // start yellow.
    for (int k = 1; k <= kRungCount; ++k) {
        const RungDefinition& definition = kRungs[static_cast<std::size_t>(k - 1)];
        Rung& rung = (*this)[k];
        rung.caption = definition.caption;
        rung.sum = definition.sum;
        rung.hint = definition.hint;
        const bool white = k == 5 || k == 10 || k == 15;
        rung.font = FontData::make("MS Sans Serif", 8, true, white ? clWhite : clYellow);
    }
}

void MoneyLadder::layout(int imageHeight)
{
    for (int n = 1; n <= kRungCount; ++n) {
        Rung& rung = (*this)[n];
        // Each rung sits 21 pixels above the one below it. With imageHeight 400, rung 1 gets top
        // 375 and rung 15 gets 81.
        rung.top = imageHeight - 21 * n - 4;
        // The ladder steps left as the captions lengthen: rungs 1–4 at 571, 5–8 at 559, 9–11 at
        // 551, 12–14 at 543 and rung 15 at 531.
        rung.left = n <= 4 ? 571 : n <= 8 ? 559 : n <= 11 ? 551 : n <= 14 ? 543 : 531;
    }
}

void MoneyLadder::clearMarks()
{
    // Only the marks are reset; captions, sums, places and fonts stay as they were.
    for (Rung& rung : rungs)
        rung.mark = RungMark::None;
}

} // namespace velmora
