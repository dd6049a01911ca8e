// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six-place results table: which place a taken sum or a game's end overwrites, what is left alone, the
// message after taking the money and a refused write.
#include "game/Messages.h"
#include "game/ResultsTable.h"
#include "settings/Cp1257.h"

#include "FileObstacles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <string>

using namespace velmora;

namespace {

// The default passed to readInteger, so a -1 in an expected row means that place's sum key was
// never written.
constexpr int kNoKey = -1;
constexpr const char* kPlayer = "Jānis";

using Sums = std::array<int, kResultPlaces>;

// Writes section User, keys VietaN and PunktiN for N from 1. Each name "Vecais N" lets the test
// see which places a record left alone.
void writeTable(IniFile& settings, const Sums& sums)
{
    for (int place = 1; place <= kResultPlaces; ++place) {
        settings.writeString("User", "Vieta" + std::to_string(place), "Vecais " + std::to_string(place));
        settings.writeInteger("User", "Punkti" + std::to_string(place), sums[static_cast<std::size_t>(place - 1)]);
    }
}

Sums readSums(const IniFile& settings)
{
    // Missing keys come back as kNoKey, so an absent sum is distinguishable from a stored 0.
    Sums sums{};
    for (int place = 1; place <= kResultPlaces; ++place)
        sums[static_cast<std::size_t>(place - 1)] = settings.readInteger("User", "Punkti" + std::to_string(place), kNoKey);
    return sums;
}

// The places holding the player's name, as digits.
std::string placesOfPlayer(const IniFile& settings)
{
    std::string places;
    // Builds digits such as "23" when places 2 and 3 hold the player's name. Because there are six
    // places, each is a single digit, which the find check below relies on.
    for (int place = 1; place <= kResultPlaces; ++place)
        if (settings.readString("User", "Vieta" + std::to_string(place), "") == kPlayer)
            places += std::to_string(place);
    return places;
}

} // namespace

// The rows show a taken sum overwriting the first place whose sum is not larger, so an equal sum
// is replaced. A game end writes the guaranteed sum over the first place with a smaller sum, and
// an equal one stays. For example, losing at 7 gives 1000, written at place 5 over 0. Losing at 12
// with 64000 and 8000 stored writes 32000 at place 2 and 1000 at place 3.
TEST(ResultsTest, TakingTheMoneyAndGameEndsFillTheTable)
{
    constexpr int kTake = -1; // the level column for taking the money
    const Sums cleared{0, 0, 0, 0, 0, 0};
    const struct {
        const char* what;
        std::optional<Sums> before; // none: the file holds no sums
        int level;
        int wonSum;
        Sums after;
        std::string playerPlaces;
    } cases[] = {
        {"1: take 4000", Sums{32000, 8000, 4000, 2000, 0, 0}, kTake, 4000,
         {32000, 8000, 4000, 2000, 0, 0}, "3"},
        {"2: lose at 7", Sums{32000, 8000, 4000, 2000, 0, 0}, 7, 4000,
         {32000, 8000, 4000, 2000, 1000, 0}, "5"},
        {"3: lose at 12, two places", Sums{64000, 8000, 0, 0, 0, 0}, 12, 125000,
         {64000, 32000, 1000, 0, 0, 0}, "23"},
        {"4: lose at 12, 32000 over 1000", Sums{64000, 40000, 0, 0, 0, 0}, 12, 125000,
         {64000, 40000, 32000, 0, 0, 0}, "3"},
        {"5: take 300, no sums", std::nullopt, kTake, 300,
         {300, kNoKey, kNoKey, kNoKey, kNoKey, kNoKey}, "1"},
        {"6: lose at 7, no sums", std::nullopt, 7, 4000,
         {kNoKey, kNoKey, kNoKey, kNoKey, kNoKey, kNoKey}, ""},
        {"7: win, no sums", std::nullopt, 15, 500000,
         {1000000, kNoKey, kNoKey, kNoKey, kNoKey, kNoKey}, "1"},
        {"8: lose at 11 after clearing", cleared, 11, 64000, {32000, 0, 0, 0, 0, 0}, "1"},
        {"an equal sum taken replaces", Sums{32000, 1000, 0, 0, 0, 0}, kTake, 1000,
         {32000, 1000, 0, 0, 0, 0}, "2"},
        {"an equal guaranteed sum stays", Sums{32000, 1000, 0, 0, 0, 0}, 7, 4000,
         {32000, 1000, 1000, 0, 0, 0}, "3"},
        {"no place below", Sums{32000, 32000, 32000, 32000, 32000, 32000}, 12, 125000,
         {32000, 32000, 32000, 32000, 32000, 32000}, ""},
        {"lose at 4", cleared, 4, 500, cleared, ""},
        {"lose at 5", cleared, 5, 1000, {1000, 0, 0, 0, 0, 0}, "1"},
        {"lose at 9", cleared, 9, 16000, {1000, 0, 0, 0, 0, 0}, "1"},
        {"lose at 10", cleared, 10, 32000, {32000, 0, 0, 0, 0, 0}, "1"},
        {"lose at 14", cleared, 14, 500000, {32000, 0, 0, 0, 0, 0}, "1"},
    };
    // One folder serves all cases; removing Game.ini at each start keeps cases from seeing one
    // another's tables.
    const TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder / "Game.ini");
        IniFile settings(folder / "Game.ini");
        if (c.before)
            writeTable(settings, *c.before);

        if (c.level == kTake)
            recordTakenSum(settings, c.wonSum, c.wonSum, kPlayer);
        else
            recordGameEnd(settings, c.level, c.wonSum, kPlayer);

        EXPECT_EQ(readSums(settings), c.after);
        EXPECT_EQ(placesOfPlayer(settings), c.playerPlaces);
        // Only when a case wrote a table: every place the player did not take must still hold its
        // "Vecais N" name.
        for (int place = 1; place <= kResultPlaces; ++place)
            if (c.before && c.playerPlaces.find(std::to_string(place)) == std::string::npos) {
                EXPECT_EQ(settings.readString("User", "Vieta" + std::to_string(place), ""),
                          "Vecais " + std::to_string(place));
            }
    }
}

TEST(ResultsTest, AnEmptyNameIsStoredEmpty)
{
    const TempFolder folder;
    IniFile settings(folder / "Game.ini");
    EXPECT_EQ(recordTakenSum(settings, 300, 300, ""), 1);
    EXPECT_EQ(settings.readString("User", "Vieta1", "<none>"), "");
    EXPECT_EQ(settings.readInteger("User", "Punkti1", kNoKey), 300);
}

TEST(ResultsTest, TheMessageAfterTakingTheMoneyNamesTheSum)
{
    EXPECT_EQ(messages::takenMoney(125000),
              "       Jūs izvēlējāties 125000 virtuālos santīmus\r"
              "Jūsu rezultāts tiks pievienots topošo miljonāru sarakstam,\r"
              "  jā tas pārsniedz kādu no patreizeizējo kandidātu rezultātiem\r"
              "\r"
              "                 Vai sāksiet jaunu spēli?");
}

TEST(ResultsTest, ARefusedWriteThrowsAndKeepsTheTable)
{
    const TempFolder folder;
    IniFile settings(folder / "Game.ini");
    const Sums before{64000, 8000, 0, 0, 0, 0};
    writeTable(settings, before);
    const std::string bytes = folder.read("Game.ini");
    if (!makeFolderReadOnly(folder.path()))
        GTEST_SKIP() << kFoldersTakeFilesWhenReadOnly;
    // Both kinds of record throw FileError when the folder refuses the write, and Game.ini keeps
    // its exact bytes.
    EXPECT_THROW(recordGameEnd(settings, 12, 125000, kPlayer), files::FileError);
    EXPECT_THROW(recordTakenSum(settings, 125000, 125000, kPlayer), files::FileError);
    EXPECT_EQ(folder.read("Game.ini"), bytes);
}

// The results window's text: six lines of name, five blanks and sum, exactly as stored; a missing key takes
// the player's name or the window's title, an empty value stays empty.
TEST(ResultsTest, TheTableAsShown)
{
    const std::string title = "Esošo un topošo, miljonāru saraksts...";
    const struct {
        const char* what;
        std::string file;
        std::string shown;
    } cases[] = {
        {"six stored places",
         "[User]\r\nVieta1=Ilze\r\nPunkti1=1000000\r\nVieta2=Jānis Bērziņš\r\nPunkti2=32000\r\nVieta3=<b>Anna</b>\r\n"
         "Punkti3=32000\r\nVieta4=Ilze\r\nPunkti4=1000\r\nVieta5=Pēteris\r\nPunkti5=300\r\nVieta6=Ilze\r\nPunkti6=0\r\n",
         "Ilze     1000000\rJānis Bērziņš     32000\r<b>Anna</b>     32000\rIlze     1000\rPēteris     300\rIlze     0"},
        {"no file", "",
         "Līga     " + title + "\rLīga     " + title + "\rLīga     " + title + "\rLīga     " + title + "\rLīga     " +
             title + "\rLīga     " + title},
        {"some keys missing, some empty, a sum that is no number",
         "[user]\r\nvieta1=\r\nPunkti1=32000\r\nVieta2=Ilze\r\nPunkti2=\r\nVieta3=Jānis\r\nPunkti3=daudz\r\n"
         "Punkti4=1 000\r\nVieta5=Anna\r\n",
         "     32000\rIlze     \rJānis     daudz\rLīga     1 000\rAnna     " + title + "\rLīga     " + title},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder / "Game.ini");
        if (!c.file.empty())
            folder.write("Game.ini", cp1257::fromUtf8(c.file));
        // The second argument stands in for a missing name and the third for a missing sum.
        EXPECT_EQ(resultsText(IniFile(folder / "Game.ini"), "Līga", title), c.shown);
    }
}

// Clearing writes the six names, then the six sums, and the window then shows six lines "Dzēsts     0".
TEST(ResultsTest, ClearingTheTable)
{
    const TempFolder folder;
    IniFile settings(folder / "Game.ini");
    clearResults(settings);
    // The names are written first, then the sums, each as a 0 in the code page.
    EXPECT_EQ(folder.read("Game.ini"),
              cp1257::fromUtf8("[User]\r\nVieta1=Dzēsts\r\nVieta2=Dzēsts\r\nVieta3=Dzēsts\r\nVieta4=Dzēsts\r\nVieta5=Dzēsts\r\n"
                               "Vieta6=Dzēsts\r\nPunkti1=0\r\nPunkti2=0\r\nPunkti3=0\r\nPunkti4=0\r\nPunkti5=0\r\nPunkti6=0\r\n"));

    // Clearing a filled table overwrites every stored name and sum.
    writeTable(settings, {1000000, 32000, 32000, 1000, 300, 0});
    clearResults(settings);
    EXPECT_EQ(resultsText(settings, "Līga", "title"),
              "Dzēsts     0\rDzēsts     0\rDzēsts     0\rDzēsts     0\rDzēsts     0\rDzēsts     0");
}
