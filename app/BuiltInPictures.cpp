// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn pictures: a dark studio stage with spotlights, three aid icons and a money bag.
#include "app/BuiltInPictures.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdint>
#include <cstring>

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

QImage draw(PictureId id, qreal dpr)
{
    switch (id) {
    case PictureId::Backdrop: return stageBackdrop(dpr);
    case PictureId::FiftyFifty: return fiftyFiftyIcon(dpr);
    case PictureId::Phone: return phoneIcon(dpr);
    case PictureId::Audience: break;
    }
    return audienceIcon(dpr);
}

// A drawing costs more than decoding a file, and a run asks for the same one at start and again at close: each
// is drawn once at one device pixel a pixel and kept.
QImage drawn(PictureId id, qreal dpr = 1)
{
    if (dpr != 1)
        return draw(id, dpr);
    static std::array<QImage, kPictureCount> kept;
    QImage& image = kept[static_cast<std::size_t>(id)];
    if (image.isNull())
        image = draw(id, 1);
    return image;
}

std::uint32_t little(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    return value;
}

// Whether the bytes are a bitmap exactly as Qt writes a picture without a palette, so that decoding and
// encoding them again would give the same bytes: a 54-byte header of the usual kind with a resolution,
// 24-bit pixels in rows from the bottom up, each row padded with zeros to four bytes. That is what the program
// itself leaves in the game folder, so a close finds out cheaply that the files hold their pictures already.
bool isPlainBitmap(const std::string& bytes)
{
    constexpr std::size_t kHeader = 54;
    if (bytes.size() < kHeader || bytes.compare(0, 2, "BM") != 0)
        return false;
    const auto width = static_cast<std::int32_t>(little(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(little(bytes, 22, 4));
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return false;
    const std::size_t pixels = static_cast<std::size_t>(width) * 3;
    const std::size_t row = (pixels + 3) / 4 * 4;
    const std::size_t image = row * static_cast<std::size_t>(height);
    const bool header = little(bytes, 2, 4) == kHeader + image && little(bytes, 6, 4) == 0
                        && little(bytes, 10, 4) == kHeader && little(bytes, 14, 4) == 40 && little(bytes, 26, 2) == 1
                        && little(bytes, 28, 2) == 24 && little(bytes, 30, 4) == 0 && little(bytes, 34, 4) == image
                        && static_cast<std::int32_t>(little(bytes, 38, 4)) > 0
                        && static_cast<std::int32_t>(little(bytes, 42, 4)) > 0 && little(bytes, 46, 4) == 0
                        && little(bytes, 50, 4) == 0;
    if (!header || bytes.size() != kHeader + image)
        return false;
    for (std::size_t start = kHeader + pixels; start < bytes.size(); start += row)
        for (std::size_t k = 0; k < row - pixels; ++k)
            if (bytes[start + k] != 0)
                return false;
    return true;
}

// A bitmap of that plain form read straight into an image, as Qt's reader would read it, at a fraction of the
// cost: the backdrop is read at every start. Its rows keep the file's three bytes a pixel, a quarter less to
// hold than the four of Qt's reader, for the largest picture a game keeps.
QImage plainBitmapImage(const std::string& bytes)
{
    const auto width = static_cast<int>(little(bytes, 18, 4));
    const auto height = static_cast<int>(little(bytes, 22, 4));
    const std::size_t pixels = static_cast<std::size_t>(width) * 3;
    const std::size_t row = (pixels + 3) / 4 * 4;
    QImage image(width, height, QImage::Format_BGR888);
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bytes.data() + 54 + row * static_cast<std::size_t>(height - 1 - y), pixels);
    image.setDotsPerMeterX(static_cast<int>(little(bytes, 38, 4)));
    image.setDotsPerMeterY(static_cast<int>(little(bytes, 42, 4)));
    return image;
}

QImage decoded(const std::string& bytes)
{
    if (isPlainBitmap(bytes))
        return plainBitmapImage(bytes);
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    // Nearly always a bitmap: named so, the reader is not sought among all the formats Qt knows.
    if (bytes.rfind("BM", 0) == 0)
        if (QImage image = QImage::fromData(data, size, "BMP"); !image.isNull())
            return image;
    return QImage::fromData(data, size);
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
    if (isPlainBitmap(bytes))
        return bytes;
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
