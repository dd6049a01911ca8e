// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: a page at its anchor, back and forward through what was seen, the contents, and a help
// opened over a modal window that stays open when that window closes.
#include "platform/HelpViewer.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace velmora {

class HelpViewerTest : public QObject {
    Q_OBJECT

    QTemporaryDir pages;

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
        const std::pair<const char*, const char*> files[] = {
            {"index.html", "<html><head><title>Saturs</title></head><body><a href=\"a.html\">a</a></body></html>"},
            {"a.html", "<html><head><title>Lapa A</title></head><body><a href=\"b.html#divi\">b</a></body></html>"},
            {"b.html", "<html><head><title>Lapa B</title></head><body><p>viens</p><a name=\"divi\">divi</a></body></html>"},
        };
        for (const auto& [name, html] : files) {
            QFile file(pages.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(html);
        }
    }

    void backForwardAndTheContents()
    {
        HelpViewer viewer;
        viewer.showPlace(page("index.html"), page("a.html"), nullptr);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Lapa A"));
        QVERIFY(!viewer.backButton->isEnabled());
        QVERIFY(!viewer.forwardButton->isEnabled());
        QVERIFY(!viewer.browser->accessibleName().isEmpty());

        viewer.browser->setSource(page("b.html#divi"));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Lapa B"));
        QVERIFY(viewer.backButton->isEnabled());
        QApplication::setActiveWindow(&viewer);
        QTest::keyClick(viewer.browser, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(viewer.browser->source(), page("a.html"));
        QVERIFY(viewer.forwardButton->isEnabled());
        QTest::mouseClick(viewer.forwardButton, Qt::LeftButton);
        QCOMPARE(viewer.browser->source(), page("b.html#divi"));
        QTest::mouseClick(viewer.contentsButton, Qt::LeftButton);
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Saturs"));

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
        auto* viewer = new HelpViewer;
        viewer->showPlace(page("index.html"), page("b.html#divi"), &options);
        QCOMPARE(viewer->parentWidget(), &options);
        QVERIFY(viewer->isVisible());
        options.hide();
        QCOMPARE(viewer->parentWidget(), &main);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->browser->source(), page("b.html#divi"));
    }
};

int runHelpViewerTest(int argc, char** argv)
{
    HelpViewerTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "HelpViewerTest.moc"
