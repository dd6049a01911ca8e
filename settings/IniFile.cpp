// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: finding a key in the raw code-page bytes and rewriting only the bytes of that one value.
#include "IniFile.h"

#include "Cp1257.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxValueLength = 2047;
constexpr std::string_view kNewLine = "\r\n";

struct Line {
    std::size_t begin;
    std::size_t end;  // before the line break
    std::size_t next; // after the line break
};

std::vector<Line> splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            lines.push_back({begin, bytes.size(), bytes.size()});
            break;
        }
        std::size_t next = end + 1;
        if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n')
            ++next;
        lines.push_back({begin, end, next});
        begin = next;
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Code page 1257 keeps its capitals 0x20 (0x10 in the A0 row) below their small letters; 0xD7 is "×".
unsigned char foldCase(unsigned char b)
{
    if (b >= 'A' && b <= 'Z')
        return static_cast<unsigned char>(b + 0x20);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return static_cast<unsigned char>(b + 0x20);
    if (b == 0xA8 || b == 0xAA || b == 0xAF)
        return static_cast<unsigned char>(b + 0x10);
    return b;
}

bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return foldCase(static_cast<unsigned char>(x)) == foldCase(static_cast<unsigned char>(y));
    });
}

std::optional<std::string_view> sectionName(std::string_view line)
{
    const std::string_view t = trim(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(t.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::size_t valueBegin; // offsets in the line, blanks around the value left out
    std::size_t valueEnd;
};

std::optional<Entry> entry(std::string_view line)
{
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';')
        return std::nullopt;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    std::size_t begin = eq + 1;
    std::size_t end = line.size();
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;
    return Entry{trim(line.substr(0, eq)), begin, end};
}

// Only the first section of the name counts, and in it only the first entry of the key.
struct Place {
    std::vector<Line> lines;
    std::optional<std::size_t> section;
    std::size_t lastEntry = 0; // the section's last entry line, or its own line when it has none
    std::optional<std::size_t> key;
    std::optional<Entry> entry;
};

Place locate(std::string_view bytes, std::string_view section, std::string_view key)
{
    Place place;
    place.lines = splitLines(bytes);
    for (std::size_t i = 0; i < place.lines.size(); ++i) {
        const Line& line = place.lines[i];
        const std::string_view text = bytes.substr(line.begin, line.end - line.begin);
        if (const auto name = sectionName(text)) {
            if (place.section)
                break;
            if (sameName(*name, section)) {
                place.section = i;
                place.lastEntry = i;
            }
            continue;
        }
        if (!place.section)
            continue;
        if (const auto e = entry(text)) {
            place.lastEntry = i;
            if (sameName(e->key, key)) {
                place.key = i;
                place.entry = e;
                break;
            }
        }
    }
    return place;
}

std::string withValue(std::string bytes, std::string_view section, std::string_view key, std::string_view value)
{
    const Place place = locate(bytes, section, key);
    if (place.key) {
        const std::size_t lineBegin = place.lines[*place.key].begin;
        bytes.replace(lineBegin + place.entry->valueBegin, place.entry->valueEnd - place.entry->valueBegin, value);
        return bytes;
    }

    std::string added;
    if (!place.section) {
        const bool endsInBreak = bytes.empty() || bytes.back() == '\r' || bytes.back() == '\n';
        if (!endsInBreak)
            added += kNewLine;
        if (!place.lines.empty()) {
            const Line& last = place.lines.back();
            if (!trim(std::string_view(bytes).substr(last.begin, last.end - last.begin)).empty())
                added += kNewLine;
        }
        added.append("[").append(section).append("]").append(kNewLine);
        added.append(key).append("=").append(value).append(kNewLine);
        return bytes + added;
    }

    const Line& after = place.lines[place.lastEntry];
    if (after.next == after.end)
        added += kNewLine;
    added.append(key).append("=").append(value).append(kNewLine);
    bytes.insert(after.next, added);
    return bytes;
}

bool parseInteger(std::string_view s, int& result)
{
    bool hex = false;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        hex = true;
        s.remove_prefix(2);
    } else if (!s.empty() && s[0] == '$') {
        hex = true;
        s.remove_prefix(1);
    }
    const int base = hex ? 16 : 10;
    const auto digit = [base](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (base == 16 && c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (base == 16 && c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };

    bool negative = false;
    // Hexadecimal covers all 32 bits: "$FFFFFFFF" is -1.
    std::uint64_t limit = hex ? 0xFFFFFFFFu : 2147483647u;
    if (!hex && !s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        limit = negative ? 2147483648u : 2147483647u;
        s.remove_prefix(1);
    }
    if (s.empty())
        return false;
    std::uint64_t value = 0;
    for (const char c : s) {
        const int d = digit(c);
        if (d < 0)
            return false;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (value > limit)
            return false;
    }
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - value : value);
    result = static_cast<int>(bits);
    return true;
}

} // namespace

IniFile::IniFile(fs::path path) : path_(std::move(path)) {}

IniFile IniFile::game(const fs::path& where)
{
    constexpr std::string_view kName = "Game.ini";
    std::error_code ec;
    const fs::path folder = where.empty() ? fs::current_path(ec) : where;
    if (ec)
        return IniFile(fs::path(kName));
    if (fs::exists(folder / kName, ec))
        return IniFile(folder / kName);

    std::optional<std::string> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = files::utf8FromPath(it->path().filename());
        const bool same = std::ranges::equal(name, kName, [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? a + 0x20 : a) == (b >= 'A' && b <= 'Z' ? b + 0x20 : b);
        });
        if (same && (!found || name < *found))
            found = name;
    }
    return IniFile(folder / (found ? fs::path(*found) : fs::path(kName)));
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const
{
    try {
        const auto bytes = currentBytes();
        if (!bytes)
            return std::string(def);
        const Place place = locate(*bytes, cp1257::fromUtf8(section), cp1257::fromUtf8(key));
        if (!place.key)
            return std::string(def);
        const std::size_t begin = place.lines[*place.key].begin + place.entry->valueBegin;
        const std::size_t length = std::min(place.entry->valueEnd - place.entry->valueBegin, kMaxValueLength);
        return cp1257::toUtf8(std::string_view(*bytes).substr(begin, length));
    } catch (const std::exception&) {
        return std::string(def);
    }
}

int IniFile::readInteger(std::string_view section, std::string_view key, int def) const
{
    int value = 0;
    return parseInteger(readString(section, key, ""), value) ? value : def;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    // A value is one line of the file; a line break in it would start a new entry.
    std::string oneLine(value);
    std::ranges::replace(oneLine, '\r', ' ');
    std::ranges::replace(oneLine, '\n', ' ');

    std::optional<std::string> bytes;
    try {
        bytes = currentBytes();
    } catch (const std::exception&) {
        // Rewriting a file we could not read would lose whatever it holds.
        throw refused();
    }
    std::string updated = withValue(bytes.value_or(std::string()), cp1257::fromUtf8(section), cp1257::fromUtf8(key),
                                    cp1257::fromUtf8(oneLine));
    if (batching_) {
        pending_ = std::move(updated);
        return;
    }
    try {
        files::writeBytesAtomically(path_, updated);
    } catch (const files::FileError&) {
        throw refused();
    } catch (const fs::filesystem_error&) {
        throw refused();
    }
}

std::optional<std::string> IniFile::currentBytes() const
{
    if (batching_ && pending_)
        return pending_;
    return files::readBytes(path_);
}

files::FileError IniFile::refused() const
{
    return files::FileError(files::FileError::Failure::Write, path_);
}

void IniFile::batch(const std::function<void(IniFile&)>& writes)
{
    batching_ = true;
    pending_.reset();
    try {
        writes(*this);
    } catch (...) {
        batching_ = false;
        pending_.reset();
        throw;
    }
    batching_ = false;
    const std::optional<std::string> bytes = std::exchange(pending_, std::nullopt);
    if (!bytes)
        return;
    try {
        files::writeBytesAtomically(path_, *bytes);
    } catch (const files::FileError&) {
        throw refused();
    } catch (const fs::filesystem_error&) {
        throw refused();
    }
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

} // namespace velmora
