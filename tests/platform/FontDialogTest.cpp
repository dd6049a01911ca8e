// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog's keys: Enter in one of the chooser's lists chooses, Esc cancels, and the chooser is whole
// whenever the dialog is shown again.
#include "platform/FontDialog.h"

#include <QFontDialog>
#include <QListView>
#include <QTest>

namespace velmora {

class FontDialogTest : public QObject {
    Q_OBJECT
private slots:
    void aKeyInAListDecidesTheWholeDialog_data()
    {
        QTest::addColumn<int>("list"); // the family, style and size lists in the order the chooser has them
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        for (int list = 0; list < 3; ++list) {
            const QByteArray name = QByteArray::number(list);
            QTest::newRow("Enter in list " + name) << list << int(Qt::Key_Return) << int(QDialog::Accepted);
            QTest::newRow("Esc in list " + name) << list << int(Qt::Key_Escape) << int(QDialog::Rejected);
        }
    }
    void aKeyInAListDecidesTheWholeDialog()
    {
        QFETCH(int, list);
        QFETCH(int, key);
        QFETCH(int, result);
        FontDialog dialog;
        dialog.setCurrent(FontData::make("Liberation Sans", 12, true, clRed));
        int finished = -1;
        connect(&dialog, &QDialog::finished, this, [&finished](int r) { finished = r; });
        for (int round = 0; round < 2; ++round) {
            dialog.show();
            const QList<QListView*> lists = dialog.fontPicker->findChildren<QListView*>();
            QCOMPARE(lists.size(), 3);
            QListView* view = lists[list];
            view->setFocus();
            QTest::keyClick(view, static_cast<Qt::Key>(key));
            QCOMPARE(finished, result);
            QVERIFY(!dialog.isVisible());
            // Shown again, the dialog has its chooser, not only its buttons.
            dialog.show();
            QVERIFY(dialog.fontPicker->isVisible());
            QCOMPARE(dialog.currentColor(), QColor(Qt::red));
            dialog.hide();
            finished = -1;
        }
    }
};

int runFontDialogTest(int argc, char** argv)
{
    FontDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "FontDialogTest.moc"
