// Labels that behave like the desktop's: one that can be clicked, and one drawn embossed while disabled.
#pragma once

#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A disabled label's caption is drawn greyed, embossed in the light and shadow colours, not in its own colour.
class EmbossedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
