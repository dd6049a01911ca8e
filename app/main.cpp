// Program start: the windows, the start-up check of the question files, the message loop.
#include "app/DesktopHost.h"
#include "app/LuckUnit.h"
#include "app/Program.h"
#include "platform/HintTimings.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    applyHintTimings(app);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int pixelsPerInch = screen && screen->logicalDotsPerInch() > 0 ? qRound(screen->logicalDotsPerInch()) : 96;
    DesktopHost host;
    Program program(host, pixelsPerInch);
    if (!program.Start())
        return 1;
    host.attach(program);
    program.LuckyForm->show();
    return QApplication::exec();
}
