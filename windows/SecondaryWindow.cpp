// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The secondary windows' common frame.
#include "windows/SecondaryWindow.h"

#include "platform/WindowFrame.h"

#include <QAction>
#include <QEvent>
#include <QWhatsThis>

#include <algorithm>
#include <utility>

namespace velmora {

SecondaryWindow::SecondaryWindow(QWidget* parent, const QString& title, QSize client, const QString& positionKey,
                                 bool scrollingTitle, int scrollMs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(client);
    frame = new WindowFrame(this, positionKey);
    frame->setScrollInterval(scrollMs);
    frame->setTitle(title);
    frame->setScrolling(scrollingTitle);
    frame->restore();
}

void SecondaryWindow::done(int result)
{
    frame->save();
    // Closing gives up the desktop's window, and a window shown again without a place of its own would be put
    // wherever the desktop likes; it reappears where it was left.
    move(pos());
    QDialog::done(result);
}

void SecondaryWindow::setHelp(std::function<void()> openHelp)
{
    openHelp_ = std::move(openHelp);
    auto* f1 = new QAction(this);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(f1, &QAction::triggered, this, [this] { openHelp_(); });
    addAction(f1);
}

void SecondaryWindow::fitToText(QWidget* control)
{
    if (shown_) {
        control->adjustSize();
        return;
    }
    // Marked as sized, or Qt would size it to its text itself as it is made visible.
    control->setAttribute(Qt::WA_Resized);
    if (std::find(unfitted_.begin(), unfitted_.end(), control) == unfitted_.end())
        unfitted_.emplace_back(control);
}

void SecondaryWindow::atFirstShow(std::function<void()> act)
{
    if (shown_)
        act();
    else
        firstShowActs_.push_back(std::move(act));
}


bool SecondaryWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        for (const std::function<void()>& act : std::exchange(firstShowActs_, {}))
            act();
        for (QWidget* control : std::exchange(unfitted_, {}))
            if (control)
                control->adjustSize();
    }
    // The title bar's help button asks for a pointer that explains controls; this game explains whole windows.
    if (event->type() == QEvent::EnterWhatsThisMode && openHelp_) {
        QWhatsThis::leaveWhatsThisMode();
        openHelp_();
        return true;
    }
    return QDialog::event(event);
}

} // namespace velmora
