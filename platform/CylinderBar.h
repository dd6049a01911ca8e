// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Vertical bar drawn as a glass cylinder filled from the bottom: the audience poll's bars.
#pragma once

#include <QColor>
#include <QWidget>

class QAccessibleInterface;

namespace velmora {

class CylinderBar : public QWidget {
    Q_OBJECT
public:
    explicit CylinderBar(QWidget* parent = nullptr);

    // How screen readers read it: a progress bar with its position as value, within its range.
    static QAccessibleInterface* accessibleInterface(CylinderBar* bar);

    // Position is kept within the range; a narrowed range pulls it in. A new position is said to screen readers.
    void setRange(int min, int max);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setPosition(int position);
    int position() const { return position_; }

    void setForeColor(const QColor& c);
    QColor foreColor() const { return fore_; }
    void setBackColor(const QColor& c);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    QColor fore_ = Qt::white;
    QColor back_;
};

} // namespace velmora
