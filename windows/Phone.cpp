// The phone-a-friend window.
#include "windows/Phone.h"

// Passes PhoneWindow's title, size and remaining arguments to SecondaryWindow and adds no widgets.
TPhoneForm::TPhoneForm(QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Uzzvani draugam, varbūt viņš zin pareizo atbildi ..."), QSize(401, 377), QStringLiteral("Software\\Korvel 6\\Phone"), true)
{
}
