// LED display of character cells: the countdown seconds and the phone's dialled number.
#include "platform/VrMatrix.h"
#include "platform/Accessible.h"
#include "platform/SevenSegment.h"

#include <QAccessible>
#include <QPainter>

namespace {

// Accessible view of the matrix as static text; its shown text is read from the widget each time
// it is asked, so it never holds a copy that could go stale.
class MatrixAccessible : public accessibility::ShownTextAccessible {
public:
    explicit MatrixAccessible(TVrMatrix* matrix) : accessibility::ShownTextAccessible(matrix, QAccessible::StaticText) {}

protected:
    QString shown() const override { return static_cast<const TVrMatrix*>(widget())->text(); }
};

} // namespace

QAccessibleInterface* TVrMatrix::accessibleInterface(TVrMatrix* matrix)
{
    return new MatrixAccessible(matrix);
}

TVrMatrix::TVrMatrix(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    accessibility::RegisterDrawnWidgets();
}

// Clamped to at least one cell, so paintEvent's division by the cell count never divides by zero:
// setCells(0) or a negative count gives one cell.
void TVrMatrix::setCells(int cells)
{
    cells_ = std::max(1, cells);
    update();
}

void TVrMatrix::setText(const QString& text)
{
    if (text == text_)
        return;
    // Built before text_ is overwritten, so the event carries both the old and the new text; equal
    // text returns early with neither a repaint nor an event.
    QAccessibleTextUpdateEvent changed(this, 0, text_, text);
    text_ = text;
    update();
    QAccessible::updateAccessibility(&changed);
}

void TVrMatrix::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void TVrMatrix::setColors(const Led::Colors& colors)
{
    colors_ = colors;
    update();
}

QSize TVrMatrix::sizeHint() const
{
    // Three cells give 6 + 3 * 17 = 57 by 30 pixels.
    return QSize(6 + cells_ * 17, 30);
}

void TVrMatrix::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, colors_.background);
    // Top and left edges darker, bottom and right lighter, for a sunken bevel; a near-black
    // background gets fixed greys instead of shades of itself.
    const bool dark = colors_.background.lightness() < 60;
    p.setPen(dark ? QColor(40, 40, 40) : colors_.background.darker(160));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark ? QColor(105, 105, 105) : colors_.background.lighter(140));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());

    // At least 2 px; a 30 px high widget gets 3.6 px.
    const qreal margin = std::max(2.0, r.height() * 0.12);
    const QRectF inner = QRectF(r).adjusted(margin, margin, -margin, -margin);
    const qreal cellWidth = inner.width() / cells_;

    const int shown = std::min<int>(cells_, text_.size());
    // With three cells, right-justified "12345" gives shown 3, firstChar 2 and firstCell 0,
    // showing "345"; right-justified "7" gives firstCell 2, blanking cells 0 and 1.
    const int firstChar = alignment_ == Alignment::RightJustified ? text_.size() - shown : 0;
    const int firstCell = alignment_ == Alignment::RightJustified ? cells_ - shown : 0;
    for (int i = 0; i < cells_; ++i) {
        const int k = i - firstCell;
        // Cells outside the text get no segment bits, so every segment is drawn unlit.
        const quint8 bits = k >= 0 && k < shown ? Led::segmentsFor(text_.at(firstChar + k)) : 0;
        const QRectF cell(inner.left() + i * cellWidth, inner.top(), cellWidth, inner.height());
        Led::paintDigit(p, cell, bits, colors_.lit, colors_.unlit);
    }
}
