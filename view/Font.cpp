// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Font size and height kept in step.
#include "view/Font.h"

#include <cstdint>

namespace velmora {

namespace {

// a × b ÷ c rounded to the nearest whole number, halves away from zero.
int mulDiv(int a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

void FontData::setSize(int points, int pixelsPerInch)
{
    size = points;
    height = -mulDiv(points, pixelsPerInch, 72);
}

void FontData::setHeight(int pixels, int pixelsPerInch)
{
    height = pixels;
    size = -mulDiv(pixels, 72, pixelsPerInch);
}

FontData FontData::make(std::string name, int points, bool bold, Color color, int charset)
{
    FontData font;
    font.name = std::move(name);
    font.setSize(points);
    font.bold = bold;
    font.color = color;
    font.charset = charset;
    return font;
}

} // namespace velmora
