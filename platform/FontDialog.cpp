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
