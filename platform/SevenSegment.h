// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seven-segment LED cells shared by the matrix display and the clock.
#pragma once

#include <QChar>
#include <QColor>
#include <QRectF>

class QPainter;

namespace velmora {

namespace Led {

// The colours of an LED display: lit segments, unlit segments drawn faintly, and the ground behind them.
struct Colors {
    QColor lit;
    QColor unlit;
    QColor background = Qt::black;
};

// Segment bits a..g (bit 0 = top, clockwise, bit 6 = middle); characters without a shape give 0.
quint8 segmentsFor(QChar c);

// Lit segments glow in `lit`; unlit ones are drawn faintly in `unlit` (an invalid colour skips them).
void paintDigit(QPainter& p, const QRectF& cell, quint8 segments, const QColor& lit, const QColor& unlit);
void paintColon(QPainter& p, const QRectF& cell, const QColor& lit);

// Where the digit of a cell of this size goes: upright proportions, centred, room for the slant.
QRectF digitBox(const QRectF& cell);

} // namespace Led

} // namespace velmora
