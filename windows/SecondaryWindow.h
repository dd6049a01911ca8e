// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the secondary windows share: a fixed client size, a title that may scroll, and a remembered position.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <vector>

namespace velmora {

class WindowFrame;

class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    // An empty `positionKey` leaves the position unremembered.
    SecondaryWindow(QWidget* parent, const QString& title, QSize client, const QString& positionKey,
                    bool scrollingTitle, int scrollMs = 200);

    // Draws the window from the game's state; a window that shows none draws nothing.
    virtual void refresh() {}

    WindowFrame* frame = nullptr;

    // Every way of closing passes here: the close box, Esc and the window's own buttons.
    void done(int result) override;

    // F1 and the title bar's help button (where the window has one) run `openHelp`.
    void setHelp(std::function<void()> openHelp);

protected:
    bool event(QEvent* event) override;
    // Sizes a control to its text: at once in a window that has been shown, else as the window is first shown.
    // Laying out a text loads its font, and most windows are never opened in a game.
    void fitToText(QWidget* control);
    // Runs `act` as the window is first shown, before its own show handler, or at once if it has been shown:
    // for the fonts and pictures only a shown window needs, in the order they are given.
    void atFirstShow(std::function<void()> act);
    bool everShown() const { return shown_; }

private:
    std::function<void()> openHelp_;
    bool shown_ = false;
    std::vector<QPointer<QWidget>> unfitted_;
    std::vector<std::function<void()>> firstShowActs_;
};

} // namespace velmora
