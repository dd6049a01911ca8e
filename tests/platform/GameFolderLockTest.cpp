// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per game folder: a second copy is turned away while the first runs, and what an ended copy,
// another machine or someone else left at the lock's name never keeps the game from starting, nor holds it up.
#include "platform/GameFolderLock.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>

#include <sys/stat.h>

namespace velmora {

class GameFolderLockTest : public QObject {
    Q_OBJECT

    static std::filesystem::path pathOf(const QTemporaryDir& dir) { return QFile::encodeName(dir.path()).toStdString(); }
    static void put(const QTemporaryDir& dir, const QByteArray& bytes)
    {
        QFile file(dir.filePath(QLatin1String(GameFolderLock::kFileName)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void twoCopiesOnOneFolder()
    {
        QTemporaryDir folder;
        QTemporaryDir other;
        auto first = std::make_unique<GameFolderLock>(pathOf(folder));
        QVERIFY(first->acquire());
        GameFolderLock second(pathOf(folder));
        QVERIFY(!second.acquire());
        GameFolderLock elsewhere(pathOf(other));
        QVERIFY(elsewhere.acquire());
        first.reset();
        // A copy that ends leaves nothing of its lock in the player's folder.
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath(QLatin1String(GameFolderLock::kFileName))));
        QVERIFY(second.acquire());
    }

    void whatOthersLeftIsTakenOver()
    {
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const std::pair<const char*, std::function<void(const QTemporaryDir&)>> leftovers[] = {
            {"a copy that has ended", [&](const QTemporaryDir& dir) { put(dir, "99999999\nvelmora\n" + host + "\n"); }},
            {"a copy on another machine",
             [&](const QTemporaryDir& dir) { put(dir, QByteArray::number(QCoreApplication::applicationPid()) + "\nplatform_tests\nelsewhere-" + host + "\n"); }},
            {"garbage", [](const QTemporaryDir& dir) { put(dir, "\xff\xfe not a lock"); }},
            {"a named pipe",
             [](const QTemporaryDir& dir) {
                 QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QLatin1String(GameFolderLock::kFileName))).constData(), 0600), 0);
             }},
            {"a link to a player's file",
             [](const QTemporaryDir& dir) {
                 put(dir, "");
                 QVERIFY(QFile::rename(dir.filePath(QLatin1String(GameFolderLock::kFileName)), dir.filePath(QStringLiteral("own.txt"))));
                 QVERIFY(QFile::link(dir.filePath(QStringLiteral("own.txt")), dir.filePath(QLatin1String(GameFolderLock::kFileName))));
             }},
        };
        for (const auto& [what, leave] : leftovers) {
            QTemporaryDir folder;
            leave(folder);
            GameFolderLock lock(pathOf(folder));
            QVERIFY2(lock.acquire(), what);
            QVERIFY2(!GameFolderLock(pathOf(folder)).acquire(), what);
        }
    }
};

int runGameFolderLockTest(int argc, char** argv)
{
    GameFolderLockTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "GameFolderLockTest.moc"
