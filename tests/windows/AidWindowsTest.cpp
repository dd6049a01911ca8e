// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three aids played through the widgets: fifty-fifty in the main window, the poll window's bars, the
// phone's keypad and answer, and the phone book editor, with a scripted desktop.
#include "platform/Announcer.h"
#include "platform/CylinderBar.h"
#include "platform/Labels.h"
#include "platform/LedDisplay.h"
#include "settings/IniFile.h"
#include "tests/AccessibleEvents.h"
#include "tests/windows/WindowTest.h"
#include "windows/NamePrompt.h"
#include "windows/PhoneBookEditor.h"
#include "windows/PhoneWindow.h"
#include "windows/PollWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace velmora {

// The tests drive the three aids through the real widgets using folder, program and fakes from
// WindowTest; each test writes a question bank, starts the program, then acts with clicks, keys or
// direct timer timeouts.
class AidWindowsTest : public WindowTest {
    Q_OBJECT

private:
    // Every level's file holds one block whose answers, once rotated to the front, have answer `right` marked.
    void writeBank(int right)
    {
        // For right = 2 the block lists "Answer D", "Answer A", "Answer B*", "Answer C"; moving
        // the first line to the end gives A, B*, C, D, so B is the marked one.
        for (int level = 0; level < kLevelCount; ++level) {
            std::string block = "Question " + std::to_string(level) + "\r\n";
            // The rotation moves the first answer last, so the answer at place p comes from place p + 1.
            for (int place = 1; place <= 4; ++place) {
                const int shownAt = place == 1 ? 4 : place - 1;
                block += std::string("Answer ") + static_cast<char>('A' + shownAt - 1) + (shownAt == right ? "*" : "") + "\r\n";
            }
            // One file is written per level, and its lines end in "\r\n".
            folder->writeQuestionFile(level, block);
        }
    }
    void newGame() { mainWindow().newGameItem->trigger(); }
    PollWindow& poll() { return *program->pollWindow; }
    PhoneWindow& phone() { return *program->phoneWindow; }
    PhoneBookEditor& editor() { return *program->phoneBookEditor; }
    FakeBoxes& boxes() { return fakes->boxes; }
    // Counts the openings of a window that the scripted desktop recorded; the tests expect one
    // more for each request.
    int shown(WindowId window) { return fakes->windows.count(window); }
    // The digits, then "Ok".
    void dial(const QString& digits)
    {
        for (const QChar digit : digits) {
            // Digits 1 to 9 map to keypad index digit - 1 (for example '7' to 6), and '0' maps to
            // kZeroKey.
            const std::size_t key = digit == QLatin1Char('0') ? PhoneWindow::kZeroKey : static_cast<std::size_t>(digit.digitValue() - 1);
            QTest::mouseClick(phone().keypad[key], Qt::LeftButton);
        }
        QTest::mouseClick(phone().keypad[PhoneWindow::kCallKey], Qt::LeftButton);
    }
    std::array<int, 4> bars()
    {
        std::array<int, 4> positions{};
        // The positions are read in answer order, A to D.
        for (std::size_t k = 0; k < 4; ++k)
            positions[k] = poll().bars[k]->position();
        return positions;
    }

    // What the announcers of all windows said since the last look, in order.
    QStringList heard()
    {
        // Pending events are handled first, so announcements caused by the last action are
        // recorded before the list is read.
        QCoreApplication::processEvents();
        QStringList sentences;
        // Only ObjectShow events from Announcer objects count, and the event's name is the
        // sentence spoken.
        for (const AccessibleEvents::Event& event : AccessibleEvents::all(QAccessible::ObjectShow))
            if (qobject_cast<Announcer*>(event.object))
                sentences << event.name;
        // Clearing here means each call returns only what was said since the one before.
        AccessibleEvents::clear();
        return sentences;
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    void newGameOnTheDesktop()
    {
        // The handler is registered before the new game starts, because starting one brings up the
        // name prompt; it fills in a name and confirms.
        whenShown<NamePrompt>(this, [](NamePrompt& prompt) {
            prompt.nameField->setText(QStringLiteral("Ilze"));
            prompt.confirmButton->click();
        });
        newGame();
        // The offscreen platform has no window manager to hand the focus back.
        QApplication::setActiveWindow(&mainWindow());
    }

private slots:
    // The game by keys alone on the desktop, and what a screen reader is told at each event, through the
    // accessibility events of the windows' announcers: the keys are on answer A at each new question and only
    // ever on a shown answer.
    void theAnnouncerTellsEachEventOfAGamePlayedByKeys()
    {
        // B is the right answer, and phone entry 1 is given a name and a seven-digit number so
        // that the later call reaches a friend.
        writeBank(2);
        IniFile settings = IniFile::game(folder->path());
        settings.writeString("Phone", "V1", "Pēteris");
        settings.writeString("Phone", "N1", "1234567");
        settings.writeInteger("Track", "Position", 12);
        QVERIFY(startProgram());
        QVERIFY(activateMainWindow());
        MainWindow& window = mainWindow();
        // Answers are numbered 1 to 4 here, while the label array starts at 0.
        const auto answer = [&window](int k) { return window.answerLabels[static_cast<std::size_t>(k - 1)]; };
        // Calling the timeout slot directly runs n countdown steps at once, without waiting for
        // real time.
        const auto ticks = [&window](int n) {
            for (int k = 0; k < n; ++k)
                QMetaObject::invokeMethod(window.countdownTimer, "timeout");
        };
        // A null focus means the focus is not checked after that event.
        struct Event {
            const char* name;
            std::function<void()> act;
            QStringList sentences;
            QWidget* focus; // where the keys are after it, if that is checked
        };
        // Question n is read from level n - 1's file, so its text is "Question n-1".
        const auto question = [](int n, const QString& sum) {
            return QStringLiteral("%1. jautājums, spēlē par %2. Question %3 A: Answer A; B: Answer B; C: Answer C; D: Answer D.")
                .arg(n).arg(sum).arg(n - 1);
        };
        // The events run in order and build on each other's state. Arrow keys wrap around the
        // answers, for example three Ups from C end on D. After fifty-fifty leaves B and C, two
        // Rights from B skip the hidden D and A and land on B again.
        const std::vector<Event> events = {
            {"new game", [this] { newGameOnTheDesktop(); }, {question(1, QStringLiteral("100"))}, answer(1)},
            {"arrows", [&window] { QTest::keyClick(&window, Qt::Key_Down); QTest::keyClick(&window, Qt::Key_Right); }, {}, answer(3)},
            {"back round", [&window] { for (int k = 0; k < 3; ++k) QTest::keyClick(&window, Qt::Key_Up); }, {}, answer(4)},
            {"to B", [&window] { QTest::keyClick(&window, Qt::Key_Right); QTest::keyClick(&window, Qt::Key_Right); }, {}, answer(2)},
            {"Enter on B", [this] { QTest::keyClick(focused(), Qt::Key_Return); }, {QStringLiteral("Pareizi! Laimēta summa 100.")}, answer(2)},
            {"next question", [&window] { QMetaObject::invokeMethod(window.pauseTimer, "timeout"); },
             {question(2, QStringLiteral("200"))}, answer(1)},
            {"fifty-fifty (F2)", [&window] { QTest::keyClick(&window, Qt::Key_F2); },
             {QStringLiteral("Palika atbildes B un C.")}, answer(2)},
            {"arrows over the hidden ones", [&window] { QTest::keyClick(&window, Qt::Key_Right); QTest::keyClick(&window, Qt::Key_Right); },
             {}, answer(2)},
            {"the poll (F4)", [&window] { QTest::keyClick(&window, Qt::Key_F4); },
             {QStringLiteral("Publikas domas dalās sekojoši: A 0 %, B 56 %, C 19 %, D 0 %.")}, nullptr},
            {"the phone (F3)", [this, &window] {
                 // The poll is closed and the main window made active by hand before F3, since
                 // nothing else would give the main window the focus back.
                 poll().close();
                 QApplication::setActiveWindow(&window);
                 QTest::keyClick(&window, Qt::Key_F3);
             }, {}, phone().keypad[0]},
            {"a digit typed", [this] { QTest::keyClick(focused(), '1'); }, {QStringLiteral("1")},
             phone().keypad[PhoneWindow::kCallKey]},
            // Keys typed faster than the window turns are said together.
            {"digits typed", [this] { QTest::keyClicks(focused(), QStringLiteral("234567")); },
             {QStringLiteral("2 3 4 5 6 7")}, phone().keypad[PhoneWindow::kCallKey]},
            {"Enter calls", [this] { QTest::keyClick(focused(), Qt::Key_Return); },
             {QStringLiteral("Pēteris iesaka, sacīt - Answer B")}, nullptr},
            {"back to the game", [this, &window, &ticks] {
                 // Two ticks are taken first and nothing is said for them; the next single tick
                 // then brings the ten-second announcement.
                 phone().close();
                 QApplication::setActiveWindow(&window);
                 ticks(2);
             }, {}, nullptr},
            {"10 on show", [&ticks] { ticks(1); }, {QStringLiteral("Atlikušas 10 sekundes.")}, nullptr},
            {"5 on show", [&ticks] { ticks(5); }, {QStringLiteral("Atlikušas 5 sekundes.")}, nullptr},
            {"Esc", [&window] { QTest::keyClick(&window, Qt::Key_Escape); }, {QStringLiteral("Spēle apturēta.")}, nullptr},
            {"a wrong answer", [this, &window] {
                 // A second game starts; heard() drains its question announcement, and "&No" is
                 // scripted for the box that follows.
                 newGameOnTheDesktop();
                 heard();
                 answerBox(this, QStringLiteral("&No"));
                 // wrong is the answer after the right one, wrapping from D to A: right 2 gives 2
                 // % 4 + 1 = 3, and right 4 gives 1.
                 const int wrong = rightAnswer(program->game.view().answers) % 4 + 1;
                 QTest::keyClick(&window, static_cast<char>('a' + wrong - 1));
             }, {QStringLiteral("Nepareizi!")}, nullptr},
        };
        for (const Event& event : events) {
            // The list is cleared before each action, so the comparison sees only that action's
            // sentences.
            AccessibleEvents::clear();
            event.act();
            QCOMPARE(heard(), event.sentences);
            if (event.focus)
                QCOMPARE(focused(), event.focus);
        }
    }

    // From the generator's start the first fifty-fifty hides a known pair; the poll after it gives those
    // two answers nothing, and the countdown runs on while the poll window is open.
    void fiftyFiftyThenThePoll_data()
    {
        // hidden lists the two letters the first fifty-fifty is expected to hide for each right
        // answer.
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("A") << 1 << QStringLiteral("BD");
        QTest::newRow("B") << 2 << QStringLiteral("AD");
        QTest::newRow("C") << 3 << QStringLiteral("AD");
        QTest::newRow("D") << 4 << QStringLiteral("AB");
    }
    void fiftyFiftyThenThePoll()
    {
        QFETCH(int, right);
        QFETCH(QString, hidden);
        writeBank(right);
        QVERIFY(startScripted());
        MainWindow& window = mainWindow();
        newGame();
        // Confirms that writeBank's rotation put the marked answer at the expected place.
        QCOMPARE(rightAnswer(program->game.view().answers), right);
        QTest::mouseClick(window.fiftyFiftyPicture, Qt::LeftButton);
        QVERIFY(window.fiftyFiftyPicture->isHidden());
        for (std::size_t k = 0; k < 4; ++k) {
            const bool gone = hidden.contains(QLatin1Char('A' + static_cast<char>(k)));
            QCOMPARE(window.answerLabels[k]->isHidden(), gone);
            // Every label, hidden or not, is expected to fill its background after fifty-fifty.
            QVERIFY(window.answerLabels[k]->autoFillBackground());
        }

        QTest::mouseClick(window.audiencePicture, Qt::LeftButton);
        // The click records one request for the poll window, which is then shown here so its bars
        // can be read.
        QCOMPARE(shown(WindowId::Poll), 1);
        poll().show();
        // The bars must show exactly the votes the game computed, and the two hidden answers must
        // get 0.
        QCOMPARE(bars(), program->game.course().pollBars());
        for (std::size_t k = 0; k < 4; ++k)
            if (hidden.contains(QLatin1Char('A' + static_cast<char>(k))))
                QCOMPARE(bars()[k], 0);
        QVERIFY(bars()[static_cast<std::size_t>(right - 1)] > 0);

        QVERIFY(window.countdownTimer->isActive());
        const QString before = window.secondsDisplay->text();
        // Two ticks are needed, because the first one shows the countdown's length again and only
        // the second changes the text.
        QMetaObject::invokeMethod(window.countdownTimer, "timeout");
        QMetaObject::invokeMethod(window.countdownTimer, "timeout");
        QVERIFY(window.secondsDisplay->text() != before);
        QVERIFY(window.countdownTimer->isActive());
        QVERIFY(poll().isVisible());
        QTest::mouseClick(poll().closeButton, Qt::LeftButton);
        QVERIFY(!poll().isVisible());
    }

    // The first poll of a program, for right answer B: the draws (0, 0), (17, 0), (5, 1), (6, 0).
    void thePollFromTheGeneratorsStart()
    {
        writeBank(2);
        QVERIFY(startScripted());
        newGame();
        QTest::mouseClick(mainWindow().audiencePicture, Qt::LeftButton);
        poll().show();
        // These votes add up to 100, and each is one bar's position.
        QCOMPARE(bars(), (std::array<int, 4>{19, 43, 26, 12}));
    }

    // The friend of the dialled entry names the answer settled at the click; a miss offers the editor.
    void dialling()
    {
        writeBank(3);
        IniFile settings = IniFile::game(folder->path());
        // The name is stored with its markup, and the label's text holds it unchanged; V2 and N2
        // fill entry index 1.
        settings.writeString("Phone", "V2", "<b>Pēteris</b>");
        settings.writeString("Phone", "N2", "2345678");
        QVERIFY(startScripted());
        QCOMPARE(phone().names[1]->text(), QStringLiteral("<b>Pēteris</b>"));
        // Entry 7 was never written, so its number label keeps its own text.
        QCOMPARE(phone().numbers[6]->text(), QStringLiteral("Label15"));
        newGame();
        QTest::mouseClick(mainWindow().phonePicture, Qt::LeftButton);
        QCOMPARE(shown(WindowId::Phone), 1);
        phone().show();
        QVERIFY(phone().friendAnswer->isHidden());

        // Dialling entry 2's number makes its friend answer with C, the right answer of the bank
        // written above.
        dial(QStringLiteral("2345678"));
        QCOMPARE(phone().dialled->text(), QStringLiteral("2345678"));
        QVERIFY(!phone().friendAnswer->isHidden());
        QCOMPARE(phone().friendAnswer->text(),
                 QStringLiteral("<b>Pēteris</b> pēc ilgas galvas lauzīšanas,\n\n ieteica izvēlēties atbildi - Answer C"));
        // The answer holds two line breaks, so the label must be close to three lines high,
        // allowing 2 pixels of slack.
        QVERIFY(phone().friendAnswer->height() > 3 * phone().friendAnswer->fontMetrics().height() - 2);

        // "0" matches no entry, so one box comes up; the scripted yes opens the phone book editor,
        // while the previous friend answer stays shown.
        boxes().answers = {true};
        dial(QStringLiteral("0"));
        QCOMPARE(boxes().boxes.size(), std::size_t(1));
        QCOMPARE(shown(WindowId::PhoneBookEditor), 1);
        QVERIFY(!phone().friendAnswer->isHidden());

        // The clear key both empties the dialled number and hides the friend's answer.
        QTest::mouseClick(phone().keypad[PhoneWindow::kClearKey], Qt::LeftButton);
        QVERIFY(phone().friendAnswer->isHidden());
        QCOMPARE(phone().dialled->text(), QString());
        QTest::mouseClick(phone().editPhoneBookButton, Qt::LeftButton);
        // The button opens the editor again, so the count of openings reaches 2.
        QCOMPARE(shown(WindowId::PhoneBookEditor), 2);
    }

    // The phone dialled by keys alone: it opens on the keypad, a typed digit dials and leaves the focus on
    // "Ok", Backspace clears, Enter calls.
    void thePhoneIsDialledByKeys()
    {
        writeBank(3);
        IniFile::game(folder->path()).writeString("Phone", "N2", "2345678");
        QVERIFY(startScripted());
        newGame();
        QTest::keyClick(&mainWindow(), Qt::Key_F3);
        phone().show();
        QApplication::setActiveWindow(&phone());
        // The phone opens with the focus on keypad key 0.
        QCOMPARE(QApplication::focusWidget(), phone().keypad[0]);
        // Typing a digit dials it and moves the focus to the call key, so "90" is dialled and Ok
        // holds the focus.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("90"));
        QCOMPARE(phone().dialled->text(), QStringLiteral("90"));
        QCOMPARE(QApplication::focusWidget(), phone().keypad[PhoneWindow::kCallKey]);
        // A single Backspace clears the whole dialled number, not just its last digit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(phone().dialled->text(), QString());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2345678"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!phone().friendAnswer->isHidden());
        QVERIFY(phone().friendAnswer->text().endsWith(QStringLiteral("Answer C")));
        // The typed number matches an entry, so no box is shown.
        QVERIFY(boxes().boxes.empty());
    }

    // What a screen reader reads and hears in a game: the pictures are buttons called by their hints, the ladder
    // says what is won and what is played for, and the seconds, the poll's bars, the question and the friend's
    // answer announce their changes.
    void aScreenReaderFollowsTheGame()
    {
        writeBank(2);
        IniFile::game(folder->path()).writeString("Phone", "N1", "1234567");
        QVERIFY(startScripted());
        MainWindow& window = mainWindow();
        newGame();
        AccessibleEvents::clear();
        const std::pair<ClickableLabel*, QString> pictures[] = {
            {window.fiftyFiftyPicture, QStringLiteral("Dators dzēš divas nepareizas atbildes (F2)")},
            {window.phonePicture, QStringLiteral("Piezvani, un varbūt kāds pateiks pareizo atbildi (F3)")},
            {window.audiencePicture, QStringLiteral("Palīdzība no skatītāju zāles (F4)")},
            {window.moneyBag, QStringLiteral("Jūs jebkurā brīdī varat paņemt naudu (F5)")},
        };
        for (const auto& [picture, name] : pictures) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), name);
        }

        // The first tick shows the countdown's length once more, the second a second less.
        const QString seconds = window.secondsDisplay->text();
        // Of the two ticks only the second changes the text, so exactly one TextUpdated event is
        // expected, carrying the old text as removed and the new text as inserted.
        QMetaObject::invokeMethod(window.countdownTimer, "timeout");
        QMetaObject::invokeMethod(window.countdownTimer, "timeout");
        const auto ticks = AccessibleEvents::of(window.secondsDisplay, QAccessible::TextUpdated);
        QCOMPARE(ticks.size(), 1u);
        QCOMPARE(ticks.front().removed, seconds);
        QCOMPARE(ticks.front().inserted, window.secondsDisplay->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(window.secondsDisplay)->text(QAccessible::Value), window.secondsDisplay->text());

        // The first poll of a program, for right answer B.
        QTest::keyClick(&window, Qt::Key_F4);
        poll().show();
        // These are the same first-poll votes as in thePollFromTheGeneratorsStart, with one
        // ValueChanged event per bar.
        const int votes[4] = {19, 43, 26, 12};
        for (std::size_t k = 0; k < 4; ++k) {
            const auto changes = AccessibleEvents::of(poll().bars[k], QAccessible::ValueChanged);
            QCOMPARE(changes.size(), 1u);
            QCOMPARE(changes.front().value.toInt(), votes[k]);
        }

        // 'b' picks the right answer, and the pause timeout moves on to question 2, whose text is
        // "Question 1".
        QTest::keyClick(&window, 'b');
        QMetaObject::invokeMethod(window.pauseTimer, "timeout");
        QCOMPARE(AccessibleEvents::of(window.questionLabel, QAccessible::NameChanged).size(), 1u);
        QCOMPARE(QAccessible::queryAccessibleInterface(window.questionLabel)->text(QAccessible::Name), QStringLiteral("Question 1"));
        // Rung 0 holds the sum already won, rung 1 the sum now played for, and rung 4 the sum that
        // cannot be lost; a plain rung like 2 is named by its sum alone.
        const std::pair<std::size_t, QString> rungs[] = {
            {0, QStringLiteral("laimēta")}, {1, QStringLiteral("spēlē par šo summu")}, {4, QStringLiteral("Naudas summa ko turpinot spēli nav iespējams zaudēt")}};
        for (const auto& [rung, state] : rungs)
            QCOMPARE(QAccessible::queryAccessibleInterface(window.rungLabels[rung])->text(QAccessible::Description), state);
        QCOMPARE(QAccessible::queryAccessibleInterface(window.rungLabels[0])->text(QAccessible::Name), QStringLiteral("100: laimēta"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.rungLabels[1])->text(QAccessible::Name),
                 QStringLiteral("200: spēlē par šo summu"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.rungLabels[2])->text(QAccessible::Name), QStringLiteral("300"));

        QTest::keyClick(&window, Qt::Key_F3);
        phone().show();
        dial(QStringLiteral("1234567"));
        QCOMPARE(AccessibleEvents::of(phone().friendAnswer, QAccessible::NameChanged).size(), 1u);
        // With no V1 written, the friend's name is the name label's own text.
        QVERIFY(QAccessible::queryAccessibleInterface(phone().friendAnswer)->text(QAccessible::Name).contains(QStringLiteral("Label1")));

        // A redrawing that changes nothing tells a screen reader nothing.
        AccessibleEvents::clear();
        // A redraw with nothing changed must not raise name, description or text events on these
        // widgets.
        window.refresh();
        for (QWidget* shownWidget : {static_cast<QWidget*>(window.questionLabel), static_cast<QWidget*>(window.secondsDisplay),
                                     static_cast<QWidget*>(window.rungLabels[0]), static_cast<QWidget*>(window.rungLabels[1])})
            for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged, QAccessible::TextUpdated})
                QVERIFY(AccessibleEvents::of(shownWidget, type).empty());
    }

    // A change made in the editor shows in the open phone window, reaches Game.ini when the phone window
    // closes, and is what the next start shows.
    void theEditorsChangeIsSavedAtTheClose()
    {
        writeBank(1);
        QVERIFY(startScripted());
        phone().show();
        editor().show();
        // With no phone book written, the editor lists seven entries and starts on the last one.
        QCOMPARE(editor().nameList->currentText(), QStringLiteral("Label14"));
        QCOMPARE(editor().nameList->count(), 7);
        QVERIFY(!editor().newNumber->isEnabled());
        QVERIFY(!editor().changeButton->isEnabled());

        // A line break in the inserted name becomes a space, and a name enables the number field.
        editor().newName->insert(QStringLiteral("Anna\nLiepa"));
        QCOMPARE(editor().newName->text(), QStringLiteral("Anna Liepa"));
        QVERIFY(editor().newNumber->isEnabled());
        // Five digits are too few, so the change is refused with a message and the phone window
        // keeps the old name.
        QTest::keyClicks(editor().newNumber, QStringLiteral("26543"));
        QTest::mouseClick(editor().changeButton, Qt::LeftButton);
        QCOMPARE(editor().problem->text(), QStringLiteral("Ievadiet visus septiņus tālruņa numura ciparus!"));
        QCOMPARE(phone().names[6]->text(), QStringLiteral("Label14"));

        // The two extra digits make seven, "2654321", and typing them clears the message.
        QTest::keyClicks(editor().newNumber, QStringLiteral("21"));
        QCOMPARE(editor().problem->text(), QString());
        QTest::mouseClick(editor().changeButton, Qt::LeftButton);
        // The change goes to the selected entry, index 6, and then empties and disables the
        // fields.
        QCOMPARE(phone().names[6]->text(), QStringLiteral("Anna Liepa"));
        QCOMPARE(phone().numbers[6]->text(), QStringLiteral("2654321"));
        QCOMPARE(editor().newName->text(), QString());
        QVERIFY(!editor().newNumber->isEnabled());
        QVERIFY(!editor().changeButton->isEnabled());
        // The list offers the names as they are now.
        QCOMPARE(editor().nameList->count(), 7);
        QCOMPARE(editor().nameList->itemText(6), QStringLiteral("Anna Liepa"));
        QCOMPARE(editor().nameList->itemText(2), QStringLiteral("Label5"));

        // Return in the number field applies the change just as the button does, here to entry
        // index 2.
        editor().nameList->setCurrentIndex(2);
        editor().newName->insert(QStringLiteral("Jānis"));
        QTest::keyClicks(editor().newNumber, QStringLiteral("7000001"));
        QTest::keyClick(editor().newNumber, Qt::Key_Return);
        QCOMPARE(phone().names[2]->text(), QStringLiteral("Jānis"));

        // The file is read before and after the phone window closes: the changes are expected only
        // after the close.
        const IniFile settings = IniFile::game(folder->path());
        QCOMPARE(settings.readString("Phone", "V7", "none"), std::string("none"));
        QTest::mouseClick(phone().exitButton, Qt::LeftButton);
        QVERIFY(!phone().isVisible());
        QCOMPARE(settings.readString("Phone", "V7", "none"), std::string("Anna Liepa"));
        QCOMPARE(settings.readString("Phone", "N3", "none"), std::string("7000001"));

        // A fresh start must read the saved entries back, and the editor starts on the last
        // entry's new name.
        QVERIFY(startScripted());
        QCOMPARE(phone().names[6]->text(), QStringLiteral("Anna Liepa"));
        QCOMPARE(phone().numbers[2]->text(), QStringLiteral("7000001"));
        QCOMPARE(editor().nameList->currentText(), QStringLiteral("Anna Liepa"));
        QCOMPARE(editor().nameList->itemText(2), QStringLiteral("Jānis"));
    }
};

} // namespace velmora

// QTEST_MAIN supplies a main for this test class alone, separate from the platform tests' runner.
QTEST_MAIN(velmora::AidWindowsTest)
#include "AidWindowsTest.moc"
