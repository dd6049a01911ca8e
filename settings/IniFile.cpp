// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: finding a key in the raw code-page bytes and rewriting only the bytes of that one value.
#include "IniFile.h"

#include "Cp1257.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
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

// The line that starts at `begin` (before the end of `bytes`). The break is searched for within the line only,
// so that walking a file line by line stays one pass over it.
Line lineAt(std::string_view bytes, std::size_t begin)
{
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    const void* lf = std::memchr(data + begin, '\n', size - begin);
    const std::size_t newline = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
    if (const void* cr = std::memchr(data + begin, '\r', newline - begin)) {
        const auto end = static_cast<std::size_t>(static_cast<const char*>(cr) - data);
        return {begin, end, end + 1 < size && data[end + 1] == '\n' ? end + 2 : end + 1};
    }
    return {begin, newline, newline < size ? newline + 1 : size};
}

std::string_view textOf(std::string_view bytes, const Line& line)
{
    return bytes.substr(line.begin, line.end - line.begin);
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
    std::optional<Line> section;
    Line lastEntry{};             // the section's last entry line, or its own line when it has none
    std::optional<Line> key;
    std::optional<Entry> entry;
    std::optional<Line> lastLine; // the file's last line, when the section is not in it
};

Place locate(std::string_view bytes, std::string_view section, std::string_view key)
{
    Place place;
    for (std::size_t begin = 0; begin < bytes.size();) {
        const Line line = lineAt(bytes, begin);
        begin = line.next;
        place.lastLine = line;
        const std::string_view text = textOf(bytes, line);
        if (const auto name = sectionName(text)) {
            if (place.section)
                break;
            if (sameName(*name, section)) {
                place.section = line;
                place.lastEntry = line;
            }
            continue;
        }
        if (!place.section)
            continue;
        if (const auto e = entry(text)) {
            place.lastEntry = line;
            if (sameName(e->key, key)) {
                place.key = line;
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
        const std::size_t lineBegin = place.key->begin;
        bytes.replace(lineBegin + place.entry->valueBegin, place.entry->valueEnd - place.entry->valueBegin, value);
        return bytes;
    }

    std::string added;
    if (!place.section) {
        const bool endsInBreak = bytes.empty() || bytes.back() == '\r' || bytes.back() == '\n';
        if (!endsInBreak)
            added += kNewLine;
        if (place.lastLine && !trim(textOf(bytes, *place.lastLine)).empty())
            added += kNewLine;
        added.append("[").append(section).append("]").append(kNewLine);
        added.append(key).append("=").append(value).append(kNewLine);
        return bytes + added;
    }

    const Line& after = place.lastEntry;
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

// The file read once and indexed: where the first entry of each key of each section's first occurrence lies, as
// `locate` would find it. A large file is then read and walked once per change instead of once per value.
class Snapshot {
public:
    explicit Snapshot(std::string bytes) : bytes_(std::move(bytes))
    {
        // Offsets are kept in 32 bits; a file beyond that is walked for each value instead.
        if (bytes_.size() < UINT32_MAX)
            index();
    }

    const std::string& bytes() const { return bytes_; }

    // The value's bytes, blanks around it left out.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const
    {
        const std::string_view bytes = bytes_;
        std::optional<Line> line;
        std::optional<Entry> found;
        if (bytes_.size() >= UINT32_MAX) {
            const Place place = locate(bytes, section, key);
            line = place.key;
            found = place.entry;
        } else {
            const Slot* header = sections_.find(hashOf(section), [&](const Slot& slot) {
                return sameName(*sectionName(textOf(bytes, lineAt(bytes, slot.line - 1))), section);
            });
            if (!header)
                return std::nullopt;
            const Table& entries = entriesOf(header->section);
            const Slot* at = entries.find(hashOf(key), [&](const Slot& slot) {
                return sameName(entry(textOf(bytes, lineAt(bytes, slot.line - 1)))->key, key);
            });
            if (!at)
                return std::nullopt;
            line = lineAt(bytes, at->line - 1);
            found = entry(textOf(bytes, *line));
        }
        if (!line)
            return std::nullopt;
        return textOf(bytes, *line).substr(found->valueBegin, found->valueEnd - found->valueBegin);
    }

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t line = 0;    // the line's offset + 1; 0 for an empty slot
        std::uint32_t section = 0; // the number of the section it belongs to
    };

    // Open addressing over 32-bit hashes of the case-folded names; `same` settles a shared hash.
    class Table {
    public:
        template <class Same>
        const Slot* find(std::uint32_t hash, Same same) const
        {
            if (slots_.empty())
                return nullptr;
            for (std::size_t i = spread(hash) & mask();; i = (i + 1) & mask()) {
                const Slot& slot = slots_[i];
                if (slot.line == 0)
                    return nullptr;
                if (slot.hash == hash && same(slot))
                    return &slot;
            }
        }
        // Adds `added` unless an entry `same` accepts is there already; whether it was added.
        template <class Same>
        bool add(const Slot& added, Same same)
        {
            if ((count_ + 1) * 2 > slots_.size())
                grow();
            for (std::size_t i = spread(added.hash) & mask();; i = (i + 1) & mask()) {
                Slot& slot = slots_[i];
                if (slot.line == 0) {
                    slot = added;
                    ++count_;
                    return true;
                }
                if (slot.hash == added.hash && same(slot))
                    return false;
            }
        }

    private:
        static std::size_t spread(std::uint32_t h)
        {
            h ^= h >> 16;
            h *= 0x85EBCA6Bu;
            h ^= h >> 13;
            return h;
        }
        std::size_t mask() const { return slots_.size() - 1; }
        void grow()
        {
            std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(16, slots_.size() * 2)));
            for (const Slot& slot : old) {
                if (slot.line == 0)
                    continue;
                std::size_t i = spread(slot.hash) & mask();
                while (slots_[i].line != 0)
                    i = (i + 1) & mask();
                slots_[i] = slot;
            }
        }

        std::vector<Slot> slots_;
        std::size_t count_ = 0;
    };

    static std::uint32_t hashOf(std::string_view name)
    {
        std::uint32_t h = 2166136261u;
        for (const char c : name)
            h = (h ^ foldCase(static_cast<unsigned char>(c))) * 16777619u;
        return h;
    }

    // The first occurrence of each section and where its lines run; their entries are indexed when first asked
    // for, so that a large section nobody reads costs one look at each of its lines.
    void index()
    {
        const std::string_view bytes = bytes_;
        for (std::size_t begin = 0; begin < bytes.size();) {
            const Line line = lineAt(bytes, begin);
            begin = line.next;
            const std::string_view text = textOf(bytes, line);
            const std::size_t first = text.find_first_not_of(" \t");
            if (first == std::string_view::npos || text[first] != '[')
                continue;
            const auto name = sectionName(text);
            if (!name)
                continue;
            if (!bodies_.empty() && bodies_.back().end == bytes.size())
                bodies_.back().end = line.begin; // the section before ends here
            const Slot header{hashOf(*name), static_cast<std::uint32_t>(line.begin + 1),
                              static_cast<std::uint32_t>(bodies_.size())};
            // A later section of a name already seen is never read; it only ends the one before it.
            const bool firstOfItsName = sections_.add(header, [&](const Slot& slot) {
                return sameName(*sectionName(textOf(bytes, lineAt(bytes, slot.line - 1))), *name);
            });
            if (firstOfItsName)
                bodies_.push_back({line.next, bytes.size(), nullptr});
        }
    }

    const Table& entriesOf(std::uint32_t section) const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        Body& body = bodies_[section];
        if (!body.entries) {
            body.entries = std::make_unique<Table>();
            const std::string_view bytes = bytes_;
            for (std::size_t begin = body.begin; begin < body.end;) {
                const Line line = lineAt(bytes, begin);
                begin = line.next;
                const auto e = entry(textOf(bytes, line));
                if (!e)
                    continue;
                body.entries->add({hashOf(e->key), static_cast<std::uint32_t>(line.begin + 1), 0},
                                  [&](const Slot& slot) {
                                      return sameName(entry(textOf(bytes, lineAt(bytes, slot.line - 1)))->key, e->key);
                                  });
            }
        }
        return *body.entries;
    }

    struct Body {
        std::size_t begin;
        std::size_t end; // where the next section starts
        std::unique_ptr<Table> entries;
    };

    std::string bytes_;
    Table sections_;
    mutable std::vector<Body> bodies_;
    mutable std::mutex mutex_;
};

// A file last written this long before it was read cannot be written again within the same time stamp, even on
// a file system that keeps times in steps of two seconds; any other change moves its change time.
constexpr std::chrono::seconds kSettled{3};

// The stamp of a regular file that has been left alone for a while; nothing for anything else.
std::optional<files::FileStamp> settledStamp(const fs::path& path)
{
    std::optional<files::FileStamp> stamp = files::stampOf(path);
    if (stamp && files::sinceWritten(*stamp) < kSettled)
        return std::nullopt;
    return stamp;
}

// The last few files read, kept while their stamps stay the same, so that the many reads of a start and the
// countdown's read every second cost a look at the file's stamp and not a read of the whole file.
class SnapshotCache {
public:
    // The file as it stands; nothing when it does not exist. Throws files::FileError when it cannot be read.
    std::shared_ptr<const Snapshot> get(const fs::path& path)
    {
        const std::optional<files::FileStamp> before = settledStamp(path);
        if (before) {
            const std::lock_guard<std::mutex> lock(mutex_);
            for (const Kept& kept : kept_)
                if (kept.path == path && kept.stamp == *before)
                    return kept.snapshot;
        }
        std::optional<std::string> bytes = files::readBytes(path);
        if (!bytes)
            return nullptr;
        auto snapshot = std::make_shared<const Snapshot>(std::move(*bytes));
        if (before && settledStamp(path) == before) {
            const std::lock_guard<std::mutex> lock(mutex_);
            std::erase_if(kept_, [&](const Kept& kept) { return kept.path == path; });
            if (kept_.size() == kKept)
                kept_.erase(kept_.begin());
            kept_.push_back({path, *before, snapshot});
        }
        return snapshot;
    }

    // After a write of ours: under another name, in the same clock tick, the file may now be one kept.
    void forget()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        kept_.clear();
    }

private:
    struct Kept {
        fs::path path;
        files::FileStamp stamp;
        std::shared_ptr<const Snapshot> snapshot;
    };
    static constexpr std::size_t kKept = 4;

    std::mutex mutex_;
    std::vector<Kept> kept_;
};

SnapshotCache& snapshots()
{
    static SnapshotCache cache;
    return cache;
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
        const std::string fileSection = cp1257::fromUtf8(section);
        const std::string fileKey = cp1257::fromUtf8(key);
        std::optional<std::string_view> value;
        std::shared_ptr<const Snapshot> snapshot;
        if (batching_ && pending_) {
            const Place place = locate(*pending_, fileSection, fileKey);
            if (place.key)
                value = textOf(*pending_, *place.key).substr(place.entry->valueBegin,
                                                             place.entry->valueEnd - place.entry->valueBegin);
        } else if ((snapshot = snapshots().get(path_))) {
            value = snapshot->value(fileSection, fileKey);
        }
        if (!value)
            return std::string(def);
        return cp1257::toUtf8(value->substr(0, kMaxValueLength));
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

    std::string bytes;
    std::shared_ptr<const Snapshot> snapshot;
    if (batching_ && pending_) {
        bytes = std::move(*pending_);
        pending_.reset();
    } else {
        try {
            if ((snapshot = snapshots().get(path_)))
                bytes = snapshot->bytes();
        } catch (const std::exception&) {
            // Rewriting a file we could not read would lose whatever it holds.
            throw refused();
        }
        if (batching_ && snapshot)
            batchBase_ = bytes;
    }
    std::string updated = withValue(std::move(bytes), cp1257::fromUtf8(section), cp1257::fromUtf8(key),
                                    cp1257::fromUtf8(oneLine));
    if (batching_) {
        pending_ = std::move(updated);
        return;
    }
    // A file that already holds the value is left alone: most saves repeat what is there, and a rewrite would
    // only cost time and make the next read of the file a fresh one.
    if (snapshot && snapshot->bytes() == updated)
        return;
    rewrite(updated);
}

void IniFile::rewrite(const std::string& bytes) const
{
    // Written or not, the file may now stand where a kept state of it did.
    struct Forget {
        ~Forget() { snapshots().forget(); }
    } forget;
    try {
        files::writeBytesAtomically(path_, bytes);
    } catch (const files::FileError&) {
        throw refused();
    } catch (const fs::filesystem_error&) {
        throw refused();
    }
}

files::FileError IniFile::refused() const
{
    return files::FileError(files::FileError::Failure::Write, path_);
}

void IniFile::batch(const std::function<void(IniFile&)>& writes)
{
    batching_ = true;
    pending_.reset();
    batchBase_.reset();
    try {
        writes(*this);
    } catch (...) {
        batching_ = false;
        pending_.reset();
        batchBase_.reset();
        throw;
    }
    batching_ = false;
    const std::optional<std::string> bytes = std::exchange(pending_, std::nullopt);
    const std::optional<std::string> base = std::exchange(batchBase_, std::nullopt);
    if (!bytes || base == bytes)
        return;
    rewrite(*bytes);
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
