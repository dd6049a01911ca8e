// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bordered panels.
#include "platform/Panel.h"
#include "platform/Accessible.h"

namespace velmora {

QAccessibleInterface* Panel::accessibleInterface(Panel* panel)
{
    return new QAccessibleWidget(panel, QAccessible::Grouping);
}

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    accessibility::registerDrawnWidgets();
}

} // namespace velmora
