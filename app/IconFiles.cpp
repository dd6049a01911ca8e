// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build step: the program's icon written as PNG files for the desktop's icon theme, drawn by the same code
// as the windows' icon, so the two never differ.
// Usage: velmora_icon_files <folder> <name> <size>...  writes <folder>/<size>x<size>/apps/<name>.png
#include "platform/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace velmora;

int main(int argc, char* argv[])
{
    // The icon is drawn into an image; only its letter needs the fonts, which want an application but no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fputs("usage: velmora_icon_files <folder> <name> <size>...\n", stderr);
        return 2;
    }
    for (qsizetype k = 3; k < args.size(); ++k) {
        bool number = false;
        const int size = args[k].toInt(&number);
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(apps, args[2]);
        if (!number || size <= 0 || !QDir().mkpath(apps) || !programIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
