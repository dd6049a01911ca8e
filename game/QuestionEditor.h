// The add-question window's controls and events: the guided order in which a question and its four answers are
// typed and the right one marked, and the saving of the block at the end of the chosen level's file.
#pragma once

#include "view/Font.h"
#include "game/GameHost.h"
#include "game/QuestionBank.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// The entries of the file list; entry k saves into the file of level k.
extern const std::array<std::string, kLevelCount> kTargetFileCaptions;

class QuestionEditor {
public:
    QuestionEditor(GameHost& host, std::filesystem::path folder, int pixelsPerInch = 96);

    // An edit is available when the player may type into it; an unavailable one is disabled and grey.
    std::array<std::string, 5> Edits;       // Edit1 the question, Edit2 … Edit5 the answers A … D
    std::array<bool, 5> EditsAvailable{};
    bool RadioButtonsVisible = false;
    int Checked = 0;                        // RadioButton1 … RadioButton4, 0 when none is selected
    bool FilterComboBox1Enabled = false;
    bool FilterComboBox1Available = false;  // the window colour rather than grey
    int FilterComboBox1Index = 0;           // the level whose file is written
    bool Button2Enabled = false;            // "&Saglabāt"
    FontData EditFont;                      // Edit1 … Edit5
    FontData FontDialog1;                   // what the font dialog holds

    // The controls as at creation; the list's and "&Saglabāt"'s enabled states are left as they are.
    void FormCreate();
    void Button1Click();                              // "&Jauns"
    void EditChange(int k, const std::string& text);  // Edit1Change … Edit5Change, k = 1 … 5
    void RadioButtonClick(int k);                     // RadioButton1Click … RadioButton4Click, k = 1 … 4
    void FilterComboBox1Change(int index);
    // A refused save is shown in an error box and leaves "&Saglabāt" enabled.
    void Button2Click();                              // "&Saglabāt"
    void Button3Click();                              // "&Aizvērt": resets, then asks the main window to close
    // The font the dialog returned, or nothing when the player cancelled it; the edits get the dialog's font
    // either way.
    void Button4Click(const std::optional<FontData>& chosen); // "Mainīt &Fontu"
    void BitBtn1Click();                              // "&Palīdzība"

    // The five lines as they are saved: the selected answer followed by "*".
    QuestionBlock Block() const;

private:
    GameHost& host_;
    std::filesystem::path folder_;
    int pixelsPerInch_;
};

} // namespace velmora
