// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The audience poll window: the four bars of the audience's vote, shown beside the game without blocking it.
#pragma once

#include "game/GameCourse.h"
#include "windows/SecondaryWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace velmora {
class CylinderBar;

class PollWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit PollWindow(const GameCourse& course, QWidget* parent = nullptr);

    // Sets the bars from the vote the rules made last.
    void refresh() override;

    std::array<CylinderBar*, 4> bars{}; // answers A … D
    std::array<QLabel*, 4> letters{};   // "A" … "D" under the bars
    QPushButton* closeButton;           // "&Ok"

protected:
    void showEvent(QShowEvent* event) override;

private:
    const GameCourse& course_;
};

} // namespace velmora
