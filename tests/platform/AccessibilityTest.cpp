// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the drawn widgets, and the events that tell it of a change.
#include "platform/Announcer.h"
#include "platform/Labels.h"
#include "platform/Panel.h"
#include "platform/CylinderBar.h"
#include "platform/LedClock.h"
#include "platform/LedDisplay.h"
#include "platform/Sparkle.h"
#include "tests/AccessibleEvents.h"

#include <QAccessible>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace velmora {

namespace {

enum class Drawn { Display, Clock, Bar, Sparkle, Picture, Answer, Embossed, Panel, Announcer };

// Builds one widget of the given kind as a child of `stage`, set up with the name, text, position
// or tooltip that its table row expects. The caller's `unique_ptr` is declared after `stage` and
// so is destroyed first, which takes the widget off the stage's children before the stage itself
// goes.
std::unique_ptr<QWidget> make(Drawn kind, QWidget* stage)
{
    switch (kind) {
    case Drawn::Display: {
        auto display = std::make_unique<LedDisplay>(stage);
        // The name is set without the value; the table expects "Atlikušās sekundes: 45", so the
        // widget's accessible name must join the two.
        display->setAccessibleName(QStringLiteral("Atlikušās sekundes"));
        display->setText(QStringLiteral("45"));
        return display;
    }
    case Drawn::Clock: {
        auto clock = std::make_unique<LedClock>(stage);
        clock->setAccessibleName(QStringLiteral("Pulkstenis"));
        return clock;
    }
    case Drawn::Bar: {
        auto bar = std::make_unique<CylinderBar>(stage);
        bar->setAccessibleName(QStringLiteral("Atbilde A"));
        // The position 52 is what the row expects to read back as the value, with no percent sign
        // or other text.
        bar->setPosition(52);
        return bar;
    }
    case Drawn::Sparkle: {
        // Started, the sparkle is expected to read as having no role, no name and no value, and as
        // invisible.
        auto sparkle = std::make_unique<Sparkle>(stage, QPoint(10, 10));
        sparkle->start();
        return sparkle;
    }
    case Drawn::Picture: {
        auto picture = std::make_unique<ClickableLabel>(stage);
        QPixmap pixmap(25, 25);
        pixmap.fill(Qt::yellow);
        picture->setPixmap(pixmap);
        // With no text on the label, the tooltip is what the row expects to read as the button's
        // name; the F5 shortcut is what the press test expects to hear as its key binding.
        picture->setToolTip(QStringLiteral("Jūs jebkurā brīdī varat paņemt naudu (F5)"));
        picture->setShortcut(QKeySequence(Qt::Key_F5));
        return picture;
    }
    case Drawn::Answer: {
        auto answer = std::make_unique<ClickableLabel>(QStringLiteral("A: Rīga"), stage);
        answer->setToolTip(QStringLiteral("Viena atbilde ir pareiza"));
        return answer;
    }
    case Drawn::Panel: {
        auto panel = std::make_unique<Panel>(stage);
        // The button is owned by the panel through its parent, and is the one child that the panel
        // row counts.
        new QPushButton(QStringLiteral("Iziet"), panel.get());
        return panel;
    }
    case Drawn::Announcer: {
        auto announcer = std::make_unique<Announcer>(stage);
        announcer->say(QStringLiteral("Spēle apturēta."));
        return announcer;
    }
    // Embossed leaves the switch, so that every path ends in a return; the caption built below is
    // disabled, and its row checks that a greyed caption still reads by its text.
    case Drawn::Embossed: break;
    }
    auto caption = std::make_unique<EmbossedLabel>(QStringLiteral("Laiks pārdomām:"), stage);
    caption->setEnabled(false);
    return caption;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and before each data row, so the event counts below see only
    // the events of their own test.
    void init() { AccessibleEvents::clear(); }

    void eachDrawnWidgetHasARoleANameAndAValue_data()
    {
        QTest::addColumn<Drawn>("kind");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name"); // "{value}" stands for the value read
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("value"); // a pattern
        // A display's name carries its value, since a screen reader reviewing the window reads the name alone.
        QTest::newRow("LED display") << Drawn::Display << QAccessible::StaticText << QStringLiteral("Atlikušās sekundes: 45")
                                     << QString() << QStringLiteral("45");
        // The clock's value is whatever time it shows when read, so the name is matched after
        // "{value}" is swapped for that value: with "12:34:56" read, the expected name is
        // "Pulkstenis: 12:34:56".
        QTest::newRow("LED clock") << Drawn::Clock << QAccessible::Clock << QStringLiteral("Pulkstenis: {value}")
                                   << QString() << QStringLiteral("\\d\\d:\\d\\d:\\d\\d");
        QTest::newRow("cylinder") << Drawn::Bar << QAccessible::ProgressBar << QStringLiteral("Atbilde A") << QString()
                                  << QStringLiteral("52");
        // An empty value pattern, once anchored, matches only an empty value.
        QTest::newRow("sparkle") << Drawn::Sparkle << QAccessible::NoRole << QString() << QString() << QString();
        QTest::newRow("picture") << Drawn::Picture << QAccessible::Button
                                 << QStringLiteral("Jūs jebkurā brīdī varat paņemt naudu (F5)") << QString() << QString();
        QTest::newRow("answer") << Drawn::Answer << QAccessible::Button << QStringLiteral("A: Rīga")
                                << QStringLiteral("Viena atbilde ir pareiza") << QString();
        // A bordered panel is a grouping inside its window, not a window of its own.
        QTest::newRow("panel") << Drawn::Panel << QAccessible::Grouping << QString() << QString() << QString();
        QTest::newRow("announcer") << Drawn::Announcer << QAccessible::Notification << QStringLiteral("Spēle apturēta.")
                                   << QString() << QString();
        QTest::newRow("greyed caption") << Drawn::Embossed << QAccessible::StaticText << QStringLiteral("Laiks pārdomām:")
                                        << QString() << QString();
    }
    void eachDrawnWidgetHasARoleANameAndAValue()
    {
        QFETCH(Drawn, kind);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, value);
        QWidget stage;
        const std::unique_ptr<QWidget> widget = make(kind, &stage);
        stage.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget.get());
        QVERIFY(iface);
        QCOMPARE(iface->role(), role);
        // The copy is needed because `replace` changes the string in place, and `name` is still
        // used for the expected text.
        QCOMPARE(iface->text(QAccessible::Name), QString(name).replace(QStringLiteral("{value}"), iface->text(QAccessible::Value)));
        QCOMPARE(iface->text(QAccessible::Description), description);
        // The anchored pattern must match the whole value, not only a part of it; on a mismatch,
        // the value that was read is printed.
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(value)).match(iface->text(QAccessible::Value)).hasMatch(),
                 qPrintable(iface->text(QAccessible::Value)));
        // Only widgets that offer a text interface are checked here; their whole text must equal
        // the Value text.
        if (QAccessibleTextInterface* text = iface->textInterface())
            QCOMPARE(text->text(0, text->characterCount()), iface->text(QAccessible::Value));
        // Once the stage is shown, every kind but the sparkle must read as visible.
        QCOMPARE(iface->state().invisible, kind == Drawn::Sparkle);
        if (kind == Drawn::Panel)
            QCOMPARE(iface->childCount(), 1);
    }

    void theCylindersValueRunsFromMinToMax()
    {
        CylinderBar bar;
        bar.setPosition(52);
        // The value must run from 0 to 100, with the current position as set.
        QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&bar)->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 52);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 100);
    }

    // Each new text of the display is one change event with the old and the new text; the same text is none.
    void theDisplaySaysEachNewText()
    {
        LedDisplay display;
        display.setText(QStringLiteral("45"));
        display.setText(QStringLiteral("44"));
        // The repeated "44" must not add an event, which leaves two: one for "45" and one for
        // "44".
        display.setText(QStringLiteral("44"));
        const auto seen = AccessibleEvents::of(&display, QAccessible::TextUpdated);
        QCOMPARE(seen.size(), 2u);
        QCOMPARE(seen.back().removed, QStringLiteral("45"));
        QCOMPARE(seen.back().inserted, QStringLiteral("44"));
    }

    // Each new position of a bar is one value event with the position shown, kept within the range.
    void theCylinderSaysEachNewValue()
    {
        CylinderBar bar;
        bar.setPosition(52);
        bar.setPosition(52);
        // 130 is above the range: the second event must carry 100. The repeated 52 before it must
        // add no event, so the count stays at two.
        bar.setPosition(130);
        const auto seen = AccessibleEvents::of(&bar, QAccessible::ValueChanged);
        QCOMPARE(seen.size(), 2u);
        QCOMPARE(seen.front().value.toInt(), 52);
        QCOMPARE(seen.back().value.toInt(), 100);
    }

    // A greyed caption is read by its text and heard as unavailable when it turns grey or back, as any label;
    // a repeated state says nothing.
    void aGreyedCaptionSaysItsState()
    {
        EmbossedLabel caption(QStringLiteral("Laiks pārdomām:"));
        caption.setEnabled(false);
        // Starting enabled, the first `false` is a change and the second is none; `true` below is
        // the second change, so two events are expected.
        caption.setEnabled(false);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&caption);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Laiks pārdomām:"));
        QVERIFY(iface->state().disabled);
        caption.setEnabled(true);
        QCOMPARE(AccessibleEvents::of(&caption, QAccessible::StateChanged).size(), 2u);
    }

    // A screen reader presses a clickable label as a button, and hears the key that does the same.
    void aClickableLabelIsPressedAsAButton()
    {
        QWidget stage;
        auto picture = make(Drawn::Picture, &stage);
        // The cast holds because `make` builds a `ClickableLabel` for `Drawn::Picture`.
        auto* label = static_cast<ClickableLabel*>(picture.get());
        int clicks = 0;
        connect(label, &ClickableLabel::clicked, this, [&clicks] { ++clicks; });
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(label)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList(QStringLiteral("F5")));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The stage has not been shown yet, so the label is not visible.
        QCOMPARE(clicks, 0); // hidden: nothing to press
        stage.show();
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
    }
};

// Runs every private slot of the test with the given arguments and returns what `QTest::qExec`
// returns, which is nonzero when a check failed.
int runAccessibilityTest(int argc, char** argv)
{
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "AccessibilityTest.moc"
