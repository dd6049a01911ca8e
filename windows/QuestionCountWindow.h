// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows how many questions each level's file held when the program started: a borderless
// pop-up over a night sky, closed only by its button.
#pragma once

#include "game/QuestionBank.h"
#include "view/MainWindowView.h"
#include "windows/SecondaryWindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace velmora {

class QuestionCountWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit QuestionCountWindow(const MainWindowView& view, QWidget* parent = nullptr);

    void refresh() override;
    // Esc and the desktop's close leave the window open; only "&Aizvērt" closes it.
    void reject() override {}

    QLabel* nightSky;
    std::array<QLabel*, kLevelCount> levelCaptions{}; // "Jautājumu skaits … 100:" and on up the ladder
    std::array<QLabel*, kLevelCount> counts{};        // the questions in each level's file
    QPushButton* closeButton;                         // "&Aizvērt"

protected:
    void showEvent(QShowEvent* event) override;

private:
    const MainWindowView& view_;
    qreal skyDpr_ = 0; // the device pixels to a pixel the sky was drawn for; none before the first show
};

} // namespace velmora
