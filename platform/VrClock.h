// LED clock HH:MM:SS that keeps itself up to date while it is visible.
#pragma once

#include <QColor>
#include <QTime>
#include <QWidget>

class QTimer;

class TVrClock : public QWidget {
    Q_OBJECT
public:
    explicit TVrClock(QWidget* parent = nullptr);

    // Transparent: only the segments are drawn, the parent's picture shows between them.
    void setTransparent(bool on);
    bool isTransparent() const { return transparent_; }
    void setLitColor(const QColor& c);
    QColor litColor() const { return lit_; }
    void setUnlitColor(const QColor& c);
    QColor unlitColor() const { return unlit_; }
    void setBackgroundColor(const QColor& c);
    QColor backgroundColor() const { return background_; }

    QTime shownTime() const { return time_; }
    bool isTicking() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void tick();

private:
    void scheduleNextTick();

    QTimer* timer_;
    QTime time_;
    bool transparent_ = false;
    QColor lit_ = QColor(0, 255, 0);
    QColor unlit_ = QColor(0, 0, 128);
    QColor background_ = Qt::black;
};
