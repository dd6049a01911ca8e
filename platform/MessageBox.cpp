// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's three kinds of message box: error, information and confirmation.
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace velmora {

std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const QString& text, bool yesNo, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    switch (kind) {
    case BoxKind::Error:
        box->setIcon(QMessageBox::Critical);
        box->setWindowTitle(QStringLiteral("Error"));
        break;
    case BoxKind::Information:
        box->setIcon(QMessageBox::Information);
        box->setWindowTitle(QStringLiteral("Information"));
        break;
    case BoxKind::Confirmation:
        box->setIcon(QMessageBox::Question);
        box->setWindowTitle(QStringLiteral("Confirm"));
        break;
    }
    box->setTextFormat(Qt::PlainText);
    // Turns each "\r\n" into one line break before turning any lone "\r" into one, so a pair never
    // becomes two breaks; for example "A\r\nB\rC" shows as three lines, "A", "B" and "C".
    box->setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (yesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The buttons exist only after setStandardButtons, so their texts can be set only after
        // it.
        box->button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
        box->button(QMessageBox::No)->setText(QStringLiteral("&No"));
        // Enter answers Yes; Escape or closing the box answers No.
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    }
    return box;
}

bool showMessageBox(BoxKind kind, const QString& text, bool yesNo, QWidget* parent)
{
    // The box lives only until exec returns. An OK-only box returns Ok, so its result is always
    // false.
    return makeMessageBox(kind, text, yesNo, parent)->exec() == QMessageBox::Yes;
}

} // namespace velmora
