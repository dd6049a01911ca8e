// The window that shows how many questions each level's file holds.
#include "windows/Bez_formas.h"

TForm1::TForm1(QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Jautājumu sk. jautājumu failos"), QSize(262, 412), QStringLiteral(""), false)
{
}
