// The audience poll window.
#include "windows/PollWindow.h"

#include "platform/Look.h"
#include "platform/CylinderBar.h"

#include <QLabel>
#include <QPushButton>

namespace velmora {

PollWindow::PollWindow(LuckyGame& game, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Publikas domas dalās sekojoši..."), QSize(485, 297), QStringLiteral("Software\\Korvel 6\\Zale"), true),
      game_(game)
{
    setFont(pixelFont("Times New Roman", 29, true));
    const QString letters[4] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (std::size_t k = 0; k < 4; ++k) {
        const int left = 32 + 96 * static_cast<int>(k);
        auto* bar = new CylinderBar(this);
        bar->setGeometry(left, 32, 80, k == 2 ? 200 : 201);
        bar->setRange(0, 100);
        bar->setPosition(0);
        bar->setForeColor(Qt::white);
        bar->setBackColor(palette().color(QPalette::Button));
        bar->setAccessibleName(QStringLiteral("Atbilde ") + letters[k]);
        ProgressCyls[k] = bar;

        auto* label = new QLabel(letters[k], this);
        label->setTextFormat(Qt::PlainText);
        label->move(left + 32, 248);
        label->adjustSize();
        Labels[k] = label;
    }

    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setGeometry(424, 32, 35, 233);
    Button1->setFont(pixelFont("Times New Roman", 13, false));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

void PollWindow::refresh()
{
    for (std::size_t k = 0; k < 4; ++k)
        ProgressCyls[k]->setPosition(game_.PollBars[k]);
}

void PollWindow::showEvent(QShowEvent* event)
{
    refresh();
    SecondaryWindow::showEvent(event);
}

} // namespace velmora
