// The secondary windows' common frame.
#include "windows/SecondaryWindow.h"

#include "platform/FormEx.h"

#include <QCloseEvent>

SecondaryWindow::SecondaryWindow(QWidget* parent, const QString& title, QSize client, const QString& positionKey,
                                 bool scrollingTitle, int scrollMs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(client);
    FormEx1 = new TFormEx(this, positionKey);
    FormEx1->setScrollInterval(scrollMs);
    FormEx1->setTitle(title);
    FormEx1->setScrolling(scrollingTitle);
    FormEx1->restore();
}

void SecondaryWindow::closeEvent(QCloseEvent* event)
{
    FormEx1->save();
    QDialog::closeEvent(event);
}

void SecondaryWindow::done(int result)
{
    // Closing gives up the desktop's window, and a window shown again without a place of its own would be put
    // wherever the desktop likes; it reappears where it was left.
    move(pos());
    QDialog::done(result);
}
