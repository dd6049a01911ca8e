// The main window played through its widgets and the real message boxes: clicks, keys, timers driven by hand,
// and the files the program leaves.
#include "app/BuiltInPictures.h"
#include "app/DesktopHost.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/Labels.h"
#include "platform/Sparkle.h"
#include "settings/IniFile.h"
#include "tests/windows/GameFolder.h"
#include "tests/windows/Modal.h"
#include "windows/PollWindow.h"
#include "windows/NamePrompt.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QColor TextColor(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<Program> program;


    // The next name prompt gets `name`, then `act` closes it.
    void answerNamePrompt(const QString& name, std::function<void(NamePrompt&)> act)
    {
        whenShown<NamePrompt>(this, [name, act](NamePrompt& prompt) {
            prompt.Edit1->setText(name);
            act(prompt);
        });
    }

    bool startProgram()
    {
        host = std::make_unique<DesktopHost>();
        program = std::make_unique<Program>(*host);
        if (!program->Start())
            return false;
        host->attach(*program);
        program->LuckyForm->show();
        QApplication::setActiveWindow(program->LuckyForm.get());
        return QTest::qWaitForWindowActive(program->LuckyForm.get());
    }
    MainWindow& form() { return *program->LuckyForm; }
    const MainWindowState& state() { return program->Game.Main; }
    int rightAnswer() { return rightAnswer(program->Game.Main.Answers); }
    int wrongAnswer() { return rightAnswer() % 4 + 1; }

    void newGameByKeys(const QString& name = QStringLiteral("Ilze"))
    {
        answerNamePrompt(name, [](NamePrompt& prompt) { QTest::keyClick(prompt.Edit1, Qt::Key_Return); });
        QTest::keyClick(&form(), Qt::Key_N, Qt::ControlModifier);
        // The offscreen platform has no window manager to hand the focus back.
        QApplication::setActiveWindow(&form());
    }
    void clickAnswer(int k) { QTest::mouseClick(form().AnswLabels[static_cast<std::size_t>(k - 1)], Qt::LeftButton); }
    void pauseEnds()
    {
        QVERIFY(form().WaitRigthTimer->isActive());
        QMetaObject::invokeMethod(form().WaitRigthTimer, "timeout");
    }
    // Even levels are answered by a click, odd ones by a key.
    void answerRight()
    {
        if (state().Level % 2 == 0)
            clickAnswer(rightAnswer());
        else
            QTest::keyClick(&form(), static_cast<char>('a' + rightAnswer() - 1));
        pauseEnds();
    }
    void reach(int level)
    {
        while (state().Level < level)
            answerRight();
    }

private slots:
    // Remembered window positions go to a store of the tests' own, not the player's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        folder = std::make_unique<GameFolder>();
        QVERIFY(folder->isValid());
        folder->writeOneBlockBank();
    }
    void cleanup()
    {
        program.reset();
        host.reset();
        folder.reset();
    }

    void aMissingQuestionFileEndsTheStart()
    {
        QFile::remove(QStringLiteral("Quests/7.dat"));
        const auto box = answerBox(this, QStringLiteral("OK"));
        QVERIFY(!startProgram());
        QCOMPARE(box->title, QStringLiteral("Error"));
        QCOMPARE(box->text, QStringLiteral("Jautājumu failu \"7.dat\" nevar atrast, vai arī tas ir bojāts!"));
        for (const QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!window->isVisible());
    }

    void aWholeGameWonByClicksAndKeys()
    {
        QVERIFY(startProgram());
        QVERIFY(!form().QuestLabel->isVisible());
        newGameByKeys();
        QVERIFY(form().QuestLabel->isVisible());
        QCOMPARE(form().QuestLabel->text(), QStringLiteral("Question 0"));
        QCOMPARE(form().AnswLabels[0]->text(), QStringLiteral("A: Right 0"));
        QCOMPARE(TextColor(form().QuestLabel), QColor(Qt::white));
        QVERIFY(form().Timer1->isActive());
        QVERIFY(form().Sparkles[0]->isRunning());

        reach(5);
        for (std::size_t k = 0; k < 4; ++k)
            QCOMPARE(TextColor(form().LadderLabels[k]), QColor(0, 128, 0));
        QCOMPARE(TextColor(form().LadderLabels[4]), QColor(0, 0, 255));
        QCOMPARE(form().LadderLabels[4]->font().pixelSize(), 12);
        QCOMPARE(TextColor(form().LadderLabels[5]), QColor(Qt::yellow));
        QVERIFY(form().Im->isVisible());
        QCOMPARE(form().Im->pos(), QPoint(595, 249));

        reach(14);
        const auto win = answerBox(this, QStringLiteral("&No"));
        answerRight();
        QVERIFY(win->seen);
        QCOMPARE(win->text, QStringLiteral("Apsveicu! Jūs ieguvāt 1 000 000 virtuālus santīmus\n\n         Vai spēlēsiet vēl?"));
        QVERIFY(!form().QuestLabel->isVisible());
        QVERIFY(!form().LadderLabels[0]->isVisible());
        QVERIFY(!form().Timer1->isActive());
        QCOMPARE(IniFile::game().readInteger("User", "Punkti1", 0), 1000000);
    }

    void aWrongAnswerStandsRedBehindTheMessage()
    {
        QVERIFY(startProgram());
        newGameByKeys();
        reach(2);
        const int wrong = wrongAnswer();
        ClickableLabel* chosen = form().AnswLabels[static_cast<std::size_t>(wrong - 1)];
        bool red = false;
        const auto loss = answerBox(this, QStringLiteral("&Yes"), [&] {
            red = chosen->isVisible() && chosen->autoFillBackground() &&
                  chosen->palette().color(QPalette::Window) == QColor(255, 0, 0) && form().QuestLabel->isVisible();
        });
        clickAnswer(wrong);
        QVERIFY(red);
        QVERIFY(loss->text.startsWith(QStringLiteral("Atbilde nav izvēlēta pareizi, Jūs zaudējāt!")));
        QCOMPARE(state().Level, 0);
        QVERIFY(!chosen->autoFillBackground());
    }

    void escStopsAGameAndOnlyAGame()
    {
        QVERIFY(startProgram());
        newGameByKeys();
        reach(1);
        QTest::keyClick(&form(), Qt::Key_Escape);
        QVERIFY(!state().GameRunning);
        QVERIFY(!form().QuestLabel->isVisible());
        QVERIFY(!form().StopItem->isEnabled());
        QVERIFY(!form().Timer1->isActive());
        QTest::keyClick(&form(), Qt::Key_Escape);
        QTest::keyClick(&form(), Qt::Key_A);
        QVERIFY(!state().GameRunning);
    }

    void takingTheMoney()
    {
        QVERIFY(startProgram());
        newGameByKeys();
        reach(3);
        const auto taken = answerBox(this, QStringLiteral("&Yes"));
        QTest::mouseClick(form().Im, Qt::LeftButton);
        QVERIFY(taken->text.contains(QStringLiteral("Jūs izvēlējāties 300 virtuālos santīmus")));
        QCOMPARE(state().Level, 0);
        QVERIFY(!form().Im->isVisible());
        QCOMPARE(IniFile::game().readInteger("User", "Punkti1", 0), 300);
    }

    // A game without the mouse: fifty-fifty and the poll by their keys, then the money taken by its key.
    void aGamePlayedByKeysAlone()
    {
        QVERIFY(startProgram());
        newGameByKeys();
        QCOMPARE(form().Im->toolTip(), QStringLiteral("Jūs jebkurā brīdī varat paņemt naudu (F5)"));
        QTest::keyClick(&form(), Qt::Key_F5);
        QVERIFY(state().GameRunning);

        QTest::keyClick(&form(), Qt::Key_F2);
        QVERIFY(form().FiftyFiftyPicture->isHidden());
        int shown = 0;
        for (const ClickableLabel* answer : form().AnswLabels)
            shown += !answer->isHidden();
        QCOMPARE(shown, 2);
        QTest::keyClick(&form(), Qt::Key_F4);
        QVERIFY(form().AudiencePicture->isHidden());
        QVERIFY(program->Zale->isVisible());
        QTest::keyClick(program->Zale.get(), Qt::Key_Return);
        QVERIFY(!program->Zale->isVisible());
        QApplication::setActiveWindow(&form());

        while (state().Level < 3) {
            QTest::keyClick(&form(), static_cast<char>('1' + rightAnswer() - 1));
            pauseEnds();
        }
        QString taken;
        whenShown<QMessageBox>(this, [&taken](QMessageBox& box) {
            taken = box.text();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QTest::keyClick(&form(), Qt::Key_F5);
        QVERIFY(taken.contains(QStringLiteral("Jūs izvēlējāties 300 virtuālos santīmus")));
        QCOMPARE(IniFile::game().readInteger("User", "Punkti1", 0), 300);
        QVERIFY(state().GameRunning);
        QCOMPARE(state().Level, 0);
        QVERIFY(!form().FiftyFiftyPicture->isHidden());
    }

    // On a screen of two device pixels to a pixel the program's own pictures are drawn anew at that resolution,
    // also from the files it wrote back of them; a player's picture stays as its file has it.
    void picturesAreDrawnAtTheScreensResolution()
    {
        QImage own(40, 30, QImage::Format_RGB32);
        own.fill(Qt::red);
        QByteArray players;
        QBuffer buffer(&players);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(own.save(&buffer, "BMP"));
        for (const PictureId id : {PictureId::Backdrop, PictureId::FiftyFifty, PictureId::Phone, PictureId::Audience}) {
            const QSize size = pictures::shown(id, {}).size();
            for (const std::string& bytes : {std::string(), pictures::asBitmap(id, {}).value_or("")}) {
                const QImage image = pictures::shown(id, bytes, 2);
                QCOMPARE(image.devicePixelRatio(), 2.0);
                QCOMPARE(image.size(), size * 2);
            }
            const QImage image = pictures::shown(id, players.toStdString(), 2);
            QCOMPARE(image.size(), QSize(40, 30));
        }
        const QImage bag = pictures::moneyBag(1.5);
        QCOMPARE(bag.devicePixelRatio(), 1.5);
        QCOMPARE(bag.size(), QSize(38, 38));
    }

    void closingAsksDuringAGameAndSavesWhenIdle()
    {
        QVERIFY(startProgram());
        newGameByKeys();
        const auto refused = answerBox(this, QStringLiteral("&No"));
        form().close();
        QCOMPARE(refused->title, QStringLiteral("Confirm"));
        QCOMPARE(refused->text, QStringLiteral("Jūs tiešām gribat pārtraukt spēli?"));
        QVERIFY(form().isVisible());

        QApplication::setActiveWindow(&form());
        QTest::keyClick(&form(), Qt::Key_Escape);
        QVERIFY(!state().GameRunning);
        form().close();
        QVERIFY(!form().isVisible());
        QVERIFY(IniFile::game().readInteger("Label", "QuestTextSize", 0) == 14);
        for (const char* picture : {"Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"}) {
            QImage saved;
            QVERIFY2(saved.load(QString::fromLatin1(picture), "BMP"), picture);
        }
        QCOMPARE(QImage(QStringLiteral("Fons.bmp")).size(), QSize(622, 340));
    }

    void theNamePrompt()
    {
        QVERIFY(startProgram());
        answerNamePrompt(QStringLiteral("Anna Bērziņa"), [](NamePrompt& prompt) { prompt.close(); });
        form().NewItem->trigger();
        QVERIFY(!state().GameRunning);
        QCOMPARE(IniFile::game().readString("User", "U2", ""), std::string("Anna Bērziņa"));

        program.reset();
        QVERIFY(startProgram());
        QCOMPARE(program->Pasword->Edit1->text(), QStringLiteral("Anna Bērziņa"));
        newGameByKeys(QStringLiteral("Anna"));
        QVERIFY(state().GameRunning);
        QCOMPARE(program->Pasword->windowTitle(), QStringLiteral("Iepazīsimies!"));
        QCOMPARE(program->Pasword->Button1->text(), QStringLiteral("&Tālāk>>"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

using namespace velmora;
