// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing results into the six-place table.
#include "game/ResultsTable.h"

#include <functional>

namespace velmora {

namespace {

// Walks places 1 to 6 and overwrites the first whose stored sum passes `qualifies`, the name first
// and then the sum, so a throw between the two writes leaves the new name beside the old sum; no
// later place is read once one is written.
int recordAt(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name,
             const std::function<bool(std::int32_t stored)>& qualifies)
{
    for (int place = 1; place <= kResultPlaces; ++place) {
        const std::string n = std::to_string(place);
        // Example: stored sums 5000, 1000, 300 and a sum of 1000; the taken rule (at or below)
        // writes place 2, the guaranteed rule (strictly below) writes place 3.
        if (!qualifies(settings.readInteger("User", "Punkti" + n, wonSum)))
            continue;
        settings.writeString("User", "Vieta" + n, name);
        settings.writeInteger("User", "Punkti" + n, sum);
        return place;
    }
    return 0;
}

} // namespace

int recordTakenSum(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name)
{
    return recordAt(settings, sum, wonSum, name, [sum](std::int32_t stored) { return stored <= sum; });
}

int recordGuaranteedSum(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name)
{
    return recordAt(settings, sum, wonSum, name, [sum](std::int32_t stored) { return stored < sum; });
}

// Each call sees the writes of the one before: on a table of zeros, level 10 writes 1000 into
// place 1, then 32000 finds 1000 there, below 32000, and overwrites that same place.
void recordGameEnd(IniFile& settings, int level, std::int32_t wonSum, const std::string& name)
{
    if (level >= 5)
        recordGuaranteedSum(settings, 1000, wonSum, name);
    if (level >= 10)
        recordGuaranteedSum(settings, 32000, wonSum, name);
    if (level == 15)
        recordGuaranteedSum(settings, 1000000, wonSum, name);
}


std::string resultsText(const IniFile& settings, const std::string& playerName, const std::string& title)
{
    std::string text;
    for (int place = 1; place <= kResultPlaces; ++place) {
        const std::string n = std::to_string(place);
        // A break goes before every line but the first, so the text never ends with one.
        if (place > 1)
            text += '\r';
        text += settings.readString("User", "Vieta" + n, playerName) + "     " +
                settings.readString("User", "Punkti" + n, title);
    }
    return text;
}

void clearResults(IniFile& settings)
{
    for (int place = 1; place <= kResultPlaces; ++place)
        settings.writeString("User", "Vieta" + std::to_string(place), "Dzēsts");
    for (int place = 1; place <= kResultPlaces; ++place)
        settings.writeString("User", "Punkti" + std::to_string(place), "0");
}

} // namespace velmora
