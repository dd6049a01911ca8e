// The About window: the program's icon, name and version, its author and helpers with their addresses, and
// where to look for new versions. Shown modally over a paused countdown.
#pragma once

#include "game/LuckyGame.h"
#include "windows/SecondaryWindow.h"

class ClickableLabel;
class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class AboutWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit AboutWindow(LuckyGame& game, QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* programIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Label4;
    ClickableLabel* Copyright;
    QLabel* Label2;
    ClickableLabel* Label5;
    QLabel* Label1;
    ClickableLabel* Label3;
    QLabel* Label6;
    ClickableLabel* Label7;
    QPushButton* OKButton;

private:
    LuckyGame& game_;
};

} // namespace velmora
