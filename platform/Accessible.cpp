// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers how screen readers read the widgets the game draws; each widget's file holds its own interface.
#include "platform/Accessible.h"

#include "platform/Announcer.h"
#include "platform/Labels.h"
#include "platform/Panel.h"
#include "platform/CylinderBar.h"
#include "platform/LedClock.h"
#include "platform/LedDisplay.h"
#include "platform/Sparkle.h"

namespace velmora {

namespace {

// Qt asks this for each object that needs an interface; the class name is ignored and the object
// is tested against each drawn widget type by qobject_cast, which also matches subclasses, so the
// first matching test wins. Any other object gets nullptr, leaving it to Qt's other interfaces.
QAccessibleInterface* drawnWidgetInterface(const QString&, QObject* object)
{
    if (auto* matrix = qobject_cast<LedDisplay*>(object))
        return LedDisplay::accessibleInterface(matrix);
    if (auto* clock = qobject_cast<LedClock*>(object))
        return LedClock::accessibleInterface(clock);
    if (auto* bar = qobject_cast<CylinderBar*>(object))
        return CylinderBar::accessibleInterface(bar);
    if (auto* shine = qobject_cast<Sparkle*>(object))
        return Sparkle::accessibleInterface(shine);
    if (auto* label = qobject_cast<ClickableLabel*>(object))
        return ClickableLabel::accessibleInterface(label);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return Announcer::accessibleInterface(announcer);
    if (auto* panel = qobject_cast<Panel*>(object))
        return Panel::accessibleInterface(panel);
    return nullptr;
}

} // namespace

namespace accessibility {

void registerDrawnWidgets()
{
    // A function-local static is initialised once, so the comma expression installs the factory on
    // the first call only; the cast to void keeps the otherwise unused flag from drawing a
    // warning.
    static const bool registered = (QAccessible::installFactory(drawnWidgetInterface), true);
    (void)registered;
}

} // namespace accessibility

} // namespace velmora
