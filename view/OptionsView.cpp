// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options window as built.
#include "view/OptionsView.h"

namespace velmora {

OptionsView::OptionsView()
    : offNoticeFont(FontData::make("MS Sans Serif", 14, false, clBlue)),
      pictureFiles{"Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"}
{
}

} // namespace velmora
