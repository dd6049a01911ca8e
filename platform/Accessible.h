// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the widgets the game draws itself: a role, a name, and a value where the widget
// shows one. Each widget's own file holds its interface and sends its change events.
#pragma once

#include <QAccessibleWidget>

namespace velmora {

namespace accessibility {

// Tells Qt's accessibility how to read the game's own widgets. Each of them calls it when it is built, before anyone
// can ask for its interface; the calls after the first do nothing.
void registerDrawnWidgets();

// A text on show that cannot be edited: it is the widget's value, and its text interface lets a screen reader
// read it character by character. The name carries the value after it ("Atlikušās sekundes: 45"), since a screen
// reader reviewing the window reads a display by its name alone.
class ShownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ShownTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        const QString text = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || text.isEmpty() || shown().isEmpty())
            return text;
        return text + QStringLiteral(": ") + shown();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(int startOffset, int endOffset) const override { return shown().mid(startOffset, endOffset - startOffset); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    virtual QString shown() const = 0;
};

} // namespace accessibility

} // namespace velmora
