// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dialling a friend, saving the catalogue, and changing it in the editor.
#include "game/PhoneBook.h"
#include "game/Announcements.h"

#include "game/Messages.h"
#include "game/ShownText.h"
#include "settings/IniFile.h"

#include <algorithm>

namespace velmora {

namespace {

// Entry k uses kWordings[k − 1]. Each wording starts and ends with a blank, so it joins the name
// and the suggestion directly.
const std::string kWordings[kPhoneEntries] = {
    " iesaka, sacīt - ",
    " pēc ilgas galvas lauzīšanas,\n\r ieteica izvēlēties atbildi - ",
    " domā, ka pareizi varētu būt\r - ",
    " pēc ilgām pārdomām,\r tomēr izvēlējās, ka varētu būt\r - ",
    " šaubās, bet tomēr iesaka\r atbildēt - ",
    " pārliecināti, iesaka\r atbildi -  ",
    " nešaubīgi, iesaka\r atbildi -  ",
};

// key('V', 3) gives "V3", the name key; 'N' gives the number key, e.g. "N3".
std::string key(char kind, int entry) { return kind + std::to_string(entry); }

} // namespace

PhoneCatalogue placeholderCatalogue()
{
    // The seventh entry's labels are Label14 and Label15: Label13 is the friend's answer.
    PhoneCatalogue catalogue;
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        // Entries 1 to 6 take labels 2·entry − 1 and the next, e.g. entry 3 gives Label5 and
        // Label6. Entry 7 takes Label14 and Label15.
        const int name = entry < kPhoneEntries ? 2 * entry - 1 : 14;
        catalogue[static_cast<std::size_t>(entry - 1)] = {"Label" + std::to_string(name), "Label" + std::to_string(name + 1)};
    }
    return catalogue;
}

void readCatalogue(const IniFile& settings, PhoneCatalogue& catalogue)
{
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        PhoneEntry& e = catalogue[static_cast<std::size_t>(entry - 1)];
        // Each read falls back on the entry's current text, so a missing key keeps the placeholder
        // or the earlier value.
        e.name = settings.readString("Phone", key('V', entry), e.name);
        e.number = settings.readString("Phone", key('N', entry), e.number);
    }
}

void writeCatalogue(IniFile& settings, const PhoneCatalogue& catalogue)
{
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        const PhoneEntry& e = catalogue[static_cast<std::size_t>(entry - 1)];
        settings.writeString("Phone", key('V', entry), e.name);
        settings.writeString("Phone", key('N', entry), e.number);
    }
}

std::string friendAnswer(int entry, const std::string& name, const std::string& suggestion)
{
    // entry 1 to 7 picks its wording directly from kWordings.
    return name + kWordings[entry - 1] + suggestion;
}

PhoneBook::PhoneBook(SettingsWriter& writer, MessageBoxes& boxes, Windows& windows, ScreenReader& screenReader,
                     const std::string& suggestion)
    : writer_(writer), boxes_(boxes), windows_(windows), screenReader_(screenReader), suggestion_(suggestion)
{
}

void PhoneBook::read()
{
    readCatalogue(writer_.settings(), phone_.catalogue);
}

void PhoneBook::dial(char digit)
{
    // Digits are appended as dialled; the number is compared only when the player calls.
    phone_.dialled += digit;
    screenReader_.announce(announcements::dialled(digit));
}

void PhoneBook::call()
{
    bool answered = false;
    // Every entry whose number matches writes the answer, so when two entries share a number the
    // later one is shown.
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        const PhoneEntry& e = phone_.catalogue[static_cast<std::size_t>(entry - 1)];
        if (e.number == phone_.dialled) {
            phone_.friendAnswerShown = true;
            phone_.friendAnswer = friendAnswer(entry, e.name, suggestion_);
            answered = true;
        }
    }
    if (answered)
        screenReader_.announce(announcements::friendSays(phone_.friendAnswer));
    // The number is checked again after the answer: a listed number asks nothing, and an unlisted
    // one offers the editor.
    checkDialledNumber();
}

void PhoneBook::checkDialledNumber()
{
    const bool listed = std::any_of(phone_.catalogue.begin(), phone_.catalogue.end(),
                                    [this](const PhoneEntry& e) { return e.number == phone_.dialled; });
    // The editor opens only when the player answers yes.
    if (!listed && boxes_.ask(MessageKind::Information, messages::kNumberNotInCatalogue))
        windows_.show(WindowId::PhoneBookEditor);
}

void PhoneBook::clearNumber()
{
    phone_.dialled.clear();
    phone_.friendAnswerShown = false;
    screenReader_.announce(announcements::kNumberCleared);
}

void PhoneBook::editPhoneBook()
{
    windows_.show(WindowId::PhoneBookEditor);
}

void PhoneBook::close()
{
    // The catalogue is written before the display is reset. The writer is handed the work as a
    // callback.
    writer_.write([this](IniFile& settings) { writeCatalogue(settings, phone_.catalogue); });
    phone_.friendAnswerShown = false;
    phone_.dialled.clear();
}

void PhoneBook::readEditor()
{
    const IniFile settings = writer_.settings();
    // The editor starts with the seventh friend selected, read from Game.ini with the catalogue's
    // name as fallback.
    editor_.selectedName = settings.readString("Phone", "V7", phone_.catalogue[kPhoneEntries - 1].name);
    for (int entry = 1; entry <= kPhoneEntries; ++entry) {
        const auto k = static_cast<std::size_t>(entry - 1);
        // The names are read afresh from Game.ini, falling back on the catalogue; the list holds
        // no numbers.
        editor_.names[k] = settings.readString("Phone", "V" + std::to_string(entry), phone_.catalogue[k].name);
    }
    editor_.newNumberEnabled = false;
    editor_.changeEnabled = false;
}

void PhoneBook::selectName(const std::string& name)
{
    editor_.selectedName = name;
}

void PhoneBook::typeName(const std::string& text)
{
    // Typing a name enables the number field, and each edit clears the last problem.
    editor_.newName = oneLine(text);
    editor_.newNumberEnabled = true;
    editor_.problem.clear();
}

void PhoneBook::typeNumber(const std::string& text)
{
    editor_.newNumber = text;
    // Typing a number enables "&Mainīt".
    editor_.changeEnabled = true;
    editor_.problem.clear();
}

void PhoneBook::change()
{
    if (!editor_.changeEnabled)
        return;
    const std::string& number = editor_.newNumber;
    // Exactly seven ASCII digits are needed, e.g. "2612345". Six digits, or a blank among them,
    // fail with kNumberIncomplete and change nothing.
    if (number.size() != 7 || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        editor_.problem = messages::kNumberIncomplete;
        return;
    }
    bool found = false;
    // Every entry with the selected name is changed, not only the first.
    for (PhoneEntry& e : phone_.catalogue) {
        if (e.name == editor_.selectedName) {
            e.name = editor_.newName;
            e.number = number;
            found = true;
        }
    }
    if (!found) {
        editor_.problem = messages::kNameNotInCatalogue;
        return;
    }
    // The list is rebuilt from the catalogue so it shows the new name. The fields are emptied and
    // the buttons disabled until the next edit.
    for (std::size_t k = 0; k < kPhoneEntries; ++k)
        editor_.names[k] = phone_.catalogue[k].name;
    editor_.newNumberEnabled = false;
    editor_.changeEnabled = false;
    editor_.newName.clear();
    editor_.newNumber.clear();
    editor_.problem.clear();
}

} // namespace velmora
