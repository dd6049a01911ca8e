// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A short star-like sparkle over one point of a parent widget, such as a ladder sum's corner.
#pragma once

#include <QPoint>
#include <QWidget>

class QAccessibleInterface;
class QTimer;

namespace velmora {

class Sparkle : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameCount = 8;
    static constexpr int kFrameMs = 200;

    // `centre` is in the parent's coordinates; the 20 x 28 frames are centred on it.
    Sparkle(QWidget* parent, QPoint centre = {});

    void setCentre(QPoint centre);

    // How screen readers see it: a passing ornament beside the ladder, which says in words what it marks, so
    // they skip it (no role, no text, never visible).
    static QAccessibleInterface* accessibleInterface(Sparkle* shine);

    // Ignored while a sparkle is running.
    void start();
    bool isRunning() const { return frame_ >= 0; }
    // The frame on show, 0 .. kFrameCount - 1, or -1 when idle.
    int frame() const { return frame_; }

public slots:
    void advance();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer_;
    QPoint centre_;
    int frame_ = -1;
};

} // namespace velmora
