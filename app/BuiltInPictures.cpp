// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn pictures: a dark studio stage with spotlights, three aid icons and a money bag.
#include "app/BuiltInPictures.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace velmora {

namespace pictures {
namespace {

constexpr QSize kIconSize(60, 40);

// A picture of `size` logical pixels drawn at `dpr` device pixels to each, filled with `ground`.
QImage canvas(QSize size, qreal dpr, QImage::Format format, const QColor& ground)
{
    QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr), format);
    image.setDevicePixelRatio(dpr);
    image.fill(ground);
    return image;
}

// A bitmap keeps no transparency: the aid pictures are drawn with the colour of their lower-left pixel left
// out, so the icons' corners are black.
QImage blank(QSize size, qreal dpr)
{
    return canvas(size, dpr, QImage::Format_RGB32, Qt::black);
}

// An aid icon: `draw` paints its sign on the common ground, a dark blue oval with a golden rim like a studio
// button.
template <class Draw>
QImage icon(qreal dpr, Draw draw)
{
    QImage image = blank(kIconSize, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(30, 16, 34);
    glow.setColorAt(0, QColor(40, 70, 160));
    glow.setColorAt(1, QColor(6, 12, 50));
    p.setBrush(glow);
    p.setPen(QPen(QColor(222, 184, 84), 2));
    p.drawEllipse(QRectF(2, 2, 56, 36));
    draw(p);
    return image;
}

QFont boldSans(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

} // namespace

QImage stageBackdrop(qreal dpr)
{
    QImage image = blank(QSize(622, 340), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 340);
    sky.setColorAt(0, QColor(4, 6, 28));
    sky.setColorAt(0.6, QColor(12, 18, 62));
    sky.setColorAt(1, QColor(3, 4, 20));
    p.fillRect(QRect(0, 0, 622, 340), sky);

    // Spotlight beams from above the stage.
    for (const int x : {120, 310, 500}) {
        QPainterPath beam;
        beam.moveTo(x - 8, 0);
        beam.lineTo(x + 8, 0);
        beam.lineTo(x + 110, 340);
        beam.lineTo(x - 110, 340);
        beam.closeSubpath();
        QLinearGradient light(x, 0, x, 340);
        light.setColorAt(0, QColor(150, 170, 255, 70));
        light.setColorAt(1, QColor(150, 170, 255, 0));
        p.fillPath(beam, light);
    }

    // The lit floor of the stage and the ring of the game's circle.
    QRadialGradient floor(QPointF(311, 320), 300, QPointF(311, 320));
    floor.setColorAt(0, QColor(60, 80, 190, 150));
    floor.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(0, 0, 622, 340), floor);
    p.setPen(QPen(QColor(120, 150, 255, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(40, 262, 470, 70));

    // The ladder's column on the right.
    QLinearGradient column(520, 0, 622, 0);
    column.setColorAt(0, QColor(0, 0, 0, 0));
    column.setColorAt(1, QColor(30, 40, 120, 140));
    p.fillRect(QRect(520, 0, 102, 340), column);
    return image;
}

QImage fiftyFiftyIcon(qreal dpr)
{
    return icon(dpr, [](QPainter& p) {
        p.setFont(boldSans(15));
        p.setPen(QColor(255, 224, 120));
        p.drawText(QRect(0, 0, 60, 40), Qt::AlignCenter, QStringLiteral("50:50"));
    });
}

QImage phoneIcon(qreal dpr)
{
    return icon(dpr, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 224, 120));
        // A handset: two ear pieces joined by a curved grip.
        QPainterPath handset;
        handset.moveTo(17, 14);
        handset.cubicTo(22, 6, 38, 6, 43, 14);
        handset.lineTo(39, 18);
        handset.cubicTo(35, 13, 25, 13, 21, 18);
        handset.closeSubpath();
        p.drawPath(handset);
        p.drawRoundedRect(QRectF(14, 13, 9, 7), 2, 2);
        p.drawRoundedRect(QRectF(37, 13, 9, 7), 2, 2);
        // The body with its dial.
        p.drawRoundedRect(QRectF(20, 21, 20, 12), 3, 3);
        p.setBrush(QColor(10, 20, 70));
        p.drawEllipse(QPointF(30, 27), 4, 4);
    });
}

QImage audienceIcon(qreal dpr)
{
    return icon(dpr, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        // Three rows of heads and shoulders, the front row brightest.
        const QColor rows[] = {QColor(170, 150, 90), QColor(210, 185, 100), QColor(255, 224, 120)};
        for (int row = 0; row < 3; ++row) {
            p.setBrush(rows[row]);
            const int y = 10 + row * 7;
            const int count = 3 + row % 2;
            const double step = 40.0 / count;
            for (int i = 0; i < count; ++i) {
                const double x = 10 + step * (i + 0.5);
                p.drawEllipse(QPointF(x, y), 3, 3);
                p.drawChord(QRectF(x - 5, y + 3, 10, 8), 0, 180 * 16);
            }
        }
    });
}

QImage moneyBag(qreal dpr)
{
    QImage image = canvas(QSize(25, 25), dpr, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient cloth(10, 14, 14);
    cloth.setColorAt(0, QColor(255, 226, 120));
    cloth.setColorAt(1, QColor(176, 122, 28));
    p.setBrush(cloth);
    p.setPen(QPen(QColor(90, 60, 10), 1));
    QPainterPath bag;
    bag.moveTo(9, 7);
    bag.cubicTo(1, 12, 1, 24, 12.5, 24);
    bag.cubicTo(24, 24, 24, 12, 16, 7);
    bag.closeSubpath();
    p.drawPath(bag);
    p.drawEllipse(QRectF(8, 1, 9, 6));
    p.setPen(QPen(QColor(90, 60, 10), 1.5));
    p.drawLine(QPointF(9, 7.5), QPointF(16, 7.5));
    p.setFont(boldSans(11));
    p.setPen(QColor(80, 45, 0));
    p.drawText(QRect(0, 10, 25, 14), Qt::AlignCenter, QStringLiteral("€"));
    return image;
}

namespace {

QImage drawn(PictureId id, qreal dpr = 1)
{
    switch (id) {
    case PictureId::Backdrop: return stageBackdrop(dpr);
    case PictureId::FiftyFifty: return fiftyFiftyIcon(dpr);
    case PictureId::Phone: return phoneIcon(dpr);
    case PictureId::Audience: break;
    }
    return audienceIcon(dpr);
}

QImage decoded(const std::string& bytes)
{
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

} // namespace

QImage shown(PictureId id, const std::string& bytes, qreal dpr)
{
    const QImage image = decoded(bytes);
    if (image.isNull())
        return drawn(id, dpr);
    if (dpr != 1 && image.convertToFormat(QImage::Format_RGB32) == drawn(id))
        return drawn(id, dpr);
    return image;
}

std::optional<std::string> asBitmap(PictureId id, const std::string& bytes)
{
    const QImage image = bytes.empty() ? drawn(id) : decoded(bytes);
    if (image.isNull())
        return std::nullopt;
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return std::nullopt;
    return bitmap.toStdString();
}

} // namespace pictures

} // namespace velmora
