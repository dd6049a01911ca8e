// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs and menus once Qt's Latvian translation is in: the buttons of the font and colour dialogs and
// an edit field's context menu, each in English before and in Latvian after.
#include "platform/QtLatvian.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace velmora {

namespace {

QString cancelText(QDialog& dialog)
{
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons && buttons->button(QDialogButtonBox::Cancel) ? buttons->button(QDialogButtonBox::Cancel)->text()
                                                                : QString();
}

QStringList contextMenuTexts()
{
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

} // namespace

class QtLatvianTest : public QObject {
    Q_OBJECT
private slots:
    void qtTextsTurnLatvian()
    {
        QFontDialog englishFont;
        englishFont.setOption(QFontDialog::DontUseNativeDialog);
        QCOMPARE(cancelText(englishFont), QStringLiteral("Cancel"));
        QVERIFY(contextMenuTexts().contains(QStringLiteral("&Undo")));

        QVERIFY(installQtLatvian(*QCoreApplication::instance()));

        QFontDialog font;
        font.setOption(QFontDialog::DontUseNativeDialog);
        QColorDialog colour;
        colour.setOption(QColorDialog::DontUseNativeDialog);
        QCOMPARE(cancelText(font), QStringLiteral("Atcelt"));
        QCOMPARE(cancelText(colour), QStringLiteral("Atcelt"));
        const QStringList menu = contextMenuTexts();
        QVERIFY2(menu.contains(QStringLiteral("&Atsaukt")), qPrintable(menu.join(QLatin1Char(' '))));
        QVERIFY2(!menu.contains(QStringLiteral("&Undo")), qPrintable(menu.join(QLatin1Char(' '))));
    }

    void cleanupTestCase()
    {
        // The other tests of this process see Qt's texts as they were.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

int runQtLatvianTest(int argc, char** argv)
{
    QtLatvianTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace velmora

#include "QtLatvianTest.moc"
