// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that do what a click on a picture of the main window does: the three aids and taking the money, so
// that a game can be played without a mouse.
#pragma once

#include <optional>
#include <string>

namespace velmora {

// The main window's pictures that take a click.
enum class ClickablePicture { FiftyFiftyPicture, PhonePicture, AudiencePicture, MoneyBag };

// Function keys, because the letters and digits answer, F1 opens the help and the menus take Ctrl, Alt and Esc.
// F2 … F4 stand in the aids' order from left to right, F5 takes the money.
int functionKeyOf(ClickablePicture picture);
// Nothing for a function key of no picture.
std::optional<ClickablePicture> pictureOfFunctionKey(int functionKey);
// "F2"
std::string keyName(ClickablePicture picture);
// The picture's own hint and its key, "Dators dzēš divas nepareizas atbildes (F2)": what the pointer shows and
// what a screen reader calls the picture.
std::string hintOf(ClickablePicture picture);

} // namespace velmora
