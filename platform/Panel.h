// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain bordered panel that holds controls. Qt tells screen readers of a bare frame as a window of its own,
// where their review stops; a panel is a grouping inside its window, as a group box is.
#pragma once

#include <QFrame>

class QAccessibleInterface;

namespace velmora {

class Panel : public QFrame {
    Q_OBJECT
public:
    static QAccessibleInterface* accessibleInterface(Panel* panel);

    explicit Panel(QWidget* parent = nullptr);
};

} // namespace velmora
