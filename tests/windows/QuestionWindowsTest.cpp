// The add-question window and the question-count window driven through their widgets, with a scripted desktop.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/FontDialog.h"
#include "platform/Look.h"
#include "tests/FakeHost.h"
#include "tests/windows/GameFolder.h"
#include "tests/windows/Modal.h"
#include "windows/QuestionCountWindow.h"
#include "windows/NamePrompt.h"
#include "windows/AddQuestionWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const std::string kOldBlock = "Old\r\no1*\r\no2\r\no3\r\no4\r\n";

std::string fileBytes(int level)
{
    QFile file(QString::fromStdString(questionFilePath(level).string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

} // namespace

class QuestionWindowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<Program> program;

    void startProgram()
    {
        host = std::make_unique<FakeHost>();
        program = std::make_unique<Program>(*host);
        QVERIFY(program->Start());
        host->onNamePrompt = [this] { QTest::mouseClick(program->Pasword->Button1, Qt::LeftButton); };
        program->LuckyForm->show();
    }
    AddQuestionWindow& add() { return *program->FormAdd; }
    QuestionCountWindow& counts() { return *program->Form1; }
    QLineEdit* edit(int k) { return add().Edits[static_cast<std::size_t>(k - 1)]; }
    QRadioButton* mark(int k) { return add().RadioButtons[static_cast<std::size_t>(k - 1)]; }
    // Available: enabled on the window colour; unavailable: disabled on grey.
    void verifyAvailable(QWidget* widget, bool available)
    {
        QCOMPARE(widget->isEnabled(), available);
        QCOMPARE(widget->palette().color(QPalette::Base) == QColor(Qt::white), available);
    }
    void verifyEdits(const QString& available)
    {
        for (int k = 1; k <= 5; ++k)
            verifyAvailable(edit(k), available[k - 1] == QLatin1Char('1'));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        folder = std::make_unique<GameFolder>();
        QVERIFY(folder->isValid());
        for (int level = 0; level < kLevelCount; ++level)
            folder->writeQuestionFile(level, level == 6 ? "" : kOldBlock + kOldBlock);
        startProgram();
    }
    void cleanup()
    {
        program.reset();
        host.reset();
        folder.reset();
    }

    // Both menu items open their windows during a game, whose countdown goes on.
    void theMenuItemsOpenTheWindowsWithoutPausing()
    {
        program->LuckyForm->NewItem->trigger();
        QVERIFY(program->LuckyForm->Timer1->isActive());
        QVERIFY(program->LuckyForm->Pievienotjautjumu1->isEnabled());
        QVERIFY(program->LuckyForm->Jautjumi1->isEnabled());
        program->LuckyForm->Pievienotjautjumu1->trigger();
        program->LuckyForm->Jautjumi1->trigger();
        QCOMPARE(host->addQuestionShown, 1);
        QCOMPARE(host->questionCountShown, 1);
        QVERIFY(program->LuckyForm->Timer1->isActive());
    }

    // From "&Jauns" through the five edits and a mark to a save, then the mark again and "&Jauns" again.
    void theGuidedOrderToASaveAndBack()
    {
        add().show();
        QApplication::setActiveWindow(&add());
        QVERIFY(QTest::qWaitForWindowActive(&add()));
        QCOMPARE(add().FilterComboBox1->count(), kLevelCount);
        QCOMPARE(add().FilterComboBox1->itemText(0), QStringLiteral("Saglabāt jautājumos kuru vērtība 100"));
        QCOMPARE(add().FilterComboBox1->itemText(4), QStringLiteral("Saglabāt jautājumos kuru vērtība 1 000"));
        QCOMPARE(add().FilterComboBox1->itemText(14), QStringLiteral("Saglabāt jautājumos kuru vērtība 1 000 000"));
        QCOMPARE(add().FilterComboBox1->currentIndex(), 0);
        verifyEdits(QStringLiteral("00000"));
        QVERIFY(mark(1)->isHidden());
        verifyAvailable(add().FilterComboBox1, false);
        QVERIFY(!add().Button2->isEnabled());
        QVERIFY(add().Button1->isDefault());

        QTest::mouseClick(add().Button1, Qt::LeftButton);
        verifyEdits(QStringLiteral("10000"));
        QVERIFY(edit(1)->hasFocus());
        edit(1)->insert(QStringLiteral("Kā sauc galvaspilsētu?"));
        verifyEdits(QStringLiteral("11000"));
        edit(2)->insert(QStringLiteral("Rīga"));
        QTest::keyClick(edit(2), Qt::Key_Backspace);
        QTest::keyClicks(edit(3), QStringLiteral("x"));
        QTest::keyClick(edit(3), Qt::Key_Backspace);
        verifyEdits(QStringLiteral("11110"));
        edit(4)->insert(QStringLiteral("Vil\nņa"));
        QCOMPARE(edit(4)->text(), QStringLiteral("Vil ņa"));
        QVERIFY(mark(1)->isHidden());
        QTest::keyClicks(edit(5), QStringLiteral("Kauna*"));
        verifyEdits(QStringLiteral("11111"));
        QVERIFY(!mark(4)->isHidden());
        QVERIFY(!add().Button2->isEnabled());

        QTest::mouseClick(mark(3), Qt::LeftButton);
        verifyAvailable(add().FilterComboBox1, true);
        QVERIFY(add().Button2->isEnabled());
        add().FilterComboBox1->setFocus();
        QTest::keyClick(add().FilterComboBox1, Qt::Key_Down);
        QCOMPARE(add().FilterComboBox1->currentIndex(), 1);
        QTest::mouseClick(add().Button2, Qt::LeftButton);
        const std::string saved = kOldBlock + kOldBlock + "K\xE2 sauc galvaspils\xE7tu?\r\nR\xEEg\r\n\r\nVil \xF2" "a*\r\nKauna*\r\n";
        QCOMPARE(fileBytes(1), saved);
        QVERIFY(!add().Button2->isEnabled());
        QCOMPARE(edit(1)->text(), QStringLiteral("Kā sauc galvaspilsētu?"));

        QTest::mouseClick(mark(3), Qt::LeftButton);
        QVERIFY(!add().Button2->isEnabled());
        QTest::mouseClick(mark(2), Qt::LeftButton);
        QVERIFY(add().Button2->isEnabled());

        QTest::mouseClick(add().Button1, Qt::LeftButton);
        verifyEdits(QStringLiteral("10000"));
        QCOMPARE(edit(1)->text(), QString());
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(mark(k)->isHidden());
            QVERIFY(!mark(k)->isChecked());
        }
        QVERIFY(add().FilterComboBox1->isEnabled());
        QCOMPARE(add().FilterComboBox1->palette().color(QPalette::Base), QColor(200, 200, 200));
        QVERIFY(add().Button2->isEnabled());
        QTest::mouseClick(add().Button2, Qt::LeftButton);
        QCOMPARE(fileBytes(1), saved + "\r\n\r\n\r\n\r\n\r\n");
        QCOMPARE(host->boxes.size(), std::size_t(0));
    }

    // Cancelling the font dialog still gives the edits its font; "&Aizvērt" resets and asks the main window to
    // close; help asks for its topic.
    void theFontCloseAndHelpButtons()
    {
        add().show();
        whenShown<FontDialog>(this, [this](FontDialog& dialog) {
            QCOMPARE(&dialog, add().FontDialog1);
            QCOMPARE(dialog.currentFont().pointSize(), 10);
            QCOMPARE(dialog.currentFont().family(), QFontInfo(toQFont(program->Game.FormAdd.FontDialog1)).family());
            dialog.reject();
        });
        QTest::mouseClick(add().Button4, Qt::LeftButton);
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(edit(k)->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(edit(k)->font().pixelSize(), 13);
            QCOMPARE(edit(k)->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
        }

        QTest::mouseClick(add().Button1, Qt::LeftButton);
        QTest::keyClicks(edit(1), QStringLiteral("Q"));
        QTest::mouseClick(add().Button3, Qt::LeftButton);
        QCOMPARE(host->closeRequests, 1);
        QCOMPARE(edit(1)->text(), QString());
        verifyEdits(QStringLiteral("00000"));

        QTest::mouseClick(add().BitBtn1, Qt::LeftButton);
        QCOMPARE(host->helpTopics, std::vector<int>{600});
    }

    // The counts of the start, an empty file as 0, unchanged by a save; Esc leaves the window open, Enter
    // closes it.
    void theCountWindow()
    {
        QVERIFY(counts().windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(counts().pos(), QPoint(245, 128));
        QCOMPARE(counts().layoutDirection(), Qt::RightToLeft);
        QCOMPARE(counts().Captions[0]->text(), QStringLiteral("Jautājumu skaits       100:"));
        QCOMPARE(counts().Captions[9]->text(), QStringLiteral("Jautājumu skaits    32000:"));
        QCOMPARE(counts().Captions[14]->text(), QStringLiteral("Jautājumu skaits  1000000:"));

        add().show();
        QTest::mouseClick(add().Button1, Qt::LeftButton);
        for (int k = 1; k <= 5; ++k)
            QTest::keyClicks(edit(k), QStringLiteral("z"));
        QTest::mouseClick(mark(1), Qt::LeftButton);
        add().FilterComboBox1->setFocus();
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(add().FilterComboBox1, Qt::Key_Down);
        QTest::mouseClick(add().Button2, Qt::LeftButton);
        QCOMPARE(fileBytes(6), std::string("z\r\nz*\r\nz\r\nz\r\nz\r\n"));
        add().hide();

        counts().show();
        QVERIFY(QTest::qWaitForWindowExposed(&counts()));
        for (std::size_t i = 0; i < counts().Counts.size(); ++i)
            QCOMPARE(counts().Counts[i]->text(), i == 6 ? QStringLiteral("0") : QStringLiteral("2"));
        QCOMPARE(counts().Counts[0]->palette().color(QPalette::WindowText), QColor(Qt::red));

        QTest::keyClick(&counts(), Qt::Key_Escape);
        QVERIFY(counts().isVisible());
        counts().close();
        QVERIFY(counts().isVisible());
        QTest::keyClick(counts().Button1, Qt::Key_Return);
        QVERIFY(!counts().isVisible());
    }
};

QTEST_MAIN(QuestionWindowsTest)
#include "QuestionWindowsTest.moc"

using namespace velmora;
