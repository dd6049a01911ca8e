// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped Game.ini seen in the windows it fills: each friend's name stands clear of the number beside it,
// and each of the six results is one line of the results window, all six in sight.
#include "tests/windows/WindowTest.h"
#include "windows/PhoneWindow.h"
#include "windows/ResultsWindow.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextBlock>

namespace velmora {

class ShippedSettingsFitTest : public WindowTest {
    Q_OBJECT

private slots:
    // The shipped game folder: its Game.ini and its question files.
    void init()
    {
        WindowTest::init();
        const QString data = QStringLiteral(VELMORA_DATA_DIR "/");
        QVERIFY(QFile::copy(data + QStringLiteral("Game.ini"), QStringLiteral("Game.ini")));
        for (int level = 0; level < kLevelCount; ++level) {
            const QString name = QString::fromStdString(questionFilePath(level).generic_string());
            QVERIFY(QFile::copy(data + name, name));
        }
        QVERIFY(startScripted());
    }

    void everyFriendsNameStandsClearOfTheNumber()
    {
        PhoneWindow& phone = *program->phoneWindow;
        phone.refresh();
        phone.show();
        for (std::size_t k = 0; k < kPhoneEntries; ++k) {
            const QLabel* name = phone.names[k];
            QVERIFY2(name->geometry().right() < phone.numbers[k]->x() - 4, qPrintable(name->text()));
        }
    }

    void everyResultIsOneLineAndAllSixAreInSight()
    {
        ResultsWindow& results = *program->resultsWindow;
        results.refresh();
        results.show();
        QVERIFY(QTest::qWaitForWindowExposed(&results));
        const QPlainTextEdit* table = results.table;
        QCOMPARE(table->document()->blockCount(), 6);
        QStringList wrapped;
        for (QTextBlock block = table->document()->begin(); block.isValid(); block = block.next())
            if (block.layout()->lineCount() != 1)
                wrapped << block.text();
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QStringLiteral(" | "))));
        QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    }
};

} // namespace velmora

QTEST_MAIN(velmora::ShippedSettingsFitTest)
#include "ShippedSettingsFitTest.moc"
