// The player-name prompt shown before every game; its field is the player's name for the whole program.
#pragma once

#include "game/LuckyGame.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace velmora {

class NamePrompt : public QDialog {
    Q_OBJECT
public:
    // `gameStarted` redraws the main window once the confirm button has started the game.
    NamePrompt(LuckyGame& game, std::function<void()> gameStarted, QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* Button1;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LuckyGame& game_;
    std::function<void()> gameStarted_;
};

} // namespace velmora
