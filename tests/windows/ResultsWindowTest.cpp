// The results window opened from the main window's menu: the countdown it pauses and the ways out that let it
// go on or not, clearing the table, and results recorded while it is open.
#include "app/DesktopHost.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/Labels.h"
#include "settings/Cp1257.h"
#include "settings/IniFile.h"
#include "tests/windows/GameFolder.h"
#include "tests/windows/Modal.h"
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
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString kTitle = QStringLiteral("Esošo un topošo, miljonāru saraksts...");

QString Lines(const QString& line) { return QStringList(6, line).join(QLatin1Char('\n')); }

} // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<Program> program;

    void startProgram()
    {
        folder->writeOneBlockBank();
        host = std::make_unique<DesktopHost>();
        program = std::make_unique<Program>(*host);
        QVERIFY(program->Start());
        host->attach(*program);
        form().show();
    }
    void newGame(const QString& name)
    {
        whenShown<NamePrompt>(this, [name](NamePrompt& prompt) {
            prompt.Edit1->setText(name);
            QTest::mouseClick(prompt.Button1, Qt::LeftButton);
        });
        form().NewItem->trigger();
    }
    MainWindow& form() { return *program->LuckyForm; }
    ResultsWindow& results() { return *program->Rezultati; }

private slots:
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

    // Opening pauses the countdown; "&Iziet" (or Enter) lets it go on only in a game with the countdown on,
    // the close box leaves it paused.
    void theCountdownPausedAndResumed_data()
    {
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
        if (countdownOff)
            IniFile::game(folder->path()).writeInteger("Track", "Disabled", 1);
        startProgram();
        if (game)
            newGame(QStringLiteral("Ilze"));
        QCOMPARE(form().Timer1->isActive(), game && !countdownOff);

        QVERIFY(form().Miljonri1->isEnabled());
        form().Miljonri1->trigger();
        QVERIFY(results().isVisible());
        QVERIFY(!results().isModal());
        QVERIFY(!form().Timer1->isActive());
        form().Miljonri1->trigger();
        QVERIFY(results().isVisible());
        QVERIFY(!form().Timer1->isActive());

        if (way == QLatin1String("Iziet"))
            QTest::mouseClick(results().Button2, Qt::LeftButton);
        else if (way == QLatin1String("Enter"))
            QTest::keyClick(results().Memo1, Qt::Key_Return);
        else
            results().close();
        QVERIFY(!results().isVisible());
        QCOMPARE(form().Timer1->isActive(), resumed);
    }

    // "&Dzēst" writes the twelve keys in order at once and shows the cleared table a second later.
    void clearing()
    {
        startProgram();
        QCOMPARE(results().Memo1->toPlainText(), Lines(QStringLiteral("     ") + kTitle));
        QCOMPARE(results().StatusPanel1->text(), QStringLiteral(" 6"));
        QCOMPARE(results().StatusPanel2->text(), QString());
        form().Miljonri1->trigger();

        QTest::mouseClick(results().Button1, Qt::LeftButton);
        QCOMPARE(results().StatusPanel2->text(), QStringLiteral("Visi iepriekšējie rezultāti, tika dzēsti!"));
        QFile ini(QStringLiteral("Game.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll().toStdString(),
                 cp1257::fromUtf8("[User]\r\nVieta1=Dzēsts\r\nVieta2=Dzēsts\r\nVieta3=Dzēsts\r\nVieta4=Dzēsts\r\n"
                                  "Vieta5=Dzēsts\r\nVieta6=Dzēsts\r\nPunkti1=0\r\nPunkti2=0\r\nPunkti3=0\r\n"
                                  "Punkti4=0\r\nPunkti5=0\r\nPunkti6=0\r\n"));
        QCOMPARE(results().Memo1->toPlainText(), Lines(QStringLiteral("     ") + kTitle));
        QVERIFY(results().Timer2->isActive());

        QMetaObject::invokeMethod(results().Timer2, "timeout");
        QVERIFY(!results().Timer2->isActive());
        QCOMPARE(results().Memo1->toPlainText(), Lines(QStringLiteral("Dzēsts     0")));
        results().close();
        form().Miljonri1->trigger();
        QCOMPARE(results().StatusPanel2->text(), QStringLiteral("Visi iepriekšējie rezultāti, tika dzēsti!"));
    }

    // A sum taken while the window is open shows at its next opening, not before; names and sums stay plain text.
    void aResultRecordedWhileOpenShowsAtTheNextRefresh()
    {
        IniFile::game(folder->path()).writeString("User", "Vieta6", "<b>Anna</b>");
        startProgram();
        newGame(QStringLiteral("Ilze"));
        form().Miljonri1->trigger();
        const QString before = results().Memo1->toPlainText();
        QCOMPARE(before.split(QLatin1Char('\n')).first(), QStringLiteral("Ilze     ") + kTitle);
        QVERIFY(results().Memo1->document()->toHtml().contains(QStringLiteral("&lt;b&gt;Anna&lt;/b&gt;")));

        QTest::mouseClick(results().Button2, Qt::LeftButton);
        QTest::mouseClick(form().AnswLabels[static_cast<std::size_t>(rightAnswer(program->Game.Main.Answers) - 1)],
                          Qt::LeftButton);
        QMetaObject::invokeMethod(form().WaitRigthTimer, "timeout");
        answerBox(this, QStringLiteral("&Yes"));
        form().Miljonri1->trigger();
        QTest::mouseClick(form().Im, Qt::LeftButton);
        QCOMPARE(results().Memo1->toPlainText(), before);

        form().Miljonri1->trigger();
        QCOMPARE(results().Memo1->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral("Ilze     100"));
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"

using namespace velmora;
