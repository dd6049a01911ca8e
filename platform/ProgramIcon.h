// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, a stack of gold coins on blue, drawn by the program itself at the sizes desktops ask for.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace velmora {

// The icon drawn for a square of `size` pixels; small sizes get fewer, thicker coins so they stay readable.
// Drawing it costs more than the rest of a start, so only the build draws it (app/IconFiles), into the PNG
// files of the icon theme and of the program's resources.
QImage programIconImage(int size);

// The windows' icon at 16, 32 and 48 pixels, as the build drew it into the program's resources; each size is
// read only when a window asks for it.
QIcon programIcon();
// The drawing at 256 pixels from the same resources, for a window that shows the icon larger than a title bar.
QPixmap largeProgramIcon();

} // namespace velmora
