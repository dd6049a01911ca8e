// The phone catalogue editor.
#include "windows/PhoneAdd.h"

// Passes the same arguments as PhoneBookEditor's constructor to SecondaryWindow and adds no
// widgets.
TPAdd::TPAdd(QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Iespēja mainīt tālruņa katalogu        "), QSize(317, 219), QStringLiteral("Software\\Korvel 6\\Pievienot draugu"), true)
{
}
