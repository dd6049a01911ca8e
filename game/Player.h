// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's name, asked before every game and kept in Game.ini for the results table.
#pragma once

#include "game/SettingsWriter.h"

#include <functional>
#include <string>

namespace velmora {

class Player {
public:
    // `startGame` runs once the player has confirmed the name.
    Player(SettingsWriter& writer, std::function<void()> startGame);

    const std::string& name() const { return name_; }
    // At start: "U2" in "User", the name of the last game.
    void read();
    // The name as the player types it.
    void setName(const std::string& name) { name_ = name; }
    // "&Tālāk>>": the name is written and the game starts; the prompt then closes without writing it again.
    void confirm();
    // Every close of the prompt, whichever way: the name is kept.
    void close();

private:
    void write();

    SettingsWriter& writer_;
    std::function<void()> startGame_;
    std::string name_;
    bool justWritten_ = false;
};

} // namespace velmora
