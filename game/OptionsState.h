// The options window's controls as the rules keep them: the countdown's length and switch, the two check
// boxes, the controls that follow the switch, and the dialogs, each of which keeps its last value for the run.
#pragma once

#include "view/Font.h"
#include "game/PictureSet.h"

#include <array>
#include <string>

namespace velmora {

struct OptionsState {
    OptionsState();

    int TrackBar1Position = 10;
    bool RadioButton1 = true;  // countdown on
    bool RadioButton2 = false; // countdown off
    bool CheckBox1 = false;    // scrolling title
    bool CheckBox2 = false;    // clock

    // What the countdown switch shows and hides in the window itself.
    bool Button2Enabled = true;         // the countdown caption's font
    bool CountdownControlsShown = true; // Label1, Label2, Label3 shown and TrackBar1 usable
    bool Label4Visible = false;         // "Taimeris izslēgts!"
    std::string Label4Caption;
    FontData Label4Font;

    FontData FontDialog1; // the countdown caption's
    FontData FontDialog2; // the question's and the answers'
    Color ColorDialog1 = clBlack; // the ordinary sums
    Color ColorDialog2 = clBlack; // the guaranteed sums and the top prize
    std::array<std::string, kPictureCount> PictureDialogs; // file names, relative to the game folder at first
};

// The title of the backdrop's picture dialog; the others have the desktop's own.
extern const std::string kBackdropDialogTitle;

} // namespace velmora
