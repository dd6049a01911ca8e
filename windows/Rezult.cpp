// The results window: the six best results.
#include "windows/Rezult.h"

TRezultati::TRezultati(QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Esošo un topošo, miljonāru saraksts..."), QSize(341, 236), QStringLiteral("Software\\Korvel 6\\Rezultāti"), true)
{
}
