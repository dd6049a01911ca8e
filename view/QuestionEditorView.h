// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the add-question window shows: the five fields, which of them the player may type into, the right
// answer's mark, the chosen file and the fields' font.
#pragma once

#include "view/Font.h"

#include <array>
#include <string>

namespace velmora {

struct QuestionEditorView {
    std::array<std::string, 5> fields;     // the question, then the answers A … D
    std::array<bool, 5> fieldsOpen{};      // may be typed into; a closed one is disabled and grey
    bool marksShown = false;               // the four "right answer" buttons
    int rightAnswer = 0;                   // 1 … 4, 0 when none is marked
    bool levelListEnabled = false;
    bool levelListOpen = false;            // the window colour rather than grey
    int level = 0;                         // the level whose file is written
    bool saveEnabled = false;              // "&Saglabāt"
    FontData fieldFont;
    FontData fontDialog;                   // what the font dialog holds
};

} // namespace velmora
