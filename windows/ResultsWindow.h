// The results window: the six places of the results table as text, and clearing the table. Shown beside the
// game without blocking it.
#pragma once

#include "game/LuckyGame.h"
#include "windows/SecondaryWindow.h"

#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;

namespace velmora {

class ResultsWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // `countdownResumed` redraws the main window once "&Iziet" has let the countdown go on.
    ResultsWindow(LuckyGame& game, std::function<void()> countdownResumed, QWidget* parent = nullptr);

    void refresh() override;

    QGroupBox* GroupBox1;
    QPlainTextEdit* Memo1;
    QPushButton* Button2; // "&Iziet"
    QPushButton* Button1; // "&Dzēst"
    QPushButton* BitBtn1; // "&Palīdzība"
    QStatusBar* StatusBar1;
    QLabel* StatusPanel1;
    QLabel* StatusPanel2;
    QTimer* Timer2;

private:
    LuckyGame& game_;
    std::function<void()> countdownResumed_;
};

} // namespace velmora
