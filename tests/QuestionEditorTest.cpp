// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The add-question window's guided order, the saving of a question into a level's file, and the two menu items
// of the question files, with a scripted desktop.
#include "game/Game.h"
#include "game/Help.h"
#include "tests/Fakes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const std::string kOldBlock = "Old\r\no1*\r\no2\r\no3\r\no4\r\n";

class AddQuestion : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int level = 0; level < kLevelCount; ++level)
            folder.write(questionFilePath(level), kOldBlock);
    }
    std::string file(int level) const { return folder.read(questionFilePath(level)); }
    void type(const std::array<std::string, 5>& texts)
    {
        for (int k = 1; k <= 5; ++k)
            form.type(k, texts[static_cast<std::size_t>(k - 1)]);
    }
    const QuestionEditorView& shown() const { return form.view(); }
    std::array<bool, 5> available() const { return shown().fieldsOpen; }

    TempFolder folder;
    FakeSeams fakes;
    Game game{fakes.seams(), folder.path()};
    QuestionEditor& form = game.questionEditor();
};

using Available = std::array<bool, 5>;

} // namespace

// Each step opens the next control; emptying a field again closes nothing; a save closes "&Saglabāt" until
// another answer is selected; "&Jauns" starts over but leaves "&Saglabāt" and the list's enabled state alone.
TEST_F(AddQuestion, TheGuidedOrderFromNewToASaveAndBack)
{
    EXPECT_EQ(available(), (Available{false, false, false, false, false}));
    EXPECT_FALSE(shown().marksShown);
    EXPECT_FALSE(shown().levelListEnabled);
    EXPECT_FALSE(shown().saveEnabled);

    form.startNew();
    EXPECT_EQ(available(), (Available{true, false, false, false, false}));
    form.type(1, "K");
    form.type(1, "");
    EXPECT_EQ(available(), (Available{true, true, false, false, false}));
    form.type(2, "A");
    form.type(3, "B");
    form.type(4, "C");
    EXPECT_EQ(available(), (Available{true, true, true, true, true}));
    EXPECT_FALSE(shown().marksShown);
    form.type(5, "D");
    EXPECT_TRUE(shown().marksShown);
    EXPECT_FALSE(shown().saveEnabled);

    form.markRight(3);
    EXPECT_TRUE(shown().levelListEnabled);
    EXPECT_TRUE(shown().levelListOpen);
    EXPECT_TRUE(shown().saveEnabled);
    form.chooseLevel(9);
    form.save();
    EXPECT_EQ(file(9), kOldBlock + "\r\nA\r\nB\r\nC*\r\nD\r\n");
    EXPECT_FALSE(shown().saveEnabled);
    EXPECT_EQ(shown().fields, (std::array<std::string, 5>{"", "A", "B", "C", "D"}));

    form.markRight(3);
    EXPECT_FALSE(shown().saveEnabled);
    form.markRight(1);
    EXPECT_TRUE(shown().saveEnabled);

    form.startNew();
    EXPECT_EQ(shown().fields, (std::array<std::string, 5>{}));
    EXPECT_EQ(available(), (Available{true, false, false, false, false}));
    EXPECT_EQ(shown().rightAnswer, 0);
    EXPECT_FALSE(shown().marksShown);
    EXPECT_TRUE(shown().levelListEnabled);
    EXPECT_FALSE(shown().levelListOpen);
    EXPECT_TRUE(shown().saveEnabled);
}

// "&Saglabāt" still enabled after "&Jauns" saves the texts with no right answer; a typed "*" is kept, so it
// marks the answer right all the same; a pasted line break becomes a blank.
TEST_F(AddQuestion, WhatASaveWrites)
{
    form.startNew();
    type({"Jautājums", "a", "b", "c", "d"});
    form.markRight(2);
    form.save();
    form.markRight(4);

    form.startNew();
    type({"Bez\r\natzīmes", "a", "b*", "c", "d "});
    EXPECT_EQ(shown().fields[0], "Bez atzīmes");
    form.save();
    EXPECT_EQ(file(0), kOldBlock + "Jaut\xE2jums\r\na\r\nb*\r\nc\r\nd\r\n" + "Bez atz\xEEmes\r\na\r\nb*\r\nc\r\nd \r\n");
}

// The player pressed the button, so every refused save is said, not only the first.
TEST_F(AddQuestion, ARefusedSaveIsShownAndLeavesSaveEnabled)
{
    std::filesystem::remove(folder / questionFilePath(14));
    form.startNew();
    type({"Q", "a", "b", "c", "d"});
    form.markRight(1);
    form.chooseLevel(14);
    form.save();
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_EQ(fakes.boxes.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(fakes.boxes.boxes[0].text.rfind("File not found\r", 0), 0u);
    EXPECT_TRUE(shown().saveEnabled);
    EXPECT_FALSE(std::filesystem::exists(folder / questionFilePath(14)));

    form.save();
    ASSERT_EQ(fakes.boxes.boxes.size(), 2u);
    EXPECT_EQ(fakes.boxes.boxes[1].text, fakes.boxes.boxes[0].text);
    EXPECT_TRUE(shown().saveEnabled);
}

// The window adds to the game's own bank: a question added to a level whose rotation the file refused (and the
// bank keeps in memory) is still in the file after the level is rotated again, once the file takes writes.
TEST_F(AddQuestion, AQuestionAddedAfterARefusedRotationSurvivesTheNextRotation)
{
    fakes.windows.onShow[WindowId::NamePrompt] = [this] { game.player().confirm(); };
    game.start();
    const std::filesystem::path level0 = folder / questionFilePath(0);
    std::filesystem::permissions(level0, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    game.requestNewGame();
    ASSERT_TRUE(game.course().running());
    ASSERT_EQ(file(0), kOldBlock) << "the rotation was not refused";
    std::filesystem::permissions(level0, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    game.course().stop();

    game.openAddQuestion();
    form.startNew();
    type({"New", "n1", "n2", "n3", "n4"});
    form.markRight(2);
    form.chooseLevel(0);
    form.save();
    EXPECT_FALSE(shown().saveEnabled);

    game.requestNewGame();
    EXPECT_EQ(game.view().question.caption, "New");
    EXPECT_EQ(file(0), "New\r\nn1\r\nn2*\r\nn3\r\nn4\r\nOld\r\no3\r\no4\r\no1*\r\no2\r\n");
    // Only the refused rotation was said.
    ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
    EXPECT_EQ(fakes.boxes.boxes[0].kind, MessageKind::Information);
}

// The fields always take the dialog's font, which changes only when the player confirms a choice, and only to
// sizes of 8 to 12 points.
TEST_F(AddQuestion, TheFieldsTakeTheFontDialogsFontWhateverThePlayerAnswers)
{
    EXPECT_EQ(shown().fieldFont.name, "MS Sans Serif");
    form.chooseFont(std::nullopt);
    EXPECT_EQ(shown().fieldFont.name, "Times New Roman");
    EXPECT_EQ(shown().fieldFont.height, -13);
    EXPECT_EQ(shown().fieldFont.color, clNavy);

    const std::vector<std::pair<int, int>> sizes = {{6, 8}, {8, 8}, {11, 11}, {12, 12}, {20, 12}};
    for (const auto& [asked, given] : sizes) {
        FontData chosen = shown().fontDialog;
        chosen.name = "Liberation Sans";
        chosen.setSize(asked);
        form.chooseFont(chosen);
        EXPECT_EQ(shown().fieldFont.size, given) << asked;
        EXPECT_EQ(shown().fieldFont.height, FontData::make("", given, false, 0).height) << asked;
    }
    form.chooseFont(std::nullopt);
    EXPECT_EQ(shown().fieldFont.name, "Liberation Sans");
    EXPECT_EQ(shown().fieldFont.size, 12);
}

TEST_F(AddQuestion, CloseResetsAndEndsTheProgramAndHelpAsksForItsTopic)
{
    form.startNew();
    type({"Q", "a", "b", "c", "d"});
    form.markRight(2);
    form.closeGame();
    EXPECT_EQ(fakes.windows.closeRequests, 1);
    EXPECT_EQ(shown().fields, (std::array<std::string, 5>{}));
    EXPECT_EQ(available(), (Available{false, false, false, false, false}));
    EXPECT_EQ(shown().rightAnswer, 0);
    EXPECT_FALSE(shown().marksShown);
    EXPECT_FALSE(shown().levelListOpen);

    game.helpLinks().openHelp(kHelpAddQuestion);
    EXPECT_EQ(fakes.desktop.helpTopics, std::vector<int>{600});
}

// Both windows open over a running game without stopping its countdown; the counts stay those of the start.
TEST_F(AddQuestion, TheMenuItemsOpenTheWindowsAndTheCountsStayThoseOfTheStart)
{
    folder.write(questionFilePath(5), "");
    game.start();
    fakes.windows.onShow[WindowId::NamePrompt] = [this] { game.player().confirm(); };
    game.requestNewGame();
    ASSERT_TRUE(game.countdown().running());

    game.openAddQuestion();
    form.startNew();
    type({"Q", "a", "b", "c", "d"});
    form.markRight(1);
    form.chooseLevel(5);
    form.save();
    game.openQuestionCounts();
    EXPECT_EQ(fakes.windows.count(WindowId::AddQuestion), 1);
    EXPECT_EQ(fakes.windows.count(WindowId::QuestionCount), 1);
    EXPECT_TRUE(game.countdown().running());
    EXPECT_EQ(game.view().questionCounts[5], 0);
    EXPECT_EQ(game.view().questionCounts[0], 1);
    EXPECT_EQ(QuestionBank(folder.path()).checkAndCount()[5], 1);
}
