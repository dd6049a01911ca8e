// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels that behave like the desktop's: one that can be clicked, and one drawn embossed while disabled.
#pragma once

#include <QKeySequence>
#include <QLabel>

class QAccessibleInterface;

namespace velmora {

// To screen readers a button, named by its text or, where it shows a picture, by its hint. Given a focus policy,
// it is pressed by Enter and Space as well while it has the focus.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr) : ClickableLabel(QString(), parent) {}
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

    // How screen readers read it: a button, pressed as a click, with the key that does the same.
    static QAccessibleInterface* accessibleInterface(ClickableLabel* label);

    // The key that does what a click does, told to screen readers; the window handles the key itself.
    void setShortcut(const QKeySequence& key) { shortcut_ = key; }
    QKeySequence shortcut() const { return shortcut_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A label that only Tab reaches (a link) shows when it has the focus; one that takes the focus by a click
    // as well looks as it always did.
    void paintEvent(QPaintEvent* event) override;

private:
    QKeySequence shortcut_;
};

// A disabled label's caption is drawn greyed, embossed in the light and shadow colours, not in its own colour.
class EmbossedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
