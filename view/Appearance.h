// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's look kept in the settings file: fonts and colours of the question, the answers and the
// countdown caption, the ladder's colours, and the countdown, scrolling-title and clock switches.
#pragma once

#include "view/MainWindowView.h"
#include "settings/IniFile.h"

namespace velmora {

// Every value read takes the current one as its default, so an absent key leaves its property as it is.
// A height read after a size decides where both are present.
// `countdownRunning` is the countdown's switch as the file keeps it beside the look.
void readAppearance(const IniFile& settings, MainWindowView& main, bool& countdownRunning, int pixelsPerInch);

// Writes in a fixed order; a refused write throws files::FileError and the keys after it are not written.
// The ladder colours are the options window's to write.
void writeAppearance(IniFile& settings, const MainWindowView& main, bool countdownRunning);

} // namespace velmora
