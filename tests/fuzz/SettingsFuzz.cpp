// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as Game.ini: every read answers, and one write changes only its own key, which then reads back.
#include "settings/Cp1257.h"
#include "settings/IniFile.h"
#include "tests/fuzz/ScratchFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace velmora;

namespace {

namespace fs = std::filesystem;

const fs::path& settingsFile()
{
    static const ScratchFolder scratch("settings");
    static const fs::path path = scratch.path() / "Game.ini";
    return path;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The names as a loose reading of the lines finds them; the file's own reads decide what they hold.
std::vector<std::pair<std::string, std::string>> namesIn(std::string_view bytes)
{
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = trimmed(bytes.substr(start, end - start));
        if (!line.empty() && line.front() == '[' && line.find(']') != std::string_view::npos)
            section = cp1257::toUtf8(trimmed(line.substr(1, line.find(']') - 1)));
        else if (const std::size_t eq = line.find('='); eq != std::string_view::npos)
            names.emplace_back(section, cp1257::toUtf8(trimmed(line.substr(0, eq))));
        start = end + 1;
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The last byte chooses the key written: one of the file's own, or a new one; the rest is the file.
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size - 1);
    const unsigned choice = data[size - 1];
    std::ofstream(settingsFile(), std::ios::binary | std::ios::trunc) << bytes;

    IniFile settings(settingsFile());
    const auto names = namesIn(bytes);
    std::vector<std::string> before;
    for (const auto& [section, key] : names) {
        before.push_back(settings.readString(section, key, "\x01"));
        (void)settings.readInteger(section, key, 7);
        (void)settings.readBool(section, key, true);
    }

    std::pair<std::string, std::string> written{"Fuzz", "Key"};
    if (!names.empty() && choice < 200)
        written = names[choice % names.size()];
    // A name with a blank at an end, a bracket or an equals sign in it cannot be written back as such.
    const auto writable = [](const std::string& name, bool section) {
        return !name.empty() && trimmed(name) == name && name.find_first_of("\r\n") == std::string::npos &&
               (section ? name.find(']') == std::string::npos
                        : name.find('=') == std::string::npos && name.front() != ';' && name.front() != '[');
    };
    if (!writable(written.first, true) || !writable(written.second, false))
        written = {"Fuzz", "Key"};
    const std::string value = "v" + std::to_string(size) + " w";
    settings.writeString(written.first, written.second, value);

    if (settings.readString(written.first, written.second, "") != value)
        std::abort();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string after = settings.readString(names[i].first, names[i].second, "\x01");
        // Only the written key may read differently, and then as the written value.
        if (after != before[i] && after != value)
            std::abort();
    }
    return 0;
}
