// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtLatvian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmora {

bool installQtLatvian(QCoreApplication& application)
{
    // Parented to the application, so once installed the translator lives as long as the
    // application does. When no folder has the file, it is deleted below.
    auto* translator = new QTranslator(&application);
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    // Qt's own translations folder is tried first, and the first folder that loads the file is the
    // one used.
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("qtbase_lv"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}

} // namespace velmora
