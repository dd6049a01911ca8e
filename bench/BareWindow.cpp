// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark (bench/startup): the least a Qt program does to show a main window of
// the game's size with a menu and a label, closed at the same point as the game when VELMORA_CLOSE_AT_START is
// set.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* label = new QLabel(QStringLiteral("Jautājums"), &window);
    label->setFixedSize(622, 340);
    window.setCentralWidget(label);
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Spēle"));
    menu->addAction(QStringLiteral("Jauna"));
    menu->addAction(QStringLiteral("Iziet"), &window, &QWidget::close);
    window.show();
    if (qEnvironmentVariableIsSet("VELMORA_CLOSE_AT_START"))
        QTimer::singleShot(0, &window, &QWidget::close);
    return QApplication::exec();
}
