// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's hint timings: a hint comes 1 000 ms after the pointer rests, and moves to a neighbouring
// control after 10 ms. How long it stays is set per control (10 000 ms in the game).
#pragma once

class QApplication;

namespace velmora {

void applyHintTimings(QApplication& app);

} // namespace velmora
