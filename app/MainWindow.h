// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, in which the game is played. It draws the game's state after every event and hands every
// event to the rules; it holds no rule of its own.
#pragma once

#include "game/Game.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace velmora {
class WindowFrame;
class LedClock;
class LedDisplay;
class Sparkle;
class ClickableLabel;
class EmbossedLabel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the widgets; the game must have started.
    explicit MainWindow(Game& game, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Draws every control from the game's state and starts or stops the timers to match it.
    void refresh();
    void startSparkle(int rung);

    // The controls, for the program's tests.
    QLabel* questionLabel;
    std::array<ClickableLabel*, 4> answerLabels{};
    std::array<QLabel*, kRungCount> rungLabels{};
    ClickableLabel* fiftyFiftyPicture;
    ClickableLabel* phonePicture;
    ClickableLabel* audiencePicture;
    ClickableLabel* moneyBag;
    QLabel* backdrop;
    EmbossedLabel* countdownCaption;
    QLabel* friendSuggestion;
    LedDisplay* secondsDisplay;
    LedClock* clock;
    std::array<Sparkle*, kRungCount> sparkles{};
    QTimer* countdownTimer;
    QTimer* pauseTimer;
    WindowFrame* frame;
    QAction* newGameItem;
    QAction* stopItem;
    QAction* exitItem;
    QAction* resultsItem;
    QAction* optionsItem;
    QAction* questionCountItem;
    QAction* addQuestionItem;
    QAction* aboutItem;
    QAction* helpItem;
    QAction* questionFilesItem;
    QAction* homePageItem;
    QAction* mailItem;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // An answer that gets the focus by a click or Tab is the one the keys are on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    // F1 asks for the question's topic while the pointer rests on the question, the main window's otherwise.
    int helpTopic() const;
    // Decodes only the pictures replaced since they were last drawn, and all of them on a screen of another
    // resolution.
    void drawPictures();
    // The keys' answer has the focus (the window's focus while another window is the active one); outside a
    // game no answer has it.
    void focusAnswer();
    // Runs one of the game's handlers, then draws the result.
    void handle(const std::function<void()>& handler);

    Game& game_;
    std::array<int, kPictureCount> pictureRevisions_{-1, -1, -1, -1};
    qreal picturesDpr_ = 0; // the screen's device pixels to a pixel that the pictures are drawn for
    qreal moneyBagDpr_ = 0; // the same for the money bag, none until a game shows it
    bool closed_ = false;
};

} // namespace velmora
