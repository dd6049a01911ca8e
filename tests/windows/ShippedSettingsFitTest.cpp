// The shipped Game.ini seen in the windows it fills: each friend's name stands clear of the number beside it,
// and each of the six results is one line of the results window, all six in sight.
#include "app/Program.h"
#include "tests/FakeHost.h"
#include "tests/windows/GameFolder.h"
#include "windows/PhoneWindow.h"
#include "windows/ResultsWindow.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTextBlock>

#include <memory>

class ShippedSettingsFitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GameFolder> folder;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<Program> program;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        folder = std::make_unique<GameFolder>();
        QVERIFY(folder->isValid());
        const QString data = QStringLiteral(VELMORA_DATA_DIR "/");
        QVERIFY(QFile::copy(data + QStringLiteral("Game.ini"), QStringLiteral("Game.ini")));
        for (int level = 0; level < kLevelCount; ++level) {
            const QString name = QString::fromStdString(questionFilePath(level).generic_string());
            QVERIFY(QFile::copy(data + name, name));
        }
        host = std::make_unique<FakeHost>();
        program = std::make_unique<Program>(*host);
        QVERIFY(program->Start());
    }
    void cleanupTestCase()
    {
        program.reset();
        folder.reset();
    }

    void everyFriendsNameStandsClearOfTheNumber()
    {
        PhoneWindow& phone = *program->PhoneForm;
        phone.refresh();
        phone.show();
        for (std::size_t k = 0; k < kPhoneEntries; ++k) {
            const QLabel* name = phone.NameLabels[k];
            QVERIFY2(name->geometry().right() < phone.NumberLabels[k]->x() - 4, qPrintable(name->text()));
        }
    }

    void everyResultIsOneLineAndAllSixAreInSight()
    {
        ResultsWindow& results = *program->Rezultati;
        results.refresh();
        results.show();
        QVERIFY(QTest::qWaitForWindowExposed(&results));
        const QPlainTextEdit* memo = results.Memo1;
        QCOMPARE(memo->document()->blockCount(), 6);
        QStringList wrapped;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
            if (block.layout()->lineCount() != 1)
                wrapped << block.text();
        QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(QStringLiteral(" | "))));
        QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(ShippedSettingsFitTest)
#include "ShippedSettingsFitTest.moc"

using namespace velmora;
