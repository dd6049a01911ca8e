// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question files: rotation order, counting, reading, and that no byte or file is ever lost.
#include "game/Messages.h"
#include "game/QuestionBank.h"
#include "settings/AtomicFile.h"
#include "tests/FileObstacles.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;


namespace fs = std::filesystem;

namespace {

// Each test gets a fresh TempFolder with a Quests subfolder, and the helpers write and read a
// level's file at the path questionFilePath gives, taken relative to that folder.
class QuestionFolder : public ::testing::Test {
protected:
    // Creates the Quests folder that the level files go into; later tests remove it or make it
    // read-only to provoke refusals.
    void SetUp() override { std::filesystem::create_directories(folder / "Quests"); }
    void write(int level, const std::string& bytes) { folder.write(questionFilePath(level), bytes); }
    std::string read(int level) { return folder.read(questionFilePath(level)); }
    // Puts the same bytes into every one of the kLevelCount level files, so checkAndCount, which
    // stops at the first missing file, finds them all.
    void writeAll(const std::string& bytes)
    {
        for (int level = 0; level < kLevelCount; ++level)
            write(level, bytes);
    }
    TempFolder folder;
    // Bound after folder because members are built in declaration order; placed above folder, it
    // would refer to a path not yet constructed.
    const fs::path& root = folder.path();
};

// Takes the lines by value and returns the rotated copy, so the case table keeps its own lines for
// the comparison.
std::vector<std::string> rotated(std::vector<std::string> lines)
{
    rotateQuestionBlock(lines);
    return lines;
}

} // namespace

// From five lines on, the first five-line block moves to the end with its first answer moved to
// the block's end; for example, the ten-line case puts Q2's block first and Q1's block last with
// a1 after a4. Lists of zero to two lines come back unchanged, and the three- and four-line
// results are fixed here as they are.
TEST(rotateQuestionBlock, MovesTheFirstBlockLastWithItsFirstAnswerLast)
{
    using L = std::vector<std::string>;
    const std::vector<std::pair<L, L>> cases = {
        {{}, {}},
        {{"L1"}, {"L1"}},
        {{"L1", "L2"}, {"L1", "L2"}},
        {{"L1", "L2", "L3"}, {"L1", "L3", "L2"}},
        {{"L1", "L2", "L3", "L4"}, {"L3", "L4", "L1", "L2"}},
        {{"Q", "a1", "a2", "a3", "a4"}, {"Q", "a2", "a3", "a4", "a1"}},
        {{"Q1", "a1", "a2*", "a3", "a4", "Q2", "b1", "b2", "b3*", "b4"},
         {"Q2", "b1", "b2", "b3*", "b4", "Q1", "a2*", "a3", "a4", "a1"}},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(rotated(before), after) << before.size() << " lines";
}

// The first rotation brings Q2's block to the front and sends Q1's block last with a1 at its end.
// The second sends Q2's block last with b1 at its end, so the file is again in Q1-first order with
// every answer one place up.
TEST_F(QuestionFolder, RotatingTwoBlocksTwiceMovesEveryAnswerOnePlaceUp)
{
    write(3, "Q1\r\na1\r\na2*\r\na3\r\na4\r\nQ2\r\nb1\r\nb2\r\nb3*\r\nb4\r\n");
    QuestionBank bank(root);

    bank.rotateQuestionFile(3);
    // After a rotation, readCurrentQuestion returns the block now at the front of the file.
    const QuestionBlock shown = bank.readCurrentQuestion();
    EXPECT_EQ(shown.question, "Q2");
    EXPECT_EQ(shown.answers, (std::array<std::string, 4>{"b1", "b2", "b3*", "b4"}));

    bank.rotateQuestionFile(3);
    EXPECT_EQ(read(3), "Q1\r\na2*\r\na3\r\na4\r\na1\r\nQ2\r\nb2\r\nb3*\r\nb4\r\nb1\r\n");
    EXPECT_EQ(bank.readCurrentQuestion().answers[0], "a2*");
}

// Whatever break the input used, LF or CR alone, the lines are rejoined with CRLF, and a final
// break is written only if the input ended with one. A one-line file and an empty file come back
// unchanged.
TEST_F(QuestionFolder, RotationWritesCrLfAndKeepsTheFinalBreakAsFound)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Q\na1\na2\na3\na4*\n", "Q\r\na2\r\na3\r\na4*\r\na1\r\n"},
        {"Q\ra1\ra2\ra3\ra4*", "Q\r\na2\r\na3\r\na4*\r\na1"},
        {"Q\r\na1\r\na2\r\na3\r\na4*", "Q\r\na2\r\na3\r\na4*\r\na1"},
        {"only line\r\n", "only line\r\n"},
        {"only line", "only line"},
        {"", ""},
    };
    // One bank serves every case, so each rotation has to read the file again from disk, because
    // every case writes new bytes before it rotates.
    QuestionBank bank(root);
    for (const auto& [before, after] : cases) {
        write(0, before);
        bank.rotateQuestionFile(0);
        EXPECT_EQ(read(0), after) << before;
    }
}

TEST_F(QuestionFolder, RotationNeverChangesTheBytesOfALine)
{
    // 0x81 and 0x98 are undefined in the code page; 0x1A would end the file for a reader; the long line is
    // far beyond any line buffer.
    const std::string odd = std::string("Q \x81\x98\x1A\xE2\xFE end") + std::string(10000, 'x');
    const std::string file = odd + "\r\na1\r\na2*\r\na3\r\na4\r\nQ2\r\nb1*\r\nb2\r\nb3\r\nb4\r\n";
    write(5, file);
    QuestionBank bank(root);
    // Each rotation moves the front block last and rotates that block's answers once, so with two
    // blocks every block has been rotated four times after eight rotations and the file is back to
    // its first bytes.
    for (int i = 0; i < 8; ++i)
        bank.rotateQuestionFile(5);
    EXPECT_EQ(read(5), file);
}

// Rotating level 15 changes no file and leaves the bank reading level 14's block.
TEST_F(QuestionFolder, LevelsBeyondTheLastFileRotateNothingAndKeepTheBinding)
{
    write(14, "Q\r\na\r\nb*\r\nc\r\nd\r\n");
    QuestionBank bank(root);
    bank.rotateQuestionFile(14);
    bank.rotateQuestionFile(15);
    EXPECT_EQ(read(14), "Q\r\nb*\r\nc\r\nd\r\na\r\n");
    EXPECT_EQ(bank.readCurrentQuestion().question, "Q");
}

// A started step of five lines counts as a whole one: 7 lines give 2 and 11 lines give 3. Mixed
// LF, CR and CRLF breaks each end a line, and counting stops at the 0x1A mark, so the last case
// gives 1.
TEST_F(QuestionFolder, CountsFiveLineStepsUpToTheEndOfFileMark)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"", 0},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", 2},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", 2},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n\r\n", 3},
        {"1\n2\r3\r\n4\n5\n6", 2},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n\x1A" "6\r\n7\r\n", 1},
    };
    for (const auto& [bytes, blocks] : cases) {
        writeAll(bytes);
        // A new bank per case reads the files fresh. Checking the first and last level shows that
        // writeAll reached both.
        const QuestionCountList counts = QuestionBank(root).checkAndCount();
        EXPECT_EQ(counts[0], blocks) << bytes;
        EXPECT_EQ(counts[14], blocks) << bytes;
    }
}

TEST_F(QuestionFolder, TheFirstMissingOrUnreadableFileIsReportedByItsMessage)
{
    writeAll("Q\r\na*\r\nb\r\nc\r\nd\r\n");
    QuestionBank bank(root);
    // Returns the exception text, or "no error" so that a check that throws nothing fails the
    // comparison with a readable value.
    const auto message = [&bank]() -> std::string {
        try {
            bank.checkAndCount();
        } catch (const QuestionFileError& e) {
            return e.what();
        }
        return "no error";
    };

    // Each step breaks a lower level than the one before, so the message moves to it, which shows
    // the check reports the lowest broken level. A folder standing where a file should be counts
    // as unreadable.
    fs::remove(root / questionFilePath(14));
    EXPECT_EQ(message(), "Jautājumu failu \"14.dat\" nevar atrast, vai arī tas ir bojāts!");
    fs::remove(root / questionFilePath(7));
    fs::create_directory(root / questionFilePath(7));
    EXPECT_EQ(message(), "Jautājumu failu \"7.dat\" nevar atrast, vai arī tas ir bojāts!");
    fs::remove(root / questionFilePath(0));
    EXPECT_EQ(message(), "Jautājumu failu \"Quests.dat\" nevar atrast, vai arī tas ir bojāts");
}

TEST_F(QuestionFolder, AFileThatCannotBeRewrittenIsLeftAsItWasAndRotatedInMemory)
{
    const std::string file = "Q1\r\na\r\nb*\r\nc\r\nd\r\nQ2\r\na\r\nb*\r\nc\r\nd\r\n";
    write(2, file);
    // Where a read-only folder still takes files, no refusal can be made and the test is skipped.
    if (!makeFolderReadOnly(root / "Quests"))
        GTEST_SKIP() << kFoldersTakeFilesWhenReadOnly;
    QuestionBank bank(root);
    // Each rotation fails to save, which rotationUnsaved reports, yet the in-memory order still
    // advances Q2, Q1, Q2 while the bytes on disk stay as written.
    for (const char* front : {"Q2", "Q1", "Q2"}) {
        bank.rotateQuestionFile(2);
        EXPECT_TRUE(bank.rotationUnsaved());
        EXPECT_EQ(bank.readCurrentQuestion().question, front);
    }
    EXPECT_EQ(read(2), file);

    // Level 9 has no file in this test, so rotating it throws.
    EXPECT_THROW(bank.rotateQuestionFile(9), QuestionFileError);
}

TEST_F(QuestionFolder, AStrayLineShiftsEveryLaterBlockAndAnIncompleteBlockIsRefused)
{
    write(1, "Q1\r\na1\r\na2*\r\na3\r\na4\r\n\r\nQ2\r\nb1\r\nb2*\r\nb3\r\nb4\r\n");
    QuestionBank bank(root);
    bank.rotateQuestionFile(1);
    const QuestionBlock shifted = bank.readCurrentQuestion();
    EXPECT_EQ(shifted.question, "");
    EXPECT_EQ(shifted.answers, (std::array<std::string, 4>{"Q2", "b1", "b2*", "b3"}));

    // A file without five lines before its end-of-file mark holds no question to show.
    for (const std::string bytes : {"Q\x1A\r\nhidden", "", "Q\r\na*\r\nb\r\nc\r\n"}) {
        write(1, bytes);
        bank.rotateQuestionFile(1);
        try {
            bank.readCurrentQuestion();
            // Reached only when the read did not throw.
            ADD_FAILURE() << "read " << bytes;
        } catch (const QuestionFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Jautājumu failā \"1.dat\" nav neviena pilna jautājuma: vajag piecas rindas, "
                                             "jautājumu un četras atbildes.");
        }
    }
}

TEST_F(QuestionFolder, AnEndOfFileMarkStaysLastAndHidesNoQuestion)
{
    // Empty files for the other levels let checkAndCount run without a missing-file error.
    writeAll("");
    write(1, "Q1\r\nA*\r\nB\r\nC\r\nD\r\nQ2\r\nE*\r\nF\r\nG\r\nH\x1A");
    QuestionBank bank(root);
    for (const char* front : {"Q2", "Q1", "Q2"}) {
        EXPECT_EQ(bank.checkAndCount()[1], 2);
        bank.rotateQuestionFile(1);
        EXPECT_EQ(bank.readCurrentQuestion().question, front);
        EXPECT_EQ(read(1).back(), '\x1A');
    }
    // Traced: Q2 E* F G H Q1 B C D A*, then Q1 B C D A* Q2 F G H E*, then this, with the 0x1A mark
    // kept as the last byte each time.
    EXPECT_EQ(read(1), "Q2\r\nF\r\nG\r\nH\r\nE*\r\nQ1\r\nC\r\nD\r\nA*\r\nB\x1A");
}

TEST_F(QuestionFolder, NoRotationLosesAnEmptyLastLine)
{
    write(1, std::string("\x51\x31\x0d\x0a\x0d\x0a\x42\x2a\x0d\x0a\x43\x0d\x0a\x44\x0d\x0a\x51\x32\x0d\x0a\x45\x2a"
                         "\x0d\x0a\x46\x0d\x0a\x47\x0d\x0a\x48"));
    QuestionBank bank(root);
    std::vector<std::string> questions;
    // splitLines must count ten lines after every rotation, so no empty line may be lost when the
    // lines are joined. finalBreak is only the out-parameter splitLines fills, and it is not
    // checked.
    for (int i = 0; i < 4; ++i) {
        bank.rotateQuestionFile(1);
        bool finalBreak = false;
        EXPECT_EQ(splitLines(read(1), finalBreak).size(), 10u) << i;
        questions.push_back(bank.readCurrentQuestion().question);
    }
    EXPECT_EQ(questions, (std::vector<std::string>{"Q2", "Q1", "Q2", "Q1"}));
}

TEST_F(QuestionFolder, TheCountStopsAtAnEndOfFileMarkInAnyPieceOfTheFile)
{
    writeAll("");
    // The first 32768 bytes hold only the Q run, the mark and the x run, so all ten breaks come
    // after them. Without the mark this would count 2, but counting stops at the mark, leaving the
    // one line before it.
    std::string bytes = std::string(10, 'Q') + "\x1A" + std::string(32757, 'x');
    for (int i = 0; i < 10; ++i)
        bytes += "\r\n";
    write(1, bytes);
    EXPECT_EQ(QuestionBank(root).checkAndCount()[1], 1);
}

TEST(parseAnswer, OnlyTheLastCharacterMarksTheRightAnswer)
{
    // Only a final '*' marks the answer right, and only that one '*' is stripped; a trailing blank
    // hides it, a lone "*" gives right with empty text, and an empty line is not right.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"Rīga*", "Rīga", true},
        {"Rīga* ", "Rīga* ", false},
        {"Rīga**", "Rīga*", true},
        {"*", "", true},
        {"", "", false},
    };
    for (const auto& [line, text, right] : cases) {
        const Answer answer = parseAnswer(line);
        EXPECT_EQ(answer.text, text) << line;
        EXPECT_EQ(answer.right, right) << line;
    }
}

TEST_F(QuestionFolder, ReadsTheQuestionInTheBalticCodePage)
{
    // The bytes are in the Baltic code page; the expectations show readCurrentQuestion returning
    // UTF-8.
    write(4, "K\xE2 sauc galvaspils\xE7tu?\r\nR\xEEga*\r\nTallina\r\nVi\xF2\x61\r\nKauna\r\n");
    QuestionBank bank(root);
    // Four rotations of a one-block file bring its answers back to their first order.
    // readCurrentQuestion keeps the '*', unlike parseAnswer.
    for (int i = 0; i < 4; ++i)
        bank.rotateQuestionFile(4);
    EXPECT_EQ(bank.readCurrentQuestion().question, "Kā sauc galvaspilsētu?");
    EXPECT_EQ(bank.readCurrentQuestion().answers[0], "Rīga*");
}

TEST_F(QuestionFolder, AnAppendedBlockStartsOnALineOfItsOwnAndBeforeTheEndOfFileMark)
{
    const std::string block = "N\r\n1\r\n2*\r\n3\r\n4\r\n";
    const std::string old = "Q\r\na*\r\nb\r\nc\r\nd";
    // An empty file gets just the block, and an existing final break is reused. A missing final
    // break is added as CRLF, while LF- or CR-ended files keep their own breaks, with the block
    // itself always written in CRLF. A 0x1A mark, with any bytes after it, stays after the new
    // block.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", block},
        {old + "\r\n", old + "\r\n" + block},
        {old, old + "\r\n" + block},
        {"Q\na*\nb\nc\nd\n", "Q\na*\nb\nc\nd\n" + block},
        {"Q\ra*\rb\rc\rd\r", "Q\ra*\rb\rc\rd\r" + block},
        {old + "\r\n\x1A", old + "\r\n" + block + "\x1A"},
        {old + "\x1A" "after the mark", old + "\r\n" + block + "\x1A" "after the mark"},
    };
    const QuestionBlock added{"N", {"1", "2*", "3", "4"}};
    for (const auto& [before, after] : cases) {
        write(6, before);
        // A new bank per case shows that appending needs no earlier rotation or count.
        QuestionBank(root).appendQuestionBlock(6, added);
        EXPECT_EQ(read(6), after) << before;
    }
}

// Nothing is trimmed or checked, but a line break cannot split a line of the block.
TEST_F(QuestionFolder, AppendedTextsAreKeptAsTypedInTheBalticCodePageOnOneLineEach)
{
    write(0, "");
    QuestionBank(root).appendQuestionBlock(0, {" Kā sauc\r\ngalvaspilsētu? ", {"Rīga*", "", "Tal\nlina ", "Viļņa\r"}});
    // Each break inside a text becomes one blank, CRLF included, so a trailing CR leaves a
    // trailing blank. Leading and trailing blanks and the empty answer are kept, and the text is
    // stored in the code page.
    EXPECT_EQ(read(0), " K\xE2 sauc galvaspils\xE7tu? \r\nR\xEEga*\r\n\r\nTal lina \r\nVi\xEF\xF2" "a \r\n");
}

TEST_F(QuestionFolder, ARefusedAppendLeavesTheFileAsItWasAndSaysWhy)
{
    const QuestionBlock added{"N", {"1", "2*", "3", "4"}};
    // Returns the text messages::fileError builds from the caught FileError.
    const auto failure = [&](int level) -> std::string {
        try {
            QuestionBank(root).appendQuestionBlock(level, added);
        } catch (const files::FileError& e) {
            return messages::fileError(e);
        }
        return "no error";
    };

    // For a missing file, the message is "File not found", then a CR, then the normalized full
    // path in UTF-8, and the append does not create the file.
    EXPECT_EQ(failure(3), "File not found\r" + files::utf8FromPath((root / questionFilePath(3)).lexically_normal()));
    EXPECT_FALSE(fs::exists(root / questionFilePath(3)));

    const std::string file = "Q\r\na*\r\nb\r\nc\r\nd\r\n";
    write(4, file);
    // With write access removed, the message names the file's relative path and the file keeps its
    // bytes.
    fs::permissions(root / questionFilePath(4), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_NE(failure(4).find(files::utf8FromPath(questionFilePath(4))), std::string::npos);
    EXPECT_EQ(read(4), file);
    makeWritable(root / questionFilePath(4));

    // With the Quests folder gone, level 0 is reported as not found and the append does not create
    // the folder again.
    fs::remove_all(root / "Quests");
    EXPECT_EQ(failure(0).rfind("File not found\r", 0), 0u);
    EXPECT_FALSE(fs::exists(root / "Quests"));
}

// The new block is counted at the next start and comes up when the rotation reaches it, even in a file that
// had no final line break or that ends in an end-of-file mark.
TEST_F(QuestionFolder, AnAppendedBlockIsCountedAndPlayedInItsTurn)
{
    const QuestionBlock added{"New", {"n1", "n2", "n3*", "n4"}};
    // For each ending, every file is rewritten and one bank appends to level 8. The same bank then
    // counts 2 blocks, and one rotation brings the new block to the front with its answers as
    // given.
    for (const std::string ending : {"", "\r\n", "\r\n\x1A"}) {
        writeAll("Old\r\no1*\r\no2\r\no3\r\no4" + ending);
        QuestionBank bank(root);
        bank.appendQuestionBlock(8, added);
        EXPECT_EQ(bank.checkAndCount()[8], 2) << ending;
        bank.rotateQuestionFile(8);
        const QuestionBlock shown = bank.readCurrentQuestion();
        EXPECT_EQ(shown.question, "New") << ending;
        EXPECT_EQ(shown.answers, added.answers) << ending;
    }
}
