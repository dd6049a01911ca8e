// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Vertical bar drawn as a glass cylinder filled from the bottom: the audience poll's bars.
#include "platform/CylinderBar.h"
#include "platform/Accessible.h"

#include <QAccessible>
#include <QStyle>
#include <QStyleOption>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

// Light from the upper left: dark rims, a bright band a third of the way across. `dim` > 100 sinks the
// colour, so the empty part of the tube reads as shadowed glass beside the lit fill.
QLinearGradient roundShade(const QColor& c, qreal left, qreal right, int dim = 100)
{
    // With dim 122 the base is the colour darkened by a factor of 1.22 and the rims darken it
    // further; with dim above 100 the bright band takes the undimmed colour, with the default 100
    // it takes the base lightened by 1.18.
    const QColor base = c.darker(dim);
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, base.darker(185));
    g.setColorAt(0.12, base.darker(122));
    g.setColorAt(0.33, dim > 100 ? c : base.lighter(118));
    g.setColorAt(0.45, base);
    g.setColorAt(0.80, base.darker(132));
    g.setColorAt(1.00, base.darker(195));
    return g;
}

// Offers a value interface beside the widget's own, so a screen reader can read position, minimum
// and maximum as numbers.
class CylinderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CylinderAccessible(CylinderBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? QString::number(bar()->position()) : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return bar()->position(); }
    // A value set through a screen reader does nothing; only setPosition moves the bar.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    const CylinderBar* bar() const { return static_cast<const CylinderBar*>(widget()); }
};

} // namespace

QAccessibleInterface* CylinderBar::accessibleInterface(CylinderBar* bar)
{
    return new CylinderAccessible(bar);
}

// The empty tube starts in the palette's button colour; the fill stays white until set.
CylinderBar::CylinderBar(QWidget* parent) : QWidget(parent), back_(palette().color(QPalette::Button))
{
    accessibility::registerDrawnWidgets();
}

// A maximum below the minimum is raised to it, and the old position is clamped again: at position
// 80, narrowing 0 … 100 to 0 … 50 moves it to 50 and reports that change.
void CylinderBar::setRange(int min, int max)
{
    min_ = min;
    max_ = std::max(min, max);
    setPosition(position_);
}

void CylinderBar::setPosition(int position)
{
    position = std::clamp(position, min_, max_);
    if (position == position_)
        return;
    position_ = position;
    update();
    QAccessibleValueChangeEvent changed(this, position_);
    QAccessible::updateAccessibility(&changed);
}

void CylinderBar::setForeColor(const QColor& c)
{
    fore_ = c;
    update();
}

void CylinderBar::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

QSize CylinderBar::sizeHint() const
{
    return QSize(80, 200);
}

void CylinderBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The 1.5 inset keeps the 1.2-wide rim pen inside the widget.
    const qreal left = 1.5, right = width() - 1.5;
    const qreal w = right - left;
    // Ellipse height is 32 % of the width, capped at a quarter of the height. At 80 × 200, w = 77
    // and eh = 24.64, so topY = 13.82 and bottomY = 186.18 are the centres of the top and bottom
    // ellipses.
    const qreal eh = std::min(w * 0.32, height() / 4.0);
    const qreal topY = 1.5 + eh / 2;
    const qreal bottomY = height() - 1.5 - eh / 2;
    const auto ellipse = [&](qreal y) { return QRectF(left, y - eh / 2, w, eh); };
    // Both arcs sweep through the ellipses' lower halves, so the body's top edge is the front rim
    // of the ellipse at fromY, and the ellipse drawn there afterwards shows whole.
    const auto body = [&](qreal fromY) {
        QPainterPath path;
        path.moveTo(left, fromY);
        path.lineTo(left, bottomY);
        path.arcTo(ellipse(bottomY), 180, 180);
        path.lineTo(right, fromY);
        path.arcTo(ellipse(fromY), 0, -180);
        path.closeSubpath();
        return path;
    };
    const QColor rim = back_.darker(230);

    p.setPen(Qt::NoPen);
    p.setBrush(roundShade(back_, left, right, 122));
    p.drawPath(body(topY));

    // The open mouth of the tube, seen from slightly above.
    QLinearGradient mouth(0, topY - eh / 2, 0, topY + eh / 2);
    mouth.setColorAt(0, back_.darker(190));
    mouth.setColorAt(1, back_.darker(125));
    p.setBrush(mouth);
    p.drawEllipse(ellipse(topY));

    // Share of the range filled; an empty range counts as 0 rather than dividing by zero. At 0 …
    // 100 and position 25 in the 80 × 200 case, levelY = 186.18 − 0.25 × 172.36 ≈ 143.09.
    const qreal share = max_ > min_ ? qreal(position_ - min_) / (max_ - min_) : 0.0;
    const qreal levelY = bottomY - share * (bottomY - topY);
    // At share 0 no fill is drawn, not even a flat surface at the bottom.
    if (share > 0) {
        p.setBrush(roundShade(fore_, left, right));
        p.drawPath(body(levelY));
        QLinearGradient surface(left, levelY - eh / 2, right, levelY + eh / 2);
        surface.setColorAt(0, fore_.lighter(115));
        surface.setColorAt(1, fore_.darker(112));
        p.setBrush(surface);
        p.setPen(QPen(fore_.darker(145), 1));
        p.drawEllipse(ellipse(levelY));
    }

    // The rim goes over the fill; the outline is left open at the top, whose edge is the mouth
    // ellipse drawn here.
    p.setPen(QPen(rim, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ellipse(topY));
    QPainterPath outline;
    outline.moveTo(left, topY);
    outline.lineTo(left, bottomY);
    outline.arcTo(ellipse(bottomY), 180, 180);
    outline.lineTo(right, topY);
    p.drawPath(outline);

    // A translucent white stripe peaking at 26 % of the width, starting 0.6 eh below the mouth's
    // centre, just under its lower edge, so it stays off the opening.
    QLinearGradient gloss(left, 0, right, 0);
    gloss.setColorAt(0.18, QColor(255, 255, 255, 0));
    gloss.setColorAt(0.26, QColor(255, 255, 255, 90));
    gloss.setColorAt(0.34, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRect(QRectF(left, topY + eh * 0.6, w, bottomY - topY - eh * 0.6));

    // A bar reached by the keys shows that it has the focus.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace velmora
