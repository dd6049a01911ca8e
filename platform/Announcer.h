// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences for screen readers that are said once and never shown: a notification of the window, hidden, which
// appears with each new sentence as its name. Screen readers speak a notification as it appears.
#pragma once

#include <QWidget>

class QAccessibleInterface;

namespace velmora {

class Announcer : public QWidget {
    Q_OBJECT
public:
    // How screen readers read it: a notification named by the last sentence.
    static QAccessibleInterface* accessibleInterface(Announcer* announcer);
    // The window's announcer, made the first time one is needed.
    static Announcer* of(QWidget* window);

    explicit Announcer(QWidget* window);

    void say(const QString& sentence);
    QString sentence() const { return sentence_; }

private:
    QString sentence_;
};

} // namespace velmora
