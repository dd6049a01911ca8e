// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences a screen reader says during a game.
#include "game/Announcements.h"

namespace velmora::announcements {

namespace {

// Indexed by the answer's place 0 … 3 in the array, not by anything in its caption.
constexpr char kLetters[4] = {'A', 'B', 'C', 'D'};

// The ladder's captions may carry blanks around the sum.
std::string trimmed(const std::string& text)
{
    // Only spaces are trimmed, tabs stay; e.g. "  1 000 " gives "1 000", and an empty or all-space
    // sum gives an empty string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

const std::string kWrong = "Nepareizi!";
const std::string kStopped = "Spēle apturēta.";
const std::string kNumberCleared = "Numurs nodzēsts.";

std::string question(int number, const std::string& sum, const std::string& question, const AnswerLabels& answers)
{
    std::string sentence = std::to_string(number) + ". jautājums, spēlē par " + trimmed(sum) + ". " + question;
    // The first answer follows the question after a space and the others after "; "; comparing
    // addresses with front() finds the first even when captions repeat.
    for (const AnswerLabel& answer : answers)
        sentence += (&answer == &answers.front() ? " " : "; ") + answer.caption;
    return sentence + ".";
}

std::string right(const std::string& sum, bool guaranteed)
{
    return "Pareizi! Laimēta summa " + trimmed(sum) + (guaranteed ? ", nezūdošā." : ".");
}

std::string fiftyFiftyLeft(const AnswerLabels& answers)
{
    std::string letters;
    // The letters of the shown answers joined by " un ", e.g. B and D shown gives "Palika atbildes
    // B un D."; with none shown, nothing stands before the full stop.
    for (std::size_t k = 0; k < answers.size(); ++k) {
        if (!answers[k].visible)
            continue;
        if (!letters.empty())
            letters += " un ";
        letters += kLetters[k];
    }
    return "Palika atbildes " + letters + ".";
}

std::string poll(const std::array<int, 4>& bars)
{
    std::string sentence = "Publikas domas dalās sekojoši:";
    for (std::size_t k = 0; k < bars.size(); ++k)
        sentence += std::string(k == 0 ? " " : ", ") + kLetters[k] + " " + std::to_string(bars[k]) + " %";
    return sentence + ".";
}

std::string friendSays(const std::string& answer)
{
    std::string line;
    // A CR or LF adds one space only after text that does not already end in a space, so
    // "Jā\r\n\r\nB" gives "Jā B"; leading breaks add nothing and trailing spaces are dropped
    // below.
    for (const char c : answer) {
        if (c != '\r' && c != '\n')
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

std::string secondsLeft(int seconds)
{
    // Only 10 and 5 seconds are spoken; every other value gives an empty string.
    if (seconds != 10 && seconds != 5)
        return {};
    return "Atlikušas " + std::to_string(seconds) + " sekundes.";
}

std::string dialled(char digit)
{
    return std::string(1, digit);
}

} // namespace velmora::announcements
