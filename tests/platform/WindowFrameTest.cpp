// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window frame: scrolling title, snapping to screen edges, remembered position, topmost.
#include "platform/WindowFrame.h"

#include <QAccessible>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace velmora {

namespace {

// Each operation in the scrolling script maps to one WindowFrame call: setting the title, turning
// scrolling on or off, or one timer tick.
enum class Op { SetTitle, On, Off, Tick };

// Only SetTitle uses argument; shown is the title expected after the step, both from shownTitle
// and in the window's title.
struct Step {
    Op op;
    QString argument;
    QString shown;
};

} // namespace

class WindowFrameTest : public QObject {
    Q_OBJECT

    const QString organisation_ = QStringLiteral("VelmoraPlatformTest%1").arg(QCoreApplication::applicationPid());
    // WindowFrame receives this key, while store() opens the same store by organisation and
    // application name; the process id in organisation_ keeps each run's store apart from other
    // runs.
    const QString key_ = QStringLiteral("Software\\%1\\Form").arg(organisation_);

    // Each call returns a fresh QSettings on the native user-scope store, so a read made after a
    // save sees what the save wrote.
    QSettings store() const { return QSettings(QSettings::NativeFormat, QSettings::UserScope, organisation_, QStringLiteral("Form")); }

private slots:
    // Test mode is switched on once, before any test, so standard locations point to test folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after every test: the store is emptied and synced, and its file and folder are deleted
    // only when the path carries this run's organisation name, so the recursive removal cannot
    // reach a folder this run did not make.
    void cleanup()
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, organisation_, QStringLiteral("Form"));
        s.clear();
        s.sync();
        const QString file = s.fileName();
        if (file.contains(organisation_)) {
            QFile::remove(file);
            QDir(QFileInfo(file).absolutePath()).removeRecursively();
        }
    }

    // The temporary files a killed save left beside the stores go, of any kind; a save under way and any other
    // file stay.
    void leftoverTemporariesOfTheStoresGo()
    {
        namespace fs = std::filesystem;
        {
            // The inner scope destroys the QSettings, which writes the store file before its
            // folder is looked up below.
            QSettings s = store();
            s.setValue(QStringLiteral("X"), 1);
        }
        const fs::path folder = QFile::encodeName(QFileInfo(store().fileName()).absolutePath()).toStdString();
        // put writes a small file in the store's folder; old ones get their time moved two minutes
        // into the past, so they look like leftovers rather than a save still in progress.
        const auto put = [&folder](const char* name, bool old) {
            std::ofstream(folder / name) << "X=2\n";
            if (old)
                fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        };
        put("Form.conf.yhsJsj", true);
        put("Velmora.conf.AbC123", true);
        put("Form.conf.Fresh1", false);
        put("Form.conf.lock", true);
        put("notes.txt.yhsJsj", true);
        // A dangling symbolic link shaped like a store temporary must be removed as well.
        fs::create_symlink(folder / "nowhere", folder / "Zale.conf.Link12");

        QWidget window;
        // The WindowFrame is temporary, built only to run the removal against the store named by
        // key_.
        WindowFrame(&window, key_).removeLeftoverTemporaries();
        for (const char* gone : {"Form.conf.yhsJsj", "Velmora.conf.AbC123", "Zale.conf.Link12"})
            QVERIFY2(!fs::exists(fs::symlink_status(folder / gone)), gone);
        for (const char* kept : {"Form.conf", "Form.conf.Fresh1", "Form.conf.lock", "notes.txt.yhsJsj"})
            QVERIFY2(fs::exists(folder / kept), kept);
    }

    // Title plus five blanks rotates left one character a tick and wraps; a new title or a switch
    // (not a repeat of the current state) shows it whole.
    void scrollingTitleFollowsTheRotationRule()
    {
        // "Ab" plus five blanks is seven characters, so seven ticks bring it back: from "Ab     "
        // one tick moves the "A" to the end as "b     A". Repeating the current title or turning
        // scrolling on while it is already on keeps the rotation where it is.
        const Step steps[] = {
            {Op::SetTitle, "Ab", "Ab"},
            {Op::Tick, {}, "Ab"},
            {Op::On, {}, "Ab     "},
            {Op::Tick, {}, "b     A"},
            {Op::Tick, {}, "     Ab"},
            {Op::Tick, {}, "    Ab "},
            {Op::Tick, {}, "   Ab  "},
            {Op::Tick, {}, "  Ab   "},
            {Op::Tick, {}, " Ab    "},
            {Op::Tick, {}, "Ab     "},
            {Op::Tick, {}, "b     A"},
            {Op::SetTitle, "Ab", "b     A"},
            {Op::SetTitle, "Cde", "Cde     "},
            {Op::Tick, {}, "de     C"},
            {Op::Off, {}, "Cde"},
            {Op::Tick, {}, "Cde"},
            {Op::SetTitle, "Velmora", "Velmora"},
            {Op::On, {}, "Velmora     "},
            {Op::Tick, {}, "elmora     V"},
            {Op::On, {}, "elmora     V"},
            {Op::Off, {}, "Velmora"},
            {Op::On, {}, "Velmora     "},
        };
        QWidget window;
        // An empty key gives a frame with no store, which is enough for the title tests.
        WindowFrame frame(&window, QString());
        int n = 0;
        for (const Step& step : steps) {
            switch (step.op) {
            case Op::SetTitle: frame.setTitle(step.argument); break;
            case Op::On: frame.setScrolling(true); break;
            case Op::Off: frame.setScrolling(false); break;
            case Op::Tick: frame.tick(); break;
            }
            ++n;
            // The failure message gives the step number and the title actually shown.
            QVERIFY2(frame.shownTitle() == step.shown, qPrintable(QStringLiteral("step %1: '%2'").arg(n).arg(frame.shownTitle())));
            // The window's own title must always match what the frame reports as shown.
            QCOMPARE(window.windowTitle(), step.shown);
        }
        // A screen reader hears the whole title, not each step of its rotation.
        frame.tick();
        // After a final tick the shown title is rotated, yet the accessible name is still the
        // whole title.
        QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), QStringLiteral("Velmora"));
    }

    void snapToScreen_data()
    {
        // As the rows show, an edge snaps when the window lies fewer than 5 pixels beyond it or
        // fewer than 10 pixels inside it; for example, right edge 804 + 200 = 1004 is 4 beyond
        // 1000, so x becomes 800.
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("snappedTo");
        // Screen's available area: 0, 30 .. 1000, 800 (a bar on top); windows are 200 x 100.
        QTest::newRow("far from every edge") << QRect(400, 300, 200, 100) << QPoint(400, 300);
        QTest::newRow("left 4 beyond") << QRect(-4, 300, 200, 100) << QPoint(0, 300);
        QTest::newRow("left 5 beyond stays") << QRect(-5, 300, 200, 100) << QPoint(-5, 300);
        QTest::newRow("left 9 inside") << QRect(9, 300, 200, 100) << QPoint(0, 300);
        QTest::newRow("left 10 inside stays") << QRect(10, 300, 200, 100) << QPoint(10, 300);
        QTest::newRow("top 4 beyond") << QRect(400, 26, 200, 100) << QPoint(400, 30);
        QTest::newRow("top 10 inside stays") << QRect(400, 40, 200, 100) << QPoint(400, 40);
        QTest::newRow("right 4 beyond") << QRect(804, 300, 200, 100) << QPoint(800, 300);
        QTest::newRow("right 9 inside") << QRect(791, 300, 200, 100) << QPoint(800, 300);
        QTest::newRow("right 10 inside stays") << QRect(790, 300, 200, 100) << QPoint(790, 300);
        // 691 + 100 = 791 is 9 pixels inside the bottom edge at 800, so y becomes 700.
        QTest::newRow("bottom 9 inside") << QRect(400, 691, 200, 100) << QPoint(400, 700);
        QTest::newRow("bottom 5 beyond stays") << QRect(400, 705, 200, 100) << QPoint(400, 705);
        QTest::newRow("top-left corner") << QRect(3, 36, 200, 100) << QPoint(0, 30);
        QTest::newRow("bottom-right corner") << QRect(803, 698, 200, 100) << QPoint(800, 700);
        // The 994-wide window is 3 pixels from the left edge and 3 from the right (3 + 994 = 997),
        // so both sides qualify and the left one is chosen.
        QTest::newRow("near both sides, left wins") << QRect(3, 300, 994, 100) << QPoint(0, 300);
    }
    void snapToScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QPoint, snappedTo);
        // The result keeps the window's size; only its top-left corner may move.
        QCOMPARE(WindowFrame::snapToScreen(window, QRect(0, 30, 1000, 770)), QRect(snappedTo, window.size()));
    }

    void positionSurvivesSaveAndRestore()
    {
        QWidget first;
        first.setGeometry(123, 87, 310, 205);
        // The stored width is the frame's outer width, and a window that is not full screen stores
        // FullScreen as 0.
        WindowFrame(&first, key_).save();
        QCOMPARE(store().value("Width").toInt(), first.frameGeometry().width());
        QCOMPARE(store().value("FullScreen").toInt(), 0);

        QWidget second;
        second.setGeometry(10, 20, 100, 50);
        // A window with a different starting geometry must take on the saved frame geometry
        // exactly.
        WindowFrame(&second, key_).restore();
        QCOMPARE(second.frameGeometry(), first.frameGeometry());
        QVERIFY(!second.isFullScreen());
    }

    // A close where the window was opened leaves the store as it was; a move is written.
    void aSaveThatChangesNothingLeavesTheStoreAlone()
    {
        namespace fs = std::filesystem;
        QWidget window;
        window.setGeometry(123, 87, 310, 205);
        WindowFrame frame(&window, key_);
        // The first save writes the store; after its time is pushed an hour back, a second save
        // with nothing changed must leave that time untouched, while a save after a move rewrites
        // it.
        frame.save();
        const fs::path file = QFile::encodeName(store().fileName()).toStdString();
        const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        fs::last_write_time(file, longAgo);
        frame.save();
        QVERIFY(fs::last_write_time(file) == longAgo);
        window.move(140, 90);
        frame.save();
        QVERIFY(fs::last_write_time(file) != longAgo);
        QCOMPARE(store().value("X").toInt(), window.frameGeometry().x());
    }

    // Only the values present replace the window's own.
    void absentValuesLeaveTheWindowAlone()
    {
        {
            // Only Height, X and FullScreen are written, so restore must keep the window's y of 20
            // and width of 100, giving (70, 20, 100, 240).
            QSettings s = store();
            s.setValue("Height", 240);
            s.setValue("X", 70);
            s.setValue("FullScreen", 1);
        }
        QWidget window;
        window.setGeometry(10, 20, 100, 50);
        WindowFrame(&window, key_).restore();
        QCOMPARE(window.geometry(), QRect(70, 20, 100, 240));
        QVERIFY(window.windowState() & Qt::WindowFullScreen);
    }

    void noKeyRemembersNothing()
    {
        QWidget window;
        window.setGeometry(10, 20, 100, 50);
        // With an empty key, save and restore must leave the geometry as it was.
        WindowFrame frame(&window, QString());
        frame.save();
        frame.restore();
        QCOMPARE(window.geometry(), QRect(10, 20, 100, 50));
    }

    void topmostKeepsAShownWindowShown()
    {
        QWidget window;
        window.show();
        WindowFrame frame(&window, QString());
        // In Qt, changing the flags of a shown top-level window hides it, so the test checks that
        // the window is still visible after each change.
        frame.setTopmost(true);
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.isVisible());
        frame.setTopmost(false);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
    }
};

int runWindowFrameTest(int argc, char** argv)
{
    // qExec's failure count becomes this runner's result.
    WindowFrameTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "WindowFrameTest.moc"
