// LED display of character cells: the countdown seconds and the phone's dialled number.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class TVrMatrix : public QWidget {
    Q_OBJECT
public:
    enum class Alignment { LeftToRight, RightJustified };

    explicit TVrMatrix(QWidget* parent = nullptr);

    void setCells(int cells);
    int cells() const { return cells_; }
    // Kept as given; a text longer than the cells shows its first cells (left to right) or its last ones (right-justified).
    void setText(const QString& text);
    QString text() const { return text_; }
    void setAlignment(Alignment alignment);
    Alignment alignment() const { return alignment_; }
    void setLitColor(const QColor& c);
    QColor litColor() const { return lit_; }
    void setUnlitColor(const QColor& c);
    QColor unlitColor() const { return unlit_; }
    void setBackgroundColor(const QColor& c);
    QColor backgroundColor() const { return background_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cells_ = 3;
    QString text_;
    Alignment alignment_ = Alignment::LeftToRight;
    QColor lit_ = QColor(0, 255, 0);
    QColor unlit_ = QColor(0, 128, 0);
    QColor background_ = Qt::black;
};
