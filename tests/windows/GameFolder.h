// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder made the current directory for one test, as the game runs in its player's folder.
#pragma once

#include "game/QuestionBank.h"
#include "settings/AtomicFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace velmora {

class GameFolder {
public:
    GameFolder() : home_(QDir::currentPath())
    {
        QDir::setCurrent(dir_.path());
        QDir(dir_.path()).mkpath(QStringLiteral("Quests"));
    }
    ~GameFolder() { QDir::setCurrent(home_); }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }
    std::string path() const { return dir_.path().toStdString(); }
    void writeQuestionFile(int level, const std::string& bytes) const
    {
        // Through the UTF-8 helper: a plain std::string path is the ANSI code page on Windows.
        const QString file = dir_.filePath(QString::fromStdString(files::utf8FromPath(questionFilePath(level))));
        std::ofstream(files::pathFromUtf8(file.toStdString()), std::ios::binary) << bytes;
    }

    // Each level's file holds one block, "Question <level>" with "Right <level>" among three wrong answers; the
    // first rotation shows the right one as A, and every rotation moves the answers one place up.
    void writeOneBlockBank() const
    {
        for (int level = 0; level < kLevelCount; ++level) {
            const std::string k = std::to_string(level);
            writeQuestionFile(level, "Question " + k + "\r\nWrong " + k + "d\r\nRight " + k + "*\r\nWrong " + k +
                                         "b\r\nWrong " + k + "c\r\n");
        }
    }

private:
    QTemporaryDir dir_;
    QString home_;
};

} // namespace velmora
