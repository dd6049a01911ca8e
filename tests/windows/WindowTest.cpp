// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests' shared frame.
#include "tests/windows/WindowTest.h"

#include "windows/NamePrompt.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace velmora {

void WindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void WindowTest::init()
{
    folder = std::make_unique<GameFolder>();
    QVERIFY(folder->isValid());
}

void WindowTest::cleanup()
{
    // Only the timers whose names start with kModalPollName are waits for modal windows; any other
    // child timer is skipped.
    for (QTimer* poll : findChildren<QTimer*>()) {
        if (!poll->objectName().startsWith(QLatin1String(kModalPollName)))
            continue;
        // A poll that found its window is stopped, its deletion left to an event loop the test may not return to.
        if (!poll->isActive()) {
            // Deleted here, because a deferred deletion might never run once the test has ended.
            delete poll;
            continue;
        }
        // The message is built before the delete, because it needs the timer's name.
        const QByteArray message = "the test ended while a " + poll->objectName().toUtf8() + " still waited";
        delete poll;
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    // The program goes first, since it was built on the seams of the desktop or of the fakes. The
    // folder goes last.
    program.reset();
    desktop.reset();
    fakes.reset();
    folder.reset();
}

bool WindowTest::startProgram(const std::filesystem::path& shippedHelp)
{
    // The old program is dropped before the old desktop is replaced, because it was built on that
    // desktop's seams.
    program.reset();
    desktop = std::make_unique<QtDesktop>(shippedHelp);
    program = std::make_unique<Program>(desktop->seams());
    if (!program->start())
        return false;
    // The desktop is attached and the window shown only after a successful start; a failed start
    // returns false before either happens.
    desktop->attach(*program);
    program->mainWindow->show();
    return true;
}

bool WindowTest::startScripted()
{
    program.reset();
    fakes = std::make_unique<FakeSeams>();
    program = std::make_unique<Program>(fakes->seams());
    if (!program->start())
        return false;
    // Set after a successful start; every showing of the name prompt then clicks its confirm
    // button at once.
    fakes->windows.onShow[WindowId::NamePrompt] = [this] { program->namePrompt->confirmButton->click(); };
    program->mainWindow->show();
    return true;
}

bool WindowTest::activateMainWindow()
{
    program->mainWindow->show();
    QApplication::setActiveWindow(program->mainWindow.get());
    // Returns false if the window does not become active within the wait's default timeout.
    return QTest::qWaitForWindowActive(program->mainWindow.get());
}

} // namespace velmora
