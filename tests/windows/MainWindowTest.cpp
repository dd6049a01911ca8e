// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window played through its widgets and the real message boxes: clicks, keys, timers driven by hand,
// and the files the program leaves.
#include "app/BuiltInPictures.h"
#include "platform/Labels.h"
#include "platform/Sparkle.h"
#include "settings/IniFile.h"
#include "tests/windows/WindowTest.h"
#include "windows/NamePrompt.h"
#include "windows/PollWindow.h"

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

using namespace velmora;

namespace {

// WindowTextColor is the palette role a label draws its text in, and the rung and question colour
// checks below read it.
QColor textColor(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

} // namespace

// Every test starts the program in a game folder that init fills with the one-block bank, so the
// right answer always reads "Right <level>".
class MainWindowTest : public WindowTest {
    Q_OBJECT

private:
    // The next name prompt gets `name`, then `act` closes it.
    void answerNamePrompt(const QString& name, std::function<void(NamePrompt&)> act)
    {
        // name and act are captured by value because the callback runs later, once the prompt is
        // shown, after this method has returned.
        whenShown<NamePrompt>(this, [name, act](NamePrompt& prompt) {
            prompt.nameField->setText(name);
            act(prompt);
        });
    }

    bool start() { return startProgram() && activateMainWindow(); }
    MainWindow& form() { return mainWindow(); }
    const GameCourse& course() { return program->game.course(); }
    // The right answer is numbered from 1, as clickAnswer expects. The velmora:: qualifier reaches
    // the free function, which this member's own name would otherwise hide.
    int rightAnswer() { return velmora::rightAnswer(program->game.view().answers); }
    // The next answer round the four, never the right one: 1 gives 2, 2 gives 3, 3 gives 4 and 4
    // gives 1.
    int wrongAnswer() { return rightAnswer() % 4 + 1; }

    void newGameByKeys(const QString& name = QStringLiteral("Ilze"))
    {
        answerNamePrompt(name, [](NamePrompt& prompt) { QTest::keyClick(prompt.nameField, Qt::Key_Return); });
        // Ctrl+N opens the name prompt, and the callback registered just above confirms it with
        // Return.
        QTest::keyClick(&form(), Qt::Key_N, Qt::ControlModifier);
        // The offscreen platform has no window manager to hand the focus back.
        QApplication::setActiveWindow(&form());
    }
    // k is 1 to 4, so k = 1 clicks answerLabels[0], the A answer.
    void clickAnswer(int k) { QTest::mouseClick(form().answerLabels[static_cast<std::size_t>(k - 1)], Qt::LeftButton); }
    void pauseEnds()
    {
        // A running pause timer shows that the answer was taken. Invoking timeout by hand ends the
        // pause at once instead of waiting for it.
        QVERIFY(form().pauseTimer->isActive());
        QMetaObject::invokeMethod(form().pauseTimer, "timeout");
    }
    // Even levels are answered by a click, odd ones by a key.
    void answerRight()
    {
        // For example, right answer 3 on an odd level sends the key 'c'.
        if (course().level() % 2 == 0)
            clickAnswer(rightAnswer());
        else
            QTest::keyClick(&form(), static_cast<char>('a' + rightAnswer() - 1));
        pauseEnds();
    }
    void reach(int level)
    {
        // Loops answering right until the level is reached; it would never end if a right answer
        // left the level unchanged.
        while (course().level() < level)
            answerRight();
    }

private slots:
    void init()
    {
        WindowTest::init();
        folder->writeOneBlockBank();
    }

    void aMissingQuestionFileEndsTheStart()
    {
        // Removing level 7's file makes the start fail. The error box is answered with "OK", and
        // afterwards no window may be left visible.
        QFile::remove(QStringLiteral("Quests/7.dat"));
        const auto box = answerBox(this, QStringLiteral("OK"));
        QVERIFY(!start());
        QCOMPARE(box->title, QStringLiteral("Error"));
        QCOMPARE(box->text, QStringLiteral("Jautājumu failu \"7.dat\" nevar atrast, vai arī tas ir bojāts!"));
        for (const QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!window->isVisible());
    }

    void aWholeGameWonByClicksAndKeys()
    {
        QVERIFY(start());
        QVERIFY(!form().questionLabel->isVisible());
        newGameByKeys();
        QVERIFY(form().questionLabel->isVisible());
        // The bank's first rotation puts "Right 0" at A.
        QCOMPARE(form().questionLabel->text(), QStringLiteral("Question 0"));
        QCOMPARE(form().answerLabels[0]->text(), QStringLiteral("A: Right 0"));
        QCOMPARE(textColor(form().questionLabel), QColor(Qt::white));
        QVERIFY(form().countdownTimer->isActive());
        QVERIFY(form().sparkles[0]->isRunning());

        // After five right answers, rungs 0 to 3 are green, rung 4 is blue at 12 pixels, and rung
        // 5 is yellow.
        reach(5);
        for (std::size_t k = 0; k < 4; ++k)
            QCOMPARE(textColor(form().rungLabels[k]), QColor(0, 128, 0));
        QCOMPARE(textColor(form().rungLabels[4]), QColor(0, 0, 255));
        QCOMPARE(form().rungLabels[4]->font().pixelSize(), 12);
        QCOMPARE(textColor(form().rungLabels[5]), QColor(Qt::yellow));
        QVERIFY(form().moneyBag->isVisible());
        QCOMPARE(form().moneyBag->pos(), QPoint(595, 249));

        reach(14);
        // The last right answer brings the win box, and "&No" declines another game. The win
        // clears the board and stores 1000000 under User/Punkti1.
        const auto win = answerBox(this, QStringLiteral("&No"));
        answerRight();
        QVERIFY(win->seen);
        QCOMPARE(win->text, QStringLiteral("Apsveicu! Jūs ieguvāt 1 000 000 virtuālus santīmus\n\n         Vai spēlēsiet vēl?"));
        QVERIFY(!form().questionLabel->isVisible());
        QVERIFY(!form().rungLabels[0]->isVisible());
        QVERIFY(!form().countdownTimer->isActive());
        QCOMPARE(IniFile::game().readInteger("User", "Punkti1", 0), 1000000);
    }

    void aWrongAnswerStandsRedBehindTheMessage()
    {
        QVERIFY(start());
        newGameByKeys();
        reach(2);
        const int wrong = wrongAnswer();
        ClickableLabel* chosen = form().answerLabels[static_cast<std::size_t>(wrong - 1)];
        bool red = false;
        // The callback runs while the loss box is up, so `red` records the chosen label with its
        // red fill still standing behind the message.
        const auto loss = answerBox(this, QStringLiteral("&Yes"), [&] {
            red = chosen->isVisible() && chosen->autoFillBackground() &&
                  chosen->palette().color(QPalette::Window) == QColor(255, 0, 0) && form().questionLabel->isVisible();
        });
        clickAnswer(wrong);
        QVERIFY(red);
        QVERIFY(loss->text.startsWith(QStringLiteral("Atbilde nav izvēlēta pareizi, Jūs zaudējāt!")));
        // After "&Yes" the course is back at level 0 and the red fill is removed.
        QCOMPARE(course().level(), 0);
        QVERIFY(!chosen->autoFillBackground());
    }

    void escStopsAGameAndOnlyAGame()
    {
        QVERIFY(start());
        newGameByKeys();
        reach(1);
        QTest::keyClick(&form(), Qt::Key_Escape);
        QVERIFY(!course().running());
        QVERIFY(!form().questionLabel->isVisible());
        QVERIFY(!form().stopItem->isEnabled());
        QVERIFY(!form().countdownTimer->isActive());
        // With no game running, neither Esc nor an answer key starts or changes anything.
        QTest::keyClick(&form(), Qt::Key_Escape);
        QTest::keyClick(&form(), Qt::Key_A);
        QVERIFY(!course().running());
    }

    void takingTheMoney()
    {
        QVERIFY(start());
        newGameByKeys();
        reach(3);
        const auto taken = answerBox(this, QStringLiteral("&Yes"));
        // Clicking the bag at level 3 takes 300 and stores that score.
        QTest::mouseClick(form().moneyBag, Qt::LeftButton);
        QVERIFY(taken->text.contains(QStringLiteral("Jūs izvēlējāties 300 virtuālos santīmus")));
        QCOMPARE(course().level(), 0);
        QVERIFY(!form().moneyBag->isVisible());
        QCOMPARE(IniFile::game().readInteger("User", "Punkti1", 0), 300);
    }

    // A game without the mouse: fifty-fifty and the poll by their keys, then the money taken by its key.
    void aGamePlayedByKeysAlone()
    {
        QVERIFY(start());
        newGameByKeys();
        QCOMPARE(form().moneyBag->toolTip(), QStringLiteral("Jūs jebkurā brīdī varat paņemt naudu (F5)"));
        // At level 0, F5 leaves the game running.
        QTest::keyClick(&form(), Qt::Key_F5);
        QVERIFY(course().running());

        // F2 hides the fifty-fifty picture and leaves exactly two answers showing.
        QTest::keyClick(&form(), Qt::Key_F2);
        QVERIFY(form().fiftyFiftyPicture->isHidden());
        int shown = 0;
        for (const ClickableLabel* answer : form().answerLabels)
            shown += !answer->isHidden();
        QCOMPARE(shown, 2);
        QTest::keyClick(&form(), Qt::Key_F4);
        QVERIFY(form().audiencePicture->isHidden());
        QVERIFY(program->pollWindow->isVisible());
        // Return closes the poll window; the main window is then activated by hand for the keys
        // that follow.
        QTest::keyClick(program->pollWindow.get(), Qt::Key_Return);
        QVERIFY(!program->pollWindow->isVisible());
        QApplication::setActiveWindow(&form());

        while (course().level() < 3) {
            // Digit keys answer as well: right answer 2 sends '2'.
            QTest::keyClick(&form(), static_cast<char>('1' + rightAnswer() - 1));
            pauseEnds();
        }
        QString taken;
        // Return on the box presses its default button; afterwards the course runs again at level
        // 0 with the fifty-fifty restored.
        whenShown<QMessageBox>(this, [&taken](QMessageBox& box) {
            taken = box.text();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QTest::keyClick(&form(), Qt::Key_F5);
        QVERIFY(taken.contains(QStringLiteral("Jūs izvēlējāties 300 virtuālos santīmus")));
        QCOMPARE(IniFile::game().readInteger("User", "Punkti1", 0), 300);
        QVERIFY(course().running());
        QCOMPARE(course().level(), 0);
        QVERIFY(!form().fiftyFiftyPicture->isHidden());
    }

    // On a screen of two device pixels to a pixel the program's own pictures are drawn anew at that resolution,
    // also from the files it wrote back of them; a player's picture stays as its file has it.
    void picturesAreDrawnAtTheScreensResolution()
    {
        // A 40 by 30 player's picture, encoded as BMP in memory.
        QImage own(40, 30, QImage::Format_RGB32);
        own.fill(Qt::red);
        QByteArray players;
        QBuffer buffer(&players);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(own.save(&buffer, "BMP"));
        for (const PictureId id : {PictureId::Backdrop, PictureId::FiftyFifty, PictureId::Phone, PictureId::Audience}) {
            // The reference size is the built-in drawing at ratio 1, with empty bytes.
            const QSize size = pictures::shown(id, {}).size();
            // Empty bytes draw the built-in picture, and so does the program's own written bitmap
            // of it. value_or("") turns a failed encoding into the empty case.
            for (const std::string& bytes : {std::string(), pictures::asBitmap(id, {}).value_or("")}) {
                const QImage image = pictures::shown(id, bytes, 2);
                QCOMPARE(image.devicePixelRatio(), 2.0);
                QCOMPARE(image.size(), size * 2);
            }
            // The player's bytes keep their 40 by 30 even at ratio 2.
            const QImage image = pictures::shown(id, players.toStdString(), 2);
            QCOMPARE(image.size(), QSize(40, 30));
        }
        const QImage bag = pictures::moneyBag(1.5);
        QCOMPARE(bag.devicePixelRatio(), 1.5);
        QCOMPARE(bag.size(), QSize(38, 38));
    }

    // A player's backdrop of any size fills the window, stretched once as it is read and held in the file's
    // three bytes a pixel, not stretched again by its label at every paint.
    void aBackdropOfAnotherSizeFillsTheWindow()
    {
        QImage players(40, 30, QImage::Format_RGB32);
        players.fill(Qt::red);
        // Fons.bmp is written into the game folder before the start, so the program reads it as
        // the backdrop.
        QVERIFY(players.save(QString::fromStdString(folder->path() + "/Fons.bmp"), "BMP"));
        QVERIFY(start());
        const QPixmap shown = form().backdrop->pixmap();
        QVERIFY(!form().backdrop->hasScaledContents());
        QCOMPARE(shown.deviceIndependentSize().toSize(), form().backdrop->size());
        QCOMPARE(form().backdrop->size(), QSize(622, 340));
        // BGR888 is three bytes a pixel, as the file had it. The pixel at (300, 200) lies outside
        // the 40 by 30 source, so being red there shows that the picture was stretched.
        QCOMPARE(shown.toImage().format(), QImage::Format_BGR888);
        QCOMPARE(shown.toImage().pixelColor(300, 200), QColor(Qt::red));
    }

    // A bitmap of the form the program writes comes back byte for byte, undecoded, and is shown as Qt reads it;
    // every other form comes back as decoding and encoding it gives, so the shortcut never changes what is
    // written.
    void aBitmapAsTheProgramWritesItIsKeptAsItIs()
    {
        // Yields nothing for a null image or a failed save; otherwise the BMP bytes Qt writes.
        const auto encoded = [](const QImage& image) -> std::optional<std::string> {
            if (image.isNull())
                return std::nullopt;
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            return image.save(&buffer, "BMP") ? std::optional(bytes.toStdString()) : std::nullopt;
        };
        const auto decoded = [](const std::string& bytes) {
            // fromData guesses the format from the bytes themselves.
            return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
        };
        // Three bytes a pixel and 61 pixels a row: each row padded by one byte. A palette
        // and transparency survive the way back too, only not undecoded.
        QImage odd(61, 3, QImage::Format_RGB32);
        for (int y = 0; y < odd.height(); ++y)
            for (int x = 0; x < odd.width(); ++x)
                odd.setPixel(x, y, qRgb(x * 4, y * 80, 255 - x));
        // A resolution that is not zero gives the "no resolution" case something to remove.
        odd.setDotsPerMeterX(2000);
        const std::string own = encoded(odd).value();
        // Returns a copy of `own` with `count` bytes from `at` set to `value`.
        const auto patched = [&own](std::size_t at, char value, std::size_t count = 1) {
            std::string bytes = own;
            bytes.replace(at, count, count, value);
            return bytes;
        };
        // The 54-byte header is kept with its height field at 22 to 25 set to -3 in little-endian
        // order. A negative height in BMP marks rows stored top down, so the three stored rows are
        // appended in reverse.
        std::string topDown = own.substr(0, 54);
        topDown[25] = '\xff', topDown[24] = '\xff', topDown[23] = '\xff', topDown[22] = '\xfd';
        const std::size_t row = (own.size() - 54) / 3;
        for (int k = 2; k >= 0; --k)
            topDown += own.substr(54 + static_cast<std::size_t>(k) * row, row);
        QImage alpha = odd.convertToFormat(QImage::Format_ARGB32);
        alpha.setPixel(0, 0, qRgba(10, 20, 30, 40));

        struct Case {
            const char* what;
            std::string bytes;
            bool kept;
        };
        // By BMP layout, 38 to 45 hold both resolutions, 46 the count of colours used, and 54 +
        // 183 the first row's padding byte.
        const Case cases[] = {
            {"the drawn backdrop", pictures::asBitmap(PictureId::Backdrop, {}).value(), true},
            {"rows with padding", own, true},
            {"rows from the top down", topDown, false},
            {"no resolution", patched(38, 0, 8), false},
            {"a padding byte set", patched(54 + 61 * 3, 1), false},
            {"colours said to be used", patched(46, 1), false},
            {"a palette", encoded(odd.convertToFormat(QImage::Format_Indexed8)).value(), true},
            {"transparency", encoded(alpha).value(), true},
            {"one byte short", own.substr(0, own.size() - 1), false},
        };
        for (const Case& c : cases) {
            // Whatever the input, asBitmap must equal decoding and re-encoding it, and must equal
            // the input bytes exactly when the case is marked kept.
            const std::optional<std::string> bitmap = pictures::asBitmap(PictureId::FiftyFifty, c.bytes);
            QVERIFY2(bitmap == encoded(decoded(c.bytes)), c.what);
            QVERIFY2((bitmap == c.bytes) == c.kept, c.what);
            // A damaged file is read with whatever memory its missing rows got, so only whole ones compare.
            const QImage shown = pictures::shown(PictureId::FiftyFifty, c.bytes);
            // Only kept cases compare the shown image, in its own format and resolution.
            if (c.kept) {
                QVERIFY2(shown == decoded(c.bytes).convertToFormat(shown.format()), c.what);
                QVERIFY2(shown.dotsPerMeterX() == decoded(c.bytes).dotsPerMeterX(), c.what);
            }
        }
    }

    void closingAsksDuringAGameAndSavesWhenIdle()
    {
        QVERIFY(start());
        newGameByKeys();
        const auto refused = answerBox(this, QStringLiteral("&No"));
        // During a game, closing asks to confirm, and "&No" keeps the window open.
        form().close();
        QCOMPARE(refused->title, QStringLiteral("Confirm"));
        QCOMPARE(refused->text, QStringLiteral("Jūs tiešām gribat pārtraukt spēli?"));
        QVERIFY(form().isVisible());

        QApplication::setActiveWindow(&form());
        QTest::keyClick(&form(), Qt::Key_Escape);
        QVERIFY(!course().running());
        // Once idle, closing saves without asking. Each of the four pictures is written as a
        // loadable BMP, and the backdrop at the window's 622 by 340.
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
        QVERIFY(start());
        // Closing the prompt by its close box starts no game, yet the typed name is still stored
        // under User/U2.
        answerNamePrompt(QStringLiteral("Anna Bērziņa"), [](NamePrompt& prompt) { prompt.close(); });
        form().newGameItem->trigger();
        QVERIFY(!course().running());
        QCOMPARE(IniFile::game().readString("User", "U2", ""), std::string("Anna Bērziņa"));

        QVERIFY(start());
        // A second start reads the stored name back into the prompt's field.
        QCOMPARE(program->namePrompt->nameField->text(), QStringLiteral("Anna Bērziņa"));
        newGameByKeys(QStringLiteral("Anna"));
        QVERIFY(course().running());
        QCOMPARE(program->namePrompt->windowTitle(), QStringLiteral("Iepazīsimies!"));
        QCOMPARE(program->namePrompt->confirmButton->text(), QStringLiteral("&Tālāk>>"));
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
