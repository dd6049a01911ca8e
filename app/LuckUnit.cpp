// The main window, in which the game is played.
#include "app/LuckUnit.h"

TLuckyForm::TLuckyForm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Velmora"));
    auto* client = new QWidget(this);
    client->setFixedSize(622, 340);
    setCentralWidget(client);
}
