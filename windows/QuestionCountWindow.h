// The window that shows how many questions each level's file held when the program started: a borderless
// pop-up over a night sky, closed only by its button.
#pragma once

#include "game/LuckyGame.h"
#include "windows/SecondaryWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace velmora {

class QuestionCountWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit QuestionCountWindow(const LuckyGame& game, QWidget* parent = nullptr);

    void refresh() override;
    // Esc and the desktop's close leave the window open; only "&Aizvērt" closes it.
    void reject() override {}

    QLabel* Image1;
    std::array<QLabel*, kLevelCount> Captions{}; // Label1 … Label15
    std::array<QLabel*, kLevelCount> Counts{};   // Label16 … Label30
    QPushButton* Button1;                        // "&Aizvērt"

protected:
    void showEvent(QShowEvent* event) override;

private:
    const LuckyGame& game_;
};

} // namespace velmora
