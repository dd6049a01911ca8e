// Registers how screen readers read the widgets the game draws; each widget's file holds its own interface.
#include "platform/Accessible.h"

#include "platform/Labels.h"
#include "platform/ProgressCyl.h"
#include "platform/VrClock.h"
#include "platform/VrMatrix.h"
#include "platform/psvShine.h"

namespace {

QAccessibleInterface* DrawnWidgetInterface(const QString&, QObject* object)
{
    if (auto* matrix = qobject_cast<TVrMatrix*>(object))
        return TVrMatrix::accessibleInterface(matrix);
    if (auto* clock = qobject_cast<TVrClock*>(object))
        return TVrClock::accessibleInterface(clock);
    if (auto* bar = qobject_cast<TProgressCyl*>(object))
        return TProgressCyl::accessibleInterface(bar);
    if (auto* shine = qobject_cast<TpsvShine*>(object))
        return TpsvShine::accessibleInterface(shine);
    if (auto* label = qobject_cast<ClickableLabel*>(object))
        return ClickableLabel::accessibleInterface(label);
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
