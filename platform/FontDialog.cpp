// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog with its colour button.
#include "platform/FontDialog.h"

#include "platform/Look.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

FontDialog::FontDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Šrifts"));
    fontPicker = new QFontDialog(this);
    // Shown as a part of this dialog, whose own buttons decide.
    fontPicker->setWindowFlags(Qt::Widget);
    fontPicker->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Enter in its face and style lists accepts the chooser and Esc anywhere in it rejects it, which would hide
    // it and leave this dialog with its buttons only: the chooser stays, and the key decides this dialog
    // instead. Enter elsewhere in it (the size list and field) would do nothing, and chooses as well.
    connect(fontPicker, &QDialog::finished, this, [this](int result) {
        fontPicker->setVisible(true);
        done(result == QDialog::Accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    fontPicker->installEventFilter(this);

    colourButton = new QPushButton(QStringLiteral("&Krāsa..."), this);
    colourButton->setAccessibleName(QStringLiteral("Burtu krāsa"));
    connect(colourButton, &QPushButton::clicked, this, [this] {
        QColorDialog dialog(color_, this);
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() == QDialog::Accepted) {
            color_ = dialog.selectedColor();
            showColor();
        }
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(colourButton);
    row->addStretch();
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontPicker);
    layout->addLayout(row);
}

bool FontDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fontPicker && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FontDialog::setCurrent(const FontData& font)
{
    // The dialog lists the faces the system has and their sizes in points, so a face that stands in for
    // another is shown by its own name, at the font's size in points.
    QFont shown = toQFont(font);
    shown.setFamily(QFontInfo(shown).family());
    shown.setPointSize(font.size > 0 ? font.size : 8);
    fontPicker->setCurrentFont(shown);
    color_ = toQColor(font.color);
    showColor();
}

FontData FontDialog::current(const FontData& previous, int pixelsPerInch) const
{
    return fromQFont(currentFont(), fromQColor(color_), previous, pixelsPerInch);
}

QFont FontDialog::currentFont() const
{
    return fontPicker->currentFont();
}

void FontDialog::showColor()
{
    QPixmap swatch(16, 16);
    swatch.fill(color_);
    colourButton->setIcon(QIcon(swatch));
}

} // namespace velmora
