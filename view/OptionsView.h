// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the options window shows: the countdown's switch and the controls it shows and hides, the two check
// boxes, and the values the window's dialogs hold, each kept for the run.
#pragma once

#include "view/Font.h"

#include <array>
#include <string>

namespace velmora {

struct OptionsView {
    OptionsView();

    bool countdownOn = true;   // "&Ieslēgts"
    bool countdownOff = false; // "I&zslēgts"; the settings may leave neither selected
    bool titleScrolling = false;
    bool clockShown = false;

    bool captionFontEnabled = true;     // the countdown caption's font button
    bool countdownControlsShown = true; // the length, its labels and its slider
    bool offNoticeShown = false;        // "Taimeris izslēgts!"
    std::string offNotice;
    FontData offNoticeFont;

    FontData captionFont;              // the countdown caption's, as its dialog holds it
    FontData questionFont;             // the question's and the answers'
    Color ordinaryColour = clBlack;    // the ordinary sums
    Color guaranteedColour = clBlack;  // the guaranteed sums and the top prize
    std::array<std::string, 4> pictureFiles; // in the order of PictureId; relative to the game folder at first
};

} // namespace velmora
