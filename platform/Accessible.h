// What a screen reader learns of the widgets the game draws itself: a role, a name, and a value where the widget
// shows one. The widgets send their own change events.
#pragma once

namespace accessibility {

// Tells Qt's accessibility how to read the drawn widgets. Each of them calls it when it is built, before anyone
// can ask for its interface; the calls after the first do nothing.
void RegisterDrawnWidgets();

} // namespace accessibility
