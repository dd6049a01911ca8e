// The options window: the countdown, fonts, pictures, ladder colours, scrolling title and clock.
#include "windows/Unit2a.h"

TOpcijas::TOpcijas(QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Šeit Jūs varat mainīt dažus spēles uzstādījumus")
                                           + QString(33, QLatin1Char(' ')), QSize(489, 465), QStringLiteral("Software\\Korvel 6\\Uzstādījumi"), true, 150)
{
}
