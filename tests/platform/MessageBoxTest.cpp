// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three message box kinds: icon, title, buttons, and the text shown plainly with "\r" as a line break.
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace velmora {

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Error boxes always get a lone OK button; Information gets OK or Yes and No depending on
    // yesNo; Confirmation is tried only with Yes and No.
    void kinds_data()
    {
        QTest::addColumn<BoxKind>("kind");
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QStringList>("buttons");
        const QStringList yesNo{"&Yes", "&No"}, ok{"OK"};
        QTest::newRow("error") << BoxKind::Error << false << "Error" << QMessageBox::Critical << ok;
        QTest::newRow("information") << BoxKind::Information << false << "Information" << QMessageBox::Information << ok;
        QTest::newRow("information yes/no") << BoxKind::Information << true << "Information" << QMessageBox::Information << yesNo;
        QTest::newRow("confirmation") << BoxKind::Confirmation << true << "Confirm" << QMessageBox::Question << yesNo;
    }
    void kinds()
    {
        QFETCH(BoxKind, kind);
        QFETCH(bool, yesNo);
        QFETCH(QString, title);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QStringList, buttons);
        const auto box = makeMessageBox(kind, QStringLiteral("x"), yesNo);
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(box->icon(), icon);
        QStringList texts;
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        // Both lists are sorted, so only the set of button texts is compared and their order in
        // the box does not matter.
        texts.sort();
        buttons.sort();
        QCOMPARE(texts, buttons);
    }

    void textIsPlainWithCarriageReturnsAsLineBreaks()
    {
        // The text holds "\r" breaks, leading blanks and a literal "<b>" tag, so both the
        // conversion to "\n" and plain-text display can be checked.
        const QString text = QStringLiteral("Tāds tālruņa numurs nav norādīts katalogā!\r\r     Vai <b>vēlaties</b> labot katalogu?");
        const auto box = makeMessageBox(BoxKind::Information, text, true);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // Each "\r" becomes "\n" and the tag stays as written, which is only true to the eye
        // because the text format is plain.
        QCOMPARE(box->text(), QStringLiteral("Tāds tālruņa numurs nav norādīts katalogā!\n\n     Vai <b>vēlaties</b> labot katalogu?"));
    }

    void answerIsTrueOnlyForYes_data()
    {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes") << true << "&Yes" << true;
        QTest::newRow("No") << true << "&No" << false;
        QTest::newRow("OK") << false << "OK" << false;
    }
    void answerIsTrueOnlyForYes()
    {
        QFETCH(bool, yesNo);
        QFETCH(QString, press);
        QFETCH(bool, answer);
        // The zero-delay timer fires once the modal box runs its own event loop; it finds the box
        // and clicks the button whose text matches press, because otherwise showMessageBox would
        // block the test.
        QTimer::singleShot(0, [press] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == press)
                        b->click();
        });
        // Every row uses the Confirmation kind, so only pressing "&Yes" may give true; the OK row
        // checks that a box without Yes answers false.
        QCOMPARE(showMessageBox(BoxKind::Confirmation, QStringLiteral("?"), yesNo), answer);
    }
};

int runMessageBoxTest(int argc, char** argv)
{
    // qExec's failure count becomes this runner's result.
    MessageBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "MessageBoxTest.moc"
