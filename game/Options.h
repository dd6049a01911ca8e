// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options window's rules: the countdown's length and switch, the fonts, the pictures, the ladder's
// colours, the scrolling title and the clock. Every change reaches the main window at once; the window's
// settings are written whenever it closes.
#pragma once

#include "game/Countdown.h"
#include "game/GameCourse.h"
#include "game/PictureSet.h"
#include "game/Seams.h"
#include "game/SettingsWriter.h"
#include "view/MainWindowView.h"
#include "view/OptionsView.h"

#include <optional>
#include <string>

namespace velmora {

class Options {
public:
    Options(MainWindowView& main, Countdown& countdown, GameCourse& course, PictureSet& pictures,
            SettingsWriter& writer, MessageBoxes& boxes, PictureCodec& codec, int pixelsPerInch = 96);

    const OptionsView& view() const { return view_; }
    const Countdown& countdown() const { return countdown_; }
    const std::filesystem::path& folder() const { return writer_.folder(); }
    // What each dialog opens at: what it changes, as the main window shows it now.
    const FontData& captionFont() const { return main_.countdownCaption.font; }
    const FontData& questionFont() const { return main_.question.font; }
    Color ladderColour() const { return main_.ladder[1].font.color; }
    Color guaranteedColour() const { return main_.ladder[5].font.color; }

    // At start: the countdown's length and switch, the scrolling title and the clock.
    void read();

    void setCountdownLength(int seconds);
    void switchCountdownOn();
    void switchCountdownOff();
    // A dialog hands over what the player chose in it, nothing for a cancel, which changes nothing.
    void chooseCaptionFont(const std::optional<FontData>& chosen);
    void chooseQuestionFont(const std::optional<FontData>& chosen);
    // The picture file named in the dialog, relative to the game folder.
    void choosePicture(PictureId id, const std::optional<std::string>& chosen);
    void chooseLadderColour(const std::optional<Color>& chosen);
    void chooseGuaranteedColour(const std::optional<Color>& chosen);
    void setTitleScrolling(bool on);
    void setClockShown(bool shown);
    // "&Labi": ends a game in progress, recording nothing.
    void confirm();
    // Every close, whichever way: the window's settings are written.
    void close();

private:
    void showCountdownOn();
    void showCountdownOff();

    OptionsView view_;
    MainWindowView& main_;
    Countdown& countdown_;
    GameCourse& course_;
    PictureSet& pictures_;
    SettingsWriter& writer_;
    MessageBoxes& boxes_;
    PictureCodec& codec_;
};

} // namespace velmora
