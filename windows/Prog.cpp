// The window for adding questions of the player's own.
#include "windows/Prog.h"

TFormAdd::TFormAdd(QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Šeit Jums tiek dota iespēja pievienot spēlei savus jautājumus"), QSize(523, 392), QStringLiteral("Software\\Korvel 6\\Add"), true)
{
}
