// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player-name prompt.
#include "windows/NamePrompt.h"

#include "platform/WindowFrame.h"
#include "platform/Look.h"

#include <QLineEdit>
#include <QPushButton>

namespace velmora {

NamePrompt::NamePrompt(Player& player, std::function<void()> gameStarted, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      player_(player), gameStarted_(std::move(gameStarted))
{
    setWindowTitle(QStringLiteral("Iepazīsimies!"));
    resize(296, 105);

    nameField = new QLineEdit(this);
    nameField->setGeometry(80, 24, 145, 21);
    nameField->setAccessibleName(QStringLiteral("Jūsu vārds"));
    confirmButton = new QPushButton(this);
    // Every change counts, the program's own as well as the player's typing: the field is the name.
    connect(nameField, &QLineEdit::textChanged, this, [this](const QString& text) { player_.setName(text.toStdString()); });
    connect(confirmButton, &QPushButton::clicked, this, [this] {
        player_.confirm();
        if (gameStarted_)
            gameStarted_();
        accept();
    });

    centreOnScreen(*this);
    refresh();
}

void NamePrompt::refresh()
{
    const QString name = qs(player_.name());
    if (nameField->text() != name)
        nameField->setText(name);
}

void NamePrompt::showEvent(QShowEvent* event)
{
    // The window's font is set as it is first shown: the name field loads it as it takes it, and a start shows
    // no prompt.
    if (!testAttribute(Qt::WA_SetFont))
        setFont(toQFont(FontData::make("MS Sans Serif", 8, false, clBlack)));
    confirmButton->setEnabled(true);
    confirmButton->setText(QStringLiteral("&Tālāk>>"));
    QFont bold = confirmButton->font();
    bold.setBold(true);
    confirmButton->setFont(bold);
    confirmButton->setGeometry(104, 60, 75, 25);
    confirmButton->setDefault(true);
    refresh();
    nameField->setFocus();
    QDialog::showEvent(event);
}

void NamePrompt::done(int result)
{
    // Every way of closing keeps the name, the close box and Esc as well as the button.
    player_.close();
    QDialog::done(result);
}

} // namespace velmora
