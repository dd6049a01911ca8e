// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped help pages: every topic and keyword leads to a place that exists, every link inside the help
// reaches a page and an anchor that exist, and the help folder of the game folder comes first.
#include "game/Help.h"
#include "settings/AtomicFile.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace velmora;

namespace {

const std::filesystem::path kShipped = files::pathFromUtf8(VELMORA_DATA_DIR) / "help";

std::string helpPage(const std::string& name)
{
    return files::readBytes(kShipped / name).value_or("");
}

// Whether `place` ("page.html#anchor" or "page.html") names a page of the help and an anchor in it.
::testing::AssertionResult Exists(const std::string& place)
{
    const std::size_t hash = place.find('#');
    const std::string name = place.substr(0, hash);
    const std::string page = helpPage(name);
    if (page.empty())
        return ::testing::AssertionFailure() << name << " is missing or empty";
    if (hash != std::string::npos && page.find("name=\"" + place.substr(hash + 1) + "\"") == std::string::npos)
        return ::testing::AssertionFailure() << name << " has no anchor " << place.substr(hash + 1);
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(HelpPages, EveryTopicAndKeywordLeadsToAPlaceOfTheHelp)
{
    const std::pair<int, std::string> topics[] = {
        {kHelpContents, "index.html"},
        {kHelpMainWindow, "spele.html"},
        {kHelpQuestion, "spele.html"},
        {kHelpOptions, "uzstadijumi.html"},
        {kHelpAddQuestion, "jautajumi.html"},
        {kHelpResults, "rezultati.html"},
        {123, "index.html"},
    };
    std::set<std::string> places;
    for (const auto& [topic, page] : topics) {
        SCOPED_TRACE(topic);
        const std::string place = helpPlace(topic);
        EXPECT_EQ(place.substr(0, place.find('#')), page);
        EXPECT_TRUE(Exists(place));
        places.insert(place);
    }
    // The question and the main window share a page but not a place.
    EXPECT_EQ(places.size(), 6u);
    EXPECT_EQ(helpPlace(helpTopicOfKeyword("Sp_sakums")), helpPlace(kHelpMainWindow));
    EXPECT_EQ(helpPlace(helpTopicOfKeyword("Sp_uzstadijumi")), helpPlace(kHelpOptions));
    EXPECT_EQ(helpTopicOfKeyword("Sp_nekas"), kHelpContents);
}

TEST(HelpPages, EveryLinkOfTheHelpReachesAPlaceOfIt)
{
    const std::regex link("href=\"([^\"]*)\"");
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kShipped)) {
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        const std::string name = files::utf8FromPath(entry.path().filename());
        const std::string page = helpPage(name);
        SCOPED_TRACE(name);
        EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
        EXPECT_NE(page.find("<title>"), std::string::npos);
        for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[1];
            if (target.ends_with(".css"))
                EXPECT_FALSE(helpPage(target).empty()) << target;
            else
                EXPECT_TRUE(Exists(target.front() == '#' ? name + target : target)) << target;
        }
    }
    EXPECT_GE(pages, 8);
}

TEST(HelpPages, TheInstalledHelpComesFirstElseTheGameFoldersCopy)
{
    TempFolder game;
    TempFolder shipped;
    EXPECT_EQ(findHelpFolder(game.path(), shipped.path()), std::filesystem::path());
    // A help folder without its contents page is not a help.
    game.write("help/spele.html", "<html></html>");
    EXPECT_EQ(findHelpFolder(game.path(), shipped.path()), std::filesystem::path());
    game.write("help/index.html", "<html></html>");
    EXPECT_EQ(findHelpFolder(game.path(), shipped.path()), game / "help");
    EXPECT_EQ(findHelpFolder(game.path(), {}), game / "help");
    shipped.write("index.html", "<html></html>");
    EXPECT_EQ(findHelpFolder(game.path(), shipped.path()), shipped.path());
}
