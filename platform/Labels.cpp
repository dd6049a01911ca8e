// Clickable and embossed labels.
#include "platform/Labels.h"
#include "platform/Accessible.h"

#include <QMouseEvent>
#include <QPainter>

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    accessibility::RegisterDrawnWidgets();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void EmbossedLabel::paintEvent(QPaintEvent* event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setFont(font());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    p.setPen(palette().color(QPalette::Light));
    p.drawText(rect().translated(1, 1), flags, text());
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(rect(), flags, text());
}
