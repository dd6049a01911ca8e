// The audience poll window.
#include "windows/Hall.h"

// Builds only the titled, fixed-size frame; it adds no controls.
TZale::TZale(QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Publikas domas dalās sekojoši..."), QSize(485, 297), QStringLiteral("Software\\Korvel 6\\Zale"), true)
{
}
