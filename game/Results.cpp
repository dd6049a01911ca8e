// Writing results into the six-place table.
#include "game/Results.h"

#include <functional>

namespace {

int RecordAt(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name,
             const std::function<bool(std::int32_t stored)>& qualifies)
{
    for (int place = 1; place <= kResultPlaces; ++place) {
        const std::string n = std::to_string(place);
        if (!qualifies(settings.ReadInteger("User", "Punkti" + n, wonSum)))
            continue;
        settings.WriteString("User", "Vieta" + n, name);
        settings.WriteInteger("User", "Punkti" + n, sum);
        return place;
    }
    return 0;
}

} // namespace

int RecordTakenSum(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name)
{
    return RecordAt(settings, sum, wonSum, name, [sum](std::int32_t stored) { return stored <= sum; });
}

int RecordGuaranteedSum(IniFile& settings, std::int32_t sum, std::int32_t wonSum, const std::string& name)
{
    return RecordAt(settings, sum, wonSum, name, [sum](std::int32_t stored) { return stored < sum; });
}

void RecordGameEnd(IniFile& settings, int level, std::int32_t wonSum, const std::string& name)
{
    if (level >= 5)
        RecordGuaranteedSum(settings, 1000, wonSum, name);
    if (level >= 10)
        RecordGuaranteedSum(settings, 32000, wonSum, name);
    if (level == 15)
        RecordGuaranteedSum(settings, 1000000, wonSum, name);
}

std::string TakenMoneyMessage(std::int32_t sum)
{
    return "       Jūs izvēlējāties " + std::to_string(sum) + " virtuālos santīmus\r"
           "Jūsu rezultāts tiks pievienots topošo miljonāru sarakstam,\r"
           "  jā tas pārsniedz kādu no patreizeizējo kandidātu rezultātiem\r"
           "\r"
           "                 Vai sāksiet jaunu spēli?";
}

std::string ResultsText(const IniFile& settings, const std::string& playerName, const std::string& title)
{
    std::string text;
    for (int place = 1; place <= kResultPlaces; ++place) {
        const std::string n = std::to_string(place);
        if (place > 1)
            text += '\r';
        text += settings.ReadString("User", "Vieta" + n, playerName) + "     " +
                settings.ReadString("User", "Punkti" + n, title);
    }
    return text;
}

void ClearResults(IniFile& settings)
{
    for (int place = 1; place <= kResultPlaces; ++place)
        settings.WriteString("User", "Vieta" + std::to_string(place), "Dzēsts");
    for (int place = 1; place <= kResultPlaces; ++place)
        settings.WriteString("User", "Punkti" + std::to_string(place), "0");
}
