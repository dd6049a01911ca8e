// The About window.
#include "windows/AbtUnit.h"

// Builds only the titled frame at the About size, with no controls.
TAbtPrgForm::TAbtPrgForm(QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Par spēli"), QSize(449, 280), QStringLiteral(""), false)
{
}
