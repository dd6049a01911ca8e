// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a level's question file: the count, the rotation and the question read keep every line, move
// exactly one block, keep an end-of-file mark and what follows it, and leave no temporary file.
#include "game/QuestionBank.h"
#include "settings/Cp1257.h"
#include "tests/fuzz/ScratchFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace velmora;

namespace {

namespace fs = std::filesystem;

// Feeds any bytes to a QuestionBank as level 1's question file and aborts when a promise breaks.
// bankFolder builds one scratch folder on first use, holding one well-formed block for every
// level; each input then overwrites level 1's file, counts it, rotates it once and reads it back.
// Bytes from the first \x1A on must survive unchanged, and the lines before it must be the same
// lines. With five or more lines, the front block must move to the end with its first answer last.
// The count must hold, the shown question must match the new front block, and no .tmp file may
// remain.
const fs::path& bankFolder()
{
    static const ScratchFolder scratch("questions");
    static const fs::path folder = [] {
        const fs::path root = scratch.path();
        fs::create_directories(root / "Quests");
        for (int level = 0; level < kLevelCount; ++level)
            std::ofstream(root / questionFilePath(level), std::ios::binary) << "Q\r\nA*\r\nB\r\nC\r\nD\r\n";
        return root;
    }();
    return folder;
}

// The lines as a reader sees them: CR LF, CR and LF each end one; a break at the very end starts no new line.
std::vector<std::string> splitIntoLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR, LF and CR LF each end one line, so "a\r\nb" gives two lines and "a\r\n" gives one.
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string before(reinterpret_cast<const char*>(data), size);
    const fs::path file = bankFolder() / questionFilePath(1);
    // trunc keeps a shorter input from leaving bytes of the previous one.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << before;

    QuestionBank bank(bankFolder());
    const std::int32_t count = bank.checkAndCount()[1];
    bank.rotateQuestionFile(1);
    const std::string after = readAll(file);

    // Without a mark, find gives npos, min turns it into the size, and the tail compared is empty.
    const std::size_t mark = std::min(before.find('\x1A'), before.size());
    const std::size_t markAfter = std::min(after.find('\x1A'), after.size());
    check(after.substr(markAfter) == before.substr(mark));

    const std::vector<std::string> lines = splitIntoLines(std::string_view(before).substr(0, mark));
    const std::vector<std::string> rotated = splitIntoLines(std::string_view(after).substr(0, markAfter));
    std::vector<std::string> sortedBefore = lines;
    std::vector<std::string> sortedAfter = rotated;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    check(sortedBefore == sortedAfter);
    if (lines.size() >= 5) {
        std::vector<std::string> expected(lines.begin() + 5, lines.end());
        // For example, Q, A*, B, C, D, R becomes R, Q, B, C, D, A*.
        expected.insert(expected.end(), {lines[0], lines[2], lines[3], lines[4], lines[1]});
        check(rotated == expected);
    }
    check(bank.checkAndCount()[1] == count);

    // Fewer than five lines before the mark leave no block to show, so the read must throw
    // QuestionFileError.
    try {
        const QuestionBlock shown = bank.readCurrentQuestion();
        check(rotated.size() >= 5 && shown.question == cp1257::toUtf8(rotated[0]) &&
              shown.answers[3] == cp1257::toUtf8(rotated[4]));
    } catch (const QuestionFileError&) {
        check(rotated.size() < 5);
    }

    for (const auto& entry : fs::directory_iterator(bankFolder() / "Quests"))
        check(entry.path().filename().string().find(".tmp") == std::string::npos);
    return 0;
}
