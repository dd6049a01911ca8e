// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every window test shares: a fresh game folder made the current directory for each test, the program
// started on it with the real desktop or with the scripted one, and the main window shown. Qt's test mode
// keeps the windows' remembered positions out of the player's own settings, and a test that ends with a
// modal window still awaited fails with that window's name.
#pragma once

#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/QtDesktop.h"
#include "tests/Fakes.h"
#include "tests/windows/GameFolder.h"
#include "tests/windows/Modal.h"

#include <QObject>

#include <filesystem>
#include <memory>

namespace velmora {

class WindowTest : public QObject {
    Q_OBJECT

protected:
    // Starts the program on the real desktop, with `shippedHelp` as the installed help, and shows the main
    // window. False when the start failed.
    bool startProgram(const std::filesystem::path& shippedHelp = {});
    // Starts it on the scripted desktop; the name prompt, when a game asks for it, is confirmed by its button.
    bool startScripted();
    // Shows the main window and makes it the active one, as a player's click on it would.
    bool activateMainWindow();
    MainWindow& mainWindow() { return *program->mainWindow; }

    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<QtDesktop> desktop;
    std::unique_ptr<FakeSeams> fakes;
    std::unique_ptr<Program> program;

protected slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace velmora
