// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LED display of character cells: the countdown seconds and the phone's dialled number.
#pragma once

#include "platform/SevenSegment.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QAccessibleInterface;

namespace velmora {

class LedDisplay : public QWidget {
    Q_OBJECT
public:
    enum class Alignment { LeftToRight, RightJustified };

    // How screen readers read it: static text whose value is the text on show, read also character by character.
    static QAccessibleInterface* accessibleInterface(LedDisplay* display);

    explicit LedDisplay(QWidget* parent = nullptr);

    void setCells(int cells);
    // Kept as given, and said to screen readers as a change of the text; a text longer than the cells shows its first cells (left to right) or its last ones (right-justified).
    void setText(const QString& text);
    QString text() const { return text_; }
    void setAlignment(Alignment alignment);
    void setColors(const Led::Colors& colors);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cells_ = 3;
    QString text_;
    Alignment alignment_ = Alignment::LeftToRight;
    Led::Colors colors_{QColor(0, 255, 0), QColor(0, 128, 0)};
};

} // namespace velmora
