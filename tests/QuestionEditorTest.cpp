// The add-question window's guided order, the saving of a question into a level's file, and the two menu items
// of the question files, with a scripted desktop.
#include "game/LuckyGame.h"
#include "tests/FakeHost.h"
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
            form.EditChange(k, texts[static_cast<std::size_t>(k - 1)]);
    }
    std::array<bool, 5> available() const { return form.EditsAvailable; }

    TempFolder folder;
    FakeHost host;
    LuckyGame game{host, folder.path()};
    QuestionEditor& form = game.FormAdd;
};

using Available = std::array<bool, 5>;

} // namespace

// Each step opens the next control; emptying an edit again closes nothing; a save closes "&Saglabāt" until
// another answer is selected; "&Jauns" starts over but leaves "&Saglabāt" and the list's enabled state alone.
TEST_F(AddQuestion, TheGuidedOrderFromNewToASaveAndBack)
{
    EXPECT_EQ(available(), (Available{false, false, false, false, false}));
    EXPECT_FALSE(form.RadioButtonsVisible);
    EXPECT_FALSE(form.FilterComboBox1Enabled);
    EXPECT_FALSE(form.Button2Enabled);

    form.Button1Click();
    EXPECT_EQ(available(), (Available{true, false, false, false, false}));
    form.EditChange(1, "K");
    form.EditChange(1, "");
    EXPECT_EQ(available(), (Available{true, true, false, false, false}));
    form.EditChange(2, "A");
    form.EditChange(3, "B");
    form.EditChange(4, "C");
    EXPECT_EQ(available(), (Available{true, true, true, true, true}));
    EXPECT_FALSE(form.RadioButtonsVisible);
    form.EditChange(5, "D");
    EXPECT_TRUE(form.RadioButtonsVisible);
    EXPECT_FALSE(form.Button2Enabled);

    form.RadioButtonClick(3);
    EXPECT_TRUE(form.FilterComboBox1Enabled);
    EXPECT_TRUE(form.FilterComboBox1Available);
    EXPECT_TRUE(form.Button2Enabled);
    form.FilterComboBox1Change(9);
    form.Button2Click();
    EXPECT_EQ(file(9), kOldBlock + "\r\nA\r\nB\r\nC*\r\nD\r\n");
    EXPECT_FALSE(form.Button2Enabled);
    EXPECT_EQ(form.Edits, (std::array<std::string, 5>{"", "A", "B", "C", "D"}));

    form.RadioButtonClick(3);
    EXPECT_FALSE(form.Button2Enabled);
    form.RadioButtonClick(1);
    EXPECT_TRUE(form.Button2Enabled);

    form.Button1Click();
    EXPECT_EQ(form.Edits, (std::array<std::string, 5>{}));
    EXPECT_EQ(available(), (Available{true, false, false, false, false}));
    EXPECT_EQ(form.Checked, 0);
    EXPECT_FALSE(form.RadioButtonsVisible);
    EXPECT_TRUE(form.FilterComboBox1Enabled);
    EXPECT_FALSE(form.FilterComboBox1Available);
    EXPECT_TRUE(form.Button2Enabled);
}

// "&Saglabāt" still enabled after "&Jauns" saves the texts with no right answer; a typed "*" is kept, so it
// marks the answer right all the same; a pasted line break becomes a blank.
TEST_F(AddQuestion, WhatASaveWrites)
{
    form.Button1Click();
    type({"Jautājums", "a", "b", "c", "d"});
    form.RadioButtonClick(2);
    form.Button2Click();
    form.RadioButtonClick(4);

    form.Button1Click();
    type({"Bez\r\natzīmes", "a", "b*", "c", "d "});
    EXPECT_EQ(form.Edits[0], "Bez atzīmes");
    form.Button2Click();
    EXPECT_EQ(file(0), kOldBlock + "Jaut\xE2jums\r\na\r\nb*\r\nc\r\nd\r\n" + "Bez atz\xEEmes\r\na\r\nb*\r\nc\r\nd \r\n");
}

TEST_F(AddQuestion, ARefusedSaveIsShownAndLeavesSaveEnabled)
{
    std::filesystem::remove(folder / questionFilePath(14));
    form.Button1Click();
    type({"Q", "a", "b", "c", "d"});
    form.RadioButtonClick(1);
    form.FilterComboBox1Change(14);
    form.Button2Click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(host.boxes[0].text.rfind("File not found\r", 0), 0u);
    EXPECT_TRUE(form.Button2Enabled);
    EXPECT_FALSE(std::filesystem::exists(folder / questionFilePath(14)));
}

// The edits always take the dialog's font, which changes only when the player confirms a choice, and only to
// sizes of 8 to 12 points.
TEST_F(AddQuestion, TheEditsTakeTheFontDialogsFontWhateverThePlayerAnswers)
{
    EXPECT_EQ(form.EditFont.name, "MS Sans Serif");
    form.Button4Click(std::nullopt);
    EXPECT_EQ(form.EditFont.name, "Times New Roman");
    EXPECT_EQ(form.EditFont.height, -13);
    EXPECT_EQ(form.EditFont.color, clNavy);

    const std::vector<std::pair<int, int>> sizes = {{6, 8}, {8, 8}, {11, 11}, {12, 12}, {20, 12}};
    for (const auto& [asked, given] : sizes) {
        FontData chosen = form.FontDialog1;
        chosen.name = "Liberation Sans";
        chosen.setSize(asked);
        form.Button4Click(chosen);
        EXPECT_EQ(form.EditFont.size, given) << asked;
        EXPECT_EQ(form.EditFont.height, FontData::make("", given, false, 0).height) << asked;
    }
    form.Button4Click(std::nullopt);
    EXPECT_EQ(form.EditFont.name, "Liberation Sans");
    EXPECT_EQ(form.EditFont.size, 12);
}

TEST_F(AddQuestion, CloseResetsAndEndsTheProgramAndHelpAsksForItsTopic)
{
    form.Button1Click();
    type({"Q", "a", "b", "c", "d"});
    form.RadioButtonClick(2);
    form.Button3Click();
    EXPECT_EQ(host.closeRequests, 1);
    EXPECT_EQ(form.Edits, (std::array<std::string, 5>{}));
    EXPECT_EQ(available(), (Available{false, false, false, false, false}));
    EXPECT_EQ(form.Checked, 0);
    EXPECT_FALSE(form.RadioButtonsVisible);
    EXPECT_FALSE(form.FilterComboBox1Available);

    form.BitBtn1Click();
    EXPECT_EQ(host.helpTopics, std::vector<int>{600});
}

// Both windows open over a running game without stopping its countdown; the counts stay those of the start.
TEST_F(AddQuestion, TheMenuItemsOpenTheWindowsAndTheCountsStayThoseOfTheStart)
{
    folder.write(questionFilePath(5), "");
    game.Start();
    host.onNamePrompt = [this] { game.PaswordButton1Click(); };
    game.NewItemClick();
    ASSERT_TRUE(game.Main.Timer1Running);

    game.Pievienotjautjumu1Click();
    form.Button1Click();
    type({"Q", "a", "b", "c", "d"});
    form.RadioButtonClick(1);
    form.FilterComboBox1Change(5);
    form.Button2Click();
    game.Jautjumi1Click();
    EXPECT_EQ(host.addQuestionShown, 1);
    EXPECT_EQ(host.questionCountShown, 1);
    EXPECT_TRUE(game.Main.Timer1Running);
    EXPECT_EQ(game.Main.QuestionCounts[5], 0);
    EXPECT_EQ(game.Main.QuestionCounts[0], 1);
    EXPECT_EQ(QuestionBank(folder.path()).checkAndCount()[5], 1);
}
