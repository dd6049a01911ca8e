// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the command line, Qt's texts in Latvian, the game folder and its first filling, the windows,
// the start-up check of the question files, the message loop.
#include "app/CommandLine.h"
#include "app/QtDesktop.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "game/GameFolder.h"
#include "game/Messages.h"
#include "platform/GameFolderLock.h"
#include "platform/HintTimings.h"
#include "platform/QtLatvian.h"
#include "settings/AtomicFile.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace velmora;

namespace {

std::filesystem::path pathOf(const QString& path) { return files::pathFromUtf8(path.toStdString()); }

// The installed data lies at the same place relative to the program under any prefix; the build tree copies it
// there too.
std::filesystem::path installedData()
{
    const QString data = QCoreApplication::applicationDirPath() + QStringLiteral("/" VELMORA_DATA_FROM_BINARY);
    return pathOf(QDir::cleanPath(data));
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef __GLIBC__
    // A picture's file and its image are the only large blocks the game takes, and it takes them at start and
    // gives them back. With its threshold left to move, glibc would serve the second of them from the heap after
    // the first was given back, where a freed block stays resident; a fixed one gives every large block back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Before QApplication: it would need a display, and --help and --version must answer without one.
    const CommandLineAnswer answer =
        answerCommandLine(std::vector<std::string>(argv, argv + argc), VELMORA_VERSION);
    if (!answer.startGame) {
        std::fputs(answer.out.c_str(), stdout);
        std::fputs(answer.error.c_str(), stderr);
        return answer.status;
    }

    QApplication app(argc, argv);
    installQtLatvian(app);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    applyHintTimings(app);

    const std::filesystem::path installed = installedData();
    QtDesktop desktop(installed / "help");
    const GameFolderChoice choice =
        chooseGameFolder(pathOf(QDir::currentPath()), pathOf(qEnvironmentVariable("VELMORA_HOME")),
                         pathOf(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)), installed);
    if (choice.seeded) {
        const SeedOutcome outcome = seedGameFolder(choice.folder, installed);
        if (!outcome.error.empty())
            desktop.tell(MessageKind::Error, outcome.error);
        if (!outcome.canStart)
            return 1;
    }

    // A second copy on the folder says so and brings up nothing else; the first keeps the folder to itself.
    GameFolderLock lock(choice.folder);
    if (!lock.acquire()) {
        desktop.tell(MessageKind::Information, messages::alreadyRunning(choice.folder));
        return 0;
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int pixelsPerInch = screen && screen->logicalDotsPerInch() > 0 ? qRound(screen->logicalDotsPerInch()) : 96;
    Program program(desktop.seams(), choice.folder, pixelsPerInch);
    if (!program.start())
        return 1;
    desktop.attach(program);
    program.mainWindow->show();
    // For the install test: the main window closes as soon as the game waits for the player, by the ordinary
    // close, so a start that got this far ends with status 0 and anything else does not.
    if (qEnvironmentVariableIsSet("VELMORA_CLOSE_AT_START"))
        QTimer::singleShot(0, program.mainWindow.get(), &QWidget::close);
    return QApplication::exec();
}
