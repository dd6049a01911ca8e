// LED clock HH:MM:SS that keeps itself up to date while it is visible.
#include "platform/VrClock.h"
#include "platform/Accessible.h"
#include "platform/SevenSegment.h"

#include <QPainter>
#include <QTimer>

namespace {

class ClockAccessible : public accessibility::ShownTextAccessible {
public:
    explicit ClockAccessible(TVrClock* clock) : accessibility::ShownTextAccessible(clock, QAccessible::Clock) {}

protected:
    QString shown() const override { return static_cast<const TVrClock*>(widget())->text(); }
};

} // namespace

QAccessibleInterface* TVrClock::accessibleInterface(TVrClock* clock)
{
    return new ClockAccessible(clock);
}

TVrClock::TVrClock(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)), time_(QTime::currentTime())
{
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &TVrClock::tick);
    // Screen readers read the time as its value when asked; it announces no change, or it would speak every
    // second.
    setAccessibleName(QStringLiteral("Pulkstenis"));
    accessibility::RegisterDrawnWidgets();
}

QString TVrClock::text() const
{
    return time_.toString(QStringLiteral("HH:mm:ss"));
}

void TVrClock::setTransparent(bool on)
{
    transparent_ = on;
    update();
}

void TVrClock::setColors(const Led::Colors& colors)
{
    colors_ = colors;
    update();
}

bool TVrClock::isTicking() const
{
    return timer_->isActive();
}

QSize TVrClock::sizeHint() const
{
    return QSize(84, 25);
}

void TVrClock::showEvent(QShowEvent*)
{
    tick();
}

void TVrClock::hideEvent(QHideEvent*)
{
    timer_->stop();
}

void TVrClock::tick()
{
    time_ = QTime::currentTime();
    update();
    scheduleNextTick();
}

// Wakes just past the next whole second, so the display never lags the real clock.
void TVrClock::scheduleNextTick()
{
    timer_->start(1000 - QTime::currentTime().msec() + 5);
}

void TVrClock::paintEvent(QPaintEvent*)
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
