// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the six best results in "User" of the settings file: "Vieta1" … "Vieta6" hold the names,
// "Punkti1" … "Punkti6" the sums. A new result overwrites the first place it qualifies for; nothing is sorted.
#pragma once

#include "settings/IniFile.h"

#include <cstdint>
#include <string>

namespace velmora {

constexpr int kResultPlaces = 6;

// Taking the money: the first place whose sum is at or below `sum` gets it. Sums that cannot be read count
// as `wonSum`. Returns the place written, 0 for none. Throws files::FileError.
int recordTakenSum(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name);

// A guaranteed sum or the top prize: the first place whose sum is strictly below `sum` gets it.
int recordGuaranteedSum(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name);

// What a game that ended after `level` right answers records: 1 000 from level 5 on, 32 000 from level 10 on,
// and 1 000 000 for a win (level 15), each by the strictly-below rule, one after the other.
void recordGameEnd(IniFile& settings, int level, std::int32_t wonSum, const std::string& name);

// The table as the results window shows it: a line per place, its name, five blanks and its sum as stored
// (read as text, so a sum that is not a number shows as it is), the lines joined by "\r". Only a missing key
// takes the default, `playerName` for a name and `title` for a sum; a key with an empty value reads empty.
std::string resultsText(const IniFile& settings, const std::string& playerName, const std::string& title);

// "Dzēsts" into every name, then "0" into every sum. Throws files::FileError, leaving what was written before.
void clearResults(IniFile& settings);


} // namespace velmora
