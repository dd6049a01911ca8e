// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, a stack of gold coins on blue, drawn by the program itself at the sizes desktops ask for.
#pragma once

#include <QIcon>
#include <QImage>

namespace velmora {

// The icon drawn for a square of `size` pixels; small sizes get fewer, thicker coins so they stay readable.
QImage programIconImage(int size);

// The icon at 16, 32, 48 and 256 pixels.
QIcon programIcon();

} // namespace velmora
