// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the program draws itself: the stand-ins for missing picture files and the take-the-money picture.
#pragma once

#include "game/PictureSet.h"

#include <QImage>

#include <optional>
#include <string>

namespace velmora {

namespace pictures {

// Each drawn at `dpr` device pixels to a pixel of the window, so that it stays sharp on a scaled screen; the
// image carries that ratio, and its size in the window's pixels is the one given here.
QImage stageBackdrop(qreal dpr = 1);   // 622 × 340, for "Fons.bmp"
QImage fiftyFiftyIcon(qreal dpr = 1);  // 60 × 40, for "Fifty.bmp"
QImage phoneIcon(qreal dpr = 1);       // 60 × 40, for "Phone.bmp"
QImage audienceIcon(qreal dpr = 1);    // 60 × 40, for "Hal.bmp"
QImage moneyBag(qreal dpr = 1);        // 25 × 25, the take-the-money picture

// A picture as the main window draws it: its file's bytes decoded, or the drawing of our own where it has none
// or they cannot be read. A file that holds our own drawing, as the program writes it back, is drawn anew at
// `dpr`; any other file's picture is as the file has it.
QImage shown(PictureId id, const std::string& bytes, qreal dpr = 1);
// The same as a bitmap file to write back, always at one device pixel a pixel; nothing when the bytes cannot
// be read.
std::optional<std::string> asBitmap(PictureId id, const std::string& bytes);

} // namespace pictures

} // namespace velmora
