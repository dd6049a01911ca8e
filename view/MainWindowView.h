// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows, as the rules leave it after each event: captions, fonts, colours, places and
// what is shown. No rule lives here; the window only draws it.
#pragma once

#include "view/Answers.h"
#include "view/Font.h"
#include "view/MoneyLadder.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

struct TextLabel {
    std::string caption;
    bool visible = false;
    FontData font;
};

struct MainWindowView {
    MainWindowView();

    std::string title = "Velmora";
    bool titleScrolling = false;
    TextLabel question;
    AnswerLabels answers;
    int focusedAnswer = 0; // 1 … 4, the answer the keys are on; 0 while none is shown
    MoneyLadder ladder;

    // The aids' pictures and the money bag (taking the money), which stands beside the last rung won.
    bool fiftyFiftyShown = false;
    bool phoneShown = false;
    bool audienceShown = false;
    bool moneyBagShown = false;
    int moneyBagTop = 330;

    TextLabel countdownCaption;          // "Laiks pārdomām:"
    bool countdownCaptionEnabled = true; // once disabled its caption is drawn greyed
    bool secondsShown = false;           // the LED display of the seconds left
    bool clockShown = false;
    bool stopItemShown = true;           // the menu item "Apturēt"
    std::string friendSuggestion;        // kept for the phone window

    std::array<std::int32_t, 15> questionCounts{}; // blocks in each question file, taken at start
};

} // namespace velmora
