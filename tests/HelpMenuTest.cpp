// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "&Palīdzība" and the About window's events: the countdown standing still over the About window and
// going on only where a game can use it, and the addresses and help topics handed to the desktop.
#include "game/Addresses.h"
#include "game/Game.h"
#include "game/Help.h"
#include "tests/Fakes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

class HelpMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int level = 0; level < kLevelCount; ++level)
            folder.write(questionFilePath(level), "Question\r\nRight*\r\nWrong b\r\nWrong c\r\nWrong d\r\n");
        fakes.windows.onShow[WindowId::NamePrompt] = [this] { game.player().confirm(); };
        game.start();
    }
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            game.course().countdownTick();
    }

    TempFolder folder;
    FakeSeams fakes;
    Game game{fakes.seams(), folder.path()};
};

} // namespace

TEST_F(HelpMenu, TheCountdownStandsStillWhileTheAboutWindowIsOpen)
{
    game.requestNewGame();
    tick(3);
    const std::uint8_t secondsLeft = game.countdown().secondsLeft();
    int shown = 0;
    fakes.windows.onShow[WindowId::About] = [&] {
        ++shown;
        EXPECT_FALSE(game.countdown().running());
        EXPECT_EQ(game.countdown().secondsLeft(), secondsLeft);
    };
    game.openAbout();
    EXPECT_EQ(shown, 1);
    // Closed by its close box: the countdown waits for the next question.
    EXPECT_FALSE(game.countdown().running());
    EXPECT_EQ(game.countdown().secondsLeft(), secondsLeft);

    fakes.windows.onShow[WindowId::About] = [this] { game.course().resumeCountdown(); };
    game.openAbout();
    EXPECT_TRUE(game.countdown().running());
    EXPECT_EQ(game.countdown().secondsLeft(), secondsLeft);
}

// "Labi" lets the countdown go on only in a running game, outside the pause after a right answer, and while
// the options leave the countdown switched on.
TEST_F(HelpMenu, LabiResumesTheCountdownOnlyWhereAGameUsesIt)
{
    struct Case {
        const char* name;
        bool game;
        bool inPause;
        const char* disabled;
        bool resumes;
    };
    const Case cases[] = {
        {"no game", false, false, "0", false},
        {"a game with the countdown on", true, false, "0", true},
        {"a game with the countdown switched off", true, false, "1", false},
        {"the pause after a right answer", true, true, "0", false},
    };
    fakes.windows.onShow[WindowId::About] = [this] { game.course().resumeCountdown(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.course().stop();
        IniFile::game(folder.path()).writeString("Track", "Disabled", "0");
        if (c.game)
            game.requestNewGame();
        if (c.inPause)
            game.course().answer(rightAnswer(game.view().answers));
        IniFile::game(folder.path()).writeString("Track", "Disabled", c.disabled);
        game.openAbout();
        EXPECT_EQ(game.countdown().running(), c.resumes);
    }
}

TEST_F(HelpMenu, TheCommandsHandTheirAddressesAndTopicsToTheDesktop)
{
    using Command = void (HelpLinks::*)();
    const std::pair<Command, std::string> commands[] = {
        {&HelpLinks::openQuestionFilesPage, address::questFilesPage()},
        {&HelpLinks::openHomePage, address::homePage()},
        // The menu's mail item and the About window's copyright line alike.
        {&HelpLinks::mailAuthor, "mailto:" + address::authorMail()},
        {&HelpLinks::mailFirstContributor, "mailto:" + address::firstContributorMail()},
        {&HelpLinks::mailSecondContributor, "mailto:" + address::secondContributorMail()},
        {&HelpLinks::openAuthorPage, address::authorPage()},
    };
    for (const auto& [command, expected] : commands) {
        fakes.desktop.addresses.clear();
        (game.helpLinks().*command)();
        EXPECT_EQ(fakes.desktop.addresses, std::vector<std::string>{expected});
    }
    EXPECT_TRUE(address::questFilesPage().ends_with("/velmora/download/quests.htm"));
    EXPECT_TRUE(address::homePage().ends_with("/velmora"));
    EXPECT_NE(address::authorPage().find("://"), std::string::npos);
    EXPECT_EQ(address::authorMail().find(':'), std::string::npos);

    game.helpLinks().openHelp(kHelpContents);
    game.helpLinks().openHelp(kHelpResults);
    EXPECT_EQ(fakes.desktop.helpTopics, (std::vector<int>{kHelpContents, kHelpResults}));
    // None of these stops or starts anything of the game.
    EXPECT_TRUE(fakes.boxes.boxes.empty());
    EXPECT_FALSE(game.course().running());
}
