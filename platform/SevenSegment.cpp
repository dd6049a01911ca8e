// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Seven-segment LED cells shared by the matrix display and the clock.
#include "platform/SevenSegment.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace velmora {

namespace Led {

namespace {

// The lean of every digit, as a share of the cell's height; a cell 30 high leans 3 pixels.
// digitBox leaves room for it and paintDigit applies it.
constexpr qreal Slant = 0.10;

struct Shape {
    char c;
    quint8 bits;
};

// Looked up by exact character; a character missing from the table shows as a blank cell.
constexpr Shape Shapes[] = {
    {'0', 0x3F}, {'1', 0x06}, {'2', 0x5B}, {'3', 0x4F}, {'4', 0x66}, {'5', 0x6D}, {'6', 0x7D},
    {'7', 0x07}, {'8', 0x7F}, {'9', 0x6F}, {'A', 0x77}, {'b', 0x7C}, {'C', 0x39}, {'c', 0x58},
    {'d', 0x5E}, {'E', 0x79}, {'F', 0x71}, {'G', 0x3D}, {'H', 0x76}, {'h', 0x74}, {'I', 0x06},
    {'J', 0x1E}, {'L', 0x38}, {'n', 0x54}, {'O', 0x3F}, {'o', 0x5C}, {'P', 0x73}, {'q', 0x67},
    {'r', 0x50}, {'S', 0x6D}, {'t', 0x78}, {'U', 0x3E}, {'u', 0x1C}, {'y', 0x6E}, {'-', 0x40},
    {'_', 0x08}, {'=', 0x48}, {'"', 0x22}, {'\'', 0x20},
};

// A flat hexagon from x0 to x1, t thick around yc, with pointed ends t/2 long, so neighbouring
// segments meet along diagonals.
QPolygonF horizontal(qreal x0, qreal x1, qreal yc, qreal t)
{
    const qreal h = t / 2;
    return QPolygonF({{x0, yc}, {x0 + h, yc - h}, {x1 - h, yc - h}, {x1, yc}, {x1 - h, yc + h}, {x0 + h, yc + h}});
}

QPolygonF vertical(qreal xc, qreal y0, qreal y1, qreal t)
{
    const qreal h = t / 2;
    return QPolygonF({{xc, y0}, {xc + h, y0 + h}, {xc + h, y1 - h}, {xc, y1}, {xc - h, y1 - h}, {xc - h, y0 + h}});
}

} // namespace

quint8 segmentsFor(QChar c)
{
    // The exact character is tried first, then its upper and lower case, so 'c' and 'C' keep their
    // own shapes while 'B', which has no entry, finds 'b'.
    for (QChar probe : {c, c.toUpper(), c.toLower()})
        for (const Shape& s : Shapes)
            if (probe == QLatin1Char(s.c))
                return s.bits;
    return 0;
}

QRectF digitBox(const QRectF& cell)
{
    const qreal h = cell.height();
    // For a cell 20 wide and 30 high: min(15.6, 17.2 - 3) gives 14.2, and the box starts 1.4 from
    // the cell's left, leaving the 3-pixel slant inside it.
    const qreal w = std::min(h * 0.52, cell.width() * 0.86 - h * Slant);
    return QRectF(cell.center().x() - (w + h * Slant) / 2, cell.top(), w, h);
}

void paintDigit(QPainter& p, const QRectF& cell, quint8 segments, const QColor& lit, const QColor& unlit)
{
    const QRectF box = digitBox(cell);
    const qreal W = box.width(), H = box.height();
    // Segment thickness is the smaller of 22% of the width and 13% of the height, but never under
    // 1.6. The gap g keeps segments from touching.
    const qreal t = std::max(1.6, std::min(W * 0.22, H * 0.13));
    const qreal g = t * 0.18;
    // Listed in bit order: top, upper right, lower right, bottom, lower left, upper left, middle.
    const QPolygonF segs[7] = {
        horizontal(t / 2 + g, W - t / 2 - g, t / 2, t),
        vertical(W - t / 2, t / 2 + g, H / 2 - g, t),
        vertical(W - t / 2, H / 2 + g, H - t / 2 - g, t),
        horizontal(t / 2 + g, W - t / 2 - g, H - t / 2, t),
        vertical(t / 2, H / 2 + g, H - t / 2 - g, t),
        vertical(t / 2, t / 2 + g, H / 2 - g, t),
        horizontal(t / 2 + g, W - t / 2 - g, H / 2, t),
    };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shear moves x left by Slant times y, and the extra H * Slant in the translation offsets
    // it. The bottom stays at the box's left edge while the top moves right, so the digit leans
    // right.
    p.translate(box.left() + H * Slant, box.top());
    p.shear(-Slant, 0);

    QPainterPath on, off;
    for (int i = 0; i < 7; ++i)
        ((segments >> i) & 1 ? on : off).addPolygon(segs[i]);
    // Winding fill makes any overlap between lit polygons fill in rather than leave a hole.
    on.setFillRule(Qt::WindingFill);

    if (unlit.isValid()) {
        QColor dim = unlit;
        // Unlit segments are drawn at 42% of the unlit colour's own alpha.
        dim.setAlphaF(unlit.alphaF() * 0.42);
        p.fillPath(off, dim);
    }
    // The glow is built in layers: a wide faint stroke, a narrower one, the solid fill, then a
    // thin lighter core. Each layer paints over the one before.
    if (!on.isEmpty()) {
        QColor halo = lit;
        halo.setAlphaF(0.22);
        p.strokePath(on, QPen(halo, t * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        halo.setAlphaF(0.35);
        p.strokePath(on, QPen(halo, t * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(on, lit);
        QColor core = lit.lighter(150);
        core.setAlphaF(0.55);
        p.strokePath(on, QPen(core, std::max(0.6, t * 0.18)));
    }
    p.restore();
}

void paintColon(QPainter& p, const QRectF& cell, const QColor& lit)
{
    const qreal r = std::max(0.9, std::min(cell.width() * 0.28, cell.height() * 0.07));
    const qreal x = cell.center().x();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (qreal f : {0.32, 0.70}) {
        // The dots sit at 32% and 70% of the height. Each is shifted by the same slant as the
        // digits, so the upper dot moves right and the lower one left.
        const QPointF c(x - (f - 0.5) * cell.height() * Slant, cell.top() + f * cell.height());
        QColor halo = lit;
        halo.setAlphaF(0.28);
        p.setBrush(halo);
        p.drawEllipse(c, r * 1.8, r * 1.8);
        p.setBrush(lit);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

} // namespace Led

} // namespace velmora
