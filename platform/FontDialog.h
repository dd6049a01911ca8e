// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's font dialog with a colour beside the font: the game's fonts carry their colour, and choosing one
// chooses both. Enter in the font's lists chooses, Esc cancels, as the dialog's own buttons do.
#pragma once

#include "view/Font.h"

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

namespace velmora {

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    void setCurrent(const FontData& font);
    // What the dialog holds now, the character set kept from `previous`.
    FontData current(const FontData& previous, int pixelsPerInch) const;
    QFont currentFont() const;
    QColor currentColor() const { return color_; }

    QFontDialog* fontPicker;
    QPushButton* colourButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showColor();

    QColor color_;
};

} // namespace velmora
