// The main window played through its widgets: clicks, keys, timers driven by hand, the files it leaves.
#include "app/LuckUnit.h"
#include "app/Program.h"
#include "platform/Labels.h"
#include "platform/VrMatrix.h"
#include "platform/psvShine.h"
#include "settings/IniFile.h"
#include "tests/FakeHost.h"
#include "windows/Pasw.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString home;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<Program> program;

    // Each level's file holds one block whose first answer is right when it comes to the front.
    void writeBank(int missingLevel = -1)
    {
        QDir(folder.path()).mkpath(QStringLiteral("Quests"));
        for (int level = 0; level < kLevelCount; ++level) {
            if (level == missingLevel)
                continue;
            const std::string k = std::to_string(level);
            std::ofstream(QDir(folder.path()).filePath(QString::fromStdString(QuestionFilePath(level).string())).toStdString(),
                          std::ios::binary)
                << "Question " << k << "\r\nWrong " << k << "d\r\nRight " << k << "*\r\nWrong " << k << "b\r\nWrong "
                << k << "c\r\n";
        }
    }
    bool startProgram()
    {
        host = std::make_unique<FakeHost>();
        program = std::make_unique<Program>(*host);
        if (!program->Start())
            return false;
        host->onNamePrompt = [this] {
            program->Pasword->Edit1->setText(QStringLiteral("Ilze"));
            QTest::mouseClick(program->Pasword->Button1, Qt::LeftButton);
        };
        program->LuckyForm->show();
        QApplication::setActiveWindow(program->LuckyForm.get());
        return QTest::qWaitForWindowActive(program->LuckyForm.get());
    }
    TLuckyForm& form() { return *program->LuckyForm; }
    LuckyGame& game() { return program->Game; }
    void newGame() { QTest::keyClick(&form(), Qt::Key_N, Qt::ControlModifier); }
    int rightAnswer() const { return RightAnswer(program->Game.Main.Answers); }
    void answerRightByClick()
    {
        QTest::mouseClick(form().AnswLabels[static_cast<std::size_t>(rightAnswer() - 1)], Qt::LeftButton);
        QVERIFY(form().WaitRigthTimer->isActive());
        QMetaObject::invokeMethod(form().WaitRigthTimer, "timeout");
    }

private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        home = QDir::currentPath();
        QDir::setCurrent(folder.path());
        writeBank();
    }
    void cleanup()
    {
        if (program && program->LuckyForm)
            program->LuckyForm->hide();
        program.reset();
        host.reset();
        QDir::setCurrent(home);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
    }

    void colours()
    {
        QVERIFY(startProgram());
        newGame();
        QCOMPARE(form().QuestLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
        const QImage shot = form().QuestLabel->grab().toImage();
        int white = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                white += shot.pixel(x, y) == qRgb(255, 255, 255);
        QVERIFY2(white > 50, qPrintable(QString::number(white)));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
