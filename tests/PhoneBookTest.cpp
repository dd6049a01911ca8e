// The phone catalogue: dialling a friend, saving and loading the catalogue, and the editor's change rule.
#include "game/PhoneBook.h"
#include "settings/IniFile.h"
#include "tests/FakeHost.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const std::string kNotFound = "Tāds tālruņa numurs nav norādīts katalogā!\r\r     Vai vēlaties labot katalogu?";

class Phone : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int entry = 1; entry <= kPhoneEntries; ++entry)
            phone.Catalogue[static_cast<std::size_t>(entry - 1)] = {"Draugs" + std::to_string(entry),
                                                                    std::string(7, static_cast<char>('0' + entry))};
    }
    void TearDown() override { EXPECT_TRUE(host.unexpected.empty()) << host.unexpected.front(); }

    // Dials on a display emptied without Clear, so an answer already shown stays up.
    void dial(const std::string& number)
    {
        phone.Edit1.clear();
        for (const char digit : number)
            phone.DigitClick(digit);
        phone.Button10Click();
    }
    PhoneEntry& entry(int k) { return phone.Catalogue[static_cast<std::size_t>(k - 1)]; }
    IniFile settings() const { return IniFile::game(folder.path()); }

    TempFolder folder;
    FakeHost host;
    std::string suggestion = "Rīga";
    PhoneBook phone{host, folder.path(), suggestion};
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
        dial(entry(k).Number);
        EXPECT_TRUE(phone.Label13Visible);
        EXPECT_EQ(phone.Label13, expected[k - 1]);
    }
    EXPECT_TRUE(host.boxes.empty());
}

// Numbers compare as whole texts; a later entry with the dialled number replaces an earlier one's answer.
TEST_F(Phone, TheDialledTextMustEqualANumberExactly)
{
    entry(2).Number = "5555555";
    dial("5555555");
    EXPECT_EQ(phone.Label13.substr(0, 8), "Draugs5 ");

    entry(3).Number = "";
    dial("");
    EXPECT_EQ(phone.Label13.substr(0, 8), "Draugs3 ");
    EXPECT_TRUE(host.boxes.empty());

    host.answers = {false, false};
    entry(3).Number = "3333333";
    dial("");
    dial("11111111");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1].text, kNotFound);
}

// A miss leaves the last friend's answer up and offers the editor; only Yes shows it.
TEST_F(Phone, AMissKeepsTheAnswerAndOffersTheEditor)
{
    dial("1111111");
    const std::string answer = phone.Label13;
    host.answers = {false, true};
    phone.DigitClick('1');
    phone.Button10Click();
    EXPECT_EQ(host.editorShown, 0);
    dial("1111112");
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Information);
    EXPECT_TRUE(host.boxes[0].yesNo);
    EXPECT_EQ(host.boxes[0].text, kNotFound);
    EXPECT_EQ(host.editorShown, 1);
    EXPECT_EQ(phone.Label13, answer);
    EXPECT_TRUE(phone.Label13Visible);

    phone.Button12Click();
    EXPECT_EQ(phone.Edit1, "");
    EXPECT_FALSE(phone.Label13Visible);
    phone.Button13Click();
    EXPECT_EQ(host.editorShown, 2);
}

// Absent keys keep the placeholders (the seventh entry's are Label14 and Label15); the keys go out in order.
TEST_F(Phone, TheCatalogueIsReadAtStartAndWrittenAtEveryClose)
{
    PhoneBook fresh{host, folder.path(), suggestion};
    fresh.FormCreate();
    EXPECT_EQ(fresh.Catalogue[0].Name, "Label1");
    EXPECT_EQ(fresh.Catalogue[5].Number, "Label12");
    EXPECT_EQ(fresh.Catalogue[6].Name, "Label14");
    EXPECT_EQ(fresh.Catalogue[6].Number, "Label15");

    entry(4).Name = "Jānis Bērziņš";
    dial("1111111");
    phone.FormClose();
    EXPECT_FALSE(phone.Label13Visible);
    EXPECT_EQ(phone.Edit1, "");
    EXPECT_EQ(folder.read("Game.ini"), "[Phone]\r\nV1=Draugs1\r\nN1=1111111\r\nV2=Draugs2\r\nN2=2222222\r\nV3=Draugs3\r\n"
                                       "N3=3333333\r\nV4=J\xE2nis B\xE7rzi\xF2\xF0\r\nN4=4444444\r\nV5=Draugs5\r\n"
                                       "N5=5555555\r\nV6=Draugs6\r\nN6=6666666\r\nV7=Draugs7\r\nN7=7777777\r\n");
    fresh.ReadParams();
    EXPECT_EQ(fresh.Catalogue, phone.Catalogue);
}

TEST_F(Phone, ARefusedSaveIsReportedAndTheCloseGoesOn)
{
    std::filesystem::create_directory(folder / "Game.ini");
    dial("1111111");
    phone.FormClose();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].kind, MessageKind::Error);
    EXPECT_FALSE(phone.Label13Visible);
    EXPECT_EQ(phone.Edit1, "");
}

class Editor : public Phone {
protected:
    void SetUp() override
    {
        Phone::SetUp();
        entry(2).Name = "Ilze";
        entry(5).Name = "Ilze";
        settings().writeString("Phone", "V7", "Draugs7");
        phone.PAddFormCreate();
    }
    void change(const std::string& name, const std::string& number)
    {
        phone.PAddMemo1Change(name);
        phone.PAddMaskEdit1Change(number);
        phone.PAddButton2Click();
    }
};

// The list starts at the seventh friend, so a change made without choosing applies to entry 7; the fields
// are emptied afterwards and wait for the next edit of the name.
TEST_F(Editor, AChangeWithoutChoosingAppliesToTheSeventhFriend)
{
    EXPECT_EQ(phone.PAdd.CBox1Text, "Draugs7");
    EXPECT_EQ(phone.PAdd.CBox1Items[1], "Ilze"); // read from Game.ini, which lacks it: the present name
    EXPECT_FALSE(phone.PAdd.MaskEdit1Enabled || phone.PAdd.Button2Enabled);
    phone.PAddMemo1Change("Anna");
    EXPECT_TRUE(phone.PAdd.MaskEdit1Enabled);
    EXPECT_FALSE(phone.PAdd.Button2Enabled);
    phone.PAddMaskEdit1Change("2654321");
    EXPECT_TRUE(phone.PAdd.Button2Enabled);
    phone.PAddButton2Click();
    EXPECT_EQ(entry(7), (PhoneEntry{"Anna", "2654321"}));
    EXPECT_EQ(entry(6), (PhoneEntry{"Draugs6", "6666666"}));
    EXPECT_EQ(phone.PAdd.Memo1, "");
    EXPECT_EQ(phone.PAdd.MaskEdit1, "");
    EXPECT_FALSE(phone.PAdd.MaskEdit1Enabled || phone.PAdd.Button2Enabled);
    EXPECT_EQ(phone.PAdd.CBox1Text, "Draugs7");
    EXPECT_TRUE(settings().readString("Phone", "N7", "none") == "none") << "the editor itself writes nothing";
}

TEST_F(Editor, EveryEntryOfTheChosenNameChangesAndTheOldNameMatchesNoMore)
{
    phone.PAdd.CBox1Text = "Ilze";
    change("Ilze Ozola", "2000000");
    EXPECT_EQ(entry(2), (PhoneEntry{"Ilze Ozola", "2000000"}));
    EXPECT_EQ(entry(5), (PhoneEntry{"Ilze Ozola", "2000000"}));

    change("Cita", "3000000");
    EXPECT_EQ(entry(2).Name, "Ilze Ozola");
    EXPECT_EQ(entry(5).Name, "Ilze Ozola");
    EXPECT_EQ(phone.PAdd.Memo1, "");
}

// "&Mainīt" takes only a whole seven-digit number, and a name stays on one line.
TEST_F(Editor, AnIncompleteNumberIsRefusedAndALineBreakBecomesABlank)
{
    const PhoneCatalogue before = phone.Catalogue;
    for (const std::string number : {"", "123456", "12 4567", "12345678"}) {
        SCOPED_TRACE(number);
        change("Anna", number);
        EXPECT_EQ(phone.Catalogue, before);
        EXPECT_EQ(phone.PAdd.Message, "Ievadiet visus septiņus tālruņa numura ciparus!");
        EXPECT_EQ(phone.PAdd.Memo1, "Anna");
        EXPECT_TRUE(phone.PAdd.Button2Enabled);
    }
    change("Anna\r\nBērziņa\nLiepa\rX", "1234567");
    EXPECT_EQ(entry(7).Name, "Anna Bērziņa Liepa X");
    EXPECT_EQ(phone.PAdd.Message, "");
}
