// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes and the report-once policy.
#include "game/SettingsWriter.h"

#include "game/Messages.h"

#include <utility>

namespace velmora {

SettingsWriter::SettingsWriter(MessageBoxes& boxes, std::filesystem::path folder)
    : boxes_(boxes), folder_(std::move(folder))
{
}

bool SettingsWriter::write(const std::function<void(IniFile&)>& writes)
{
    // The batch runs on a fresh view of Game.ini, and a refusal is reported under that file's
    // path.
    IniFile file = settings();
    return write(file.path(), [&] { file.batch(writes); });
}

bool SettingsWriter::write(const std::filesystem::path& file, const std::function<void()>& writeFile)
{
    // Only files::FileError becomes a report and false; any other exception leaves this call.
    try {
        writeFile();
        return true;
    } catch (const files::FileError& e) {
        refused(file, messages::fileError(e));
        return false;
    }
}

void SettingsWriter::refused(const std::filesystem::path& file, const std::string& message)
{
    // The insert succeeds only for a path not yet in the set, so the box appears at most once per
    // path, and never for a path marked said beforehand.
    if (said_.insert(file).second)
        boxes_.tell(MessageKind::Error, message);
}

bool SettingsWriter::alreadySaid(const std::filesystem::path& file) const
{
    return said_.count(file) != 0;
}

void SettingsWriter::markSaid(const std::filesystem::path& file)
{
    said_.insert(file);
}

} // namespace velmora
