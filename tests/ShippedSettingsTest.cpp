// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Game.ini the game ships with, read through the game's own code: seven friends with seven-digit numbers,
// a table of six results a newcomer can beat, in the order recording keeps, and a countdown that is on and
// long enough to read a question; every value as the game itself writes it, in code page 1257 with CR LF.
#include "game/Game.h"
#include "game/ResultsTable.h"
#include "tests/Fakes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

using namespace velmora;

namespace {

const std::filesystem::path kShipped = files::pathFromUtf8(VELMORA_DATA_DIR);

// Latvian letters, blanks between words.
bool isLatvianName(const std::string& utf8)
{
    static const std::string kLetters = "āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ";
    if (utf8.empty() || utf8.front() == ' ' || utf8.back() == ' ' || utf8.find("  ") != std::string::npos)
        return false;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            if (!std::isalpha(c) && c != ' ')
                return false;
            ++i;
            continue;
        }
        if (kLetters.find(utf8.substr(i, 2)) == std::string::npos)
            return false;
        i += 2;
    }
    return true;
}

class ShippedSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy(kShipped / "Quests", folder / "Quests");
        std::filesystem::copy(kShipped / "Game.ini", folder / "Game.ini");
    }

    TempFolder folder;
    FakeSeams fakes;
    Game game{fakes.seams(), folder.path()};
};

} // namespace

TEST_F(ShippedSettings, SevenFriendsWithSevenDigitNumbersAllDifferent)
{
    game.start();
    std::set<std::string> names;
    std::set<std::string> numbers;
    const PhoneCatalogue& catalogue = game.phoneBook().phone().catalogue;
    for (const PhoneEntry& entry : catalogue) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(isLatvianName(entry.name));
        EXPECT_NE(entry.name.find(' '), std::string::npos) << "a first name and a surname";
        EXPECT_EQ(entry.number.size(), 7u);
        EXPECT_TRUE(std::all_of(entry.number.begin(), entry.number.end(), [](char c) { return c >= '0' && c <= '9'; }));
        names.insert(entry.name);
        numbers.insert(entry.number);
    }
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(numbers.size(), 7u);
    EXPECT_EQ(game.phoneBook().editor().names[0], catalogue[0].name);
}

// Recording never sorts: a result overwrites the first place it qualifies for, so only a table whose sums fall
// from the top keeps that order. Every sum is one the ladder can record, the top one below the second
// guaranteed sum and the last one below the first, so a newcomer enters the table.
TEST_F(ShippedSettings, SixResultsFallingFromTheTopThatANewcomerCanBeat)
{
    game.start();
    std::set<std::int32_t> ladder;
    for (int k = 1; k <= kRungCount; ++k)
        ladder.insert(game.view().ladder[k].sum);
    std::istringstream lines(game.results().view().table);
    std::vector<std::int32_t> sums;
    std::set<std::string> names;
    for (std::string line; std::getline(lines, line, '\r');) {
        SCOPED_TRACE(line);
        const std::size_t gap = line.find("     ");
        ASSERT_NE(gap, std::string::npos);
        EXPECT_TRUE(isLatvianName(line.substr(0, gap)));
        names.insert(line.substr(0, gap));
        sums.push_back(std::stoi(line.substr(gap + 5)));
        EXPECT_TRUE(ladder.contains(sums.back()));
    }
    ASSERT_EQ(sums.size(), 6u);
    EXPECT_EQ(names.size(), 6u);
    EXPECT_TRUE(std::is_sorted(sums.begin(), sums.end(), std::greater_equal<>()));
    EXPECT_EQ(std::set<std::int32_t>(sums.begin(), sums.end()).size(), 6u);
    EXPECT_LT(sums.front(), 32000);
    EXPECT_LT(sums.back(), 1000);
}

TEST_F(ShippedSettings, TheCountdownIsOnWithTimeToReadAQuestion)
{
    game.start();
    EXPECT_EQ(game.countdown().length(), 45);
    EXPECT_TRUE(game.options().view().countdownOn);
    EXPECT_FALSE(game.options().view().countdownOff);
    fakes.windows.onShow[WindowId::NamePrompt] = [this] {
        game.player().confirm();
        game.player().close();
    };
    game.requestNewGame();
    EXPECT_TRUE(game.countdown().running());
    EXPECT_EQ(game.countdown().secondsLeft(), 45);
}

// What the game's own writes leave in an empty file, in the file's order, is the shipped file byte for byte: no
// key beside these, no value in a form the game would not write, CR LF and the code page throughout.
TEST(ShippedSettingsFile, HoldsOnlyWhatTheGameWouldWriteItself)
{
    const IniFile shipped(kShipped / "Game.ini");
    TempFolder folder;
    IniFile written(folder / "Game.ini");
    written.batch([&shipped](IniFile& ini) {
        ini.writeInteger("Track", "Position", shipped.readInteger("Track", "Position", -1));
        ini.writeBool("Track", "Enabled", shipped.readBool("Track", "Enabled", false));
        ini.writeBool("Track", "Disabled", shipped.readBool("Track", "Disabled", true));
        for (int place = 1; place <= kResultPlaces; ++place) {
            const std::string n = std::to_string(place);
            ini.writeString("User", "Vieta" + n, shipped.readString("User", "Vieta" + n, "?"));
            ini.writeInteger("User", "Punkti" + n, shipped.readInteger("User", "Punkti" + n, -1));
        }
        PhoneCatalogue catalogue;
        readCatalogue(shipped, catalogue);
        writeCatalogue(ini, catalogue);
    });
    EXPECT_EQ(files::readBytes(written.path()).value_or("<written>"),
              files::readBytes(shipped.path()).value_or("<shipped>"));
}
