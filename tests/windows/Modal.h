// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player at a modal window in the window tests: a zero-interval poll finds the next modal window of a kind
// once it is up, and does to it what the player would. Nothing sleeps: the poll runs inside the window's loop.
// A modal window that never comes, or another one that comes instead, fails the test with a message after a
// time limit, and whatever modal window is up then is closed, so a test can never hang.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <typeinfo>

namespace velmora {

constexpr int kModalTimeLimitMs = 10000;
// The polls are named so, followed by the class they wait for, so that a test's end can find those still waiting.
constexpr const char* kModalPollName = "modal poll for ";

// The next modal window of type Modal gets `act` done to it; the result tells whether it came.
template <class Modal>
std::shared_ptr<bool> whenShown(QObject* owner, std::function<void(Modal&)> act)
{
    auto seen = std::make_shared<bool>(false);
    auto* poll = new QTimer(owner);
    poll->setObjectName(QByteArray(kModalPollName) + Modal::staticMetaObject.className());
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, owner, [poll, seen, act, clock] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* shown = qobject_cast<Modal*>(modal)) {
            poll->stop();
            poll->deleteLater();
            *seen = true;
            act(*shown);
            return;
        }
        if (clock->elapsed() < kModalTimeLimitMs)
            return;
        poll->stop();
        poll->deleteLater();
        const QByteArray message = QByteArray("no ") + Modal::staticMetaObject.className() + " came within " +
                                   QByteArray::number(kModalTimeLimitMs / 1000) + " s" +
                                   (modal ? QByteArray(" (") + modal->metaObject()->className() + " was up and is closed)"
                                          : QByteArray());
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
    });
    poll->start(0);
    return seen;
}

// What the next message box showed; it is answered with the button of that caption once `inspect` has looked
// at the windows behind it.
struct AnsweredBox {
    QString title;
    QString text;
    bool seen = false;
};

inline std::shared_ptr<AnsweredBox> answerBox(QObject* owner, const QString& button, std::function<void()> inspect = {})
{
    auto box = std::make_shared<AnsweredBox>();
    whenShown<QMessageBox>(owner, [box, button, inspect](QMessageBox& shown) {
        box->seen = true;
        box->title = shown.windowTitle();
        box->text = shown.text();
        if (inspect)
            inspect();
        for (QAbstractButton* b : shown.buttons())
            if (b->text() == button)
                b->click();
    });
    return box;
}

} // namespace velmora
