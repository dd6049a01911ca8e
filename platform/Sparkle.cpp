// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A short star-like sparkle over one point of a parent widget, such as a ladder sum's corner.
#include "platform/Sparkle.h"
#include "platform/Accessible.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTimer>

namespace velmora {

namespace {

// The widget's fixed size; setCentre centres this box on the given point.
constexpr int Width = 20;
constexpr int Height = 28;

// A four-pointed star with tips at plus or minus rx and ry. Each side curves in toward (waist,
// waist), so a smaller waist gives thinner points.
QPainterPath star(qreal rx, qreal ry, qreal waist)
{
    QPainterPath path;
    path.moveTo(0, -ry);
    path.quadTo(waist, -waist, rx, 0);
    path.quadTo(waist, waist, 0, ry);
    path.quadTo(-waist, waist, -rx, 0);
    path.quadTo(-waist, -waist, 0, -ry);
    return path;
}

// No role, no text and always invisible, so screen readers pass it over.
class ShineAccessible : public QAccessibleWidget {
public:
    explicit ShineAccessible(Sparkle* shine) : QAccessibleWidget(shine, QAccessible::NoRole) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

} // namespace

QAccessibleInterface* Sparkle::accessibleInterface(Sparkle* shine)
{
    return new ShineAccessible(shine);
}

Sparkle::Sparkle(QWidget* parent, QPoint centre) : QWidget(parent), timer_(new QTimer(this))
{
    // Clicks go through to the widget beneath, and only the painted pixels cover the parent.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setCentre(centre);
    hide();
    timer_->setInterval(kFrameMs);
    connect(timer_, &QTimer::timeout, this, &Sparkle::advance);
    accessibility::registerDrawnWidgets();
}

void Sparkle::setCentre(QPoint centre)
{
    centre_ = centre;
    // For example, a centre of (100, 50) gives geometry (90, 36, 20, 28).
    setGeometry(centre.x() - Width / 2, centre.y() - Height / 2, Width, Height);
}

void Sparkle::start()
{
    if (isRunning())
        return;
    // Restarts from the first frame; raise lifts it above its siblings.
    frame_ = 0;
    show();
    raise();
    update();
    timer_->start();
}

void Sparkle::advance()
{
    if (!isRunning())
        return;
    // Each frame is shown for one 200 ms tick. The eighth timeout finds no ninth frame, so a run
    // lasts about 1.6 s before the sparkle stops and hides.
    if (++frame_ < kFrameCount) {
        update();
        return;
    }
    frame_ = -1;
    timer_->stop();
    hide();
}

void Sparkle::paintEvent(QPaintEvent*)
{
    // When idle, frame_ is -1, so this check also keeps the table lookups in range.
    if (!isRunning())
        return;
    // Swells to full size by the fourth frame, then shrinks and fades.
    static constexpr qreal Size[kFrameCount] = {0.30, 0.55, 0.80, 1.00, 0.92, 0.74, 0.52, 0.30};
    static constexpr qreal Alpha[kFrameCount] = {0.55, 0.85, 1.00, 1.00, 0.95, 0.80, 0.60, 0.38};
    const qreal s = Size[frame_];
    const qreal a = Alpha[frame_];

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(Width / 2.0, Height / 2.0);
    p.setPen(Qt::NoPen);

    QRadialGradient glow(QPointF(0, 0), 9.5 * s + 1.5);
    glow.setColorAt(0.0, QColor(255, 250, 220, int(230 * a)));
    glow.setColorAt(0.35, QColor(255, 215, 90, int(120 * a)));
    glow.setColorAt(1.0, QColor(255, 190, 40, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), 9.5 * s + 1.5, 9.5 * s + 1.5);

    p.save();
    // The faint back star turns 4° per frame on top of a 45° offset; after restore, the main star
    // turns 2° per frame.
    p.rotate(45 + frame_ * 4);
    p.setBrush(QColor(255, 236, 160, int(170 * a)));
    p.drawPath(star(6.0 * s, 6.0 * s, 0.8 * s));
    p.restore();

    p.rotate(frame_ * 2);
    QRadialGradient body(QPointF(0, 0), 13.5 * s);
    body.setColorAt(0.0, QColor(255, 255, 255, int(255 * a)));
    body.setColorAt(0.45, QColor(255, 244, 190, int(245 * a)));
    body.setColorAt(1.0, QColor(255, 205, 70, int(200 * a)));
    p.setBrush(body);
    // At full size its half-extents of 9 by 13.5 fit inside the 20 by 28 widget.
    p.drawPath(star(9.0 * s, 13.5 * s, 1.3 * s));

    p.setBrush(QColor(255, 255, 255, int(255 * a)));
    p.drawEllipse(QPointF(0, 0), 1.6 * s + 0.4, 1.6 * s + 0.4);
}

} // namespace velmora
