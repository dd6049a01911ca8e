// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Latvian: the buttons of its dialogs, the font, colour and file dialogs, the edit fields'
// context menus. The game's own texts do not go through Qt's translation, so they stay as they are written.
#pragma once

class QCoreApplication;

namespace velmora {

// Loads qtbase_lv from Qt's translations folder or, where the system has none, from "translations" beside the
// program; false when neither has it (Qt's texts then stay in English).
bool installQtLatvian(QCoreApplication& application);

} // namespace velmora
