// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's rules: the table as text, its clearing, and its one refresh a second after that.
#pragma once

#include "game/GameCourse.h"
#include "game/Player.h"
#include "game/SettingsWriter.h"

#include <string>

namespace velmora {

struct ResultsView {
    std::string title = "Esošo un topošo, miljonāru saraksts...";
    std::string table;       // a line per place
    std::string placeCount;  // the status bar's first panel
    std::string status;      // the status bar's second panel
    bool refreshRunning = false; // the table is shown again a second after clearing
};

class Results {
public:
    Results(SettingsWriter& writer, const Player& player, GameCourse& course);

    const ResultsView& view() const { return view_; }

    // At start, and before the window is shown: the table as Game.ini holds it.
    void read();
    // "&Dzēst": every name "Dzēsts", every sum 0.
    void clearResults();
    void refreshTick();
    // "&Iziet": the countdown goes on.
    void leave();

private:
    SettingsWriter& writer_;
    const Player& player_;
    GameCourse& course_;
    ResultsView view_;
};

} // namespace velmora
