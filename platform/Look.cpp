// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour and font conversions.
#include "platform/Look.h"

namespace velmora {

QColor toQColor(Color color)
{
    // A value with 0x80 in its top byte names a system colour; the game only ever keeps the window text.
    if ((static_cast<std::uint32_t>(color) >> 24) == 0x80)
        return QColor(Qt::black);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Color fromQColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QFont toQFont(const FontData& font)
{
    // The desktop faces the windows were drawn with, mapped to their metric twins where the system lacks them.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
        return true;
    }();
    (void)substituted;
    QFont qfont(QString::fromStdString(font.name));
    qfont.setStyleHint(font.name.find("Times") != std::string::npos ? QFont::Serif : QFont::SansSerif);
    if (font.height < 0)
        qfont.setPixelSize(-font.height);
    else if (font.height > 0)
        qfont.setPixelSize(font.height * 4 / 5 > 0 ? font.height * 4 / 5 : 1);
    else
        qfont.setPointSize(font.size > 0 ? font.size : 8);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeOut);
    return qfont;
}

QFont pixelFont(const char* name, int pixels, bool bold)
{
    FontData font;
    font.name = name;
    font.setHeight(-pixels);
    font.bold = bold;
    return toQFont(font);
}

FontData fromQFont(const QFont& font, Color color, const FontData& previous, int pixelsPerInch)
{
    FontData chosen = previous;
    chosen.name = font.family().toStdString();
    if (font.pixelSize() > 0)
        chosen.setHeight(-font.pixelSize(), pixelsPerInch);
    else
        chosen.setSize(qRound(font.pointSizeF()), pixelsPerInch);
    chosen.bold = font.bold();
    chosen.italic = font.italic();
    chosen.underline = font.underline();
    chosen.strikeOut = font.strikeOut();
    chosen.color = color;
    return chosen;
}

void setTextColor(QWidget* widget, Color color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    widget->setPalette(palette);
}

} // namespace velmora
