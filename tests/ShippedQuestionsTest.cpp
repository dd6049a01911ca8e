// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the fifteen question files the game ships with: a flaw in them reaches every player,
// and the game itself accepts almost anything (a stray line shifts every later block).
#include <gtest/gtest.h>

#include "settings/Cp1257.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace velmora;

namespace {

constexpr int kMinPerFile = 26;
constexpr int kMinInBank = 390;
constexpr double kMinShareOfPosition = 0.15;
// A player who always picks one letter, or who notices a run, must gain nothing.
constexpr int kMaxRun = 2;

struct Question {
    std::string where;
    std::string text;
    int rightPosition = -1;
    int level = 0;
    std::array<std::string, 4> answers; // UTF-8, without the right answer's "*"
};

struct Bank {
    std::vector<Question> questions;
    std::vector<std::string> problems;
};

std::string fileName(int level)
{
    return level == 0 ? "Quests.dat" : std::to_string(level) + ".dat";
}

std::string at(const std::string& name, std::size_t line)
{
    return name + ":" + std::to_string(line);
}

// Undefined bytes decode to U+F780..U+F7FF, whose UTF-8 form always starts EF 9E or EF 9F.
bool decodesCleanly(const std::string& utf8)
{
    if (utf8.find("\xEF\x9E") != std::string::npos || utf8.find("\xEF\x9F") != std::string::npos)
        return false;
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

void readFile(int level, Bank& bank)
{
    const std::string name = fileName(level);
    const std::filesystem::path path = std::filesystem::path(VELMORA_DATA_DIR) / "Quests" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        bank.problems.push_back(name + ": missing");
        return;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::vector<std::string> lines;
    std::size_t start = 0;
    bool lineEndReported = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool crlf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (!crlf && (bytes[i] == '\r' || bytes[i] == '\n') && !lineEndReported) {
            bank.problems.push_back(at(name, lines.size() + 1) + ": bare CR or LF (line ends must be CR LF)");
            lineEndReported = true;
        }
        if (crlf) {
            lines.push_back(bytes.substr(start, i - start));
            start = ++i + 1;
        }
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
        bank.problems.push_back(at(name, lines.size()) + ": no CR LF after the last line");
    }
    if (lines.size() % 5 != 0)
        bank.problems.push_back(name + ": " + std::to_string(lines.size()) + " lines, not a multiple of 5");

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string text = cp1257::toUtf8(lines[n]);
        if (text.empty()) {
            bank.problems.push_back(at(name, n + 1) + ": empty line");
            continue;
        }
        if (!decodesCleanly(text))
            bank.problems.push_back(at(name, n + 1) + ": byte undefined in code page 1257 or control character");
        const std::size_t end = n % 5 != 0 && text.back() == '*' ? text.size() - 1 : text.size();
        if (isBlank(text.front()) || (end > 0 && isBlank(text[end - 1])))
            bank.problems.push_back(at(name, n + 1) + ": blank at start or end: \"" + text + "\"");
    }

    int count = 0;
    for (std::size_t first = 0; first + 5 <= lines.size(); first += 5, ++count) {
        Question q{at(name, first + 1), cp1257::toUtf8(lines[first]), -1, level, {}};
        int stars = 0;
        for (int a = 0; a < 4; ++a) {
            std::string answer = lines[first + 1 + a];
            if (!answer.empty() && answer.back() == '*') {
                ++stars;
                q.rightPosition = a;
                answer.pop_back();
            }
            q.answers[static_cast<std::size_t>(a)] = cp1257::toUtf8(answer);
        }
        if (stars != 1)
            bank.problems.push_back(q.where + ": " + std::to_string(stars) + " answers marked with *, want 1");
        bank.questions.push_back(q);
    }
    if (count < kMinPerFile)
        bank.problems.push_back(name + ": " + std::to_string(count) + " questions, want at least " +
                                std::to_string(kMinPerFile));
}

const Bank& shippedBank()
{
    static const Bank bank = [] {
        Bank b;
        for (int level = 0; level <= 14; ++level)
            readFile(level, b);
        return b;
    }();
    return bank;
}

std::string joined(const std::vector<std::string>& problems)
{
    std::ostringstream out;
    for (const auto& p : problems)
        out << "\n  " << p;
    return out.str();
}

// Letters of the right answers in the order a player meets them: each letter within one of an even share,
// and never the same letter more than kMaxRun times in a row.
void checkLetters(const std::string& file, const std::string& view, const std::vector<int>& letters,
                  std::vector<std::string>& problems)
{
    std::array<int, 4> count{};
    int run = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        ++count[static_cast<std::size_t>(letters[i])];
        run = i > 0 && letters[i] == letters[i - 1] ? run + 1 : 1;
        if (run == kMaxRun + 1)
            problems.push_back(file + " " + view + ": " + static_cast<char>('A' + letters[i]) + " " +
                               std::to_string(run) + " times in a row, from question " + std::to_string(i + 2 - run));
    }
    const double share = letters.size() / 4.0;
    for (int p = 0; p < 4; ++p)
        if (count[static_cast<std::size_t>(p)] < share - 1 || count[static_cast<std::size_t>(p)] > share + 1)
            problems.push_back(file + " " + view + ": " + static_cast<char>('A' + p) + " right " +
                               std::to_string(count[static_cast<std::size_t>(p)]) + " times of " +
                               std::to_string(letters.size()));
}

TEST(ShippedQuestions, EveryFileIsWellFormed)
{
    const Bank& bank = shippedBank();
    EXPECT_TRUE(bank.problems.empty()) << bank.problems.size() << " problem(s):" << joined(bank.problems);
}

TEST(ShippedQuestions, BankIsLargeVariedAndBalanced)
{
    const Bank& bank = shippedBank();
    EXPECT_GE(bank.questions.size(), static_cast<std::size_t>(kMinInBank));

    std::map<std::string, std::string> firstSeen;
    // The same four options in any order make two questions one and let the player learn the key by elimination.
    std::map<std::set<std::string>, std::string> firstOptions;
    std::vector<std::string> repeats;
    std::array<int, 4> rightAt{};
    int marked = 0;
    for (const Question& q : bank.questions) {
        const auto [it, isNew] = firstSeen.emplace(q.text, q.where);
        if (!isNew)
            repeats.push_back(q.where + " repeats " + it->second + ": \"" + q.text + "\"");
        const std::set<std::string> options(q.answers.begin(), q.answers.end());
        const auto [same, isNewSet] = firstOptions.emplace(options, q.where);
        if (!isNewSet)
            repeats.push_back(q.where + " has the options of " + same->second);
        if (q.rightPosition >= 0) {
            ++rightAt[q.rightPosition];
            ++marked;
        }
    }
    EXPECT_TRUE(repeats.empty()) << joined(repeats);

    for (int p = 0; p < 4; ++p)
        EXPECT_GE(rightAt[p], kMinShareOfPosition * marked)
            << "right answer at " << static_cast<char>('A' + p) << " in only " << rightAt[p] << " of " << marked
            << " questions";
}

// Each showing first rotates the file: the front block goes to the end with its first answer moved last, and the
// block behind it is shown as stored. Over a file's first round the player so meets blocks 2 … n as stored and
// then block 1 with its right answer one letter earlier (A becoming D).
TEST(ShippedQuestions, RightAnswersAreSpreadOverTheLettersInEveryFile)
{
    std::array<std::vector<int>, 15> stored;
    for (const Question& q : shippedBank().questions)
        if (q.rightPosition >= 0)
            stored[static_cast<std::size_t>(q.level)].push_back(q.rightPosition);

    std::vector<std::string> problems;
    for (int level = 0; level <= 14; ++level) {
        const std::vector<int>& letters = stored[static_cast<std::size_t>(level)];
        if (letters.empty())
            continue;
        std::vector<int> met(letters.begin() + 1, letters.end());
        met.push_back((letters.front() + 3) % 4);
        checkLetters(fileName(level), "as stored", letters, problems);
        checkLetters(fileName(level), "as met in the first round", met, problems);
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

} // namespace
