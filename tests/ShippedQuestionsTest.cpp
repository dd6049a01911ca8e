// Checks the fifteen question files the game ships with: a flaw in them reaches every player,
// and the game itself accepts almost anything (a stray line shifts every later block).
#include <gtest/gtest.h>

#include "settings/Cp1257.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMinPerFile = 12;
constexpr int kMinInBank = 180;
constexpr double kMinShareOfPosition = 0.15;

struct Question {
    std::string where;
    std::string text;
    int rightPosition = -1;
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

void readFile(const std::string& name, Bank& bank)
{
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
        Question q{at(name, first + 1), cp1257::toUtf8(lines[first]), -1};
        int stars = 0;
        for (int a = 0; a < 4; ++a) {
            const std::string& answer = lines[first + 1 + a];
            if (!answer.empty() && answer.back() == '*') {
                ++stars;
                q.rightPosition = a;
            }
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
            readFile(fileName(level), b);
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
    std::vector<std::string> repeats;
    std::array<int, 4> rightAt{};
    int marked = 0;
    for (const Question& q : bank.questions) {
        const auto [it, isNew] = firstSeen.emplace(q.text, q.where);
        if (!isNew)
            repeats.push_back(q.where + " repeats " + it->second + ": \"" + q.text + "\"");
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

} // namespace
