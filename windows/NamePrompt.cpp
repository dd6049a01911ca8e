// The player-name prompt.
#include "windows/NamePrompt.h"

#include "platform/WindowFrame.h"
#include "platform/Look.h"

#include <QLineEdit>
#include <QPushButton>

namespace velmora {

NamePrompt::NamePrompt(LuckyGame& game, std::function<void()> gameStarted, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      game_(game), gameStarted_(std::move(gameStarted))
{
    setWindowTitle(QStringLiteral("Iepazīsimies!"));
    setFont(toQFont(FontData::make("MS Sans Serif", 8, false, clBlack)));
    resize(296, 105);

    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(80, 24, 145, 21);
    Edit1->setAccessibleName(QStringLiteral("Jūsu vārds"));
    Button1 = new QPushButton(this);
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) { game_.PlayerName = text.toStdString(); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        game_.PaswordButton1Click();
        if (gameStarted_)
            gameStarted_();
        accept();
    });

    centreOnScreen(*this);
    Edit1->setText(qs(game_.PlayerName));
}

void NamePrompt::showEvent(QShowEvent* event)
{
    Button1->setEnabled(true);
    Button1->setText(QStringLiteral("&Tālāk>>"));
    QFont bold = Button1->font();
    bold.setBold(true);
    Button1->setFont(bold);
    Button1->setGeometry(104, 60, 75, 25);
    Button1->setDefault(true);
    Edit1->setFocus();
    QDialog::showEvent(event);
}

void NamePrompt::done(int result)
{
    // Every way of closing keeps the name, the close box and Esc as well as the button.
    game_.PaswordFormClose();
    QDialog::done(result);
}

} // namespace velmora
