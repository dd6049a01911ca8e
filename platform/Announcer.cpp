// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The announcer of a window.
#include "platform/Announcer.h"
#include "platform/Accessible.h"

#include <QAccessible>

namespace velmora {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->sentence();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface* Announcer::accessibleInterface(Announcer* announcer)
{
    return new AnnouncerAccessible(announcer);
}

Announcer* Announcer::of(QWidget* window)
{
    if (auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return announcer;
    return new Announcer(window);
}

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    accessibility::registerDrawnWidgets();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::say(const QString& sentence)
{
    // Hidden first, so that the same sentence twice is said twice; the new name goes before the showing, so that a
    // screen reader that keeps names hears the new one.
    hide();
    sentence_ = sentence;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
}

} // namespace velmora
