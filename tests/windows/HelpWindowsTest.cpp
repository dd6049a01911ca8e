// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window, the menu "&Palīdzība" and F1 played through the widgets: the scripted desktop records the
// help topics and addresses asked for; the real one shows the About window modally over a paused countdown,
// opens the help window and hands addresses to the desktop's "open".
#include "game/Addresses.h"
#include "game/Help.h"
#include "platform/HelpViewer.h"
#include "platform/Labels.h"
#include "platform/LedDisplay.h"
#include "platform/Look.h"
#include "tests/windows/WindowTest.h"
#include "windows/AboutWindow.h"
#include "windows/AddQuestionWindow.h"
#include "windows/NamePrompt.h"
#include "windows/OptionsWindow.h"
#include "windows/PhoneBookEditor.h"
#include "windows/PhoneWindow.h"
#include "windows/ResultsWindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

using namespace velmora;

// Every test starts its own program, in one of two ways. The scripted desktop leaves what was
// asked for in fakes->desktop. The real desktop's addresses reach openedByDesktop through the URL
// handlers that initTestCase installs, and its help shows in a real HelpViewer.
class HelpWindowsTest : public WindowTest {
    Q_OBJECT

public slots:
    // QDesktopServices finds this handler by its method name and passes it the QUrl, so it has to
    // stay a slot under that exact name. Each address is appended in the order it was opened.
    void openedByDesktop(const QUrl& url) { opened << url.toString(); }

private:
    // The addresses the real desktop was asked to open, in order. init empties it, so each test
    // sees only its own.
    QStringList opened;

    // Dereferences program->aboutWindow, so it is only usable after a start in the current test
    // has succeeded.
    AboutWindow& about() { return *program->aboutWindow; }

    // The && skips activating the main window when the scripted start fails, and the test then
    // fails on the returned false.
    bool startOnScript() { return startScripted() && activateMainWindow(); }
    // The real desktop, with the help shipped beside the question bank as the installed one.
    bool startOnDesktop()
    {
        // VELMORA_DATA_DIR is given by the build; its "help" subfolder is what startProgram
        // receives as the help location.
        return startProgram(std::filesystem::path(VELMORA_DATA_DIR) / "help") && activateMainWindow();
    }
    // Looks among the top-level widgets first and then among all widgets, in case the viewer is
    // parented to another window. qobject_cast yields null for every other type, and nullptr comes
    // back when no viewer exists yet.
    static HelpViewer* helpViewer()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<HelpViewer*>(window))
                return viewer;
        for (QWidget* window : QApplication::allWidgets())
            if (auto* viewer = qobject_cast<HelpViewer*>(window))
                return viewer;
        return nullptr;
    }

private slots:
    // The desktop's "open" is caught here, so that no browser or mail program starts.
    void initTestCase()
    {
        // The base setup runs before the handlers are registered.
        WindowTest::initTestCase();
        // Both schemes are routed to this object, so QDesktopServices::openUrl calls
        // openedByDesktop instead of the system's handler for them.
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openedByDesktop");
    }
    void cleanupTestCase()
    {
        // Unregistering keeps QDesktopServices from holding a pointer to this object once the test
        // case is over.
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    void init()
    {
        WindowTest::init();
        // Every level gets a one-question file, because the start needs all kLevelCount files to
        // be present.
        for (int level = 0; level < kLevelCount; ++level)
            folder->writeQuestionFile(level, "Question\r\nRight*\r\nWrong b\r\nWrong c\r\nWrong d\r\n");
        // Clearing here keeps each test's comparison of opened limited to what that test did.
        opened.clear();
    }

    void theAboutWindow()
    {
        QVERIFY(startOnScript());
        QCOMPARE(about().windowTitle(), QStringLiteral("Par spēli"));
        // The dialog's size and every widget position below are exact pixels, so any layout change
        // in AboutWindow shows up here.
        QCOMPARE(about().size(), QSize(449, 280));
        QCOMPARE(about().panel->geometry(), QRect(2, 8, 439, 225));
        QCOMPARE(about().panel->frameShadow(), QFrame::Sunken);
        QCOMPARE(about().programIcon->geometry(), QRect(8, 8, 38, 57));
        QVERIFY(!about().programIcon->pixmap().isNull());
        QVERIFY(!about().programIcon->accessibleName().isEmpty());
        // The program's icon is every window's, at the sizes of title bars and taskbars.
        for (const QWidget* window : std::initializer_list<const QWidget*>{&mainWindow(), &about(), program->namePrompt.get()})
            QCOMPARE(window->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));

        // One expected label: its text, position, pixel font size and boldness.
        struct Text {
            QLabel* label;
            QPoint place;
            QString text;
            int pixels;
            bool bold;
        };
        // The thanks caption is compared with its own text, so only its place and font are pinned
        // here; that the text is not empty is checked separately below.
        const Text texts[] = {
            {about().productName, {89, 10}, QStringLiteral("\" Zināšanu spēles datorvariants\""), 11, true},
            {about().version, {185, 32}, QStringLiteral("Versija:  2a"), 11, true},
            {about().authorCaption, {144, 56}, QStringLiteral("Autors:"), 13, true},
            {about().firstQuestionsCaption, {49, 96}, QStringLiteral("Pirmos jautājumus palīdzēja izdomāt :"), 11, true},
            {about().whereToLookCaption, {24, 168}, QStringLiteral("Spēles, jaunākās versijas un jautājumu failus var meklēt: "), 13, true},
            {about().thanksCaption, {24, 136}, about().thanksCaption->text(), 13, true},
            {about().authorMail, {209, 59}, QStringLiteral(" ") + QString::fromStdString(address::authorMail()), 11, true},
            {about().secondContributorMail, {264, 96}, QString::fromStdString(address::secondContributorMail()), 11, false},
            {about().firstContributorMail, {224, 136}, QString::fromStdString(address::firstContributorMail()), 13, false},
            {about().homePageLink, {144, 192}, QString::fromStdString(address::homePage()), 13, false},
        };
        // Qt::PlainText means no label interprets its text as markup, so each one shows exactly
        // the string compared.
        for (const Text& t : texts) {
            QCOMPARE(t.label->text(), t.text);
            QCOMPARE(t.label->pos(), t.place);
            QCOMPARE(t.label->font().pixelSize(), t.pixels);
            QCOMPARE(t.label->font().bold(), t.bold);
            QCOMPARE(t.label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(about().thanksCaption->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(!about().thanksCaption->text().isEmpty());
        // The four clickable labels must look like links: blue text, underlined, a pointing-hand
        // cursor, and an accessible description.
        for (ClickableLabel* link : {about().authorMail, about().secondContributorMail, about().firstContributorMail,
                                     about().homePageLink}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!link->accessibleDescription().isEmpty());
        }
        QCOMPARE(about().okButton->text(), QStringLiteral("Labi"));
        QCOMPARE(about().okButton->geometry(), QRect(178, 244, 75, 25));
        // Being the default button lets Enter anywhere in the dialog press "Labi", which
        // theAboutWindowPausesTheCountdown relies on.
        QVERIFY(about().okButton->isDefault());
    }

    // Each link is reached by Tab from "Labi", in the order they stand, and opened by Enter.
    void theAboutLinksAreOpenedByTheKeys()
    {
        QVERIFY(startOnScript());
        // Activating the window by hand gives keyboard focus to it on a platform with no window
        // manager.
        about().show();
        QApplication::setActiveWindow(&about());
        about().okButton->setFocus();
        // Four rounds of Tab then Return. Each Tab moves to the next link and each Return opens
        // the focused link instead of pressing the default button, which is why the window is
        // still visible afterwards.
        for (int k = 0; k < 4; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(about().isVisible());
        // The order follows the labels' positions from top to bottom: author at y 59, second
        // contributor at y 96, first contributor at y 136, and the home-page label at y 192, which
        // opens authorPage.
        const std::vector<std::string> expected = {
            address::mailTo(address::authorMail()), address::mailTo(address::secondContributorMail()),
            address::mailTo(address::firstContributorMail()), address::authorPage()};
        QCOMPARE(fakes->desktop.addresses, expected);
        // A fifth Tab wraps back to "Labi", so the focus chain holds only the button and the four
        // links.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about().okButton);
    }

    // What only a shown window needs is left to its first show, and is there once it is shown: the windows'
    // fonts, their texts sized to fit, the About window's large icon.
    void aWindowIsFinishedAsItIsFirstShown()
    {
        QVERIFY(startOnScript());
        // Each window is shown once so that its first-show setup runs, then hidden again so it
        // does not stay as a visible top-level window.
        for (QWidget* window : std::initializer_list<QWidget*>{program->optionsWindow.get(), program->addQuestionWindow.get(),
                                                              program->phoneWindow.get(), program->phoneBookEditor.get(),
                                                              program->resultsWindow.get(), program->namePrompt.get()}) {
            window->show();
            QCOMPARE(window->font().family(), QStringLiteral("MS Sans Serif"));
            // The name prompt is checked for the font family only; its pixel size is not pinned.
            if (window != program->namePrompt.get())
                QCOMPARE(window->font().pixelSize(), 11);
            window->hide();
        }
        AddQuestionWindow& add = *program->addQuestionWindow;
        QCOMPARE(add.questionGroup->font().pixelSize(), 13);
        QCOMPARE(add.answerGroup->font().family(), QStringLiteral("Times New Roman"));
        for (QRadioButton* mark : add.rightAnswerMarks)
            QCOMPARE(mark->size(), mark->sizeHint());
        // The first edit field takes the question editor's fieldFont as converted by toQFont.
        QCOMPARE(add.fields[0]->font(), toQFont(program->game.questionEditor().view().fieldFont));

        // The 256 by 256 icon is expected only now that the About window has been shown for the
        // first time.
        about().show();
        QCOMPARE(about().programIcon->pixmap().size(), QSize(256, 256));
        // static_cast lets the ClickableLabel sit in a list of QLabel pointers.
        for (QLabel* text : {about().productName, about().authorCaption, static_cast<QLabel*>(about().homePageLink)})
            QCOMPARE(text->size(), text->sizeHint());
        about().hide();
        program->phoneWindow->show();
        for (QLabel* name : program->phoneWindow->names)
            QCOMPARE(name->size(), name->sizeHint());
        program->phoneWindow->hide();
    }

    void theHelpMenuAndTheAboutLinksHandTheirAddressesToTheDesktop()
    {
        QVERIFY(startOnScript());
        MainWindow& main = mainWindow();
        // All five help-menu items are enabled before any game has started.
        for (QAction* item : {main.helpItem, main.questionFilesItem, main.homePageItem, main.mailItem, main.aboutItem})
            QVERIFY(item->isEnabled());
        QCOMPARE(main.questionFilesItem->text(), QStringLiteral("Jauni jautājumu faili"));
        QCOMPARE(main.homePageItem->text(), QStringLiteral("Skatīt  &WWW lapu"));
        QCOMPARE(main.mailItem->text(), QStringLiteral("&Sūtīt @ pastu"));
        // Three items hand addresses to the desktop; helpItem asks for a help topic instead.
        main.questionFilesItem->trigger();
        main.homePageItem->trigger();
        main.mailItem->trigger();
        main.helpItem->trigger();
        about().show();
        // The links are clicked out of their standing order, so the expected list checks that each
        // label opens its own address rather than a position.
        for (ClickableLabel* link : {about().authorMail, about().firstContributorMail, about().secondContributorMail,
                                     about().homePageLink})
            QTest::mouseClick(link, Qt::LeftButton);
        // The first three addresses come from the menu items and the last four from the clicks.
        // The menu's home-page item opens homePage, while the About window's home-page label opens
        // authorPage.
        const std::vector<std::string> expected = {
            address::questFilesPage(), address::homePage(), address::mailTo(address::authorMail()),
            address::mailTo(address::authorMail()), address::mailTo(address::firstContributorMail()),
            address::mailTo(address::secondContributorMail()), address::authorPage()};
        QCOMPARE(fakes->desktop.addresses, expected);
        // Only helpItem asked for a topic, the contents.
        QCOMPARE(fakes->desktop.helpTopics, std::vector<int>{kHelpContents});
    }

    // F1 asks for the topic of the window it is pressed in: the main window's, the question's while the pointer
    // rests on the question, the contents in the About window, and each other window's own topic.
    void f1AsksForTheTopicOfItsWindow()
    {
        QVERIFY(startOnScript());
        MainWindow& main = mainWindow();
        // Before any game, F1 in the main window asks for the main window's topic.
        QTest::keyClick(&main, Qt::Key_F1);
        main.newGameItem->trigger();
        // A visible question label confirms that a game is running, so the pointer can rest on it.
        QVERIFY(main.questionLabel->isVisible());
        QTest::mouseMove(main.questionLabel);
        QTest::keyClick(&main, Qt::Key_F1);
        // Moving the pointer to a spot on the backdrop away from the question brings F1 back to
        // the main window's topic.
        QTest::mouseMove(main.backdrop, QPoint(600, 10));
        QTest::keyClick(&main, Qt::Key_F1);
        for (SecondaryWindow* window : std::initializer_list<SecondaryWindow*>{
                 program->aboutWindow.get(), program->optionsWindow.get(), program->addQuestionWindow.get(),
                 program->resultsWindow.get()}) {
            window->show();
            // Activated by hand because the offscreen platform has no window manager to do it.
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, Qt::Key_F1);
            window->hide();
        }
        // Seven entries for seven F1 presses: three in the main window and one in each of the four
        // secondary windows.
        QCOMPARE(fakes->desktop.helpTopics, (std::vector<int>{kHelpMainWindow, kHelpQuestion, kHelpMainWindow, kHelpContents,
                                                              kHelpOptions, kHelpAddQuestion, kHelpResults}));
    }

    // "P&ar ..." stops the countdown while the window is up; Enter presses "Labi", which lets it go on; the
    // close box leaves it standing until the next question.
    void theAboutWindowPausesTheCountdown()
    {
        QVERIFY(startOnDesktop());
        MainWindow& main = mainWindow();
        program->namePrompt->nameField->setText(QStringLiteral("Ilze"));
        // The prompt runs as the trigger below opens it, so its confirm is queued on a zero-delay
        // timer that fires inside the prompt's own event loop.
        QTimer::singleShot(0, this, [this] { program->namePrompt->confirmButton->click(); });
        main.newGameItem->trigger();
        QApplication::setActiveWindow(&main);
        // The countdown is advanced by hand, twice, so that `seconds` holds a value from the
        // middle of the countdown.
        QMetaObject::invokeMethod(main.countdownTimer, "timeout");
        QMetaObject::invokeMethod(main.countdownTimer, "timeout");
        const QString seconds = main.secondsDisplay->text();

        // "Labi" is tried first because it restarts the timer. If the close box went first, the
        // timer would already be stopped when the second round began, and `paused` would hold
        // trivially.
        for (const bool byLabi : {true, false}) {
            bool paused = false;
            // The check runs while the About window is up, so `paused` records the timer and
            // display as they are during the dialog, before it is closed one way or the other.
            whenShown<AboutWindow>(this, [&](AboutWindow&) {
                paused = !main.countdownTimer->isActive() && main.secondsDisplay->text() == seconds;
                if (byLabi)
                    QTest::keyClick(&about(), Qt::Key_Return);
                else
                    about().close();
            });
            // trigger returns only after the About window has closed, so the checks that follow
            // see the state after closing.
            main.aboutItem->trigger();
            QVERIFY(paused);
            QVERIFY(!about().isVisible());
            // The timer runs again only after "Labi"; in both rounds the shown seconds are
            // unchanged.
            QCOMPARE(main.countdownTimer->isActive(), byLabi);
            QCOMPARE(main.secondsDisplay->text(), seconds);
        }
    }

    // The installed help comes first, even when the game folder has a copy; addresses go to the desktop's "open".
    void theDesktopShowsTheHelpAndOpensTheAddresses()
    {
        QVERIFY(startOnDesktop());
        // The results topic opens rezultati.html at the anchor "saraksts", and the window takes
        // its title from that page.
        desktop->openHelpTopic(kHelpResults);
        HelpViewer* viewer = helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        const QUrl shown = viewer->browser->source();
        QCOMPARE(shown.fileName(), QStringLiteral("rezultati.html"));
        QCOMPARE(shown.fragment(), QStringLiteral("saraksts"));
        // The current directory is the game folder, so a path outside it shows that the page came
        // from the data directory.
        QVERIFY(!shown.toLocalFile().startsWith(QDir::currentPath()));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Velmora: miljonāru saraksts"));

        // A game-folder copy with its own title "Own" is written, so a viewer that preferred the
        // folder's pages would show that title.
        QDir().mkpath(QStringLiteral("help"));
        for (const char* page : {"help/index.html", "help/spele.html"}) {
            QFile file(QString::fromLatin1(page));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><head><title>Own</title></head><body><a name=\"Sp_sakums\">x</a></body></html>");
        }
        QApplication::setActiveWindow(&mainWindow());
        QTest::keyClick(&mainWindow(), Qt::Key_F1);
        QCOMPARE(viewer->browser->source().fileName(), QStringLiteral("spele.html"));
        QVERIFY(!viewer->browser->source().toLocalFile().startsWith(QDir::currentPath()));
        QVERIFY(viewer->windowTitle() != QStringLiteral("Own"));

        // On the real desktop both items go to QDesktopServices, and the handlers catch them into
        // `opened`.
        mainWindow().homePageItem->trigger();
        mainWindow().mailItem->trigger();
        QCOMPARE(opened, (QStringList{QString::fromStdString(address::homePage()),
                                      QString::fromStdString(address::mailTo(address::authorMail()))}));
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
