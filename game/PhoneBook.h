// The friends' phone catalogue, and the state and events of the phone window and of the catalogue editor
// that works on it.
#pragma once

#include "game/GameHost.h"

#include <array>
#include <filesystem>
#include <string>

namespace velmora {

class IniFile;

constexpr int kPhoneEntries = 7;

struct PhoneEntry {
    std::string Name;
    std::string Number; // compared as text; the editor only ever writes seven digits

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

extern const std::string kNumberNotInCatalogue;
extern const std::string kNumberIncomplete;

// The catalogue editor's controls.
struct PhoneBookEditorView {
    std::string CBox1Text;                          // what a change is matched against
    std::array<std::string, kPhoneEntries> CBox1Items; // filled once at start, never refreshed
    std::string Memo1;                              // the new name
    std::string MaskEdit1;                          // the new number as typed: digits, blanks stripped
    bool MaskEdit1Enabled = false;
    bool Button2Enabled = false;                    // "&Mainīt"
    std::string Message;                            // why the last "&Mainīt" changed nothing; empty otherwise
};

class PhoneBook {
public:
    // `suggestion` is the main window's L17, read when a call connects.
    PhoneBook(GameHost& host, std::filesystem::path folder, const std::string& suggestion);

    PhoneCatalogue Catalogue = placeholderCatalogue(); // the labels Label1 … Label15
    std::string Edit1;                                  // the dialled number
    std::string Label13;                                // the friend's answer
    bool Label13Visible = false;
    PhoneBookEditorView PAdd;

    // The phone window.
    void FormCreate();
    void ReadParams();
    void WriteParams();
    void DigitClick(char digit); // Button1Click … Button9Click, Button11Click
    void Button10Click();        // dial
    void Button12Click();        // Clear
    void Button13Click();        // "Labot &katalogu"
    // Every close: the catalogue is saved (a refused write is reported and the close goes on), then the
    // answer is hidden and the display emptied.
    void FormClose();

    // The catalogue editor; its FormCreate runs once the phone window has read the catalogue.
    void PAddFormCreate();
    void PAddReadParams();
    // The player's own edits; emptying the fields after a change is not one.
    void PAddMemo1Change(const std::string& text);
    void PAddMaskEdit1Change(const std::string& text);
    void PAddButton2Click(); // "&Mainīt"

private:
    void CheckDialledNumber();

    GameHost& host_;
    std::filesystem::path folder_;
    const std::string& suggestion_;
};

} // namespace velmora
