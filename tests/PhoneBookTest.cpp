// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The phone catalogue: dialling a friend, saving and loading the catalogue, and the editor's change rule.
#include "game/PhoneBook.h"
#include "settings/IniFile.h"
#include "tests/Fakes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const std::string kNotFound = "Tāds tālruņa numurs nav norādīts katalogā!\r\r     Vai vēlaties labot katalogu?";

class Phone : public ::testing::Test {
protected:
    void SetUp() override
    {
        PhoneCatalogue catalogue;
        for (int entry = 1; entry <= kPhoneEntries; ++entry)
            catalogue[static_cast<std::size_t>(entry - 1)] = {"Draugs" + std::to_string(entry),
                                                              std::string(7, static_cast<char>('0' + entry))};
        setCatalogue(catalogue);
    }
    void TearDown() override { EXPECT_TRUE(fakes.boxes.unexpected.empty()) << fakes.boxes.unexpected.front(); }

    // The catalogue as Game.ini holds it, read as the phone window reads it at start.
    void setCatalogue(const PhoneCatalogue& catalogue)
    {
        IniFile file = settings();
        writeCatalogue(file, catalogue);
        phone.read();
    }
    void setEntry(int k, const PhoneEntry& changed)
    {
        PhoneCatalogue catalogue = phone.phone().catalogue;
        catalogue[static_cast<std::size_t>(k - 1)] = changed;
        setCatalogue(catalogue);
    }
    const PhoneEntry& entry(int k) const { return phone.phone().catalogue[static_cast<std::size_t>(k - 1)]; }
    // Clears the display, dials the number and calls.
    void dial(const std::string& number)
    {
        phone.clearNumber();
        for (const char digit : number)
            phone.dial(digit);
        phone.call();
    }
    IniFile settings() const { return IniFile::game(folder.path()); }
    int editorShown() const { return fakes.windows.count(WindowId::PhoneBookEditor); }

    TempFolder folder;
    FakeSeams fakes;
    SettingsWriter writer{fakes.boxes, folder.path()};
    std::string suggestion = "Rīga";
    PhoneBook phone{writer, fakes.boxes, fakes.windows, fakes.screenReader, suggestion};
};

} // namespace

// Each friend joins the name, the entry's own wording and the suggestion, with nothing added between them.
TEST_F(Phone, EachEntryHasItsOwnSentence)
{
    const std::string expected[kPhoneEntries] = {
        "Draugs1 iesaka, sacīt - Rīga",
        "Draugs2 pēc ilgas galvas lauzīšanas,\n\r ieteica izvēlēties atbildi - Rīga",
        "Draugs3 domā, ka pareizi varētu būt\r - Rīga",
        "Draugs4 pēc ilgām pārdomām,\r tomēr izvēlējās, ka varētu būt\r - Rīga",
        "Draugs5 šaubās, bet tomēr iesaka\r atbildēt - Rīga",
        "Draugs6 pārliecināti, iesaka\r atbildi -  Rīga",
        "Draugs7 nešaubīgi, iesaka\r atbildi -  Rīga",
    };
    for (int k = 1; k <= kPhoneEntries; ++k) {
        SCOPED_TRACE(k);
        dial(entry(k).number);
        EXPECT_TRUE(phone.phone().friendAnswerShown);
        EXPECT_EQ(phone.phone().friendAnswer, expected[k - 1]);
    }
    EXPECT_TRUE(fakes.boxes.boxes.empty());
}

// Numbers compare as whole texts; a later entry with the dialled number replaces an earlier one's answer.
TEST_F(Phone, TheDialledTextMustEqualANumberExactly)
{
    setEntry(2, {"Draugs2", "5555555"});
    dial("5555555");
    EXPECT_EQ(phone.phone().friendAnswer.substr(0, 8), "Draugs5 ");

    setEntry(3, {"Draugs3", ""});
    dial("");
    EXPECT_EQ(phone.phone().friendAnswer.substr(0, 8), "Draugs3 ");
    EXPECT_TRUE(fakes.boxes.boxes.empty());

    fakes.boxes.answers = {false, false};
    setEntry(3, {"Draugs3", "3333333"});
    dial("");
    dial("11111111");
    ASSERT_EQ(fakes.boxes.boxes.size(), 2u);
    EXPECT_EQ(fakes.boxes.boxes[1].text, kNotFound);
}

// A miss leaves the last friend's answer up and offers the editor; only Yes shows it.
TEST_F(Phone, AMissKeepsTheAnswerAndOffersTheEditor)
{
    dial("1111111");
    const std::string answer = phone.phone().friendAnswer;
    fakes.boxes.answers = {false, true};
    phone.dial('1');
    phone.call();
    EXPECT_EQ(editorShown(), 0);
    phone.dial('2');
    phone.call();
    ASSERT_EQ(fakes.boxes.boxes.size(), 2u);
    EXPECT_EQ(fakes.boxes.boxes[0].kind, MessageKind::Information);
    EXPECT_TRUE(fakes.boxes.boxes[0].yesNo);
    EXPECT_EQ(fakes.boxes.boxes[0].text, kNotFound);
    EXPECT_EQ(editorShown(), 1);
    EXPECT_EQ(phone.phone().friendAnswer, answer);
    EXPECT_TRUE(phone.phone().friendAnswerShown);

    phone.clearNumber();
    EXPECT_EQ(phone.phone().dialled, "");
    EXPECT_FALSE(phone.phone().friendAnswerShown);
    phone.editPhoneBook();
    EXPECT_EQ(editorShown(), 2);
}

// Absent keys keep the placeholders (the seventh entry's are Label14 and Label15); the keys go out in order.
TEST_F(Phone, TheCatalogueIsReadAtStartAndWrittenAtEveryClose)
{
    std::filesystem::remove(folder / "Game.ini");
    PhoneBook fresh{writer, fakes.boxes, fakes.windows, fakes.screenReader, suggestion};
    fresh.read();
    EXPECT_EQ(fresh.phone().catalogue[0].name, "Label1");
    EXPECT_EQ(fresh.phone().catalogue[5].number, "Label12");
    EXPECT_EQ(fresh.phone().catalogue[6].name, "Label14");
    EXPECT_EQ(fresh.phone().catalogue[6].number, "Label15");

    // A change in the editor is the catalogue's; the close writes it.
    phone.selectName("Draugs4");
    phone.typeName("Jānis Bērziņš");
    phone.typeNumber("4444444");
    phone.change();
    dial("1111111");
    phone.close();
    EXPECT_FALSE(phone.phone().friendAnswerShown);
    EXPECT_EQ(phone.phone().dialled, "");
    EXPECT_EQ(folder.read("Game.ini"), "[Phone]\r\nV1=Draugs1\r\nN1=1111111\r\nV2=Draugs2\r\nN2=2222222\r\nV3=Draugs3\r\n"
                                       "N3=3333333\r\nV4=J\xE2nis B\xE7rzi\xF2\xF0\r\nN4=4444444\r\nV5=Draugs5\r\n"
                                       "N5=5555555\r\nV6=Draugs6\r\nN6=6666666\r\nV7=Draugs7\r\nN7=7777777\r\n");
    fresh.read();
    EXPECT_EQ(fresh.phone().catalogue, phone.phone().catalogue);
}

// The window closes whatever the file says; a refusal is said at the first close of the run only.
TEST_F(Phone, ARefusedSaveIsReportedAndTheCloseGoesOn)
{
    std::filesystem::remove(folder / "Game.ini");
    std::filesystem::create_directory(folder / "Game.ini");
    for (int close = 1; close <= 3; ++close) {
        SCOPED_TRACE(close);
        dial("1111111");
        ASSERT_TRUE(phone.phone().friendAnswerShown);
        phone.close();
        ASSERT_EQ(fakes.boxes.boxes.size(), 1u);
        EXPECT_EQ(fakes.boxes.boxes[0].kind, MessageKind::Error);
        EXPECT_EQ(fakes.boxes.boxes[0].text, "Unable to write to " + files::utf8FromPath(folder / "Game.ini"));
        EXPECT_FALSE(phone.phone().friendAnswerShown);
        EXPECT_EQ(phone.phone().dialled, "");
    }
}

namespace {

class Editor : public Phone {
protected:
    void SetUp() override
    {
        Phone::SetUp();
        setEntry(2, {"Ilze", "2222222"});
        setEntry(5, {"Ilze", "5555555"});
        // Game.ini then holds the seventh name alone: the list takes the others from the catalogue.
        folder.write("Game.ini", "");
        settings().writeString("Phone", "V7", "Draugs7");
        phone.readEditor();
    }
    void change(const std::string& name, const std::string& number)
    {
        phone.typeName(name);
        phone.typeNumber(number);
        phone.change();
    }
    const PhoneBookEditorView& editor() const { return phone.editor(); }
};

} // namespace

// The list starts at the seventh friend, so a change made without choosing applies to entry 7; the fields
// are emptied afterwards and wait for the next edit of the name.
TEST_F(Editor, AChangeWithoutChoosingAppliesToTheSeventhFriend)
{
    EXPECT_EQ(editor().selectedName, "Draugs7");
    EXPECT_EQ(editor().names[1], "Ilze"); // read from Game.ini, which lacks it: the present name
    EXPECT_FALSE(editor().newNumberEnabled || editor().changeEnabled);
    phone.typeName("Anna");
    EXPECT_TRUE(editor().newNumberEnabled);
    EXPECT_FALSE(editor().changeEnabled);
    phone.typeNumber("2654321");
    EXPECT_TRUE(editor().changeEnabled);
    phone.change();
    EXPECT_EQ(entry(7), (PhoneEntry{"Anna", "2654321"}));
    EXPECT_EQ(entry(6), (PhoneEntry{"Draugs6", "6666666"}));
    EXPECT_EQ(editor().newName, "");
    EXPECT_EQ(editor().newNumber, "");
    EXPECT_FALSE(editor().newNumberEnabled || editor().changeEnabled);
    EXPECT_EQ(editor().selectedName, "Draugs7");
    EXPECT_TRUE(settings().readString("Phone", "N7", "none") == "none") << "the editor itself writes nothing";
}

TEST_F(Editor, EveryEntryOfTheChosenNameChangesAndTheOldNameMatchesNoMore)
{
    phone.selectName("Ilze");
    change("Ilze Ozola", "2000000");
    EXPECT_EQ(entry(2), (PhoneEntry{"Ilze Ozola", "2000000"}));
    EXPECT_EQ(entry(5), (PhoneEntry{"Ilze Ozola", "2000000"}));

    change("Cita", "3000000");
    EXPECT_EQ(entry(2).name, "Ilze Ozola");
    EXPECT_EQ(entry(5).name, "Ilze Ozola");
    EXPECT_EQ(editor().newName, "Cita") << "nothing changed, so the fields keep what was typed";
}

// The list is the catalogue as it is now. A name that no entry holds any more, picked again from a list of the
// names as they were, changes nothing, and the editor says so and keeps what was typed.
TEST_F(Editor, TheListFollowsTheCatalogueAndAChangeOfNoOneIsNotDone)
{
    phone.selectName("Draugs4");
    change("Pēteris Kalns", "4000000");
    EXPECT_EQ(editor().names[3], "Pēteris Kalns");
    for (std::size_t k = 0; k < kPhoneEntries; ++k)
        EXPECT_EQ(editor().names[k], phone.phone().catalogue[k].name) << k;

    phone.selectName("Draugs4");
    const PhoneCatalogue before = phone.phone().catalogue;
    change("Anna", "1234567");
    EXPECT_EQ(phone.phone().catalogue, before);
    EXPECT_EQ(editor().problem, "Tāds vārds nav norādīts katalogā!");
    EXPECT_EQ(editor().newName, "Anna");
    EXPECT_EQ(editor().newNumber, "1234567");
    EXPECT_TRUE(editor().changeEnabled);

    phone.selectName("Pēteris Kalns");
    phone.change();
    EXPECT_EQ(entry(4), (PhoneEntry{"Anna", "1234567"}));
    EXPECT_EQ(editor().problem, "");
    EXPECT_EQ(editor().names[3], "Anna");
}

// "&Mainīt" takes only a whole seven-digit number, and a name stays on one line.
TEST_F(Editor, AnIncompleteNumberIsRefusedAndALineBreakBecomesABlank)
{
    const PhoneCatalogue before = phone.phone().catalogue;
    for (const std::string number : {"", "123456", "12 4567", "12345678"}) {
        SCOPED_TRACE(number);
        change("Anna", number);
        EXPECT_EQ(phone.phone().catalogue, before);
        EXPECT_EQ(editor().problem, "Ievadiet visus septiņus tālruņa numura ciparus!");
        EXPECT_EQ(editor().newName, "Anna");
        EXPECT_TRUE(editor().changeEnabled);
    }
    change("Anna\r\nBērziņa\nLiepa\rX", "1234567");
    EXPECT_EQ(entry(7).name, "Anna Bērziņa Liepa X");
    EXPECT_EQ(editor().problem, "");
}
