// Dialling a friend, saving the catalogue, and changing it in the editor.
#include "game/PhoneBook.h"

#include "game/ShownText.h"
#include "settings/IniFile.h"

#include <algorithm>

namespace velmora {

const std::string kNumberNotInCatalogue =
    "Tāds tālruņa numurs nav norādīts katalogā!\r\r     Vai vēlaties labot katalogu?";
const std::string kNumberIncomplete = "Ievadiet visus septiņus tālruņa numura ciparus!";

namespace {

const std::string kWordings[kPhoneEntries] = {
    " iesaka, sacīt - ",
    " pēc ilgas galvas lauzīšanas,\n\r ieteica izvēlēties atbildi - ",
    " domā, ka pareizi varētu būt\r - ",
    " pēc ilgām pārdomām,\r tomēr izvēlējās, ka varētu būt\r - ",
    " šaubās, bet tomēr iesaka\r atbildēt - ",
    " pārliecināti, iesaka\r atbildi -  ",
    " nešaubīgi, iesaka\r atbildi -  ",
};

std::string Key(char kind, int entry) { return kind + std::to_string(entry); }

} // namespace

PhoneCatalogue placeholderCatalogue()
{
    // The seventh entry's labels are Label14 and Label15: Label13 is the friend's answer.
    PhoneCatalogue catalogue;
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        const int name = entry < kPhoneEntries ? 2 * entry - 1 : 14;
        catalogue[static_cast<std::size_t>(entry - 1)] = {"Label" + std::to_string(name), "Label" + std::to_string(name + 1)};
    }
    return catalogue;
}

void readCatalogue(const IniFile& settings, PhoneCatalogue& catalogue)
{
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        PhoneEntry& e = catalogue[static_cast<std::size_t>(entry - 1)];
        e.Name = settings.readString("Phone", Key('V', entry), e.Name);
        e.Number = settings.readString("Phone", Key('N', entry), e.Number);
    }
}

void writeCatalogue(IniFile& settings, const PhoneCatalogue& catalogue)
{
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        const PhoneEntry& e = catalogue[static_cast<std::size_t>(entry - 1)];
        settings.writeString("Phone", Key('V', entry), e.Name);
        settings.writeString("Phone", Key('N', entry), e.Number);
    }
}

std::string friendAnswer(int entry, const std::string& name, const std::string& suggestion)
{
    return name + kWordings[entry - 1] + suggestion;
}

PhoneBook::PhoneBook(GameHost& host, std::filesystem::path folder, const std::string& suggestion)
    : host_(host), folder_(std::move(folder)), suggestion_(suggestion)
{
}

void PhoneBook::FormCreate()
{
    ReadParams();
}

void PhoneBook::ReadParams()
{
    readCatalogue(IniFile::game(folder_), Catalogue);
}

void PhoneBook::WriteParams()
{
    IniFile::game(folder_).batch([this](IniFile& settings) { writeCatalogue(settings, Catalogue); });
}

void PhoneBook::DigitClick(char digit)
{
    Edit1 += digit;
}

void PhoneBook::Button10Click()
{
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        const PhoneEntry& e = Catalogue[static_cast<std::size_t>(entry - 1)];
        if (e.Number == Edit1) {
            Label13Visible = true;
            Label13 = friendAnswer(entry, e.Name, suggestion_);
        }
    }
    CheckDialledNumber();
}

void PhoneBook::CheckDialledNumber()
{
    const bool listed = std::any_of(Catalogue.begin(), Catalogue.end(), [this](const PhoneEntry& e) { return e.Number == Edit1; });
    if (!listed && host_.Ask(MessageKind::Information, kNumberNotInCatalogue))
        host_.ShowPhoneEditor();
}

void PhoneBook::Button12Click()
{
    Edit1.clear();
    Label13Visible = false;
}

void PhoneBook::Button13Click()
{
    host_.ShowPhoneEditor();
}

void PhoneBook::FormClose()
{
    WriteOrReport(host_, [this] { WriteParams(); });
    Label13Visible = false;
    Edit1.clear();
}

void PhoneBook::PAddFormCreate()
{
    PAddReadParams();
    PAdd.MaskEdit1Enabled = false;
    PAdd.Button2Enabled = false;
}

void PhoneBook::PAddReadParams()
{
    const IniFile settings = IniFile::game(folder_);
    PAdd.CBox1Text = settings.readString("Phone", "V7", Catalogue[kPhoneEntries - 1].Name);
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        const auto k = static_cast<std::size_t>(entry - 1);
        PAdd.CBox1Items[k] = settings.readString("Phone", Key('V', entry), Catalogue[k].Name);
    }
}

void PhoneBook::PAddMemo1Change(const std::string& text)
{
    PAdd.Memo1 = oneLine(text);
    PAdd.MaskEdit1Enabled = true;
    PAdd.Message.clear();
}

void PhoneBook::PAddMaskEdit1Change(const std::string& text)
{
    PAdd.MaskEdit1 = text;
    PAdd.Button2Enabled = true;
    PAdd.Message.clear();
}

void PhoneBook::PAddButton2Click()
{
    if (!PAdd.Button2Enabled)
        return;
    const std::string& number = PAdd.MaskEdit1;
    if (number.size() != 7 || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        PAdd.Message = kNumberIncomplete;
        return;
    }
    for (PhoneEntry& e : Catalogue) {
        if (e.Name == PAdd.CBox1Text) {
            e.Name = PAdd.Memo1;
            e.Number = number;
        }
    }
    PAdd.MaskEdit1Enabled = false;
    PAdd.Button2Enabled = false;
    PAdd.Memo1.clear();
    PAdd.MaskEdit1.clear();
    PAdd.Message.clear();
}

} // namespace velmora
