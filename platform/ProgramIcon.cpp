// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the program's icon.
#include "platform/ProgramIcon.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <iterator>

namespace velmora {

namespace {

constexpr qreal kUnits = 256;

// One coin of the stack: its edge band, then its face on top. `top` is the face's centre height.
void drawCoin(QPainter& p, qreal centreX, qreal top, qreal width, qreal faceHeight, qreal thickness, qreal pen)
{
    const QRectF face(centreX - width / 2, top - faceHeight / 2, width, faceHeight);
    const QRectF bottom = face.translated(0, thickness);

    QPainterPath edge;
    edge.moveTo(face.left(), face.center().y());
    edge.lineTo(bottom.left(), bottom.center().y());
    edge.arcTo(bottom, 180, 180);
    edge.lineTo(face.right(), face.center().y());
    edge.arcTo(face, 0, -180);
    QLinearGradient band(face.left(), 0, face.right(), 0);
    band.setColorAt(0, QColor(150, 96, 10));
    band.setColorAt(0.35, QColor(230, 170, 40));
    band.setColorAt(0.6, QColor(196, 128, 18));
    band.setColorAt(1, QColor(120, 74, 6));
    p.setPen(QPen(QColor(92, 56, 4), pen));
    p.setBrush(band);
    p.drawPath(edge);

    QLinearGradient shine(face.topLeft(), face.bottomRight());
    shine.setColorAt(0, QColor(255, 240, 150));
    shine.setColorAt(0.5, QColor(250, 205, 60));
    shine.setColorAt(1, QColor(214, 150, 20));
    p.setBrush(shine);
    p.drawEllipse(face);
}

} // namespace

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);
    // A line of about one pixel whatever the size.
    const qreal pen = kUnits / size * (size >= 48 ? 1.5 : 1.0);

    const QRectF ground(6, 6, 244, 244);
    QRadialGradient blue(90, 70, 230);
    blue.setColorAt(0, QColor(58, 120, 230));
    blue.setColorAt(0.55, QColor(22, 60, 160));
    blue.setColorAt(1, QColor(8, 22, 80));
    p.setPen(QPen(QColor(150, 190, 255), pen));
    p.setBrush(blue);
    p.drawRoundedRect(ground, 44, 44);

    const int coins = size <= 16 ? 3 : size <= 32 ? 4 : size <= 48 ? 5 : 6;
    const qreal width = size <= 16 ? 196 : 176;
    const qreal faceHeight = width * 0.36;
    const qreal stack = 150;
    const qreal thickness = (stack - faceHeight) / coins + (size <= 16 ? 6 : 0);
    // Each coin lies a little aside from the one below, as a stack piled by hand.
    static const qreal kOffsets[] = {-6, 5, -3, 6, -5, 2};
    qreal top = 214 - thickness - faceHeight / 2;
    for (int k = 0; k < coins; ++k) {
        drawCoin(p, 128 + kOffsets[k] * (size <= 16 ? 0.5 : 1.0), top, width, faceHeight, thickness, pen);
        top -= thickness;
    }

    // The top coin's face: a rim and, where there is room for it, a letter.
    const qreal faceTop = top + thickness;
    const QRectF face(128 + kOffsets[coins - 1] - width / 2, faceTop - faceHeight / 2, width, faceHeight);
    if (size >= 32) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(176, 118, 12), pen * 1.5));
        p.drawEllipse(face.adjusted(width * 0.1, faceHeight * 0.12, -width * 0.1, -faceHeight * 0.12));
    }
    if (size >= 48) {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
        font.setBold(true);
        font.setPixelSize(qRound(faceHeight * 0.62));
        p.setFont(font);
        p.setPen(QColor(140, 88, 8));
        p.drawText(face, Qt::AlignCenter, QStringLiteral("V"));
    }
    if (size >= 256) {
        // A glint on the top coin's rim.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 235, 220));
        const QPointF glint(face.right() - width * 0.2, face.top() + faceHeight * 0.2);
        QPainterPath star;
        star.moveTo(glint + QPointF(0, -22));
        star.quadTo(glint, glint + QPointF(22, 0));
        star.quadTo(glint, glint + QPointF(0, 22));
        star.quadTo(glint, glint + QPointF(-22, 0));
        star.quadTo(glint, glint + QPointF(0, -22));
        p.drawPath(star);
    }
    return image;
}

namespace {

// The sizes of title bars and taskbars. Larger icons (task switchers, menus) come from the icon theme the
// desktop entry names; offered here, the 256 px drawing would be decoded at every start and sent to the display.
constexpr int kWindowSizes[] = {16, 32, 48};
constexpr int kLargeSize = 256;

QString resourceFile(int size)
{
    return QStringLiteral(":/icon/%1.png").arg(size);
}

// Qt's own icon of files decodes every size as it is added; this one decodes a size when it is first asked for
// (a desktop asks for them when it shows a window, the offscreen platform never), and keeps it.
class ResourceIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ResourceIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const int size : kWindowSizes)
                sizes << QSize(size, size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(std::min(side, fileSize(side)), std::min(side, fileSize(side)));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        const int file = fileSize(side);
        QPixmap& kept = pixmaps_[static_cast<std::size_t>(std::find(std::begin(kWindowSizes), std::end(kWindowSizes), file) - std::begin(kWindowSizes))];
        if (kept.isNull())
            kept = QPixmap(resourceFile(file), "PNG");
        if (side >= file || kept.isNull())
            return kept;
        return kept.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap shown = pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state);
        const QSize fitted = shown.size().scaled(rect.size(), Qt::KeepAspectRatio);
        painter->drawPixmap(QRect(QPoint(), fitted).translated(rect.center() - QRect(QPoint(), fitted).center()), shown);
    }

private:
    // The smallest file at least `side` pixels square, else the largest.
    static int fileSize(int side)
    {
        for (const int size : kWindowSizes)
            if (size >= side)
                return size;
        return kWindowSizes[std::size(kWindowSizes) - 1];
    }

    std::array<QPixmap, std::size(kWindowSizes)> pixmaps_;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new ResourceIconEngine);
}

QPixmap largeProgramIcon()
{
    return QPixmap(resourceFile(kLargeSize), "PNG");
}

} // namespace velmora
