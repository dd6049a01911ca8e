// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Clickable and embossed labels.
#include "platform/Labels.h"
#include "platform/Accessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace velmora {

namespace {

// A label that takes a click is a button: named by its text, or by its hint where it shows a picture.
class ButtonLabelAccessible : public QAccessibleWidget {
public:
    // The Button role makes screen readers announce the label as a button rather than as text.
    explicit ButtonLabelAccessible(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        const ClickableLabel* l = label();
        switch (t) {
        case QAccessible::Name:
            // An accessible name set on the label comes first. Otherwise the text is used, or the
            // hint for a picture label with no text.
            if (!l->accessibleName().isEmpty())
                return l->accessibleName();
            return l->text().isEmpty() ? l->toolTip() : l->text();
        case QAccessible::Description:
            if (!l->accessibleDescription().isEmpty())
                return l->accessibleDescription();
            // The hint is not read twice: when the name already came from it, the description is
            // empty. Example: a picture label with the hint "Jauna spēle" gets that as its name
            // and no description.
            return text(QAccessible::Name) == l->toolTip() ? QString() : l->toolTip();
        case QAccessible::Accelerator:
            return l->shortcut().toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    // The press action is listed first, ahead of the widget's own actions.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        auto* l = static_cast<ClickableLabel*>(widget());
        // A hidden or disabled label ignores a press from a screen reader, just as it would ignore
        // a click.
        if (action == pressAction() && l->isVisible() && l->isEnabled())
            emit l->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() && !label()->shortcut().isEmpty())
            return {label()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    const ClickableLabel* label() const { return static_cast<const ClickableLabel*>(widget()); }
};

} // namespace

QAccessibleInterface* ClickableLabel::accessibleInterface(ClickableLabel* label)
{
    return new ButtonLabelAccessible(label);
}

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    accessibility::registerDrawnWidgets();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click counts only when the left button is released inside the label, so pressing and then
    // dragging out cancels it. QLabel still gets the event afterwards.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Only Enter, keypad Enter or Space with no modifier but the keypad one, and only for a label
    // that Tab can reach. The event is accepted so it does not also reach the dialog's default
    // button.
    if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && (focusPolicy() & Qt::TabFocus)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // The policy must be exactly TabFocus: a label that also takes click focus draws no focus
    // frame.
    if (!hasFocus() || focusPolicy() != Qt::TabFocus)
        return;
    QPainter p(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

void EmbossedLabel::paintEvent(QPaintEvent* event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setFont(font());
    // The alignment and word wrap are passed on, so both copies are laid out the way QLabel lays
    // out its text.
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    p.setPen(palette().color(QPalette::Light));
    // The light copy is drawn one pixel down and to the right, and the dark copy on top of it,
    // which gives the embossed look.
    p.drawText(rect().translated(1, 1), flags, text());
    p.setPen(palette().color(QPalette::Dark));
    p.drawText(rect(), flags, text());
}

} // namespace velmora
