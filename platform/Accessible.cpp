// The accessible interfaces of the LED display and clock, the cylinder bar, the sparkle and the clickable label.
#include "platform/Accessible.h"

#include "platform/Labels.h"
#include "platform/ProgressCyl.h"
#include "platform/VrClock.h"
#include "platform/VrMatrix.h"
#include "platform/psvShine.h"

#include <QAccessibleWidget>

namespace {

// A text on show that cannot be edited: it is the widget's value, and its text interface lets a screen reader
// read it character by character.
class ShownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ShownTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t); }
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

class MatrixAccessible : public ShownTextAccessible {
public:
    explicit MatrixAccessible(TVrMatrix* matrix) : ShownTextAccessible(matrix, QAccessible::StaticText) {}

protected:
    QString shown() const override { return static_cast<const TVrMatrix*>(widget())->text(); }
};

class ClockAccessible : public ShownTextAccessible {
public:
    explicit ClockAccessible(TVrClock* clock) : ShownTextAccessible(clock, QAccessible::Clock) {}

protected:
    QString shown() const override { return static_cast<const TVrClock*>(widget())->text(); }
};

class CylinderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CylinderAccessible(TProgressCyl* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? QString::number(bar()->position()) : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return bar()->position(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    const TProgressCyl* bar() const { return static_cast<const TProgressCyl*>(widget()); }
};

// A passing ornament over another widget: a screen reader should skip it.
class ShineAccessible : public QAccessibleWidget {
public:
    explicit ShineAccessible(TpsvShine* shine) : QAccessibleWidget(shine, QAccessible::NoRole) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// A label that takes a click is a button: named by its text, or by its hint where it shows a picture.
class ButtonLabelAccessible : public QAccessibleWidget {
public:
    explicit ButtonLabelAccessible(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        const ClickableLabel* l = label();
        switch (t) {
        case QAccessible::Name:
            if (!l->accessibleName().isEmpty())
                return l->accessibleName();
            return l->text().isEmpty() ? l->toolTip() : l->text();
        case QAccessible::Description:
            if (!l->accessibleDescription().isEmpty())
                return l->accessibleDescription();
            return text(QAccessible::Name) == l->toolTip() ? QString() : l->toolTip();
        case QAccessible::Accelerator:
            return l->shortcut().toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        auto* l = static_cast<ClickableLabel*>(widget());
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

QAccessibleInterface* DrawnWidgetInterface(const QString&, QObject* object)
{
    if (auto* matrix = qobject_cast<TVrMatrix*>(object))
        return new MatrixAccessible(matrix);
    if (auto* clock = qobject_cast<TVrClock*>(object))
        return new ClockAccessible(clock);
    if (auto* bar = qobject_cast<TProgressCyl*>(object))
        return new CylinderAccessible(bar);
    if (auto* shine = qobject_cast<TpsvShine*>(object))
        return new ShineAccessible(shine);
    if (auto* label = qobject_cast<ClickableLabel*>(object))
        return new ButtonLabelAccessible(label);
    return nullptr;
}

} // namespace

namespace accessibility {

void RegisterDrawnWidgets()
{
    static const bool registered = (QAccessible::installFactory(DrawnWidgetInterface), true);
    (void)registered;
}

} // namespace accessibility
