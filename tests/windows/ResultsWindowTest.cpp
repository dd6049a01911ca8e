// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The results window opened from the main window's menu: the countdown it pauses and the ways out that let it
// go on or not, clearing the table, and results recorded while it is open.
#include "platform/Labels.h"
#include "settings/Cp1257.h"
#include "settings/IniFile.h"
#include "tests/windows/WindowTest.h"
#include "windows/NamePrompt.h"
#include "windows/ResultsWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velmora;

namespace {

// The tests expect each table line to be a name, five spaces and then either this caption or a
// sum; a place with no name shows only the five spaces and the caption.
const QString kTitle = QStringLiteral("Esošo un topošo, miljonāru saraksts...");

// Joins six copies of one line with newlines and no final newline, one for each place, so
// lines("x") is "x\nx\nx\nx\nx\nx".
QString lines(const QString& line) { return QStringList(6, line).join(QLatin1Char('\n')); }

} // namespace

class ResultsWindowTest : public WindowTest {
    Q_OBJECT

private:
    // The callback that types the name and confirms it is registered before the menu item is
    // triggered, because the prompt is shown while the trigger runs.
    void newGame(const QString& name)
    {
        whenShown<NamePrompt>(this, [name](NamePrompt& prompt) {
            prompt.nameField->setText(name);
            QTest::mouseClick(prompt.confirmButton, Qt::LeftButton);
        });
        mainWindow().newGameItem->trigger();
    }
    // Dereferences the program's results window, so it is usable only after startProgram has
    // succeeded.
    ResultsWindow& results() { return *program->resultsWindow; }

private slots:
    // The base init must run first, because it makes the fresh folder that the one-block bank is
    // written into; that bank lets a new game start.
    void init()
    {
        WindowTest::init();
        folder->writeOneBlockBank();
    }

    // Opening pauses the countdown; "&Iziet" (or Enter) lets it go on only in a game with the countdown on,
    // the close box leaves it paused.
    void theCountdownPausedAndResumed_data()
    {
        // game starts a game with the name Ilze, countdownOff writes Track/Disabled=1 before
        // start, way picks the leaving button, Enter on the table or close(), and resumed is the
        // timer state expected afterwards.
        QTest::addColumn<bool>("game");
        QTest::addColumn<bool>("countdownOff");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("Iziet in a game") << true << false << "Iziet" << true;
        QTest::newRow("Enter in a game") << true << false << "Enter" << true;
        QTest::newRow("close box in a game") << true << false << "close" << false;
        QTest::newRow("Iziet in the idle window") << false << false << "Iziet" << false;
        QTest::newRow("Iziet with the countdown off") << true << true << "Iziet" << false;
    }
    void theCountdownPausedAndResumed()
    {
        QFETCH(bool, game);
        QFETCH(bool, countdownOff);
        QFETCH(QString, way);
        QFETCH(bool, resumed);
        // Written before startProgram, because the program reads Game.ini when it starts.
        if (countdownOff)
            IniFile::game(folder->path()).writeInteger("Track", "Disabled", 1);
        QVERIFY(startProgram());
        if (game)
            newGame(QStringLiteral("Ilze"));
        // The timer runs only in a game with the countdown on; for example, the idle row has game
        // false, so it expects false here.
        QCOMPARE(mainWindow().countdownTimer->isActive(), game && !countdownOff);

        QVERIFY(mainWindow().resultsItem->isEnabled());
        mainWindow().resultsItem->trigger();
        QVERIFY(results().isVisible());
        // A non-modal window lets trigger return at once, so the test goes on with the window open
        // and needs no waiting helper.
        QVERIFY(!results().isModal());
        QVERIFY(!mainWindow().countdownTimer->isActive());
        // A second trigger while the window is open must keep it shown and the countdown paused,
        // not resume or hide it.
        mainWindow().resultsItem->trigger();
        QVERIFY(results().isVisible());
        QVERIFY(!mainWindow().countdownTimer->isActive());

        // Enter is sent to the table, not to the button, and must still count as leaving.
        if (way == QLatin1String("Iziet"))
            QTest::mouseClick(results().leaveButton, Qt::LeftButton);
        else if (way == QLatin1String("Enter"))
            QTest::keyClick(results().table, Qt::Key_Return);
        else
            results().close();
        QVERIFY(!results().isVisible());
        QCOMPARE(mainWindow().countdownTimer->isActive(), resumed);
    }

    // The table has a caret that the keys move line by line, for a screen reader to read; it stays unchanged.
    void theTableIsReadLineByLineByTheKeys()
    {
        QVERIFY(startProgram());
        mainWindow().resultsItem->trigger();
        // Makes the window active and focuses the table so the key clicks reach it as a player's
        // would.
        QApplication::setActiveWindow(&results());
        results().table->setFocus();
        const QString text = results().table->toPlainText();
        int at = results().table->textCursor().position();
        QCOMPARE(at, 0);
        // Three Down presses must each move the caret strictly forward, which is one line per
        // press.
        for (int line = 1; line <= 3; ++line) {
            QTest::keyClick(results().table, Qt::Key_Down);
            QVERIFY(results().table->textCursor().position() > at);
            at = results().table->textCursor().position();
        }
        // A printable key must leave the text as it was: the caret moves, but the table cannot be
        // edited.
        QTest::keyClick(results().table, Qt::Key_X);
        QCOMPARE(results().table->toPlainText(), text);
        results().close();
    }

    // "&Dzēst" writes the twelve keys in order at once and shows the cleared table a second later.
    void clearing()
    {
        QVERIFY(startProgram());
        // The table is filled at start, before the window opens: six lines with no names.
        QCOMPARE(results().table->toPlainText(), lines(QStringLiteral("     ") + kTitle));
        QCOMPARE(results().placeCount->text(), QStringLiteral(" 6"));
        // The status stays empty until the table is cleared.
        QCOMPARE(results().status->text(), QString());
        mainWindow().resultsItem->trigger();

        QTest::mouseClick(results().clearButton, Qt::LeftButton);
        QCOMPARE(results().status->text(), QStringLiteral("Visi iepriekšējie rezultāti, tika dzēsti!"));
        // The relative path is the test's fresh folder. The bytes are compared exactly, so the key
        // order, the CRLF line ends and the CP1257 encoding all count.
        QFile ini(QStringLiteral("Game.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll().toStdString(),
                 cp1257::fromUtf8("[User]\r\nVieta1=Dzēsts\r\nVieta2=Dzēsts\r\nVieta3=Dzēsts\r\nVieta4=Dzēsts\r\n"
                                  "Vieta5=Dzēsts\r\nVieta6=Dzēsts\r\nPunkti1=0\r\nPunkti2=0\r\nPunkti3=0\r\n"
                                  "Punkti4=0\r\nPunkti5=0\r\nPunkti6=0\r\n"));
        // Right after clearing, the table still shows the old lines, and only the running refresh
        // timer will redraw it.
        QCOMPARE(results().table->toPlainText(), lines(QStringLiteral("     ") + kTitle));
        QVERIFY(results().refreshTimer->isActive());

        // Firing timeout directly skips the one-second wait. The timer is stopped afterwards, so
        // it refreshes only once.
        QMetaObject::invokeMethod(results().refreshTimer, "timeout");
        QVERIFY(!results().refreshTimer->isActive());
        QCOMPARE(results().table->toPlainText(), lines(QStringLiteral("Dzēsts     0")));
        results().close();
        mainWindow().resultsItem->trigger();
        // The status message survives closing and reopening the window.
        QCOMPARE(results().status->text(), QStringLiteral("Visi iepriekšējie rezultāti, tika dzēsti!"));
    }

    // A sum taken while the window is open shows at its next opening, not before; names and sums stay plain text.
    void aResultRecordedWhileOpenShowsAtTheNextRefresh()
    {
        // Written before start so the program reads it. The markup tests that names are shown as
        // text.
        IniFile::game(folder->path()).writeString("User", "Vieta6", "<b>Anna</b>");
        QVERIFY(startProgram());
        newGame(QStringLiteral("Ilze"));
        mainWindow().resultsItem->trigger();
        const QString before = results().table->toPlainText();
        QCOMPARE(before.split(QLatin1Char('\n')).first(), QStringLiteral("Ilze     ") + kTitle);
        // The escaped tags in the document's HTML show that the name was inserted as plain text,
        // not rendered.
        QVERIFY(results().table->document()->toHtml().contains(QStringLiteral("&lt;b&gt;Anna&lt;/b&gt;")));

        QTest::mouseClick(results().leaveButton, Qt::LeftButton);
        // rightAnswer gives 1 … 4, and subtracting 1 turns it into the label index 0 … 3.
        QTest::mouseClick(mainWindow().answerLabels[static_cast<std::size_t>(rightAnswer(program->game.view().answers) - 1)],
                          Qt::LeftButton);
        QMetaObject::invokeMethod(mainWindow().pauseTimer, "timeout");
        answerBox(this, QStringLiteral("&Yes"));
        mainWindow().resultsItem->trigger();
        // Taking the money records the sum while the results window stays open, yet the table
        // keeps its old lines.
        QTest::mouseClick(mainWindow().moneyBag, Qt::LeftButton);
        QCOMPARE(results().table->toPlainText(), before);

        // Triggering the item again with the window open refreshes the table, and Ilze's sum of
        // 100 now heads it.
        mainWindow().resultsItem->trigger();
        QCOMPARE(results().table->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral("Ilze     100"));
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
