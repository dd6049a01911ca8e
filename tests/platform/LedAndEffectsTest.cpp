// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The LED display and clock, the sparkle and the cylinder bar.
#include "platform/CylinderBar.h"
#include "platform/LedClock.h"
#include "platform/LedDisplay.h"
#include "platform/Sparkle.h"

#include <QImage>
#include <QTest>

namespace velmora {

namespace {

// Pixels in a column band that are clearly lit in a bright green.
int litPixels(const QImage& image, int fromX, int toX)
{
    // Each row in the band from fromX up to but not including toX adds 1 for every pixel whose
    // green channel is above 200, so the result is a count of pixels, not a brightness sum.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromX; x < toX; ++x)
            n += qGreen(image.pixel(x, y)) > 200;
    return n;
}

} // namespace

class LedAndEffectsTest : public QObject {
    Q_OBJECT
private slots:
    // The rows cover an empty text, texts shorter than, equal to and longer than the seven cells
    // (eight digits), and blanks, a letter and a non-ASCII letter, which the display must hand
    // back exactly as given.
    void displayGivesItsTextBackUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one digit") << QStringLiteral("7");
        QTest::newRow("seven digits") << QStringLiteral("2913405");
        QTest::newRow("longer than the cells") << QStringLiteral("29134051");
        QTest::newRow("blanks and letters") << QStringLiteral(" 1a Ā ");
    }
    void displayGivesItsTextBackUnchanged()
    {
        QFETCH(QString, text);
        LedDisplay display;
        display.setCells(7);
        display.setText(text);
        QCOMPARE(display.text(), text);
        // Painting is checked only after a real size is set, so a text that does not fit the cells
        // must still draw without failing.
        display.resize(120, 30);
        QVERIFY(!display.grab().isNull());
    }

    void displayPlacesShortTextByAlignment_data()
    {
        QTest::addColumn<LedDisplay::Alignment>("alignment");
        QTest::addColumn<bool>("litOnTheLeft");
        QTest::newRow("right-justified") << LedDisplay::Alignment::RightJustified << false;
        QTest::newRow("left to right") << LedDisplay::Alignment::LeftToRight << true;
    }
    void displayPlacesShortTextByAlignment()
    {
        QFETCH(LedDisplay::Alignment, alignment);
        QFETCH(bool, litOnTheLeft);
        LedDisplay display;
        // With 56 pixels and three cells, the bands 0 to 19 and 37 to 56 each cover about one cell
        // (56 / 3 is about 18.7), so the single "8" must light one outer cell and leave the other
        // dark.
        display.resize(56, 30);
        display.setCells(3);
        display.setAlignment(alignment);
        display.setText(QStringLiteral("8"));
        const QImage image = display.grab().toImage();
        const int left = litPixels(image, 0, 19), right = litPixels(image, 37, 56);
        // More than 20 bright pixels counts as lit, and none at all counts as dark, so faint edges
        // of a neighbouring cell would fail the test.
        QVERIFY(litOnTheLeft ? left > 20 && right == 0 : right > 20 && left == 0);
    }

    // Eight frames centred on the point, then the spot is clean; a start while running changes nothing.
    void sparkleShowsEightFramesThenClears()
    {
        QWidget stage;
        stage.resize(200, 300);
        Sparkle sparkle(&stage, QPoint(100, 200));
        // The 20 by 28 widget is centred on the point: 100 - 20 / 2 = 90 and 200 - 28 / 2 = 186.
        QCOMPARE(sparkle.geometry(), QRect(90, 186, 20, 28));
        QVERIFY(sparkle.isHidden());

        sparkle.start();
        for (int frame = 0; frame < Sparkle::kFrameCount; ++frame) {
            QCOMPARE(sparkle.frame(), frame);
            QVERIFY(sparkle.isRunning());
            QVERIFY(!sparkle.isHidden());
            if (frame == 3) {
                // Because this start keeps the frame at 3, the loop still needs exactly
                // kFrameCount advance calls to finish the run.
                sparkle.start();
                QCOMPARE(sparkle.frame(), 3);
            }
            sparkle.advance();
        }
        QVERIFY(!sparkle.isRunning());
        QVERIFY(sparkle.isHidden());

        // Once a run has ended, a new start begins again from frame 0.
        sparkle.start();
        QCOMPARE(sparkle.frame(), 0);
    }

    void cylinderClampsPosition_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("shown");
        QTest::newRow("inside") << 52 << 52;
        QTest::newRow("Min") << 0 << 0;
        QTest::newRow("Max") << 100 << 100;
        QTest::newRow("above Max") << 101 << 100;
        QTest::newRow("below Min") << -2 << 0;
    }
    void cylinderClampsPosition()
    {
        QFETCH(int, set);
        QFETCH(int, shown);
        CylinderBar bar;
        // The bar is first moved off its starting value, so a clamped result such as -2 giving 0
        // proves clamping and is not just a leftover default.
        bar.setPosition(37);
        bar.setPosition(set);
        QCOMPARE(bar.position(), shown);
    }

    void cylinderFillsFromTheBottom()
    {
        CylinderBar bar;
        // At position 50 of a bar 201 pixels high, a row well below the middle (150) must be
        // bright and a row well above it (60) must show the black back colour.
        bar.resize(80, 201);
        bar.setBackColor(Qt::black);
        bar.setPosition(50);
        const QImage image = bar.grab().toImage();
        const auto brightness = [&](int y) { return qGray(image.pixel(30, y)); };
        QVERIFY(brightness(150) > 150);
        QVERIFY(brightness(60) < 60);
        // The fill is bright because the fore colour is white unless it is set.
        QCOMPARE(bar.foreColor(), QColor(Qt::white));
    }

    void clockTicksOnlyWhileVisible()
    {
        QWidget stage;
        LedClock clock(&stage);
        // Showing the parent makes the clock visible, and ticking follows that visibility both
        // ways.
        stage.show();
        QVERIFY(clock.isTicking());
        clock.hide();
        QVERIFY(!clock.isTicking());
        clock.show();
        QVERIFY(clock.isTicking());
    }
};

int runLedAndEffectsTest(int argc, char** argv)
{
    // The failure count from qExec is returned so that main can add up the results of all the test
    // classes.
    LedAndEffectsTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "LedAndEffectsTest.moc"
