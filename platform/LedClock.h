// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LED clock HH:MM:SS that keeps itself up to date while it is visible.
#pragma once

#include "platform/SevenSegment.h"

#include <QColor>
#include <QTime>
#include <QWidget>
class QAccessibleInterface;
class QTimer;

namespace velmora {

class LedClock : public QWidget {
    Q_OBJECT
public:
    explicit LedClock(QWidget* parent = nullptr);

    // How screen readers read it: a clock whose value is the time on show.
    static QAccessibleInterface* accessibleInterface(LedClock* clock);

    // transparent: only the segments are drawn, the parent's picture shows between them.
    void setTransparent(bool on);
    void setColors(const Led::Colors& colors);

    bool isTicking() const;
    // The time on show, "HH:mm:ss". Screen readers read it when they ask; a change every second is not announced.
    QString text() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void tick();

private:
    void scheduleNextTick();

    QTimer* timer_;
    QTime time_;
    bool transparent_ = false;
    Led::Colors colors_{QColor(0, 255, 0), QColor(0, 0, 128)};
};

} // namespace velmora
