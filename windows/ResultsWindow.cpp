// The results window.
#include "windows/ResultsWindow.h"

#include "platform/WindowFrame.h"
#include "platform/Look.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace velmora {

namespace {

QLabel* MakePanel(QStatusBar* bar, int width)
{
    auto* panel = new QLabel(bar);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The bar is 19 pixels high; its layout keeps three of them above the panels.
    panel->setFixedHeight(16);
    if (width > 0) {
        panel->setFixedWidth(width);
        bar->addWidget(panel);
    } else {
        bar->addWidget(panel, 1);
    }
    return panel;
}

} // namespace

ResultsWindow::ResultsWindow(LuckyGame& game, std::function<void()> countdownResumed, QWidget* parent)
    : SecondaryWindow(parent, qs(game.Rezultati.Title), QSize(341, 236), QStringLiteral("Software\\Korvel 6\\Rezultāti"), true),
      game_(game), countdownResumed_(std::move(countdownResumed))
{
    // The window's face is a raster one whose smallest size is drawn for any smaller height, so that is the
    // size the buttons are read at.
    setFont(pixelFont("MS Sans Serif", 11, false));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(8, 16, 225, 193);

    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setGeometry(8, 16, 209, 169);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->viewport()->setCursor(Qt::ForbiddenCursor);
    Memo1->setAccessibleName(QStringLiteral("Miljonāru saraksts"));
    QPalette memo = Memo1->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        memo.setColor(group, QPalette::Base, palette().color(QPalette::Active, QPalette::Midlight));
    // The selection stays visible when the memo loses the focus.
    memo.setColor(QPalette::Inactive, QPalette::Highlight, memo.color(QPalette::Active, QPalette::Highlight));
    memo.setColor(QPalette::Inactive, QPalette::HighlightedText, memo.color(QPalette::Active, QPalette::HighlightedText));
    Memo1->setPalette(memo);

    Button2 = new QPushButton(QStringLiteral("&Iziet"), this);
    Button2->setGeometry(248, 32, 81, 25);
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("&Dzēst"), this);
    Button1->setGeometry(248, 72, 81, 25);
    BitBtn1 = new QPushButton(QStringLiteral("&Palīdzība"), this);
    BitBtn1->setGeometry(248, 112, 83, 25);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 236 - 19, 341, 19);
    StatusPanel1 = MakePanel(StatusBar1, 50);
    StatusPanel2 = MakePanel(StatusBar1, 0);

    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);

    connect(Button2, &QPushButton::clicked, this, [this] {
        game_.RezultatiButton2Click();
        if (countdownResumed_)
            countdownResumed_();
        close();
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        game_.RezultatiButton1Click();
        refresh();
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { game_.RezultatiBitBtn1Click(); });
    setHelp([this] { game_.RezultatiBitBtn1Click(); });
    connect(Timer2, &QTimer::timeout, this, [this] {
        game_.RezultatiTimer2Timer();
        refresh();
    });
    refresh();
}

void ResultsWindow::refresh()
{
    const ResultsView& results = game_.Rezultati;
    FormEx1->setTitle(qs(results.Title));

    FontData font = FontData::make("MS Sans Serif", 14, false, clBlue);
    font.setSize(14, game_.PixelsPerInch);
    Memo1->setFont(toQFont(font));
    QPalette memo = Memo1->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        memo.setColor(group, QPalette::Text, toQColor(font.color));
    Memo1->setPalette(memo);
    QString text = qs(results.Memo1);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (Memo1->toPlainText() != text)
        Memo1->setPlainText(text);

    StatusPanel1->setText(qs(results.StatusPanel1));
    StatusPanel2->setText(qs(results.StatusPanel2));

    if (results.Timer2Running && !Timer2->isActive())
        Timer2->start();
    else if (!results.Timer2Running && Timer2->isActive())
        Timer2->stop();
}

} // namespace velmora
