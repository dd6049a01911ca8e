// Qt's font dialog with a colour beside the font: the game's fonts carry their colour, and choosing one
// chooses both.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    void setCurrent(const QFont& font, const QColor& color);
    QFont selectedFont() const;
    QColor selectedColor() const { return color_; }

    QFontDialog* FontPicker;
    QPushButton* ColorButton;

private:
    void showColor();

    QColor color_;
};
