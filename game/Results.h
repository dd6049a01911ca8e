// The table of the six best results in "User" of the settings file: "Vieta1" … "Vieta6" hold the names,
// "Punkti1" … "Punkti6" the sums. A new result overwrites the first place it qualifies for; nothing is sorted.
#pragma once

#include "settings/IniFile.h"

#include <cstdint>
#include <string>

constexpr int kResultPlaces = 6;

// Taking the money: the first place whose sum is at or below `sum` gets it. Sums that cannot be read count
// as `wonSum`. Returns the place written, 0 for none. Throws files::FileError.
int RecordTakenSum(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name);

// A guaranteed sum or the top prize: the first place whose sum is strictly below `sum` gets it.
int RecordGuaranteedSum(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name);

// What a game that ended after `level` right answers records: 1 000 from level 5 on, 32 000 from level 10 on,
// and 1 000 000 for a win (level 15), each by the strictly-below rule, one after the other.
void RecordGameEnd(IniFile& settings, int level, std::int32_t wonSum, const std::string& name);

// The message offered after taking the money.
std::string TakenMoneyMessage(std::int32_t sum);
