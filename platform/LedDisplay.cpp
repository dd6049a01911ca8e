// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LED display of character cells: the countdown seconds and the phone's dialled number.
#include "platform/LedDisplay.h"
#include "platform/Accessible.h"
#include "platform/SevenSegment.h"

#include <QAccessible>
#include <QPainter>

namespace velmora {

namespace {

class DisplayAccessible : public accessibility::ShownTextAccessible {
public:
    // StaticText role; the value read is the shown text.
    explicit DisplayAccessible(LedDisplay* display) : accessibility::ShownTextAccessible(display, QAccessible::StaticText) {}

protected:
    QString shown() const override { return static_cast<const LedDisplay*>(widget())->text(); }
};

} // namespace

QAccessibleInterface* LedDisplay::accessibleInterface(LedDisplay* display)
{
    return new DisplayAccessible(display);
}

LedDisplay::LedDisplay(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    accessibility::registerDrawnWidgets();
}

void LedDisplay::setCells(int cells)
{
    // At least one cell, so the cell width is never divided by zero: setCells(0) gives one cell.
    cells_ = std::max(1, cells);
    update();
}

void LedDisplay::setText(const QString& text)
{
    // Equal text returns early, so there is no repaint and no screen reader event for a change
    // that did not happen.
    if (text == text_)
        return;
    // The event is built before text_ is replaced, because it carries both the old and the new
    // text.
    QAccessibleTextUpdateEvent changed(this, 0, text_, text);
    text_ = text;
    update();
    QAccessible::updateAccessibility(&changed);
    // The name carries the text, and a screen reader that keeps names hears that it changed.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void LedDisplay::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void LedDisplay::setColors(const Led::Colors& colors)
{
    colors_ = colors;
    update();
}

QSize LedDisplay::sizeHint() const
{
    // 17 pixels per cell plus 6 for the frame: 8 cells give 142 pixels.
    return QSize(6 + cells_ * 17, 30);
}

void LedDisplay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, colors_.background);
    // darker() and lighter() barely change a near-black colour, so a dark background gets fixed
    // greys instead. Top and left are darker, bottom and right lighter, which makes the display
    // look sunken.
    const bool dark = colors_.background.lightness() < 60;
    p.setPen(dark ? QColor(40, 40, 40) : colors_.background.darker(160));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark ? QColor(105, 105, 105) : colors_.background.lighter(140));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    const qreal margin = std::max(2.0, r.height() * 0.12);
    const QRectF inner = QRectF(r).adjusted(margin, margin, -margin, -margin);
    const qreal cellWidth = inner.width() / cells_;

    // Right-justified with 4 cells and "123456": shown 4, firstChar 2, firstCell 0, so "3456" is
    // shown. With "12": firstChar 0, firstCell 2, so cells 0 and 1 stay blank. Left-justified text
    // fills from the first cell and loses its end.
    const int shown = std::min<int>(cells_, text_.size());
    const int firstChar = alignment_ == Alignment::RightJustified ? text_.size() - shown : 0;
    const int firstCell = alignment_ == Alignment::RightJustified ? cells_ - shown : 0;
    for (int i = 0; i < cells_; ++i) {
        const int k = i - firstCell;
        // Cells with no character get no lit segments but are still painted, so their unlit
        // segments show.
        const quint8 bits = k >= 0 && k < shown ? Led::segmentsFor(text_.at(firstChar + k)) : 0;
        const QRectF cell(inner.left() + i * cellWidth, inner.top(), cellWidth, inner.height());
        Led::paintDigit(p, cell, bits, colors_.lit, colors_.unlit);
    }
}

} // namespace velmora
