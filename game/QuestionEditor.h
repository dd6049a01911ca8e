// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Adding a question of the player's own: the guided order in which a question and its four answers are typed
// and the right one marked, and the saving of the block at the end of the chosen level's file.
#pragma once

#include "game/QuestionBank.h"
#include "game/Seams.h"
#include "view/QuestionEditorView.h"

#include <array>
#include <optional>
#include <string>

namespace velmora {

// The entries of the file list; entry k saves into the file of level k.
extern const std::array<std::string, kLevelCount> kTargetFileCaptions;

class QuestionEditor {
public:
    QuestionEditor(QuestionBank& bank, MessageBoxes& boxes, Windows& windows, int pixelsPerInch = 96);

    const QuestionEditorView& view() const { return view_; }
    int pixelsPerInch() const { return pixelsPerInch_; }

    // The fields as at creation; the list's and "&Saglabāt"'s enabled states are left as they are.
    void reset();
    void startNew();                             // "&Jauns"
    void type(int field, const std::string& text); // field 1 the question, 2 … 5 the answers A … D
    void markRight(int k);                       // k = 1 … 4
    void chooseLevel(int index);
    // A refused save is shown in an error box, every time, and leaves "&Saglabāt" enabled.
    void save();                                 // "&Saglabāt"
    // "&Aizvērt": resets, then asks the main window to close.
    void closeGame();
    // The font the dialog returned, or nothing when the player cancelled it; the fields get the dialog's font
    // either way.
    void chooseFont(const std::optional<FontData>& chosen);

    // The five lines as they are saved: the marked answer followed by "*".
    QuestionBlock block() const;

private:
    QuestionBank& bank_;
    MessageBoxes& boxes_;
    Windows& windows_;
    int pixelsPerInch_;
    QuestionEditorView view_;
};

} // namespace velmora
