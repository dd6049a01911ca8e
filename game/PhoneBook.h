// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The friends' phone book: the phone window that dials a friend and hears the suggestion, and the editor that
// changes a friend's name and number.
#pragma once

#include "game/Seams.h"
#include "game/SettingsWriter.h"

#include <array>
#include <string>

namespace velmora {

class IniFile;

constexpr int kPhoneEntries = 7;

struct PhoneEntry {
    std::string name;
    std::string number; // compared as text; the editor only ever writes seven digits

    bool operator==(const PhoneEntry&) const = default;
};

// Entry 1 … 7 at index 0 … 6.
using PhoneCatalogue = std::array<PhoneEntry, kPhoneEntries>;

// The captions the phone window's labels are built with, kept while Game.ini has no catalogue.
PhoneCatalogue placeholderCatalogue();

// Section "Phone", keys "V1", "N1", …, "V7", "N7" in that order. Each absent key keeps the entry's text.
void readCatalogue(const IniFile& settings, PhoneCatalogue& catalogue);
// Throws files::FileError when the file refuses a write.
void writeCatalogue(IniFile& settings, const PhoneCatalogue& catalogue);

// What the friend of entry 1 … 7 says: the name, that entry's own wording, then the suggestion, with "\r" and
// "\n" as line breaks.
std::string friendAnswer(int entry, const std::string& name, const std::string& suggestion);

struct PhoneView {
    PhoneCatalogue catalogue = placeholderCatalogue();
    std::string dialled;
    std::string friendAnswer;
    bool friendAnswerShown = false;
};

struct PhoneBookEditorView {
    std::string selectedName;                         // whose entry a change replaces
    std::array<std::string, kPhoneEntries> names;     // the list: read at start, then the catalogue's after a change
    std::string newName;
    std::string newNumber;                            // as typed: digits, blanks stripped
    bool newNumberEnabled = false;
    bool changeEnabled = false;                       // "&Mainīt"
    std::string problem;                              // why the last "&Mainīt" changed nothing; empty otherwise
};

class PhoneBook {
public:
    // `suggestion` is the friend's suggestion as the main window keeps it, read when a call connects.
    PhoneBook(SettingsWriter& writer, MessageBoxes& boxes, Windows& windows, ScreenReader& screenReader,
              const std::string& suggestion);

    const PhoneView& phone() const { return phone_; }
    const PhoneBookEditorView& editor() const { return editor_; }

    // At start: the catalogue, then the editor's list.
    void read();
    void readEditor();

    // The phone window. Each digit dialled, the cleared number and the friend's answer are told to a screen
    // reader as well.
    void dial(char digit);
    void call();
    void clearNumber();
    void editPhoneBook();
    // Every close: the catalogue is saved (a refused write is said once), then the answer is hidden and the
    // display emptied.
    void close();

    // The editor. The player's own edits; emptying the fields after a change is not one.
    void selectName(const std::string& name);
    void typeName(const std::string& text);
    void typeNumber(const std::string& text);
    // "&Mainīt": every entry of the chosen name. When no entry has that name, nothing changes, the fields keep
    // what was typed, and the problem says why.
    void change();

private:
    void checkDialledNumber();

    SettingsWriter& writer_;
    MessageBoxes& boxes_;
    Windows& windows_;
    ScreenReader& screenReader_;
    const std::string& suggestion_;
    PhoneView phone_;
    PhoneBookEditorView editor_;
};

} // namespace velmora
