// The menu "&Palīdzība" and the About window's events: the countdown standing still over the About window and
// going on only where a game can use it, and the addresses and help topics handed to the desktop.
#include "game/Addresses.h"
#include "game/LuckyGame.h"
#include "tests/FakeHost.h"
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
        host.onNamePrompt = [this] { game.PaswordButton1Click(); };
        game.Start();
    }
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            game.Timer1Timer();
    }

    TempFolder folder;
    FakeHost host;
    LuckyGame game{host, folder.path()};
};

} // namespace

TEST_F(HelpMenu, TheCountdownStandsStillWhileTheAboutWindowIsOpen)
{
    game.NewItemClick();
    tick(3);
    const std::uint8_t secondsLeft = game.Main.SecondsLeft;
    int shown = 0;
    host.onAboutWindow = [&] {
        ++shown;
        EXPECT_FALSE(game.Main.Timer1Running);
        EXPECT_EQ(game.Main.SecondsLeft, secondsLeft);
    };
    game.Par1Click();
    EXPECT_EQ(shown, 1);
    // Closed by its close box: the countdown waits for the next question.
    EXPECT_FALSE(game.Main.Timer1Running);
    EXPECT_EQ(game.Main.SecondsLeft, secondsLeft);

    host.onAboutWindow = [this] { game.AbtPrgFormOKButtonClick(); };
    game.Par1Click();
    EXPECT_TRUE(game.Main.Timer1Running);
    EXPECT_EQ(game.Main.SecondsLeft, secondsLeft);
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
    host.onAboutWindow = [this] { game.AbtPrgFormOKButtonClick(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.StopItemClick();
        IniFile::game(folder.path()).writeString("Track", "Disabled", "0");
        if (c.game)
            game.NewItemClick();
        if (c.inPause)
            game.AnswerClick(rightAnswer(game.Main.Answers));
        IniFile::game(folder.path()).writeString("Track", "Disabled", c.disabled);
        game.Par1Click();
        EXPECT_EQ(game.Main.Timer1Running, c.resumes);
    }
}

TEST_F(HelpMenu, TheCommandsHandTheirAddressesAndTopicsToTheDesktop)
{
    using Handler = void (LuckyGame::*)();
    const std::pair<Handler, std::string> commands[] = {
        {&LuckyGame::Saturs1Click, address::questFilesPage()},
        {&LuckyGame::SkattWWWlapu1Click, address::homePage()},
        {&LuckyGame::Sttpastu1Click, "mailto:" + address::authorMail()},
        {&LuckyGame::AbtPrgFormCopyrightClick, "mailto:" + address::authorMail()},
        {&LuckyGame::AbtPrgFormLabel3Click, "mailto:" + address::firstContributorMail()},
        {&LuckyGame::AbtPrgFormLabel5Click, "mailto:" + address::secondContributorMail()},
        {&LuckyGame::AbtPrgFormLabel7Click, address::authorPage()},
    };
    for (const auto& [handler, expected] : commands) {
        host.addresses.clear();
        (game.*handler)();
        EXPECT_EQ(host.addresses, std::vector<std::string>{expected});
    }
    EXPECT_TRUE(address::questFilesPage().ends_with("/velmora/download/quests.htm"));
    EXPECT_TRUE(address::homePage().ends_with("/velmora"));
    EXPECT_NE(address::authorPage().find("://"), std::string::npos);
    EXPECT_EQ(address::authorMail().find(':'), std::string::npos);

    game.Paldzba2Click();
    game.FormHelp(kHelpResults);
    EXPECT_EQ(host.helpTopics, (std::vector<int>{kHelpContents, kHelpResults}));
    // None of these stops or starts anything of the game.
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(game.Main.GameRunning);
}
