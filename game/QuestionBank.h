// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen question files: the start-up check and count, the rotation that brings a level's next question
// to the front, the reading of that question, and the appending of a new one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

constexpr int kLevelCount = 15;

using QuestionCountList = std::array<std::int32_t, kLevelCount>;

// A question file missing or damaged; what() is the message the player sees.
class QuestionFileError : public std::runtime_error {
public:
    QuestionFileError(int level, const std::string& message) : std::runtime_error(message), level(level) {}
    int level;
};

// "Quests/Quests.dat" for level 0, "Quests/<k>.dat" for the others.
std::filesystem::path questionFilePath(int level);

// Lines of one question block as the game shows them: the question and the answers A to D.
struct QuestionBlock {
    std::string question;
    std::array<std::string, 4> answers;
};

// Only an answer's last character is looked at: a final "*" marks it right and is not part of its text.
struct Answer {
    std::string text;
    bool right = false;
};
Answer parseAnswer(std::string_view line);


// Five moves of the first line, each to the given index of the list it leaves behind; for five lines or more
// the first block ends up last with its first answer moved behind the other three.
template <class Line>
void rotateQuestionBlock(std::vector<Line>& lines);

// The question files under one folder (the current directory in the game).
class QuestionBank {
public:
    explicit QuestionBank(std::filesystem::path folder = ".") : folder_(std::move(folder)) {}

    // Counts the blocks of every file, in level order. Throws QuestionFileError for the first file that is
    // missing or cannot be read.
    QuestionCountList checkAndCount() const;

    // Moves the level's first block to the end of its file and binds the bank to that file; does nothing for
    // levels beyond the last file. Throws QuestionFileError for a missing file. A file that cannot be written
    // is left untouched and rotated in memory for the rest of the run instead; rotationUnsaved() then says so.
    void rotateQuestionFile(unsigned level);
    bool rotationUnsaved() const { return !unsaved_.empty(); }

    // The block at the front of the file rotated last. Throws QuestionFileError when that file has gone, cannot
    // be read, or holds fewer than five lines before any end-of-file mark.
    QuestionBlock readCurrentQuestion() const;

    // Appends the block to the level's file as five lines ending in CR LF, in code page 1257, each text as
    // given but kept to one line. A last line without a break gets one first, so that the block starts on a
    // line of its own, and an end-of-file mark stays behind the block. The file must exist. Throws
    // files::FileError with the words the player sees, leaving the file as it was.
    void appendQuestionBlock(int level, const QuestionBlock& block);

private:
    std::filesystem::path folder_;
    std::optional<int> boundLevel_;
    std::map<int, std::string> unsaved_; // the files as rotated in memory, where their rewrite was refused

    std::string fileBytes(int level) const;
};

// Splits raw file bytes into lines without their ends; `finalBreak` tells whether the last line had one.
std::vector<std::string_view> splitLines(std::string_view bytes, bool& finalBreak);

template <class Line>
void rotateQuestionBlock(std::vector<Line>& lines)
{
    const auto moveFirstTo = [&lines](std::ptrdiff_t target) {
        // A one-line list has no index n - 2; keeping the line beats losing it.
        if (target <= 0 || lines.empty())
            return;
        std::rotate(lines.begin(), lines.begin() + 1, lines.begin() + target + 1);
    };
    for (int step = 0; step < 5; ++step) {
        const auto n = static_cast<std::ptrdiff_t>(lines.size());
        moveFirstTo(step < 2 ? n - 1 : n - 2);
    }
}

} // namespace velmora
