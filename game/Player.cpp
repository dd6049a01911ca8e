// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's name.
#include "game/Player.h"

#include <utility>

namespace velmora {

Player::Player(SettingsWriter& writer, std::function<void()> startGame) : writer_(writer), startGame_(std::move(startGame)) {}

void Player::read()
{
    name_ = writer_.settings().readString("User", "U2", name_);
}

void Player::write()
{
    writer_.write([this](IniFile& settings) { settings.writeString("User", "U2", name_); });
}

void Player::confirm()
{
    write();
    // The prompt closes right after the button, with the name just written (or just refused).
    justWritten_ = true;
    if (startGame_)
        startGame_();
}

void Player::close()
{
    if (!std::exchange(justWritten_, false))
        write();
}

} // namespace velmora
