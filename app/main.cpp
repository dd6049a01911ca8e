// Program start: the start-up check of the question files, then the main window and the message loop.
#include "app/LuckUnit.h"
#include "game/QuestionBank.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));

    try {
        QuestionBank().CheckAndCount();
    } catch (const QuestionFileError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), QString::fromStdString(e.what()));
        return 1;
    }

    TLuckyForm LuckyForm;
    LuckyForm.show();
    return QApplication::exec();
}
