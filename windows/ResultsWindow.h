// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results window: the six places of the results table as text, and clearing the table. Shown beside the
// game without blocking it.
#pragma once

#include "game/HelpLinks.h"
#include "game/Results.h"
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
    ResultsWindow(Results& results, HelpLinks& links, int pixelsPerInch, std::function<void()> countdownResumed,
                  QWidget* parent = nullptr);

    void refresh() override;

    QGroupBox* tableFrame;
    QPlainTextEdit* table;
    QPushButton* leaveButton; // "&Iziet"
    QPushButton* clearButton; // "&Dzēst"
    QPushButton* helpButton;  // "&Palīdzība"
    QStatusBar* statusBar;
    QLabel* placeCount; // the status bar's first panel
    QLabel* status;     // the status bar's second panel
    QTimer* refreshTimer;

private:
    // Runs one of the rules' handlers, then draws the window from the state it left.
    void handle(const std::function<void()>& handler);

    Results& results_;
    HelpLinks& links_;
    const int pixelsPerInch_;
    std::function<void()> countdownResumed_;
};

} // namespace velmora
