// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player-name prompt shown before every game; its field is the player's name for the whole program.
#pragma once

#include "game/Player.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace velmora {

class NamePrompt : public QDialog {
    Q_OBJECT
public:
    // `gameStarted` redraws the main window once the confirm button has started the game.
    NamePrompt(Player& player, std::function<void()> gameStarted, QWidget* parent = nullptr);

    // Shows the player's name as the rules keep it.
    void refresh();

    QLineEdit* nameField;
    QPushButton* confirmButton; // "&Tālāk>>"

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Player& player_;
    std::function<void()> gameStarted_;
};

} // namespace velmora
