// The audience poll window: the four bars of the audience's vote, shown beside the game without blocking it.
#pragma once

#include "game/LuckyGame.h"
#include "windows/SecondaryWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace velmora {
class CylinderBar;

class PollWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit PollWindow(LuckyGame& game, QWidget* parent = nullptr);

    // Sets the bars from the vote the rules made last.
    void refresh() override;

    std::array<CylinderBar*, 4> ProgressCyls{}; // ProgressCyl1 … ProgressCyl4
    std::array<QLabel*, 4> Labels{};             // "A" … "D"
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LuckyGame& game_;
};

} // namespace velmora
