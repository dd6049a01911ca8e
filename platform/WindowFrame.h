// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window behaviours beyond Qt's own: remembered position, scrolling title, snapping to screen edges, topmost.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QTimer;
class QWidget;

namespace velmora {

class WindowFrame : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultScrollMs = 200;

    // keyPath like "Software\\Korvel 6\\Velmora" names the user settings store (organisation
    // "Korvel 6", application "Velmora"); an empty key means the position is not remembered.
    WindowFrame(QWidget* window, const QString& keyPath);

    // Each stored value replaces the window's own; absent ones leave it. Silent when the store cannot be used.
    void restore();
    // Call from the window's closeEvent and destructor.
    void save() const;
    // Removes what saves killed halfway left beside the stores of this key's organisation: Qt writes a store
    // through a temporary file ("Velmora.conf.yhsJsj"). One younger than a minute may be another copy's save
    // under way, and is left.
    void removeLeftoverTemporaries() const;

    // The title is only ever set through here once the extension is attached.
    void setTitle(const QString& title);
    // Only a switch restarts the rotation; setting the current state again changes nothing.
    void setScrolling(bool on);
    void setScrollInterval(int ms);
    // What the title bar shows: the title, or while scrolling the title and five blanks rotated left. Screen
    // readers are told the whole title.
    QString shownTitle() const;

    void setTopmost(bool on);

    // Pulls an edge flush with the screen's when it lies less than 5 px beyond or less than 10 px inside it.
    static QRect snapToScreen(const QRect& window, const QRect& screen);

public slots:
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTitle();

    QWidget* window_;
    QString organisation_;
    QString application_;
    QTimer* timer_;
    QString title_;
    bool scrolling_ = false;
    int offset_ = 0;
    bool snapping_ = false;
};

// Places a window in the middle of the primary screen: half the screen less half the window's outer size.
void centreOnScreen(QWidget& window);

} // namespace velmora
