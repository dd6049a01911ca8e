// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped question must be readable in the main window at the look it is built with: the question label
// clips what does not fit, and an answer label grown too wide runs under its neighbour or the money ladder.
#include "platform/Labels.h"
#include "settings/AtomicFile.h"
#include "settings/Cp1257.h"
#include "tests/windows/WindowTest.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace velmora;

namespace {

struct Block {
    QString where; // file:line of the question
    QString question;
    std::array<QString, 4> answers; // without the right answer's "*"
};

QString dataFile(int level)
{
    return QStringLiteral(VELMORA_DATA_DIR "/") + QString::fromStdString(questionFilePath(level).generic_string());
}

std::vector<Block> readBank()
{
    std::vector<Block> bank;
    for (int level = 0; level < kLevelCount; ++level) {
        std::ifstream in(files::pathFromUtf8(dataFile(level).toStdString()), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<QString> lines;
        for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(QString::fromStdString(cp1257::toUtf8(bytes.substr(start, end - start))));
        const QString name = QString::fromStdString(files::utf8FromPath(questionFilePath(level).filename()));
        for (std::size_t first = 0; first + 5 <= lines.size(); first += 5) {
            Block block{name + QLatin1Char(':') + QString::number(first + 1), lines[first], {}};
            for (std::size_t a = 0; a < 4; ++a) {
                QString answer = lines[first + 1 + a];
                if (answer.endsWith(QLatin1Char('*')))
                    answer.chop(1);
                block.answers[a] = answer;
            }
            bank.push_back(block);
        }
    }
    return bank;
}

QString joined(const QStringList& problems)
{
    return QString::number(problems.size()) + QStringLiteral(" problem(s):\n  ") +
           problems.join(QStringLiteral("\n  "));
}

} // namespace

class ShippedQuestionsFitTest : public WindowTest {
    Q_OBJECT

private:
    std::vector<Block> bank;
    MainWindow* form = nullptr;

private slots:
    void initTestCase()
    {
        WindowTest::initTestCase();
        bank = readBank();
        QVERIFY(!bank.empty());
    }

    // The real main window, built on a copy of the shipped bank, gives the labels' places and fonts.
    void init()
    {
        WindowTest::init();
        for (int level = 0; level < kLevelCount; ++level)
            QVERIFY(QFile::copy(dataFile(level), QString::fromStdString(questionFilePath(level).string())));
        QVERIFY(startScripted());
        form = &mainWindow();
    }

    // Word-wrapped as the label draws it, a question must neither run past the label's width nor below its bottom.
    void everyQuestionFitsItsLabel()
    {
        const QLabel& label = *form->questionLabel;
        QVERIFY(label.wordWrap());
        const QRect box = label.contentsRect();
        const QFontMetrics metrics(label.font());
        QStringList problems;
        for (const Block& block : bank) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10 * box.height()),
                                                      int(label.alignment()) | Qt::TextWordWrap, block.question);
            if (needed.width() > box.width() || needed.height() > box.height())
                problems << QStringLiteral("%1: needs %2 x %3 of %4 x %5: \"%6\"")
                                .arg(block.where)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(box.width())
                                .arg(box.height())
                                .arg(block.question);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    // Every rotation moves a block's answers one place up, so each answer is shown under every letter in turn;
    // at each place it must end before the next label to its right (answer B or D, or the money ladder).
    void everyAnswerStaysClearOfItsNeighbour()
    {
        const auto ladder = std::min_element(form->rungLabels.begin(), form->rungLabels.end(),
                                             [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
        const int ladderLeft = (*ladder)->x();
        const int limits[4] = {form->answerLabels[1]->x(), ladderLeft, form->answerLabels[3]->x(), ladderLeft};
        QVERIFY(limits[0] > form->answerLabels[0]->x() && limits[2] > form->answerLabels[2]->x());
        QVERIFY(ladderLeft > limits[0] && ladderLeft > limits[2]);

        const char* letters[4] = {"A: ", "B: ", "C: ", "D: "};
        QStringList problems;
        for (const Block& block : bank) {
            for (const QString& answer : block.answers) {
                for (std::size_t place = 0; place < 4; ++place) {
                    ClickableLabel& label = *form->answerLabels[place];
                    label.setText(QLatin1String(letters[place]) + answer);
                    const int right = label.x() + label.sizeHint().width();
                    if (right >= limits[place])
                        problems << QStringLiteral("%1: as answer %2 ends at x = %3, must end before %4: \"%5\"")
                                        .arg(block.where)
                                        .arg(QLatin1Char(letters[place][0]))
                                        .arg(right)
                                        .arg(limits[place])
                                        .arg(answer);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }
};

QTEST_MAIN(ShippedQuestionsFitTest)
#include "ShippedQuestionsFitTest.moc"
