// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the options window shows: the countdown's switch and the controls it shows and hides, the two check
// boxes, and the pictures' files its dialogs offer, each kept for the run. The font and colour dialogs open at
// what the main window shows.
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

    std::array<std::string, 4> pictureFiles; // in the order of PictureId; relative to the game folder at first
};

} // namespace velmora
