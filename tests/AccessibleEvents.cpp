// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder: an accessibility bridge built into the test program as a static plugin.
#define QT_STATICPLUGIN
#include "tests/AccessibleEvents.h"

#include <QAccessibleBridge>
#include <QtPlugin>

namespace velmora {

namespace {

// A single function-local vector shared by the bridge, which appends to it, and by the functions
// below, which read and clear it. It is built on first use and keeps growing until clear() is
// called.
std::vector<AccessibleEvents::Event>& recorded()
{
    static std::vector<AccessibleEvents::Event> events;
    return events;
}

class RecordingBridge : public QAccessibleBridge {
public:
    // The recorder needs no root object, so this is ignored.
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override
    {
        // Only the event's object and type are always filled. The value, text and name fields stay
        // empty unless one of the checks below applies to this event's type.
        AccessibleEvents::Event seen{event->object(), event->type(), {}, {}, {}, {}};
        // A name is taken only when a shown object's event carries an interface. Otherwise the
        // name stays empty.
        if (event->type() == QAccessible::ObjectShow)
            if (QAccessibleInterface* shown = event->accessibleInterface())
                seen.name = shown->text(QAccessible::Name);
        if (event->type() == QAccessible::ValueChanged)
            seen.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        if (event->type() == QAccessible::TextUpdated) {
            seen.removed = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
            seen.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        }
        // Every event is kept, whatever its type, in the order it arrives, which gives the queries
        // their oldest-first order.
        recorded().push_back(seen);
    }
};

} // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE "AccessibleEvents.json")
public:
    QAccessibleBridge* create(const QString&) override { return new RecordingBridge; }
};

namespace AccessibleEvents {

void clear()
{
    recorded().clear();
}

// A linear scan that returns copies. Because `Event::object` is a QPointer, it turns null once its
// object is destroyed, so a destroyed object's events then match only a null `object` argument.
std::vector<Event> of(const QObject* object, QAccessible::Event type)
{
    std::vector<Event> found;
    for (const Event& event : recorded())
        if (event.object == object && event.type == type)
            found.push_back(event);
    return found;
}

// Filters on type alone, so events whose object is gone are included too.
std::vector<Event> all(QAccessible::Event type)
{
    std::vector<Event> found;
    for (const Event& event : recorded())
        if (event.type == type)
            found.push_back(event);
    return found;
}

} // namespace AccessibleEvents

} // namespace velmora

// moc registers a plugin of a namespace under its bare class name, outside any namespace.
Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "AccessibleEvents.moc"
