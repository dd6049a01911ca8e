// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The add-question window and the question-count window driven through their widgets, with a scripted desktop.
#include "platform/FontDialog.h"
#include "platform/Look.h"
#include "tests/windows/WindowTest.h"
#include "windows/AddQuestionWindow.h"
#include "windows/NamePrompt.h"
#include "windows/QuestionCountWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

using namespace velmora;

namespace {

// One question block: five lines each ending in CR LF, with the star on the first answer.
const std::string kOldBlock = "Old\r\no1*\r\no2\r\no3\r\no4\r\n";

// Reads a level's file as raw bytes; a file that cannot be opened yields "<missing>", so a compare
// fails with a readable value instead of an empty one.
std::string fileBytes(int level)
{
    QFile file(QString::fromStdString(questionFilePath(level).string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

} // namespace

// Every test starts with a scripted program whose fakes record the windows, boxes and help topics
// asked for.
class QuestionWindowsTest : public WindowTest {
    Q_OBJECT

private:
    AddQuestionWindow& add() { return *program->addQuestionWindow; }
    QuestionCountWindow& countWindow() { return *program->questionCountWindow; }
    // Both helpers count from 1: field(1) is the question and fields 2 to 5 are the answers, so
    // mark(k) belongs to field k + 1.
    QLineEdit* field(int k) { return add().fields[static_cast<std::size_t>(k - 1)]; }
    QRadioButton* mark(int k) { return add().rightAnswerMarks[static_cast<std::size_t>(k - 1)]; }
    // Available: enabled on the window colour; unavailable: disabled on grey.
    void verifyAvailable(QWidget* widget, bool available)
    {
        QCOMPARE(widget->isEnabled(), available);
        // The Base colour decides: white counts as available, so the grey of 200, 200, 200 counts
        // as unavailable.
        QCOMPARE(widget->palette().color(QPalette::Base) == QColor(Qt::white), available);
    }
    // Takes one character per field, '1' for available, e.g. "11000" means only the question and
    // the first answer can be edited.
    void verifyFields(const QString& available)
    {
        for (int k = 1; k <= 5; ++k)
            verifyAvailable(field(k), available[k - 1] == QLatin1Char('1'));
    }

private slots:
    // Level 6 starts empty and every other level holds two old blocks, so the counts read 2
    // everywhere except level 6.
    void init()
    {
        WindowTest::init();
        for (int level = 0; level < kLevelCount; ++level)
            folder->writeQuestionFile(level, level == 6 ? "" : kOldBlock + kOldBlock);
        QVERIFY(startScripted());
    }

    // Both menu items open their windows during a game, whose countdown goes on.
    void theMenuItemsOpenTheWindowsWithoutPausing()
    {
        // The scripted program starts a game without a name prompt, and the countdown it starts
        // keeps running while both windows are asked for once each.
        mainWindow().newGameItem->trigger();
        QVERIFY(mainWindow().countdownTimer->isActive());
        QVERIFY(mainWindow().addQuestionItem->isEnabled());
        QVERIFY(mainWindow().questionCountItem->isEnabled());
        mainWindow().addQuestionItem->trigger();
        mainWindow().questionCountItem->trigger();
        QCOMPARE(fakes->windows.count(WindowId::AddQuestion), 1);
        QCOMPARE(fakes->windows.count(WindowId::QuestionCount), 1);
        QVERIFY(mainWindow().countdownTimer->isActive());
    }

    // From "&Jauns" through the five fields and a mark to a save, then the mark again and "&Jauns" again.
    void theGuidedOrderToASaveAndBack()
    {
        // The window is made active so that the focus check after "&Jauns" can hold.
        add().show();
        QApplication::setActiveWindow(&add());
        QVERIFY(QTest::qWaitForWindowActive(&add()));
        QCOMPARE(add().levelList->count(), kLevelCount);
        QCOMPARE(add().levelList->itemText(0), QStringLiteral("Saglabāt jautājumos kuru vērtība 100"));
        QCOMPARE(add().levelList->itemText(4), QStringLiteral("Saglabāt jautājumos kuru vērtība 1 000"));
        QCOMPARE(add().levelList->itemText(14), QStringLiteral("Saglabāt jautājumos kuru vērtība 1 000 000"));
        QCOMPARE(add().levelList->currentIndex(), 0);
        verifyFields(QStringLiteral("00000"));
        QVERIFY(mark(1)->isHidden());
        verifyAvailable(add().levelList, false);
        QVERIFY(!add().saveButton->isEnabled());
        QVERIFY(add().newButton->isDefault());

        // "&Jauns" opens only the question; each field that gets text opens the next one.
        QTest::mouseClick(add().newButton, Qt::LeftButton);
        verifyFields(QStringLiteral("10000"));
        QVERIFY(field(1)->hasFocus());
        field(1)->insert(QStringLiteral("Kā sauc galvaspilsētu?"));
        verifyFields(QStringLiteral("11000"));
        field(2)->insert(QStringLiteral("Rīga"));
        // The backspace leaves "Rīg" in the second answer; the third answer is emptied again, yet
        // the fourth stays open, giving "11110".
        QTest::keyClick(field(2), Qt::Key_Backspace);
        QTest::keyClicks(field(3), QStringLiteral("x"));
        QTest::keyClick(field(3), Qt::Key_Backspace);
        verifyFields(QStringLiteral("11110"));
        // A newline inserted into a line edit comes out as a space.
        field(4)->insert(QStringLiteral("Vil\nņa"));
        QCOMPARE(field(4)->text(), QStringLiteral("Vil ņa"));
        QVERIFY(mark(1)->isHidden());
        QTest::keyClicks(field(5), QStringLiteral("Kauna*"));
        verifyFields(QStringLiteral("11111"));
        // The marks appear only once the fifth field has text, and saving stays off until one is
        // clicked.
        QVERIFY(!mark(4)->isHidden());
        QVERIFY(!add().saveButton->isEnabled());

        QTest::mouseClick(mark(3), Qt::LeftButton);
        verifyAvailable(add().levelList, true);
        QVERIFY(add().saveButton->isEnabled());
        add().levelList->setFocus();
        // One Down moves the list from index 0 to 1, so the save goes to level 1's file.
        QTest::keyClick(add().levelList, Qt::Key_Down);
        QCOMPARE(add().levelList->currentIndex(), 1);
        QTest::mouseClick(add().saveButton, Qt::LeftButton);
        // The block is appended after the two old ones. The "\xF2" "a" split is needed, because a
        // hex escape goes on through following hex digits and would take the 'a' with it. The star
        // goes on the third answer's line for mark 3, and the fifth keeps the star typed into it.
        const std::string saved = kOldBlock + kOldBlock + "K\xE2 sauc galvaspils\xE7tu?\r\nR\xEEg\r\n\r\nVil \xF2" "a*\r\nKauna*\r\n";
        QCOMPARE(fileBytes(1), saved);
        // After a save, the button turns off but the fields keep their text.
        QVERIFY(!add().saveButton->isEnabled());
        QCOMPARE(field(1)->text(), QStringLiteral("Kā sauc galvaspilsētu?"));

        // Clicking the same mark again turns saving off, and a different mark turns it back on.
        QTest::mouseClick(mark(3), Qt::LeftButton);
        QVERIFY(!add().saveButton->isEnabled());
        QTest::mouseClick(mark(2), Qt::LeftButton);
        QVERIFY(add().saveButton->isEnabled());

        // "&Jauns" clears and hides the marks, but leaves the list enabled on grey and the save
        // button on, so the list is checked by hand rather than with verifyAvailable.
        QTest::mouseClick(add().newButton, Qt::LeftButton);
        verifyFields(QStringLiteral("10000"));
        QCOMPARE(field(1)->text(), QString());
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(mark(k)->isHidden());
            QVERIFY(!mark(k)->isChecked());
        }
        QVERIFY(add().levelList->isEnabled());
        QCOMPARE(add().levelList->palette().color(QPalette::Base), QColor(200, 200, 200));
        QVERIFY(add().saveButton->isEnabled());
        // Saving with every field empty appends five empty lines, and no message box is asked for.
        QTest::mouseClick(add().saveButton, Qt::LeftButton);
        QCOMPARE(fileBytes(1), saved + "\r\n\r\n\r\n\r\n\r\n");
        QCOMPARE(fakes->boxes.boxes.size(), std::size_t(0));
    }

    // Cancelling the font dialog still gives the fields its font; "&Aizvērt" resets and asks the main window to
    // close; help asks for its topic.
    void theFontCloseAndHelpButtons()
    {
        // The font dialog belongs to the add window and opens at 10 points in the family of the
        // editor's font data.
        add().show();
        whenShown<FontDialog>(this, [this](FontDialog& dialog) {
            QCOMPARE(&dialog, add().fontDialog);
            QCOMPARE(dialog.currentFont().pointSize(), 10);
            QCOMPARE(dialog.currentFont().family(), QFontInfo(toQFont(program->game.questionEditor().view().fontDialog)).family());
            dialog.reject();
        });
        QTest::mouseClick(add().fontButton, Qt::LeftButton);
        // Even after the cancel, the fields get Times New Roman at 13 pixels in navy.
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(field(k)->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(field(k)->font().pixelSize(), 13);
            QCOMPARE(field(k)->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
        }

        QTest::mouseClick(add().newButton, Qt::LeftButton);
        QTest::keyClicks(field(1), QStringLiteral("Q"));
        // "&Aizvērt" sends one close request to the scripted windows and empties and locks the
        // fields again.
        QTest::mouseClick(add().closeButton, Qt::LeftButton);
        QCOMPARE(fakes->windows.closeRequests, 1);
        QCOMPARE(field(1)->text(), QString());
        verifyFields(QStringLiteral("00000"));

        // Help asks the scripted desktop for topic 600 and nothing else.
        QTest::mouseClick(add().helpButton, Qt::LeftButton);
        QCOMPARE(fakes->desktop.helpTopics, std::vector<int>{600});
    }

    // The counts of the start, an empty file as 0, unchanged by a save; Esc leaves the window open, Enter
    // closes it.
    void theCountWindow()
    {
        // The count window is frameless, placed at 245, 128, right-to-left, and its captions pad
        // each value to a fixed width.
        QVERIFY(countWindow().windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(countWindow().pos(), QPoint(245, 128));
        QCOMPARE(countWindow().layoutDirection(), Qt::RightToLeft);
        QCOMPARE(countWindow().levelCaptions[0]->text(), QStringLiteral("Jautājumu skaits       100:"));
        QCOMPARE(countWindow().levelCaptions[9]->text(), QStringLiteral("Jautājumu skaits    32000:"));
        QCOMPARE(countWindow().levelCaptions[14]->text(), QStringLiteral("Jautājumu skaits  1000000:"));

        add().show();
        QTest::mouseClick(add().newButton, Qt::LeftButton);
        for (int k = 1; k <= 5; ++k)
            QTest::keyClicks(field(k), QStringLiteral("z"));
        QTest::mouseClick(mark(1), Qt::LeftButton);
        add().levelList->setFocus();
        // Six Downs from index 0 reach level 6, whose file was empty.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(add().levelList, Qt::Key_Down);
        QTest::mouseClick(add().saveButton, Qt::LeftButton);
        // Mark 1 puts the star on the first answer, the second line.
        QCOMPARE(fileBytes(6), std::string("z\r\nz*\r\nz\r\nz\r\nz\r\n"));
        add().hide();

        countWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&countWindow()));
        // The counts are still those of the start: 2 for each level, and 0 for level 6 even though
        // it now holds one block.
        for (std::size_t i = 0; i < countWindow().counts.size(); ++i)
            QCOMPARE(countWindow().counts[i]->text(), i == 6 ? QStringLiteral("0") : QStringLiteral("2"));
        QCOMPARE(countWindow().counts[0]->palette().color(QPalette::WindowText), QColor(Qt::red));

        // Neither Esc nor close() hides the window; only Return on its close button does.
        QTest::keyClick(&countWindow(), Qt::Key_Escape);
        QVERIFY(countWindow().isVisible());
        countWindow().close();
        QVERIFY(countWindow().isVisible());
        QTest::keyClick(countWindow().closeButton, Qt::Key_Return);
        QVERIFY(!countWindow().isVisible());
    }
};

// QTEST_MAIN runs each private slot with init before it.
QTEST_MAIN(QuestionWindowsTest)
#include "QuestionWindowsTest.moc"
