// The About window, the menu "&Palīdzība" and F1 played through the widgets: the scripted desktop records the
// help topics and addresses asked for; the real one shows the About window modally over a paused countdown,
// opens the help window and hands addresses to the desktop's "open".
#include "app/DesktopHost.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "game/Addresses.h"
#include "platform/HelpViewer.h"
#include "platform/Labels.h"
#include "platform/LedDisplay.h"
#include "tests/FakeHost.h"
#include "tests/windows/GameFolder.h"
#include "tests/windows/Modal.h"
#include "windows/AboutWindow.h"
#include "windows/NamePrompt.h"
#include "windows/AddQuestionWindow.h"
#include "windows/ResultsWindow.h"
#include "windows/OptionsWindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>
#include <memory>

class HelpWindowsTest : public QObject {
    Q_OBJECT

public slots:
    void openedByDesktop(const QUrl& url) { opened << url.toString(); }

private:
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Program> program;
    QStringList opened;

    FakeHost& fake() { return static_cast<FakeHost&>(*host); }
    MainWindow& form() { return *program->LuckyForm; }
    AboutWindow& about() { return *program->AbtPrgForm; }

    template <class Host>
    void startProgram()
    {
        for (int level = 0; level < kLevelCount; ++level)
            folder->writeQuestionFile(level, "Question\r\nRight*\r\nWrong b\r\nWrong c\r\nWrong d\r\n");
        if constexpr (std::is_same_v<Host, DesktopHost>)
            host = std::make_unique<DesktopHost>(std::filesystem::path(VELMORA_DATA_DIR) / "help");
        else
            host = std::make_unique<Host>();
        program = std::make_unique<Program>(*host);
        QVERIFY(program->Start());
        if constexpr (std::is_same_v<Host, DesktopHost>)
            static_cast<DesktopHost&>(*host).attach(*program);
        else
            fake().onNamePrompt = [this] { program->Pasword->Button1->click(); };
        form().show();
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }
    HelpViewer* helpViewer() const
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
    // Remembered window positions go to a store of the tests' own, not the player's.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openedByDesktop");
    }
    void cleanupTestCase()
    {
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    void init()
    {
        folder = std::make_unique<GameFolder>();
        QVERIFY(folder->isValid());
        opened.clear();
    }
    void cleanup()
    {
        program.reset();
        host.reset();
        folder.reset();
    }

    void theAboutWindow()
    {
        startProgram<FakeHost>();
        QCOMPARE(about().windowTitle(), QStringLiteral("Par spēli"));
        QCOMPARE(about().size(), QSize(449, 280));
        QCOMPARE(about().Panel1->geometry(), QRect(2, 8, 439, 225));
        QCOMPARE(about().Panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(about().programIcon->geometry(), QRect(8, 8, 38, 57));
        QVERIFY(!about().programIcon->pixmap().isNull());
        QVERIFY(!about().programIcon->accessibleName().isEmpty());
        // The program's icon is every window's.
        for (const QWidget* window : std::initializer_list<const QWidget*>{&form(), &about(), program->Pasword.get()})
            QCOMPARE(window->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));

        struct Text {
            QLabel* label;
            QPoint place;
            QString text;
            int pixels;
            bool bold;
        };
        const Text texts[] = {
            {about().ProductName, {89, 10}, QStringLiteral("\" Zināšanu spēles datorvariants\""), 11, true},
            {about().Version, {185, 32}, QStringLiteral("Versija:  2a"), 11, true},
            {about().Label4, {144, 56}, QStringLiteral("Autors:"), 13, true},
            {about().Label2, {49, 96}, QStringLiteral("Pirmos jautājumus palīdzēja izdomāt :"), 11, true},
            {about().Label6, {24, 168}, QStringLiteral("Spēles, jaunākās versijas un jautājumu failus var meklēt: "), 13, true},
            {about().Label1, {24, 136}, about().Label1->text(), 13, true},
            {about().Copyright, {209, 59}, QStringLiteral(" ") + QString::fromStdString(address::authorMail()), 11, true},
            {about().Label5, {264, 96}, QString::fromStdString(address::secondContributorMail()), 11, false},
            {about().Label3, {224, 136}, QString::fromStdString(address::firstContributorMail()), 13, false},
            {about().Label7, {144, 192}, QString::fromStdString(address::homePage()), 13, false},
        };
        for (const Text& t : texts) {
            QCOMPARE(t.label->text(), t.text);
            QCOMPARE(t.label->pos(), t.place);
            QCOMPARE(t.label->font().pixelSize(), t.pixels);
            QCOMPARE(t.label->font().bold(), t.bold);
            QCOMPARE(t.label->textFormat(), Qt::PlainText);
        }
        QCOMPARE(about().Label1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(!about().Label1->text().isEmpty());
        for (ClickableLabel* link : {about().Copyright, about().Label5, about().Label3, about().Label7}) {
            QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(!link->accessibleDescription().isEmpty());
        }
        QCOMPARE(about().OKButton->text(), QStringLiteral("Labi"));
        QCOMPARE(about().OKButton->geometry(), QRect(178, 244, 75, 25));
        QVERIFY(about().OKButton->isDefault());
    }

    void theHelpMenuAndTheAboutLinksHandTheirAddressesToTheDesktop()
    {
        startProgram<FakeHost>();
        for (QAction* item : {form().Paldzba2, form().Saturs1, form().SkattWWWlapu1, form().Sttpastu1, form().Par1})
            QVERIFY(item->isEnabled());
        QCOMPARE(form().Saturs1->text(), QStringLiteral("Jauni jautājumu faili"));
        QCOMPARE(form().SkattWWWlapu1->text(), QStringLiteral("Skatīt  &WWW lapu"));
        QCOMPARE(form().Sttpastu1->text(), QStringLiteral("&Sūtīt @ pastu"));
        form().Saturs1->trigger();
        form().SkattWWWlapu1->trigger();
        form().Sttpastu1->trigger();
        form().Paldzba2->trigger();
        about().show();
        for (ClickableLabel* link : {about().Copyright, about().Label3, about().Label5, about().Label7})
            QTest::mouseClick(link, Qt::LeftButton);
        const std::vector<std::string> expected = {
            address::questFilesPage(), address::homePage(), address::mailTo(address::authorMail()),
            address::mailTo(address::authorMail()), address::mailTo(address::firstContributorMail()),
            address::mailTo(address::secondContributorMail()), address::authorPage()};
        QCOMPARE(fake().addresses, expected);
        QCOMPARE(fake().helpTopics, std::vector<int>{kHelpContents});
    }

    // F1 asks for the topic of the window it is pressed in: the main window's, the question's while the pointer
    // rests on the question, the contents in the About window, and each other window's own topic.
    void f1AsksForTheTopicOfItsWindow()
    {
        startProgram<FakeHost>();
        QTest::keyClick(&form(), Qt::Key_F1);
        form().NewItem->trigger();
        QVERIFY(form().QuestLabel->isVisible());
        QTest::mouseMove(form().QuestLabel);
        QTest::keyClick(&form(), Qt::Key_F1);
        QTest::mouseMove(form().Image1, QPoint(600, 10));
        QTest::keyClick(&form(), Qt::Key_F1);
        for (SecondaryWindow* window : std::initializer_list<SecondaryWindow*>{
                 program->AbtPrgForm.get(), program->Opcijas.get(), program->FormAdd.get(), program->Rezultati.get()}) {
            window->show();
            QApplication::setActiveWindow(window);
            QTest::keyClick(window, Qt::Key_F1);
            window->hide();
        }
        QCOMPARE(fake().helpTopics, (std::vector<int>{kHelpMainWindow, kHelpQuestion, kHelpMainWindow, kHelpContents,
                                                      kHelpOptions, kHelpAddQuestion, kHelpResults}));
    }

    // "P&ar ..." stops the countdown while the window is up; Enter presses "Labi", which lets it go on; the
    // close box leaves it standing until the next question.
    void theAboutWindowPausesTheCountdown()
    {
        startProgram<DesktopHost>();
        program->Pasword->Edit1->setText(QStringLiteral("Ilze"));
        QTimer::singleShot(0, this, [this] { program->Pasword->Button1->click(); });
        form().NewItem->trigger();
        QApplication::setActiveWindow(&form());
        QMetaObject::invokeMethod(form().Timer1, "timeout");
        QMetaObject::invokeMethod(form().Timer1, "timeout");
        const QString seconds = form().SecondsLabel->text();

        for (const bool byLabi : {true, false}) {
            bool paused = false;
            whenShown<AboutWindow>(this, [&](AboutWindow&) {
                paused = !form().Timer1->isActive() && form().SecondsLabel->text() == seconds;
                if (byLabi)
                    QTest::keyClick(&about(), Qt::Key_Return);
                else
                    about().close();
            });
            form().Par1->trigger();
            QVERIFY(paused);
            QVERIFY(!about().isVisible());
            QCOMPARE(form().Timer1->isActive(), byLabi);
            QCOMPARE(form().SecondsLabel->text(), seconds);
        }
    }

    // The installed help comes first, even when the game folder has a copy; addresses go to the desktop's "open".
    void theDesktopShowsTheHelpAndOpensTheAddresses()
    {
        startProgram<DesktopHost>();
        host->OpenHelpTopic(kHelpResults);
        HelpViewer* viewer = helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        const QUrl shown = viewer->browser->source();
        QCOMPARE(shown.fileName(), QStringLiteral("rezultati.html"));
        QCOMPARE(shown.fragment(), QStringLiteral("saraksts"));
        QVERIFY(!shown.toLocalFile().startsWith(QDir::currentPath()));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Velmora: miljonāru saraksts"));

        QDir().mkpath(QStringLiteral("help"));
        for (const char* page : {"help/index.html", "help/spele.html"}) {
            QFile file(QString::fromLatin1(page));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><head><title>Own</title></head><body><a name=\"Sp_sakums\">x</a></body></html>");
        }
        QApplication::setActiveWindow(&form());
        QTest::keyClick(&form(), Qt::Key_F1);
        QCOMPARE(viewer->browser->source().fileName(), QStringLiteral("spele.html"));
        QVERIFY(!viewer->browser->source().toLocalFile().startsWith(QDir::currentPath()));
        QVERIFY(viewer->windowTitle() != QStringLiteral("Own"));

        form().SkattWWWlapu1->trigger();
        form().Sttpastu1->trigger();
        QCOMPARE(opened, (QStringList{QString::fromStdString(address::homePage()),
                                      QString::fromStdString(address::mailTo(address::authorMail()))}));
    }
};

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"

using namespace velmora;
