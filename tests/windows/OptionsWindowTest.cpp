// The options window driven through its widgets and the real dialogs: the countdown switch, the font, colour
// and picture dialogs, the check boxes, and what reaches the main window and the files.
#include "app/DesktopHost.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "platform/FontDialog.h"
#include "platform/Labels.h"
#include "platform/Look.h"
#include "platform/LedClock.h"
#include "platform/LedDisplay.h"
#include "settings/IniFile.h"
#include "tests/windows/GameFolder.h"
#include "tests/windows/Modal.h"
#include "windows/NamePrompt.h"
#include "windows/OptionsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class OptionsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<Program> program;

    // Opens the options window from the menu, does `act` in it, and closes it with `button`.
    void inOptions(const std::function<void(OptionsWindow&)>& act, QPushButton* OptionsWindow::*button)
    {
        const auto seen = whenShown<OptionsWindow>(this, [act, button](OptionsWindow& window) {
            act(window);
            QTest::mouseClick(window.*button, Qt::LeftButton);
        });
        form().Uzstdjumi1->trigger();
        QVERIFY(*seen);
    }
    void startProgram()
    {
        host = std::make_unique<DesktopHost>();
        program = std::make_unique<Program>(*host);
        QVERIFY(program->Start());
        host->attach(*program);
        program->LuckyForm->show();
    }
    void newGame()
    {
        whenShown<NamePrompt>(this, [](NamePrompt& prompt) { QTest::mouseClick(prompt.Button1, Qt::LeftButton); });
        form().NewItem->trigger();
    }
    MainWindow& form() { return *program->LuckyForm; }
    OptionsWindow& options() { return *program->Opcijas; }
    static QColor TextColor(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        folder = std::make_unique<GameFolder>();
        QVERIFY(folder->isValid());
        for (int level = 0; level < kLevelCount; ++level)
            folder->writeQuestionFile(level, "Question\r\nA*\r\nB\r\nC\r\nD\r\n");
    }
    void cleanup()
    {
        program.reset();
        host.reset();
        folder.reset();
    }

    void withNothingStoredTheWindowShowsItsBuiltState()
    {
        startProgram();
        QCOMPARE(options().TrackBar1->value(), 10);
        QCOMPARE(options().Label1->text(), QStringLiteral("10"));
        QVERIFY(options().RadioButton1->isChecked() && !options().RadioButton2->isChecked());
        QVERIFY(!options().CheckBox1->isChecked() && !options().CheckBox2->isChecked());
        QCOMPARE(options().CheckBox1->text(), QStringLiteral("Ieslēgt skrejošo virsrakstu spēles logam."));
        QCOMPARE(options().CheckBox2->text(), QStringLiteral("Rādīt pulksteni."));
        QVERIFY(options().windowTitle().startsWith(QStringLiteral("Šeit Jūs varat mainīt dažus spēles uzstādījumus")));
        QCOMPARE(options().size(), QSize(489, 465));
    }

    void theCountdownSwitchAndTheCheckBoxesReachTheMainWindowAtOnce()
    {
        startProgram();
        newGame();
        QVERIFY(form().Timer1->isActive());
        inOptions([this](OptionsWindow& window) {
            QVERIFY(!form().Timer1->isActive());
            QTest::mouseClick(window.RadioButton2, Qt::LeftButton);
            QVERIFY(!form().SecondsLabel->isVisible());
            QVERIFY(!form().StopItem->isVisible());
            QVERIFY(window.Label4->isVisible() && !window.Label1->isVisible() && !window.TrackBar1->isEnabled());
            QCOMPARE(window.Label4->text(), QStringLiteral("Taimeris izslēgts!"));
            QCOMPARE(TextColor(window.Label4), QColor(0, 0, 255));
            QTest::mouseClick(window.RadioButton1, Qt::LeftButton);
            QVERIFY(form().Timer1->isActive());
            QTest::mouseClick(window.CheckBox2, Qt::LeftButton);
            QVERIFY(form().VrClock1->isVisible());
            QCOMPARE(window.CheckBox2->text(), QStringLiteral("Slēpt pulksteni."));
            window.TrackBar1->setValue(60);
            QCOMPARE(window.Label1->text(), QStringLiteral("60"));
        }, &OptionsWindow::BitBtn1);
        QVERIFY(program->Game.Main.GameRunning);
        QCOMPARE(IniFile::game().readInteger("Track", "Position", 0), 60);
        QCOMPARE(IniFile::game().readInteger("Pulkstenis", "1", 0), 1);

        inOptions([](OptionsWindow&) {}, &OptionsWindow::BitBtn2);
        QVERIFY(!program->Game.Main.GameRunning);
        QVERIFY(!form().QuestLabel->isVisible());
    }

    void cancelledDialogsApplyWhatTheyHeld()
    {
        startProgram();
        inOptions([this](OptionsWindow& window) {
            whenShown<FontDialog>(this, [](FontDialog& dialog) { dialog.reject(); });
            QTest::mouseClick(window.Button3, Qt::LeftButton);
            whenShown<QColorDialog>(this, [](QColorDialog& dialog) { dialog.reject(); });
            QTest::mouseClick(window.Button10, Qt::LeftButton);
        }, &OptionsWindow::BitBtn1);
        QCOMPARE(form().QuestLabel->font().pixelSize(), 19);
        QVERIFY(form().QuestLabel->font().bold());
        QCOMPARE(TextColor(form().QuestLabel), QColor(192, 192, 192));
        QCOMPARE(TextColor(form().AnswLabels[2]), QColor(192, 192, 192));
        QCOMPARE(TextColor(form().LadderLabels[0]), QColor(Qt::black));
        QCOMPARE(TextColor(form().LadderLabels[4]), QColor(Qt::white));
    }

    void aFontChosenWithItsColour()
    {
        startProgram();
        inOptions([this](OptionsWindow& window) {
            whenShown<FontDialog>(this, [](FontDialog& dialog) {
                dialog.setCurrent(FontData::make("Liberation Sans", 20, false, clRed));
                dialog.accept();
            });
            QTest::mouseClick(window.Button2, Qt::LeftButton);
        }, &OptionsWindow::BitBtn1);
        QCOMPARE(program->Game.Main.Lab16.font.size, 20);
        QCOMPARE(program->Game.Main.Lab16.font.color, clRed);
    }

    void pictures()
    {
        // A file the program cannot read is left as it is; the others are written back as bitmaps.
        QFile garbled(QStringLiteral("Hal.bmp"));
        QVERIFY(garbled.open(QIODevice::WriteOnly));
        garbled.write("not a picture");
        garbled.close();
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QVERIFY(photo.save(QStringLiteral("photo.png"), "PNG"));
        startProgram();

        inOptions([this](OptionsWindow& window) {
            // A cancel loads the preset "Fons.bmp", which is missing: an error, the backdrop unchanged.
            whenShown<QFileDialog>(this, [this](QFileDialog& dialog) {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Izvēlies Fona attēlu"));
                whenShown<QMessageBox>(this, [](QMessageBox& box) {
                    QVERIFY(box.text().startsWith(QStringLiteral("Cannot open file ")));
                    box.accept();
                });
                dialog.reject();
            });
            QTest::mouseClick(window.Pictures[0], Qt::LeftButton);
            whenShown<QFileDialog>(this, [](QFileDialog& dialog) {
                dialog.selectFile(QDir::current().filePath(QStringLiteral("photo.png")));
                static_cast<QDialog&>(dialog).accept();
            });
            QTest::mouseClick(window.Pictures[1], Qt::LeftButton);
        }, &OptionsWindow::BitBtn1);
        QCOMPARE(form().FiftyFiftyPicture->pixmap().size(), QSize(40, 30));

        form().close();
        QImage saved;
        QVERIFY(saved.load(QStringLiteral("Fifty.bmp"), "BMP"));
        QCOMPARE(saved.size(), QSize(40, 30));
        QVERIFY(QImage(QStringLiteral("Fons.bmp")).size() == QSize(622, 340));
        QFile kept(QStringLiteral("Hal.bmp"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("not a picture"));
    }
};

QTEST_MAIN(OptionsWindowTest)
#include "OptionsWindowTest.moc"

using namespace velmora;
