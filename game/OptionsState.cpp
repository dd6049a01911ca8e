// The options window as built.
#include "game/OptionsState.h"

const std::string kBackdropDialogTitle = "Izvēlies Fona attēlu";

OptionsState::OptionsState()
    : Label4Font(FontData::Make("MS Sans Serif", 14, false, clBlue)),
      FontDialog1(FontData::Make("MS Sans Serif", 8, false, clWindowText)),
      FontDialog2(FontData::Make("Times New Roman", 14, true, clSilver, kBalticCharset)),
      PictureDialogs{"Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"}
{
}
