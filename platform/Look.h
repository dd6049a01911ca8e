// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' colours and fonts as Qt draws them.
#pragma once

#include "view/Font.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <string>

namespace velmora {

QColor toQColor(Color color);
Color fromQColor(const QColor& color);

// The height decides the pixel size; a face the system lacks falls back to one of the same kind.
QFont toQFont(const FontData& font);

// The font a font dialog chose, in the game's terms; the character set is kept from `previous`.
FontData fromQFont(const QFont& font, Color color, const FontData& previous, int pixelsPerInch);

// The colour a label's text is drawn in.
void setTextColor(QWidget* widget, Color color);

// A window's font given by its face and character height in pixels.
QFont pixelFont(const char* name, int pixels, bool bold);

inline QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace velmora
