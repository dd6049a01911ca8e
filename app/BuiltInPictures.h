// Pictures the program draws itself: the stand-ins for missing picture files and the take-the-money picture.
#pragma once

#include "game/Pictures.h"

#include <QImage>

#include <optional>
#include <string>

namespace pictures {

QImage StageBackdrop();   // 622 × 340, for "Fons.bmp"
QImage FiftyFiftyIcon();  // for "Fifty.bmp"
QImage PhoneIcon();       // for "Phone.bmp"
QImage AudienceIcon();    // for "Hal.bmp"
QImage MoneyBag();        // 25 × 25, the take-the-money picture

// A picture as the main window draws it: its file's bytes decoded, or the drawing of our own where it has none
// or they cannot be read.
QImage Shown(PictureId id, const std::string& bytes);
// The same as a bitmap file to write back; nothing when the bytes cannot be read.
std::optional<std::string> AsBitmap(PictureId id, const std::string& bytes);

} // namespace pictures
