// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's rules.
#include "game/Results.h"

#include "game/Messages.h"
#include "game/ResultsTable.h"

namespace velmora {

Results::Results(SettingsWriter& writer, const Player& player, GameCourse& course)
    : writer_(writer), player_(player), course_(course)
{
    view_.placeCount = " 6";
}

void Results::read()
{
    view_.table = resultsText(writer_.settings(), player_.name(), view_.title);
}

void Results::clearResults()
{
    view_.status = messages::kResultsCleared;
    // The table is shown again a second later, whether or not the file took the writes.
    view_.refreshRunning = true;
    writer_.write([](IniFile& settings) { velmora::clearResults(settings); });
}

void Results::refreshTick()
{
    view_.refreshRunning = false;
    read();
}

void Results::leave()
{
    course_.resumeCountdown();
}

} // namespace velmora
