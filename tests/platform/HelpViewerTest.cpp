// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: a page at its anchor, back and forward through what was seen, the contents, and a help
// opened over a modal window that stays open when that window closes.
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <filesystem>

#include <sys/stat.h>

namespace velmora {

// Writes the pages into `pages` once, in `initTestCase`; the slots then open them through `page`.
// The temporary folder lasts as long as the test object does.
class HelpViewerTest : public QObject {
    Q_OBJECT

    QTemporaryDir pages;

    // Splits the name at its first '#': the part before it becomes a local file URL in `pages`,
    // the rest the fragment. "b.html#divi" gives …/b.html with fragment "divi"; with no '#',
    // `indexOf` gives -1, and `left(-1)` keeps the whole name.
    QUrl page(const QString& name) const
    {
        const int hash = name.indexOf(QLatin1Char('#'));
        QUrl url = QUrl::fromLocalFile(pages.filePath(name.left(hash)));
        if (hash >= 0)
            url.setFragment(name.mid(hash + 1));
        return url;
    }

private slots:
    void initTestCase()
    {
        // Three linked pages: index links to a, and a links to b at the anchor "divi". Each title
        // is what the window title must show.
        const std::pair<const char*, const char*> files[] = {
            {"index.html", "<html><head><title>Saturs</title></head><body><a href=\"a.html\">a</a></body></html>"},
            {"a.html", "<html><head><title>Lapa A</title></head><body><a href=\"b.html#divi\">b</a></body></html>"},
            {"b.html", "<html><head><title>Lapa B</title></head><body><p>viens</p><a name=\"divi\">divi</a></body></html>"},
        };
        for (const auto& [name, html] : files) {
            QFile file(pages.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file is closed when its `QFile` leaves scope at the end of the iteration,
            // before any test reads it.
            file.write(html);
        }
    }

    void backForwardAndTheContents()
    {
        HelpViewer viewer;
        // Index is passed as the contents page and a.html as the page shown; the window's title
        // follows the shown page's title.
        viewer.showPlace(page("index.html"), page("a.html"), nullptr);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Lapa A"));
        // Nothing has been seen before the first page, so neither way through the history is open.
        QVERIFY(!viewer.backButton->isEnabled());
        QVERIFY(!viewer.forwardButton->isEnabled());
        QVERIFY(!viewer.browser->accessibleName().isEmpty());

        viewer.browser->setSource(page("b.html#divi"));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Lapa B"));
        QVERIFY(viewer.backButton->isEnabled());
        QApplication::setActiveWindow(&viewer);
        // Alt+Left must go back one page, to a.html, which opens the way forward again.
        QTest::keyClick(viewer.browser, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(viewer.browser->source(), page("a.html"));
        QVERIFY(viewer.forwardButton->isEnabled());
        QTest::mouseClick(viewer.forwardButton, Qt::LeftButton);
        QCOMPARE(viewer.browser->source(), page("b.html#divi"));
        // The contents button goes to the index page, whose title is "Saturs".
        QTest::mouseClick(viewer.contentsButton, Qt::LeftButton);
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Saturs"));

        // A caret that the keys move, for a screen reader to read the text line by line and letter by letter.
        const int before = viewer.browser->textCursor().position();
        QTest::keyClick(viewer.browser, Qt::Key_Right);
        QCOMPARE(viewer.browser->textCursor().position(), before + 1);

        // Esc in the page closes the whole help window.
        QTest::keyClick(viewer.browser, Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
    }

    void aHelpOverAModalWindowOutlivesIt()
    {
        QWidget main;
        main.show();
        QDialog options(&main);
        options.setModal(true);
        options.show();
        // Made with `new` and no parent: once `showPlace` gives it the dialog as parent, and then
        // `main`, it is deleted with `main` at the end of the test.
        auto* viewer = new HelpViewer;
        viewer->showPlace(page("index.html"), page("b.html#divi"), &options);
        QCOMPARE(viewer->parentWidget(), &options);
        QVERIFY(viewer->isVisible());
        // When the modal dialog is hidden, the viewer must move up to the dialog's parent and stay
        // open on the same page.
        options.hide();
        QCOMPARE(viewer->parentWidget(), &main);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->browser->source(), page("b.html#divi"));
    }
    // The loader takes regular files of the help folder up to the limit, and nothing else, without waiting.
    void theLoaderReadsOnlyRegularFilesOfItsFolder()
    {
        QTemporaryDir root;
        const QString help = root.filePath(QStringLiteral("help"));
        QVERIFY(QDir().mkpath(help + QStringLiteral("/pictures")));
        const auto put = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        put(help + QStringLiteral("/index.html"), "<p>sveiki</p>");
        put(help + QStringLiteral("/pictures/a.png"), "png");
        put(root.filePath(QStringLiteral("secret.txt")), "secret");
        // Each entry set up here is one that the loader must refuse or read: a pipe, a link out of
        // the folder, a link to a device, a file one byte over the limit, and a file of exactly
        // the limit.
        QCOMPARE(::mkfifo(QFile::encodeName(help + QStringLiteral("/pipe.png")).constData(), 0600), 0);
        QVERIFY(QFile::link(root.filePath(QStringLiteral("secret.txt")), help + QStringLiteral("/link.html")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), help + QStringLiteral("/zero.png")));
        put(help + QStringLiteral("/huge.png"), "");
        std::filesystem::resize_file(std::filesystem::path(QFile::encodeName(help + QStringLiteral("/huge.png")).toStdString()),
                                     static_cast<std::uintmax_t>(kHelpFileLimit) + 1);
        put(help + QStringLiteral("/largest.png"), QByteArray(kHelpFileLimit, 'x'));

        const auto in = [&help](const char* name) { return QUrl::fromLocalFile(help + QLatin1Char('/') + QLatin1String(name)); };
        QCOMPARE(loadHelpFile(help, in("index.html")), std::optional<QByteArray>("<p>sveiki</p>"));
        QCOMPARE(loadHelpFile(help, in("pictures/a.png")), std::optional<QByteArray>("png"));
        // A file of exactly `kHelpFileLimit` bytes is read in full; one byte more, as in huge.png,
        // is refused.
        QCOMPARE(loadHelpFile(help, in("largest.png"))->size(), kHelpFileLimit);
        const std::pair<const char*, QUrl> refused[] = {
            {"a named pipe", in("pipe.png")},
            {"a link out of the folder", in("link.html")},
            {"a link to a device", in("zero.png")},
            {"a device", QUrl::fromLocalFile(QStringLiteral("/dev/zero"))},
            {"a file beside the folder", QUrl::fromLocalFile(root.filePath(QStringLiteral("secret.txt")))},
            {"a way out by ..", in("../secret.txt")},
            {"a file over the limit", in("huge.png")},
            {"the folder", in("pictures")},
            {"nothing", in("missing.html")},
            {"another scheme", QUrl(QStringLiteral("https://example.org/index.html"))},
        };
        // Each case must give an empty optional, named in the failure message by its description.
        for (const auto& [what, url] : refused)
            QVERIFY2(!loadHelpFile(help, url), what);
        // Even with /dev as the help folder, the device is refused, so the refusal does not rest
        // on the folder alone.
        QVERIFY(!loadHelpFile(QStringLiteral("/dev"), QUrl::fromLocalFile(QStringLiteral("/dev/zero"))));

        // A page whose picture is a pipe and whose style is beside the folder still shows, at once.
        put(help + QStringLiteral("/page.html"),
            "<html><head><title>Lapa</title><link rel=\"stylesheet\" href=\"../secret.txt\"></head>"
            "<body><img src=\"pipe.png\"><img src=\"zero.png\"></body></html>");
        HelpViewer viewer;
        // The page's stylesheet points beside the folder and its pictures at a pipe and a device;
        // all must be refused while the page still shows.
        viewer.showPlace(in("index.html"), in("page.html"), nullptr);
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Lapa"));
        QVERIFY(viewer.browser->document()->size().height() > 0); // laid out, its pictures asked for
    }

    void onlyWebPagesAndTheGamesOwnMailGoToTheDesktop()
    {
        // Only mail to these addresses may go to the desktop.
        const QStringList own = {QStringLiteral("autors@velmora.example")};
        // Each link is paired with whether the desktop should open it: web schemes in any case
        // with a host, and mailto only to the game's own address; others, such as a relative page
        // or an empty link, stay out.
        const std::pair<const char*, bool> links[] = {
            {"http://velmora.example/velmora", true},
            {"HTTPS://velmora.example/", true},
            {"mailto:autors@velmora.example", true},
            {"mailto:someone@else.example", false},
            {"javascript:alert(1)", false},
            {"smb://server/share/file.exe", false},
            {"file:///etc/passwd", false},
            {"velmora-custom:run", false},
            {"ftp://velmora.example/", false},
            {"http:///no-host", false},
            {"spele.html", false},
            {"", false},
        };
        // The link is a Latin-1 literal, and the same text names the case on a failure.
        for (const auto& [link, opened] : links)
            QVERIFY2(isLinkForTheDesktop(QUrl(QString::fromLatin1(link)), own) == opened, link);
    }
};

// Runs every private slot of the test with the given arguments and returns what `QTest::qExec`
// returns.
int runHelpViewerTest(int argc, char** argv)
{
    HelpViewerTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "HelpViewerTest.moc"
