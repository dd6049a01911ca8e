// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question files: blocks of five lines in code page 1257, a queue per level rotated one block per question.
#include "game/QuestionBank.h"

#include "game/Messages.h"
#include "game/ShownText.h"
#include "settings/AtomicFile.h"
#include "settings/Cp1257.h"

#include <cstring>

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr char kEndOfFile = 26;

std::string_view upToEndOfFileMark(std::string_view bytes)
{
    return bytes.substr(0, bytes.find(kEndOfFile));
}

std::string readQuestionFile(const fs::path& path, int level)
{
    try {
        if (auto bytes = files::readBytes(path))
            return std::move(*bytes);
    } catch (const files::FileError&) {
    }
    throw QuestionFileError(level, messages::missingQuestionFile(level));
}

struct LineCount {
    std::size_t ends = 0;
    bool endOfFileMark = false;
};

// Line ends in b[0..n), with b[n] readable, and whether an end-of-file mark occurs. Whole blocks of 224 bytes
// (seven 32-byte or fourteen 16-byte vectors) are counted without branches in byte-wide lanes, so that the
// compiler vectorises them; a CR at the very end counts as an end.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
__attribute__((target_clones("avx2", "default")))
#endif
LineCount countLineEnds(const char* b, std::size_t n)
{
    constexpr std::size_t kBlock = 224;
    const auto isEnd = [](const char* p) { return (p[0] == '\n') | ((p[0] == '\r') & (p[1] != '\n')); };
    LineCount count;
    unsigned char mark = 0;
    std::size_t base = 0;
    for (; base + kBlock <= n; base += kBlock) {
        const char* p = b + base;
        unsigned char lanes = 0;
        for (std::size_t i = 0; i < kBlock; ++i) {
            lanes += isEnd(p + i);
            mark |= p[i] == kEndOfFile;
        }
        count.ends += lanes;
    }
    for (; base < n; ++base) {
        count.ends += isEnd(b + base);
        mark |= b[base] == kEndOfFile;
    }
    count.endOfFileMark = mark != 0;
    return count;
}

// The start-up count reads a file in pieces that stay in the cache, so that each byte comes from memory once.
std::size_t countFileLines(const fs::path& path, int level)
{
    std::optional<files::InputFile> in;
    try {
        in.emplace(path);
    } catch (const files::FileError&) {
        throw QuestionFileError(level, messages::missingQuestionFile(level));
    }
    constexpr std::size_t kPiece = 1 << 15;
    std::vector<char> buffer(kPiece + 1);
    std::size_t ends = 0;
    char last = '\n';
    for (;;) {
        std::size_t got = 0;
        try {
            got = in->read(buffer.data(), kPiece);
        } catch (const files::FileError&) {
            throw QuestionFileError(level, messages::missingQuestionFile(level));
        }
        if (got == 0)
            break;
        std::string_view piece(buffer.data(), got);
        buffer[piece.size()] = '\0';
        LineCount count = countLineEnds(piece.data(), piece.size());
        const bool endOfFileMark = count.endOfFileMark;
        if (endOfFileMark) {
            piece = upToEndOfFileMark(piece);
            count = countLineEnds(piece.data(), piece.size());
        }
        if (piece.empty())
            break;
        // A CR LF split between two pieces was counted at its CR already.
        ends += count.ends - (last == '\r' && piece.front() == '\n' ? 1 : 0);
        last = piece.back();
        if (endOfFileMark)
            break;
    }
    return ends + (last != '\n' && last != '\r' ? 1 : 0);
}

// True when every line end is CR LF, checked without branches.
bool hasOnlyCrLf(std::string_view bytes)
{
    const std::size_t n = bytes.size();
    if (n == 0)
        return true;
    const char* b = bytes.data();
    unsigned char stray = (b[0] == '\n') | (b[n - 1] == '\r');
    for (std::size_t i = 0; i + 1 < n; ++i)
        stray |= (b[i] == '\r') ^ (b[i + 1] == '\n');
    return stray == 0;
}

// Lines before any end-of-file mark after one rotation, as pieces to be written one after the other. Lines
// written with CR LF throughout (as the game writes them), five or more, keep everything after their first
// block as it stands; any other text goes through the line moves.
std::vector<std::string_view> rotatedContent(std::string_view bytes)
{
    static constexpr std::string_view kCrLf = "\r\n";
    const auto joined = [](const std::vector<std::string_view>& lines, bool finalBreak, std::string_view before) {
        std::vector<std::string_view> pieces;
        pieces.reserve(2 * lines.size() + 2);
        if (!before.empty())
            pieces.push_back(before);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                pieces.push_back(kCrLf);
            pieces.push_back(lines[i]);
        }
        // An empty last line exists only through the break before it; without one it would be lost.
        if (finalBreak || (!lines.empty() && lines.back().empty()))
            pieces.push_back(kCrLf);
        return pieces;
    };

    if (hasOnlyCrLf(bytes)) {
        std::vector<std::string_view> block;
        std::size_t rest = 0;
        while (block.size() < 5 && rest < bytes.size()) {
            const std::size_t lf = bytes.find('\n', rest);
            const std::size_t lineEnd = lf == std::string_view::npos ? bytes.size() : lf - 1;
            block.push_back(bytes.substr(rest, lineEnd - rest));
            rest = lf == std::string_view::npos ? bytes.size() : lf + 1;
        }
        if (block.size() == 5) {
            const bool finalBreak = bytes.back() == '\n';
            auto pieces = joined({block[0], block[2], block[3], block[4], block[1]}, finalBreak, bytes.substr(rest));
            if (rest < bytes.size() && !finalBreak)
                pieces.insert(pieces.begin() + 1, kCrLf);
            return pieces;
        }
    }
    bool finalBreak = false;
    auto lines = splitLines(bytes, finalBreak);
    rotateQuestionBlock(lines);
    return joined(lines, finalBreak, {});
}

// The file after one rotation. Only what stands before an end-of-file mark is rotated, so the moved block stays
// where it is counted and read; the mark and whatever follows it are kept as they are.
std::vector<std::string_view> rotatedPieces(std::string_view bytes)
{
    const std::string_view content = upToEndOfFileMark(bytes);
    std::vector<std::string_view> pieces = rotatedContent(content);
    if (content.size() < bytes.size())
        pieces.push_back(bytes.substr(content.size()));
    return pieces;
}

} // namespace

fs::path questionFilePath(int level)
{
    return fs::path("Quests") / (level == 0 ? std::string("Quests.dat") : std::to_string(level) + ".dat");
}


Answer parseAnswer(std::string_view line)
{
    if (!line.empty() && line.back() == '*')
        return {std::string(line.substr(0, line.size() - 1)), true};
    return {std::string(line), false};
}

std::vector<std::string_view> splitLines(std::string_view bytes, bool& finalBreak)
{
    std::vector<std::string_view> lines;
    lines.reserve(bytes.size() / 16);
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* start = begin;
    for (const char* p = begin; p != end; ++p) {
        if (*p != '\r' && *p != '\n')
            continue;
        lines.emplace_back(start, static_cast<std::size_t>(p - start));
        if (*p == '\r' && p + 1 != end && p[1] == '\n')
            ++p;
        start = p + 1;
    }
    finalBreak = start == end && !lines.empty();
    if (start != end)
        lines.emplace_back(start, static_cast<std::size_t>(end - start));
    return lines;
}

QuestionCountList QuestionBank::checkAndCount() const
{
    QuestionCountList counts{};
    for (int level = 0; level < kLevelCount; ++level) {
        const std::size_t lines = countFileLines(folder_ / questionFilePath(level), level);
        counts[level] = static_cast<std::int32_t>((lines + 4) / 5);
    }
    return counts;
}

void QuestionBank::rotateQuestionFile(unsigned level)
{
    if (level >= kLevelCount)
        return;
    const int fileLevel = static_cast<int>(level);
    const fs::path path = folder_ / questionFilePath(fileLevel);
    boundLevel_ = fileLevel;

    const std::string bytes = fileBytes(fileLevel);
    const std::vector<std::string_view> pieces = rotatedPieces(bytes);
    try {
        files::writePiecesAtomically(path, pieces);
        unsaved_.erase(fileLevel);
    } catch (const files::FileError&) {
        std::string rotated;
        for (const std::string_view piece : pieces)
            rotated += piece;
        unsaved_[fileLevel] = std::move(rotated);
    }
}

std::string QuestionBank::fileBytes(int level) const
{
    if (const auto kept = unsaved_.find(level); kept != unsaved_.end())
        return kept->second;
    return readQuestionFile(folder_ / questionFilePath(level), level);
}

QuestionBlock QuestionBank::readCurrentQuestion() const
{
    QuestionBlock block;
    if (!boundLevel_)
        return block;
    const std::string bytes = fileBytes(*boundLevel_);
    std::string_view rest = upToEndOfFileMark(bytes);
    std::vector<std::string> lines;
    while (lines.size() < 5 && !rest.empty()) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        lines.push_back(cp1257::toUtf8(rest.substr(0, end)));
        const std::size_t next = end + (rest.substr(end, 2) == "\r\n" ? 2 : 1);
        rest.remove_prefix(std::min(next, rest.size()));
    }
    // Fewer than five lines would be shown as a blank or garbled question.
    if (lines.size() < 5)
        throw QuestionFileError(*boundLevel_, messages::incompleteQuestionFile(*boundLevel_));
    block.question = lines[0];
    for (std::size_t i = 0; i < 4; ++i)
        block.answers[i] = lines[i + 1];
    return block;
}

// The whole file is written aside and renamed over the old one, so that a crash or a full disk leaves the old
// file or the old file with the whole block, never half a block.
//
// A level rotated in memory (its file refused the rotation) is appended to as rotated, and the file then holds
// both; appending to the file alone would lose the question when the memory's copy is written back later.
void QuestionBank::appendQuestionBlock(int level, const QuestionBlock& block)
{
    std::error_code ec;
    fs::path path = fs::absolute(folder_ / questionFilePath(level), ec).lexically_normal();
    if (ec)
        path = folder_ / questionFilePath(level);
    const auto kept = unsaved_.find(level);
    const std::optional<std::string> bytes = kept != unsaved_.end() ? kept->second : files::readBytes(path);
    if (!bytes)
        throw files::FileError(files::FileError::Failure::NotFound, path);

    const std::string_view old = *bytes;
    const std::string_view held = upToEndOfFileMark(old);
    std::string added;
    if (!held.empty() && held.back() != '\n' && held.back() != '\r')
        added += "\r\n";
    const auto addLine = [&added](const std::string& text) { added += cp1257::fromUtf8(oneLine(text)) + "\r\n"; };
    addLine(block.question);
    for (const std::string& answer : block.answers)
        addLine(answer);
    files::writePiecesAtomically(path, {held, added, old.substr(held.size())});
    unsaved_.erase(level);
}

} // namespace velmora
