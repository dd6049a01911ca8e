// The recorder: an accessibility bridge built into the test program as a static plugin.
#define QT_STATICPLUGIN
#include "tests/AccessibleEvents.h"

#include <QAccessibleBridge>
#include <QtPlugin>

namespace {

std::vector<AccessibleEvents::Event>& Record()
{
    static std::vector<AccessibleEvents::Event> record;
    return record;
}

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override
    {
        AccessibleEvents::Event seen{event->object(), event->type(), {}, {}, {}};
        if (event->type() == QAccessible::ValueChanged)
            seen.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        if (event->type() == QAccessible::TextUpdated) {
            seen.removed = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
            seen.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        }
        Record().push_back(seen);
    }
};

} // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE "AccessibleEvents.json")
public:
    QAccessibleBridge* create(const QString&) override { return new RecordingBridge; }
};

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

namespace AccessibleEvents {

void clear()
{
    Record().clear();
}

std::vector<Event> of(const QObject* object, QAccessible::Event type)
{
    std::vector<Event> found;
    for (const Event& event : Record())
        if (event.object == object && event.type == type)
            found.push_back(event);
    return found;
}

} // namespace AccessibleEvents

#include "AccessibleEvents.moc"

using namespace velmora;
