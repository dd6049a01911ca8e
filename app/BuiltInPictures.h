// Pictures the program draws itself: the stand-ins for missing picture files and the take-the-money picture.
#pragma once

#include <QImage>

namespace pictures {

QImage StageBackdrop();   // 622 × 340, for "Fons.bmp"
QImage FiftyFiftyIcon();  // for "Fifty.bmp"
QImage PhoneIcon();       // for "Phone.bmp"
QImage AudienceIcon();    // for "Hal.bmp"
QImage MoneyBag();        // 25 × 25, the take-the-money picture

} // namespace pictures
