// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LED clock HH:MM:SS that keeps itself up to date while it is visible.
#include "platform/LedClock.h"
#include "platform/Accessible.h"
#include "platform/SevenSegment.h"

#include <QPainter>
#include <QTimer>

namespace velmora {

namespace {

class ClockAccessible : public accessibility::ShownTextAccessible {
public:
    explicit ClockAccessible(LedClock* clock) : accessibility::ShownTextAccessible(clock, QAccessible::Clock) {}

protected:
    QString shown() const override { return static_cast<const LedClock*>(widget())->text(); }
};

} // namespace

QAccessibleInterface* LedClock::accessibleInterface(LedClock* clock)
{
    return new ClockAccessible(clock);
}

LedClock::LedClock(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)), time_(QTime::currentTime())
{
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &LedClock::tick);
    // Screen readers read the time as its value when asked; it announces no change, or it would speak every
    // second.
    setAccessibleName(QStringLiteral("Pulkstenis"));
    accessibility::registerDrawnWidgets();
}

QString LedClock::text() const
{
    return time_.toString(QStringLiteral("HH:mm:ss"));
}

void LedClock::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void LedClock::setColors(const Led::Colors& colors)
{
    colors_ = colors;
    update();
}

bool LedClock::isTicking() const
{
    return timer_->isActive();
}

QSize LedClock::sizeHint() const
{
    return QSize(84, 25);
}

void LedClock::showEvent(QShowEvent*)
{
    tick();
}

void LedClock::hideEvent(QHideEvent*)
{
    timer_->stop();
}

void LedClock::tick()
{
    time_ = QTime::currentTime();
    update();
    scheduleNextTick();
}

// Wakes just past the next whole second, so the display never lags the real clock.
void LedClock::scheduleNextTick()
{
    timer_->start(1000 - QTime::currentTime().msec() + 5);
}

void LedClock::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), colors_.background);

    const QString text = this->text();
    constexpr qreal ColonShare = 0.42;
    const qreal margin = std::max(1.5, height() * 0.1);
    const QRectF inner = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const qreal digitWidth = inner.width() / (6 + 2 * ColonShare);
    qreal x = inner.left();
    for (QChar c : text) {
        if (c == QLatin1Char(':')) {
            Led::paintColon(p, QRectF(x, inner.top(), digitWidth * ColonShare, inner.height()), colors_.lit);
            x += digitWidth * ColonShare;
        } else {
            Led::paintDigit(p, QRectF(x, inner.top(), digitWidth, inner.height()), Led::segmentsFor(c), colors_.lit, colors_.unlit);
            x += digitWidth;
        }
    }
}

} // namespace velmora
