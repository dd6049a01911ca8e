// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder: a portable folder is used as it is, otherwise the player's own folder, which a start fills
// from the installed data with what it lacks, never touching a file it holds; a seed that cannot be read or
// found is reported and changes nothing.
#include "game/GameFolder.h"
#include "game/QuestionBank.h"
#include "tests/FileObstacles.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace velmora;

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = files::pathFromUtf8(VELMORA_DATA_DIR);

// Every file below `folder`, by its relative path, with its bytes.
std::map<fs::path, std::string> filesIn(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files[it->path().lexically_relative(folder)] = files::readBytes(it->path()).value_or("");
    return files;
}

// The names whose bytes differ, or that only one side holds.
std::vector<fs::path> differences(const std::map<fs::path, std::string>& a, const std::map<fs::path, std::string>& b)
{
    std::vector<fs::path> names;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes)
            names.push_back(name);
    for (const auto& [name, bytes] : b)
        if (!a.contains(name))
            names.push_back(name);
    return names;
}

} // namespace

TEST(GameFolder, APortableFolderComesFirstThenVelmoraHomeThenThePlayersDataFolder)
{
    enum class Here { Nothing, QuestsFolder, QuestsFile };
    struct Case {
        const char* what;
        Here here;
        fs::path home;
        fs::path expected; // relative ones are in the current directory
        bool seeded;
    };
    const fs::path userData = "/home/ilze/.local/share";
    const Case cases[] = {
        {"nothing set", Here::Nothing, {}, userData / "velmora", true},
        {"VELMORA_HOME", Here::Nothing, "/srv/spele", "/srv/spele", true},
        {"VELMORA_HOME relative", Here::Nothing, "mana/spele", "mana/spele", true},
        {"Quests here", Here::QuestsFolder, "/srv/spele", ".", false},
        {"a file named Quests", Here::QuestsFile, {}, userData / "velmora", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder current;
        if (c.here == Here::QuestsFolder)
            fs::create_directory(current / "Quests");
        if (c.here == Here::QuestsFile)
            current.write("Quests", "");
        const GameFolderChoice choice = chooseGameFolder(current.path(), c.home, userData);
        EXPECT_EQ(choice.folder, c.expected == "." ? current.path() : (current / c.expected).lexically_normal());
        EXPECT_EQ(choice.seeded, c.seeded);
    }
}

TEST(GameFolder, AnEmptyFolderGetsTheBankTheSettingsAndTheHelp)
{
    TempFolder home;
    const fs::path folder = home / "velmora";
    const SeedOutcome outcome = seedGameFolder(folder, kShipped);
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(outcome.canStart);
    const auto seeded = filesIn(folder);
    EXPECT_EQ(differences(seeded, filesIn(kShipped)), std::vector<fs::path>());
    EXPECT_TRUE(seeded.contains("Game.ini"));
    EXPECT_TRUE(seeded.contains(questionFilePath(14)));
    EXPECT_TRUE(seeded.contains("help/index.html"));
}

TEST(GameFolder, AFolderInUseKeepsEveryFileByteForByteAndGetsOnlyWhatItLacks)
{
    TempFolder folder;
    folder.write("game.ini", "[User]\r\nU2=Ilze\r\n");
    folder.write(questionFilePath(3), "Mans jautājums\r\nA*\r\nB\r\nC\r\nD\r\n");
    folder.write("help/index.html", "<html>mana</html>");
    folder.write("Fons.bmp", "BM");
    const auto before = filesIn(folder.path());

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const SeedOutcome outcome = seedGameFolder(folder.path(), kShipped);
        EXPECT_EQ(outcome.error, "");
        EXPECT_TRUE(outcome.canStart);
        // What the folder held stays; the rest is the shipped data, but for the settings file, which is the
        // player's under any case of its name.
        auto expected = filesIn(kShipped);
        expected.erase("Game.ini");
        for (const auto& [name, bytes] : before)
            expected[name] = bytes;
        EXPECT_EQ(differences(filesIn(folder.path()), expected), std::vector<fs::path>());
    }
}

TEST(GameFolder, ASeedThatCannotBeReadOrFoundIsReportedAndChangesNothing)
{
    TempFolder broken;
    for (const auto& [name, bytes] : filesIn(kShipped))
        broken.write(name, bytes);
    // Seed files that are listed but cannot be read, even by an administrator: links to nothing, or on Windows,
    // where a link needs a privilege, files another program holds open sharing nothing.
#ifdef _WIN32
    std::vector<std::unique_ptr<HeldOpen>> held;
#endif
    for (const fs::path& name : {questionFilePath(7), fs::path("help/spele.html")}) {
#ifdef _WIN32
        held.push_back(std::make_unique<HeldOpen>(broken / name, HeldOpen::Sharing::Nothing));
        ASSERT_TRUE(held.back()->held());
#else
        fs::remove(broken / name);
        fs::create_symlink("nowhere", broken / name);
#endif
    }
    TempFolder nowhere;

    struct Case {
        const char* what;
        fs::path seed;
        bool bankInFolder;
        const char* said; // empty for nothing said
    };
    const Case cases[] = {
        {"an unreadable file, an empty folder", broken.path(), false, "7.dat"},
        {"an unreadable file, a folder with its bank", broken.path(), true, "spele.html"},
        {"no seed, an empty folder", nowhere / "share/velmora", false, "share/velmora"},
        {"no seed, a folder with its bank", nowhere / "share/velmora", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder home;
        if (c.bankInFolder)
            for (int level = 0; level < kLevelCount; ++level)
                home.write("velmora" / questionFilePath(level), "Q\r\nA*\r\nB\r\nC\r\nD\r\n");
        const auto before = filesIn(home.path());
        const SeedOutcome outcome = seedGameFolder(home / "velmora", c.seed);
        if (*c.said) {
            // In the system's own spelling of a path, which on Windows has backslashes.
            const std::string said = files::utf8FromPath(fs::path(c.said).make_preferred());
            EXPECT_NE(outcome.error.find(said), std::string::npos) << outcome.error;
        } else {
            EXPECT_EQ(outcome.error, "");
        }
        EXPECT_EQ(outcome.canStart, c.bankInFolder);
        EXPECT_EQ(differences(filesIn(home.path()), before), std::vector<fs::path>());
        EXPECT_EQ(fs::exists(home / "velmora"), c.bankInFolder);
    }
}

// The installed data is never a game folder, or the next install would write over the player's files: started
// in it, or sent to it by VELMORA_HOME under any spelling, the game takes the next place in the order.
TEST(GameFolder, TheInstalledDataIsNeverAGameFolder)
{
    TempFolder prefix;
    const fs::path installed = prefix / "share/velmora/data";
    fs::create_directories(installed / "Quests");
    fs::create_directories(prefix / "elsewhere");
    // Windows makes links only for the privileged; there the cases through a link are left out.
    std::error_code noLinks;
    fs::create_directory_symlink(installed, prefix / "link", noLinks);
    const fs::path userData = prefix / "share";
    struct Case {
        const char* what;
        fs::path current;
        fs::path home;
        fs::path expected;
    };
    const Case cases[] = {
        {"started in it", installed, {}, userData / "velmora"},
        {"started in it through a link", prefix / "link", {}, userData / "velmora"},
        {"started in it with VELMORA_HOME set", installed, prefix / "spele", prefix / "spele"},
        {"VELMORA_HOME names it", prefix / "elsewhere", installed, userData / "velmora"},
        {"VELMORA_HOME names it relatively", userData, "velmora/data/", userData / "velmora"},
        {"VELMORA_HOME names it through a link", prefix / "elsewhere", "../link", userData / "velmora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (noLinks && std::string(c.what).find("link") != std::string::npos)
            continue;
        const GameFolderChoice choice = chooseGameFolder(c.current, c.home, userData, installed);
        EXPECT_EQ(choice.folder, c.expected);
        EXPECT_TRUE(choice.seeded);
    }
}
