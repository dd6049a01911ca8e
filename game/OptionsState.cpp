// The options window as built.
#include "game/OptionsState.h"

namespace velmora {

const std::string kBackdropDialogTitle = "Izvēlies Fona attēlu";

// Label4Font and the two font dialogs start from these fonts. PictureDialogs starts with the four
// picture file names, relative to the game folder.
OptionsState::OptionsState()
    : Label4Font(FontData::make("MS Sans Serif", 14, false, clBlue)),
      FontDialog1(FontData::make("MS Sans Serif", 8, false, clWindowText)),
      FontDialog2(FontData::make("Times New Roman", 14, true, clSilver, kBalticCharset)),
      PictureDialogs{"Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"}
{
}

} // namespace velmora
