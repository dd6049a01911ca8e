// The player at a modal window in the window tests: a zero-interval poll finds the next modal window of a kind
// once it is up, and does to it what the player would. Nothing sleeps: the poll runs inside the window's loop.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace velmora {

// The next modal window of type Modal gets `act` done to it; the result tells whether it came.
template <class Modal>
std::shared_ptr<bool> whenShown(QObject* owner, std::function<void(Modal&)> act)
{
    auto seen = std::make_shared<bool>(false);
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, seen, act] {
        auto* shown = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        poll->stop();
        poll->deleteLater();
        *seen = true;
        act(*shown);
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
