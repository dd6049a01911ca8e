// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options window: the countdown, fonts, pictures, ladder colours, scrolling title and clock. Every change
// reaches the main window at once; the window's settings are written whenever it closes.
#pragma once

#include "game/HelpLinks.h"
#include "game/Options.h"
#include "windows/SecondaryWindow.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace velmora {

class OptionsWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // `mainWindowChanged` redraws the main window after each change made here.
    OptionsWindow(Options& options, HelpLinks& links, int pixelsPerInch, std::function<void()> mainWindowChanged,
                  QWidget* parent = nullptr);

    void refresh() override;
    // Every close writes the window's settings.
    void done(int result) override;

    QGroupBox* countdownGroup;
    QRadioButton* countdownOnButton;  // "&Ieslēgts"
    QRadioButton* countdownOffButton; // "I&zslēgts"
    QLabel* lengthCaption;            // "Apdomas laiks jautājumam ="
    QLabel* countdownLength;          // the length in seconds
    QLabel* secondsCaption;           // "sek."
    QLabel* offNotice;                // "Taimeris izslēgts!"
    QSlider* lengthSlider;
    QPushButton* captionFontButton;               // the countdown caption's font
    QPushButton* questionFontButton;              // the question's and answers' font
    std::array<QPushButton*, 4> pictureButtons{}; // in the order of PictureId
    QPushButton* ordinaryColourButton;            // the ordinary sums' colour
    QPushButton* guaranteedColourButton;          // the guaranteed sums' colour
    QCheckBox* scrollingTitleBox;
    QCheckBox* clockBox;
    QPushButton* okButton;     // "&Labi"
    QPushButton* cancelButton; // "At&celt"
    QPushButton* helpButton;   // "&Palīdzība"

private:
    // Runs one of the rules' handlers, then draws this window and the main window from the state it left.
    void handle(const std::function<void()>& handler);
    // The player's choice in a dialog, nothing for a cancel.
    std::optional<FontData> askForFont(const FontData& current);
    std::optional<Color> askForColour(Color current);
    std::optional<std::string> askForPicture(PictureId id);

    Options& options_;
    HelpLinks& links_;
    const int pixelsPerInch_;
    std::function<void()> mainWindowChanged_;
};

} // namespace velmora
