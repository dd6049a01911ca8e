// The three aids played through the widgets: fifty-fifty in the main window, the poll window's bars, the
// phone's keypad and answer, and the catalogue editor, with a scripted desktop.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/Labels.h"
#include "platform/CylinderBar.h"
#include "platform/LedDisplay.h"
#include "settings/IniFile.h"
#include "tests/AccessibleEvents.h"
#include "tests/FakeHost.h"
#include "tests/windows/GameFolder.h"
#include "windows/PollWindow.h"
#include "windows/NamePrompt.h"
#include "windows/PhoneWindow.h"
#include "windows/PhoneBookEditor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

class AidWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<Program> program;

    // Every level's file holds one block whose answers, once rotated to the front, have answer `right` marked.
    void writeBank(int right)
    {
        for (int level = 0; level < kLevelCount; ++level) {
            std::string block = "Question " + std::to_string(level) + "\r\n";
            // The rotation moves the first answer last, so the answer at place p comes from place p + 1.
            for (int place = 1; place <= 4; ++place) {
                const int shownAt = place == 1 ? 4 : place - 1;
                block += std::string("Answer ") + static_cast<char>('A' + shownAt - 1) + (shownAt == right ? "*" : "") + "\r\n";
            }
            folder->writeQuestionFile(level, block);
        }
    }
    void startProgram()
    {
        program.reset();
        host = std::make_unique<FakeHost>();
        program = std::make_unique<Program>(*host);
        QVERIFY(program->Start());
        host->onNamePrompt = [this] { QTest::mouseClick(program->Pasword->Button1, Qt::LeftButton); };
        program->LuckyForm->show();
    }
    void newGame() { form().NewItem->trigger(); }
    MainWindow& form() { return *program->LuckyForm; }
    PhoneWindow& phone() { return *program->PhoneForm; }
    PhoneBookEditor& editor() { return *program->PAdd; }
    void dial(const QString& digits)
    {
        for (const QChar digit : digits) {
            const int key = digit == QLatin1Char('0') ? 10 : digit.digitValue() - 1;
            QTest::mouseClick(phone().Buttons[static_cast<std::size_t>(key)], Qt::LeftButton);
        }
        QTest::mouseClick(phone().Buttons[9], Qt::LeftButton);
    }
    std::array<int, 4> bars()
    {
        std::array<int, 4> positions{};
        for (std::size_t k = 0; k < 4; ++k)
            positions[k] = program->Zale->ProgressCyls[k]->position();
        return positions;
    }

private slots:
    // Remembered window positions go to a store of the tests' own, not the player's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        folder = std::make_unique<GameFolder>();
        QVERIFY(folder->isValid());
    }
    void cleanup()
    {
        program.reset();
        host.reset();
        folder.reset();
    }

    // From the generator's start the first fifty-fifty hides a known pair; the poll after it gives those
    // two answers nothing, and the countdown runs on while the poll window is open.
    void fiftyFiftyThenThePoll_data()
    {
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
        startProgram();
        newGame();
        QCOMPARE(rightAnswer(program->Game.Main.Answers), right);
        QTest::mouseClick(form().FiftyFiftyPicture, Qt::LeftButton);
        QVERIFY(form().FiftyFiftyPicture->isHidden());
        for (std::size_t k = 0; k < 4; ++k) {
            const bool gone = hidden.contains(QLatin1Char('A' + static_cast<char>(k)));
            QCOMPARE(form().AnswLabels[k]->isHidden(), gone);
            QVERIFY(form().AnswLabels[k]->autoFillBackground());
        }

        QTest::mouseClick(form().AudiencePicture, Qt::LeftButton);
        QCOMPARE(host->pollShown, 1);
        program->Zale->show();
        QCOMPARE(bars(), program->Game.PollBars);
        for (std::size_t k = 0; k < 4; ++k)
            if (hidden.contains(QLatin1Char('A' + static_cast<char>(k))))
                QCOMPARE(bars()[k], 0);
        QVERIFY(bars()[static_cast<std::size_t>(right - 1)] > 0);

        QVERIFY(form().Timer1->isActive());
        const QString before = form().SecondsLabel->text();
        QMetaObject::invokeMethod(form().Timer1, "timeout");
        QMetaObject::invokeMethod(form().Timer1, "timeout");
        QVERIFY(form().SecondsLabel->text() != before);
        QVERIFY(form().Timer1->isActive());
        QVERIFY(program->Zale->isVisible());
        QTest::mouseClick(program->Zale->Button1, Qt::LeftButton);
        QVERIFY(!program->Zale->isVisible());
    }

    // The first poll of a program, for right answer B: the draws (0, 0), (17, 0), (5, 1), (6, 0).
    void thePollFromTheGeneratorsStart()
    {
        writeBank(2);
        startProgram();
        newGame();
        QTest::mouseClick(form().AudiencePicture, Qt::LeftButton);
        program->Zale->show();
        QCOMPARE(bars(), (std::array<int, 4>{19, 43, 26, 12}));
    }

    // The friend of the dialled entry names the answer settled at the click; a miss offers the editor.
    void dialling()
    {
        writeBank(3);
        IniFile settings = IniFile::game(folder->path());
        settings.writeString("Phone", "V2", "<b>Pēteris</b>");
        settings.writeString("Phone", "N2", "2345678");
        startProgram();
        QCOMPARE(phone().NameLabels[1]->text(), QStringLiteral("<b>Pēteris</b>"));
        QCOMPARE(phone().NumberLabels[6]->text(), QStringLiteral("Label15"));
        newGame();
        QTest::mouseClick(form().PhonePicture, Qt::LeftButton);
        QCOMPARE(host->phoneShown, 1);
        phone().show();
        QVERIFY(phone().Label13->isHidden());

        dial(QStringLiteral("2345678"));
        QCOMPARE(phone().Edit1->text(), QStringLiteral("2345678"));
        QVERIFY(!phone().Label13->isHidden());
        QCOMPARE(phone().Label13->text(),
                 QStringLiteral("<b>Pēteris</b> pēc ilgas galvas lauzīšanas,\n\n ieteica izvēlēties atbildi - Answer C"));
        QVERIFY(phone().Label13->height() > 3 * phone().Label13->fontMetrics().height() - 2);

        host->answers = {true};
        dial(QStringLiteral("0"));
        QCOMPARE(host->boxes.size(), std::size_t(1));
        QCOMPARE(host->editorShown, 1);
        QVERIFY(!phone().Label13->isHidden());

        QTest::mouseClick(phone().Buttons[11], Qt::LeftButton);
        QVERIFY(phone().Label13->isHidden());
        QCOMPARE(phone().Edit1->text(), QString());
        QTest::mouseClick(phone().Button13, Qt::LeftButton);
        QCOMPARE(host->editorShown, 2);
    }

    // What a screen reader reads and hears in a game: the pictures are buttons called by their hints, the ladder
    // says what is won and what is played for, and the seconds, the poll's bars, the question and the friend's
    // answer announce their changes.
    void aScreenReaderFollowsTheGame()
    {
        writeBank(2);
        IniFile::game(folder->path()).writeString("Phone", "N1", "1234567");
        startProgram();
        newGame();
        AccessibleEvents::clear();
        const std::pair<ClickableLabel*, QString> pictures[] = {
            {form().FiftyFiftyPicture, QStringLiteral("Dators dzēš divas nepareizas atbildes (F2)")},
            {form().PhonePicture, QStringLiteral("Piezvani, un varbūt kāds pateiks pareizo atbildi (F3)")},
            {form().AudiencePicture, QStringLiteral("Palīdzība no skatītāju zāles (F4)")},
            {form().Im, QStringLiteral("Jūs jebkurā brīdī varat paņemt naudu (F5)")},
        };
        for (const auto& [picture, name] : pictures) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), name);
        }

        // The first tick shows the countdown's length once more, the second a second less.
        const QString seconds = form().SecondsLabel->text();
        QMetaObject::invokeMethod(form().Timer1, "timeout");
        QMetaObject::invokeMethod(form().Timer1, "timeout");
        const auto ticks = AccessibleEvents::of(form().SecondsLabel, QAccessible::TextUpdated);
        QCOMPARE(ticks.size(), 1u);
        QCOMPARE(ticks.front().removed, seconds);
        QCOMPARE(ticks.front().inserted, form().SecondsLabel->text());
        QCOMPARE(QAccessible::queryAccessibleInterface(form().SecondsLabel)->text(QAccessible::Value), form().SecondsLabel->text());

        // The first poll of a program, for right answer B.
        QTest::keyClick(&form(), Qt::Key_F4);
        program->Zale->show();
        const int votes[4] = {19, 43, 26, 12};
        for (std::size_t k = 0; k < 4; ++k) {
            const auto changes = AccessibleEvents::of(program->Zale->ProgressCyls[k], QAccessible::ValueChanged);
            QCOMPARE(changes.size(), 1u);
            QCOMPARE(changes.front().value.toInt(), votes[k]);
        }

        QTest::keyClick(&form(), 'b');
        QMetaObject::invokeMethod(form().WaitRigthTimer, "timeout");
        QCOMPARE(AccessibleEvents::of(form().QuestLabel, QAccessible::NameChanged).size(), 1u);
        QCOMPARE(QAccessible::queryAccessibleInterface(form().QuestLabel)->text(QAccessible::Name), QStringLiteral("Question 1"));
        const std::pair<std::size_t, QString> rungs[] = {
            {0, QStringLiteral("laimēta")}, {1, QStringLiteral("spēlē par šo summu")}, {4, QStringLiteral("Naudas summa ko turpinot spēli nav iespējams zaudēt")}};
        for (const auto& [rung, state] : rungs)
            QCOMPARE(QAccessible::queryAccessibleInterface(form().LadderLabels[rung])->text(QAccessible::Description), state);
        QCOMPARE(QAccessible::queryAccessibleInterface(form().LadderLabels[0])->text(QAccessible::Name), QStringLiteral("100"));

        QTest::keyClick(&form(), Qt::Key_F3);
        phone().show();
        dial(QStringLiteral("1234567"));
        QCOMPARE(AccessibleEvents::of(phone().Label13, QAccessible::NameChanged).size(), 1u);
        QVERIFY(QAccessible::queryAccessibleInterface(phone().Label13)->text(QAccessible::Name).contains(QStringLiteral("Label1")));

        // A redrawing that changes nothing tells a screen reader nothing.
        AccessibleEvents::clear();
        form().refresh();
        for (QWidget* shown : {static_cast<QWidget*>(form().QuestLabel), static_cast<QWidget*>(form().SecondsLabel),
                               static_cast<QWidget*>(form().LadderLabels[0]), static_cast<QWidget*>(form().LadderLabels[1])})
            for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged, QAccessible::TextUpdated})
                QVERIFY(AccessibleEvents::of(shown, type).empty());
    }

    // A change made in the editor shows in the open phone window, reaches Game.ini when the phone window
    // closes, and is what the next start shows.
    void theEditorsChangeIsSavedAtTheClose()
    {
        writeBank(1);
        startProgram();
        phone().show();
        editor().show();
        QCOMPARE(editor().CBox1->currentText(), QStringLiteral("Label14"));
        QCOMPARE(editor().CBox1->count(), 7);
        QVERIFY(!editor().MaskEdit1->isEnabled());
        QVERIFY(!editor().Button2->isEnabled());

        editor().Memo1->insert(QStringLiteral("Anna\nLiepa"));
        QCOMPARE(editor().Memo1->text(), QStringLiteral("Anna Liepa"));
        QVERIFY(editor().MaskEdit1->isEnabled());
        QTest::keyClicks(editor().MaskEdit1, QStringLiteral("26543"));
        QTest::mouseClick(editor().Button2, Qt::LeftButton);
        QCOMPARE(editor().NumberHint->text(), QStringLiteral("Ievadiet visus septiņus tālruņa numura ciparus!"));
        QCOMPARE(phone().NameLabels[6]->text(), QStringLiteral("Label14"));

        QTest::keyClicks(editor().MaskEdit1, QStringLiteral("21"));
        QCOMPARE(editor().NumberHint->text(), QString());
        QTest::mouseClick(editor().Button2, Qt::LeftButton);
        QCOMPARE(phone().NameLabels[6]->text(), QStringLiteral("Anna Liepa"));
        QCOMPARE(phone().NumberLabels[6]->text(), QStringLiteral("2654321"));
        QCOMPARE(editor().Memo1->text(), QString());
        QVERIFY(!editor().MaskEdit1->isEnabled());
        QVERIFY(!editor().Button2->isEnabled());

        editor().CBox1->setCurrentIndex(2);
        editor().Memo1->insert(QStringLiteral("Jānis"));
        QTest::keyClicks(editor().MaskEdit1, QStringLiteral("7000001"));
        QTest::keyClick(editor().MaskEdit1, Qt::Key_Return);
        QCOMPARE(phone().NameLabels[2]->text(), QStringLiteral("Jānis"));

        const IniFile settings = IniFile::game(folder->path());
        QCOMPARE(settings.readString("Phone", "V7", "none"), std::string("none"));
        QTest::mouseClick(phone().Button14, Qt::LeftButton);
        QVERIFY(!phone().isVisible());
        QCOMPARE(settings.readString("Phone", "V7", "none"), std::string("Anna Liepa"));
        QCOMPARE(settings.readString("Phone", "N3", "none"), std::string("7000001"));

        startProgram();
        QCOMPARE(phone().NameLabels[6]->text(), QStringLiteral("Anna Liepa"));
        QCOMPARE(phone().NumberLabels[2]->text(), QStringLiteral("7000001"));
        QCOMPARE(editor().CBox1->currentText(), QStringLiteral("Anna Liepa"));
        QCOMPARE(editor().CBox1->itemText(2), QStringLiteral("Jānis"));
    }
};

QTEST_MAIN(AidWindowsTest)
#include "AidWindowsTest.moc"

using namespace velmora;
