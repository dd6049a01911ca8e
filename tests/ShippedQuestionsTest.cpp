// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the fifteen question files the game ships with: a flaw in them reaches every player,
// and the game itself accepts almost anything (a stray line shifts every later block).
#include <gtest/gtest.h>

#include "settings/AtomicFile.h"
#include "settings/Cp1257.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace velmora;

namespace {

constexpr int kMinPerFile = 40;
constexpr int kMinInBank = 600;
constexpr double kMinShareOfPosition = 0.15;
// A player who always picks one letter, or who notices a run, must gain nothing.
constexpr int kMaxRun = 2;
// A player who drops the smallest and the largest of four numbers must not be left with a fair coin: by chance the
// right one is in the middle half the time, so a file (with enough such questions to judge) or the bank may have it
// there at most this often.
constexpr double kMaxMiddleShare = 0.6;
constexpr int kMinNumberQuestionsToJudge = 5;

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
    const std::filesystem::path path = files::pathFromUtf8(VELMORA_DATA_DIR) / "Quests" / name;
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

// An answer read as a number: its value and the text around it ("#" in its place), so that "1991." and "1991. gadā"
// count as numbers only beside answers worded the same way.
struct NumberAnswer {
    double value = 0;
    std::string shape;
};

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A leading number: an optional minus (hyphen or en dash), digits, thousands after a space or a no-break space,
// and a decimal part after a comma or a point.
std::optional<NumberAnswer> readNumber(const std::string& answer)
{
    std::size_t i = 0;
    bool negative = false;
    if (answer.compare(0, 1, "-") == 0) {
        negative = true;
        i = 1;
    } else if (answer.compare(0, 3, "\xE2\x80\x93") == 0) {
        negative = true;
        i = 3;
    }
    std::string digits;
    while (i < answer.size() && isDigit(answer[i]))
        digits += answer[i++];
    if (digits.empty())
        return std::nullopt;
    for (;;) {
        const std::size_t gap = answer.compare(i, 1, " ") == 0 ? 1 : answer.compare(i, 2, "\xC2\xA0") == 0 ? 2 : 0;
        const std::size_t group = i + gap;
        if (gap == 0 || group + 3 > answer.size() || !isDigit(answer[group]) || !isDigit(answer[group + 1]) ||
            !isDigit(answer[group + 2]) || (group + 3 < answer.size() && isDigit(answer[group + 3])))
            break;
        digits += answer.substr(group, 3);
        i = group + 3;
    }
    if (i + 1 < answer.size() && (answer[i] == ',' || answer[i] == '.') && isDigit(answer[i + 1])) {
        digits += '.';
        for (++i; i < answer.size() && isDigit(answer[i]); ++i)
            digits += answer[i];
    }
    return NumberAnswer{(negative ? -1 : 1) * std::stod(digits), "#" + answer.substr(i)};
}

// Where the right answer of a question whose four answers are numbers stands among them sorted, 0 for the smallest;
// nothing for any other question.
std::optional<int> rankOfRightNumber(const Question& q)
{
    if (q.rightPosition < 0)
        return std::nullopt;
    std::vector<NumberAnswer> numbers;
    for (const std::string& answer : q.answers) {
        const std::optional<NumberAnswer> number = readNumber(answer);
        if (!number || (!numbers.empty() && number->shape != numbers.front().shape))
            return std::nullopt;
        numbers.push_back(*number);
    }
    std::vector<double> values;
    for (const NumberAnswer& n : numbers)
        values.push_back(n.value);
    std::sort(values.begin(), values.end());
    if (std::adjacent_find(values.begin(), values.end()) != values.end())
        return std::nullopt;
    const double right = numbers[static_cast<std::size_t>(q.rightPosition)].value;
    return static_cast<int>(std::lower_bound(values.begin(), values.end(), right) - values.begin());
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

TEST(ShippedQuestions, NumbersAreReadAsAPlayerReadsThem)
{
    struct Case {
        const char* answer;
        std::optional<double> value;
        const char* shape;
    };
    const Case cases[] = {
        {"1991", 1991, "#"},
        {"1991. gadā", 1991, "#. gadā"},
        {"42,195 km", 42.195, "# km"},
        {"3,05", 3.05, "#"},
        {"65 000", 65000, "#"},
        {"333\xC2\xA0" "000", 333000, "#"},
        {"\xE2\x80\x93" "273,15", -273.15, "#"},
        {"-40", -40, "#"},
        {"2 gadi", 2, "# gadi"},
        {"10. novembrī", 10, "#. novembrī"},
        {"+371", std::nullopt, ""},
        {"Pieci", std::nullopt, ""},
        {"ap 1200", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::optional<NumberAnswer> n = readNumber(c.answer);
        ASSERT_EQ(n.has_value(), c.value.has_value()) << c.answer;
        if (n) {
            EXPECT_DOUBLE_EQ(n->value, *c.value) << c.answer;
            EXPECT_EQ(n->shape, c.shape) << c.answer;
        }
    }

    Question years{"here", "?", 2, 0, {"1918", "1920", "1919", "1921"}};
    EXPECT_EQ(rankOfRightNumber(years), 1);
    Question mixed{"here", "?", 0, 0, {"4", "5 gadi", "6", "7"}};
    EXPECT_EQ(rankOfRightNumber(mixed), std::nullopt);
}

// The review that asked for this check found the right number in the middle two in 68 of 72 such questions.
TEST(ShippedQuestions, TheRightNumberIsNotGivenAwayByItsPlaceAmongTheOthers)
{
    std::array<std::array<int, 4>, 15> ranks{};
    std::array<int, 4> bank{};
    for (const Question& q : shippedBank().questions)
        if (const std::optional<int> rank = rankOfRightNumber(q)) {
            ++ranks[static_cast<std::size_t>(q.level)][static_cast<std::size_t>(*rank)];
            ++bank[static_cast<std::size_t>(*rank)];
        }

    std::vector<std::string> problems;
    const auto judge = [&](const std::string& where, const std::array<int, 4>& count) {
        const int all = count[0] + count[1] + count[2] + count[3];
        const int middle = count[1] + count[2];
        if (all >= kMinNumberQuestionsToJudge && middle > kMaxMiddleShare * all)
            problems.push_back(where + ": right number second or third of four in " + std::to_string(middle) +
                               " of " + std::to_string(all) + " questions");
    };
    for (int level = 0; level <= 14; ++level)
        judge(fileName(level), ranks[static_cast<std::size_t>(level)]);
    judge("the bank", bank);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // The check must have something to judge: a reader that saw no numbers would pass any bank.
    EXPECT_GE(bank[0] + bank[1] + bank[2] + bank[3], 60);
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
