// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options window driven through its widgets and the real dialogs: the countdown switch, the font, colour
// and picture dialogs, the check boxes, and what reaches the main window and the files.
#include "platform/FontDialog.h"
#include "platform/Labels.h"
#include "platform/LedClock.h"
#include "platform/LedDisplay.h"
#include "platform/Look.h"
#include "settings/IniFile.h"
#include "tests/windows/WindowTest.h"
#include "windows/NamePrompt.h"
#include "windows/OptionsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace velmora;

namespace {

// Reads the WindowText role of the widget's palette, which is where the labels' text colour is
// checked throughout these tests.
QColor textColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

} // namespace

// Each test starts a program through WindowTest after init has written the question files, then
// drives the options window while it is modal.
class OptionsWindowTest : public WindowTest {
    Q_OBJECT

private:
    // Opens the options window from the menu, does `act` in it, and closes it with `button`.
    void inOptions(const std::function<void(OptionsWindow&)>& act, QPushButton* OptionsWindow::*button)
    {
        // The poll is set before the menu item fires, because the trigger does not return until
        // the window closes; `act` runs inside the window's own loop and the click on `button`
        // ends that loop.
        const auto seen = whenShown<OptionsWindow>(this, [act, button](OptionsWindow& window) {
            act(window);
            QTest::mouseClick(window.*button, Qt::LeftButton);
        });
        // `seen` is checked right after the trigger, so this relies on the trigger running the
        // window until the button has closed it; if the window never came, the poll has already
        // failed the test after the time limit.
        mainWindow().optionsItem->trigger();
        QVERIFY(*seen);
    }
    void newGame()
    {
        // Confirms the name prompt as it stands, so a game starts without typing a name.
        whenShown<NamePrompt>(this, [](NamePrompt& prompt) { QTest::mouseClick(prompt.confirmButton, Qt::LeftButton); });
        mainWindow().newGameItem->trigger();
    }
    // Gives the options window even when it is not shown, which is how the first test reads its
    // built state without opening it.
    OptionsWindow& options() { return *program->optionsWindow; }

private slots:
    // Every level gets one question whose first answer carries the star, so a new game can start
    // at any level.
    void init()
    {
        WindowTest::init();
        for (int level = 0; level < kLevelCount; ++level)
            folder->writeQuestionFile(level, "Question\r\nA*\r\nB\r\nC\r\nD\r\n");
    }

    // With no settings stored, the window shows a length of 10 on both the slider and its label,
    // the countdown switched on, both check boxes clear, and a size of 489 by 465.
    void withNothingStoredTheWindowShowsItsBuiltState()
    {
        QVERIFY(startProgram());
        QCOMPARE(options().lengthSlider->value(), 10);
        QCOMPARE(options().countdownLength->text(), QStringLiteral("10"));
        QVERIFY(options().countdownOnButton->isChecked() && !options().countdownOffButton->isChecked());
        QVERIFY(!options().scrollingTitleBox->isChecked() && !options().clockBox->isChecked());
        QCOMPARE(options().scrollingTitleBox->text(), QStringLiteral("Ieslēgt skrejošo virsrakstu spēles logam."));
        QCOMPARE(options().clockBox->text(), QStringLiteral("Rādīt pulksteni."));
        QVERIFY(options().windowTitle().startsWith(QStringLiteral("Šeit Jūs varat mainīt dažus spēles uzstādījumus")));
        QCOMPARE(options().size(), QSize(489, 465));
    }

    // Opening the options pauses the countdown (checked inside the window), and every click takes
    // effect on the main window before the window closes.
    void theCountdownSwitchAndTheCheckBoxesReachTheMainWindowAtOnce()
    {
        QVERIFY(startProgram());
        newGame();
        QVERIFY(mainWindow().countdownTimer->isActive());
        inOptions([this](OptionsWindow& window) {
            QVERIFY(!mainWindow().countdownTimer->isActive());
            QTest::mouseClick(window.countdownOffButton, Qt::LeftButton);
            QVERIFY(!mainWindow().secondsDisplay->isVisible());
            QVERIFY(!mainWindow().stopItem->isVisible());
            // With the countdown off, the length label gives way to the blue notice and the slider
            // cannot be moved.
            QVERIFY(window.offNotice->isVisible() && !window.countdownLength->isVisible() && !window.lengthSlider->isEnabled());
            QCOMPARE(window.offNotice->text(), QStringLiteral("Taimeris izslēgts!"));
            QCOMPARE(textColour(window.offNotice), QColor(0, 0, 255));
            QTest::mouseClick(window.countdownOnButton, Qt::LeftButton);
            QVERIFY(mainWindow().countdownTimer->isActive());
            QTest::mouseClick(window.clockBox, Qt::LeftButton);
            QVERIFY(mainWindow().clock->isVisible());
            QCOMPARE(window.clockBox->text(), QStringLiteral("Slēpt pulksteni."));
            window.lengthSlider->setValue(60);
            QCOMPARE(window.countdownLength->text(), QStringLiteral("60"));
        }, &OptionsWindow::cancelButton);
        // A cancel keeps the game going, yet the slider's 60 and the ticked clock box are already
        // in the game file, because both were written while the window was open.
        QVERIFY(program->game.course().running());
        QCOMPARE(IniFile::game().readInteger("Track", "Position", 0), 60);
        QCOMPARE(IniFile::game().readInteger("Pulkstenis", "1", 0), 1);

        // An OK, even with nothing changed, ends the running course and hides the question.
        inOptions([](OptionsWindow&) {}, &OptionsWindow::okButton);
        QVERIFY(!program->game.course().running());
        QVERIFY(!mainWindow().questionLabel->isVisible());
    }

    // Each dialog opens at what it changes as the main window shows it; a cancel changes nothing.
    void cancelledDialogsChangeNothing()
    {
        // The fonts are taken before the window opens so the dialogs' cancels can be shown to
        // leave them equal.
        QVERIFY(startProgram());
        const QFont question = mainWindow().questionLabel->font();
        const QFont caption = mainWindow().countdownCaption->font();
        // What each dialog held as it opened, in the order of the buttons below.
        auto held = std::make_shared<std::vector<std::pair<int, QColor>>>();
        // The pairs are pushed in the order of the clicks: question font, caption font, ordinary
        // colour, guaranteed colour.
        inOptions([this, held](OptionsWindow& window) {
            // Each poll is set before its click, because the click blocks in the dialog's loop
            // until `reject` ends it.
            for (QPushButton* button : {window.questionFontButton, window.captionFontButton}) {
                whenShown<FontDialog>(this, [held](FontDialog& dialog) {
                    held->emplace_back(dialog.currentFont().pointSize(), dialog.currentColor());
                    dialog.reject();
                });
                QTest::mouseClick(button, Qt::LeftButton);
            }
            for (QPushButton* button : {window.ordinaryColourButton, window.guaranteedColourButton}) {
                whenShown<QColorDialog>(this, [held](QColorDialog& dialog) {
                    // A colour dialog has no font, so its pair carries a size of 0 and the whole
                    // list can be compared at once.
                    held->emplace_back(0, dialog.currentColor());
                    dialog.reject();
                });
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }, &OptionsWindow::cancelButton);
        // Opened from the built look, the dialogs hold 14 points in white, 16 points in silver,
        // then yellow and white.
        const std::vector<std::pair<int, QColor>> built = {
            {14, QColor(Qt::white)}, {16, QColor(192, 192, 192)}, {0, QColor(Qt::yellow)}, {0, QColor(Qt::white)}};
        QCOMPARE(*held, built);
        QCOMPARE(mainWindow().questionLabel->font(), question);
        QCOMPARE(mainWindow().countdownCaption->font(), caption);
        QCOMPARE(textColour(mainWindow().questionLabel), QColor(Qt::white));
        QCOMPARE(textColour(mainWindow().answerLabels[2]), QColor(Qt::white));
        QCOMPARE(textColour(mainWindow().countdownCaption), QColor(192, 192, 192));
        // The rungs keep the two colours the colour dialogs opened at: yellow on rung 0 and white
        // on rung 4.
        QCOMPARE(textColour(mainWindow().rungLabels[0]), QColor(Qt::yellow));
        QCOMPARE(textColour(mainWindow().rungLabels[4]), QColor(Qt::white));
        // The ordinary colour stays yellow in the game file's Nauda section after the cancel.
        QCOMPARE(IniFile::game().readInteger("Nauda", "1", -1), clYellow);
    }

    // A font accepted with its colour reaches the game view's countdown caption, and both size and
    // colour stay after the window's cancel.
    void aFontChosenWithItsColour()
    {
        QVERIFY(startProgram());
        inOptions([this](OptionsWindow& window) {
            whenShown<FontDialog>(this, [](FontDialog& dialog) {
                dialog.setCurrent(FontData::make("Liberation Sans", 20, false, clRed));
                dialog.accept();
            });
            QTest::mouseClick(window.captionFontButton, Qt::LeftButton);
        }, &OptionsWindow::cancelButton);
        QCOMPARE(program->game.view().countdownCaption.font.size, 20);
        QCOMPARE(program->game.view().countdownCaption.font.color, clRed);
    }

    // The garbled Hal.bmp and the 40 by 30 red PNG are written to the current folder before the
    // program starts, so the program meets them as it loads its pictures.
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
        QVERIFY(startProgram());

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
            // The buttons are indexed by PictureId, so the backdrop's and the fifty-fifty's
            // buttons are picked by name.
            QTest::mouseClick(window.pictureButtons[static_cast<std::size_t>(PictureId::Backdrop)], Qt::LeftButton);
            whenShown<QFileDialog>(this, [](QFileDialog& dialog) {
                dialog.selectFile(QDir::current().filePath(QStringLiteral("photo.png")));
                // QFileDialog declares its accept override protected; calling it through a QDialog
                // reference reaches the same override by the public entry.
                static_cast<QDialog&>(dialog).accept();
            });
            QTest::mouseClick(window.pictureButtons[static_cast<std::size_t>(PictureId::FiftyFifty)], Qt::LeftButton);
        }, &OptionsWindow::cancelButton);
        // The chosen PNG is shown at once at its own 40 by 30, although the options window was
        // cancelled.
        QCOMPARE(mainWindow().fiftyFiftyPicture->pixmap().size(), QSize(40, 30));

        // Closing the main window writes the pictures out: the PNG comes back as Fifty.bmp, and
        // Fons.bmp now exists at 622 by 340 although loading it failed earlier.
        mainWindow().close();
        QImage saved;
        QVERIFY(saved.load(QStringLiteral("Fifty.bmp"), "BMP"));
        QCOMPARE(saved.size(), QSize(40, 30));
        QVERIFY(QImage(QStringLiteral("Fons.bmp")).size() == QSize(622, 340));
        // Hal.bmp still holds its original bytes, since a picture the program could not read is
        // never written back.
        QFile kept(QStringLiteral("Hal.bmp"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("not a picture"));
    }
};

// QTEST_MAIN builds the application the dialogs need and runs every private slot as a test.
QTEST_MAIN(OptionsWindowTest)
#include "OptionsWindowTest.moc"
