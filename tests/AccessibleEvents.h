// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Records the accessibility events the program sends, as a screen reader's bridge receives them. Qt hands every
// event to its bridges whether or not a screen reader has switched accessibility on, so the record works on
// the offscreen platform too, where no update handler is ever called.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <vector>

namespace velmora {

namespace AccessibleEvents {

struct Event {
    QPointer<QObject> object;
    QAccessible::Event type;
    QVariant value;   // of a value change
    QString removed;  // of a text update
    QString inserted; // of a text update
    QString name;     // of the object as it appeared
};

void clear();
// The events of this kind from `object` since the last clear, oldest first.
std::vector<Event> of(const QObject* object, QAccessible::Event type);
// The events of this kind from any object, oldest first.
std::vector<Event> all(QAccessible::Event type);

} // namespace AccessibleEvents

} // namespace velmora
