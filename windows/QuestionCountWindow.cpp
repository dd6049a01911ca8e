// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question-count window.
#include "windows/QuestionCountWindow.h"

#include "platform/Look.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <cstdint>
#include <utility>

namespace velmora {

namespace {

// One caption per level in ladder order: index i pairs with counts[i] and view_.questionCounts[i],
// and refresh builds each count's accessible name from this caption with its runs of spaces
// collapsed.
const char* const kLevelCaptions[kLevelCount] = {
    "Jautājumu skaits       100:", "Jautājumu skaits       200:", "Jautājumu skaits       300:",
    "Jautājumu skaits       500:", "Jautājumu skaits      1000:", "Jautājumu skaits      2000:",
    "Jautājumu skaits      4000:", "Jautājumu skaits      8000:", "Jautājumu skaits     16000:",
    "Jautājumu skaits    32000:",  "Jautājumu skaits    64000:",  "Jautājumu skaits   125000:",
    "Jautājumu skaits   250000:",  "Jautājumu skaits   500000:",  "Jautājumu skaits  1000000:",
};

// The logical size of the sky, a little larger than the 262 by 412 window, so the picture covers
// all of it.
constexpr QSize kSkySize(264, 415);

// A dark blue night sky with stars, the same at every start: a fixed sequence places them. Drawn at `dpr`
// device pixels to a pixel, so that it stays sharp on a scaled screen.
QPixmap drawNightSky(qreal dpr)
{
    // The image is sized in device pixels: at a dpr of 1.5 it is qRound(396) by qRound(622.5), so
    // 396 by 623. Setting the ratio lets the painter keep working in logical coordinates.
    QImage sky(qRound(kSkySize.width() * dpr), qRound(kSkySize.height() * dpr), QImage::Format_RGB32);
    sky.setDevicePixelRatio(dpr);
    QPainter painter(&sky);
    QLinearGradient dusk(0, 0, 0, kSkySize.height());
    dusk.setColorAt(0.0, QColor(2, 4, 24));
    dusk.setColorAt(0.7, QColor(8, 20, 70));
    dusk.setColorAt(1.0, QColor(20, 40, 110));
    painter.fillRect(QRect(QPoint(0, 0), kSkySize), dusk);

    // Each call to next advances the one sequence, so the stars stay the same only while the
    // number and order of calls below stay unchanged.
    std::uint32_t seed = 20071;
    // Returns 0 to below − 1; the state wraps modulo 2^32, and the low 8 bits are dropped before
    // the modulo. `below` must be positive.
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
    };
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(next(kSkySize.width()), next(kSkySize.height()));
        // Brightness runs from 110 to 255; blue gets 30 more, capped at 255, for a cool tint.
        const int brightness = 110 + next(146);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(brightness, brightness, std::min(255, brightness + 30)));
        // About one star in ten, where next(10) is 0, is drawn larger.
        const double radius = next(10) == 0 ? 1.3 : 0.6;
        painter.drawEllipse(at, radius, radius);
    }
    // Nine brighter stars follow, each a cross with arms 3 to 6 pixels long and a dot at its
    // centre.
    for (int i = 0; i < 9; ++i) {
        const QPointF at(next(kSkySize.width()), next(kSkySize.height()));
        const double arm = 3 + next(4);
        painter.setPen(QPen(QColor(255, 255, 230, 150), 1));
        painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
        painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 235));
        painter.drawEllipse(at, 1.6, 1.6);
    }
    return QPixmap::fromImage(sky);
}

// The reading order runs from the right, but the text is not aligned to the right: the colon ending a caption
// is drawn at its left end.
class RightToLeftLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // AlignAbsolute keeps left meaning the left edge under the window's right-to-left direction,
    // while the forced right-to-left text puts the colon at that end.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextForceRightToLeft, text());
    }
};

// The label is placed, coloured and filled, but not sized: the caller sizes it with fitToText.
QLabel* makeLabel(QWidget* parent, QPoint place, const QFont& font, Color colour, const QColor& background)
{
    auto* label = new RightToLeftLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setFont(font);
    label->move(place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

// An empty position key leaves the place unremembered, and the title does not scroll.
QuestionCountWindow::QuestionCountWindow(const MainWindowView& view, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Jautājumu sk. jautājumu failos"), QSize(262, 412), QString(), false),
      view_(view)
{
    // This replaces the flags SecondaryWindow set, dropping the title bar and close box.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setLayoutDirection(Qt::RightToLeft);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    move(245, 128);

    // The sky is drawn when the window is first shown, for the screen it is shown on.
    nightSky = new QLabel(this);
    nightSky->setGeometry(QRect(QPoint(0, 0), kSkySize));
    nightSky->setAccessibleName(QStringLiteral("Zvaigžņotas nakts debesis"));

    const QColor menuText = QApplication::palette("QMenu").color(QPalette::WindowText);
    QFont captionFont = pixelFont("MS Sans Serif", 13, true);
    captionFont.setUnderline(true);
    const QFont countFont = pixelFont("MS Sans Serif", 13, true);
    for (int n = 0; n < kLevelCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        // Rows are 24 pixels apart from 8, so the last level's row sits at 8 + 24 × 14 = 344,
        // above the button at 384.
        const int top = 8 + 24 * n;
        levelCaptions[i] = makeLabel(this, {24, top}, captionFont, clSilver, menuText);
        levelCaptions[i]->setText(QString::fromUtf8(kLevelCaptions[i]));
        fitToText(levelCaptions[i]);
        counts[i] = makeLabel(this, {230, top}, countFont, clRed, menuText);
    }

    closeButton = new QPushButton(QStringLiteral("&Aizvērt"), this);
    closeButton->setGeometry(16, 384, 75, 25);
    closeButton->setFont(pixelFont("MS Sans Serif", 11, true));
    QPalette navy = closeButton->palette();
    navy.setColor(QPalette::ButtonText, toQColor(clNavy));
    closeButton->setPalette(navy);
    closeButton->setDefault(true);
    // accept passes through done, which saves the frame; reject is empty, so this button is the
    // only way out.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // Filling the counts here queues their sizing for the first show.
    refresh();
}

void QuestionCountWindow::refresh()
{
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const QString count = QString::number(view_.questionCounts[i]);
        counts[i]->setText(count);
        fitToText(counts[i]);
        counts[i]->setAccessibleName(levelCaptions[i]->text().simplified() + QLatin1Char(' ') + count);
    }
}

void QuestionCountWindow::showEvent(QShowEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    // std::exchange stores the new ratio and returns the old one; starting from 0, the first show
    // always draws, and later shows redraw only when the screen's ratio has changed.
    if (std::exchange(skyDpr_, dpr) != dpr)
        nightSky->setPixmap(drawNightSky(dpr));
    // The counts are reread from view_ on every show.
    refresh();
    SecondaryWindow::showEvent(event);
}

} // namespace velmora
