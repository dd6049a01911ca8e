// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's three kinds of message box: error, information and confirmation.
#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace velmora {

enum class BoxKind { Error, Information, Confirmation };

// A "\r" in the text is a line break; the text is always shown as plain text.
std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const QString& text, bool yesNo, QWidget* parent = nullptr);

// Modal; true only when the player chose "&Yes". Refresh the windows behind it before calling.
bool showMessageBox(BoxKind kind, const QString& text, bool yesNo, QWidget* parent = nullptr);

} // namespace velmora
