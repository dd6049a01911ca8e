// The About window.
#include "windows/AboutWindow.h"

#include "game/Addresses.h"
#include "platform/WindowFrame.h"
#include "platform/Labels.h"
#include "platform/Look.h"
#include "platform/ProgramIcon.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

template <class Label>
Label* MakeLabel(QWidget* parent, QPoint place, const QString& text, int pixels, bool bold, Color color = clBlack)
{
    auto* label = new Label(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pixelFont("MS Sans Serif", pixels, bold));
    setTextColor(label, color);
    label->move(place);
    label->adjustSize();
    return label;
}

// An address to click: blue, underlined, with the hand pointer; `leadsTo` tells a screen reader where.
ClickableLabel* MakeLink(QWidget* parent, QPoint place, const std::string& text, int pixels, bool bold,
                         const QString& leadsTo)
{
    auto* link = MakeLabel<ClickableLabel>(parent, place, qs(text), pixels, bold, clBlue);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->adjustSize();
    link->setCursor(Qt::PointingHandCursor);
    link->setAccessibleName(qs(text).trimmed());
    link->setAccessibleDescription(leadsTo);
    return link;
}

} // namespace

AboutWindow::AboutWindow(LuckyGame& game, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Par spēli"), QSize(449, 280), QString(), false), game_(game)
{
    setFont(pixelFont("MS Sans Serif", 11, false));

    // An outer lowered bevel around an inner raised one.
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setGeometry(2, 8, 439, 225);

    programIcon = new QLabel(Panel1);
    programIcon->setGeometry(8, 8, 38, 57);
    programIcon->setScaledContents(true);
    programIcon->setPixmap(QPixmap::fromImage(programIconImage(256)));
    programIcon->setAccessibleName(QStringLiteral("Spēles ikona: zelta monētu kaudze zilā laukumā"));

    ProductName = MakeLabel<QLabel>(Panel1, {89, 10}, QStringLiteral("\" Zināšanu spēles datorvariants\""), 11, true);
    Version = MakeLabel<QLabel>(Panel1, {185, 32}, QStringLiteral("Versija:  2a"), 11, true);
    Label4 = MakeLabel<QLabel>(Panel1, {144, 56}, QStringLiteral("Autors:"), 13, true);
    Copyright = MakeLink(Panel1, {209, 59}, " " + address::authorMail(), 11, true,
                         QStringLiteral("Atver jaunu vēstuli autoram"));
    Label2 = MakeLabel<QLabel>(Panel1, {49, 96}, QStringLiteral("Pirmos jautājumus palīdzēja izdomāt :"), 11, true);
    Label5 = MakeLink(Panel1, {264, 96}, address::secondContributorMail(), 11, false,
                      QStringLiteral("Atver jaunu vēstuli"));
    Label1 = MakeLabel<QLabel>(Panel1, {24, 136}, QStringLiteral("Ar sirsnīgu pateicību:"), 13, true, clNavy);
    Label3 = MakeLink(Panel1, {224, 136}, address::firstContributorMail(), 13, false,
                      QStringLiteral("Atver jaunu vēstuli"));
    Label6 = MakeLabel<QLabel>(Panel1, {24, 168},
                               QStringLiteral("Spēles, jaunākās versijas un jautājumu failus var meklēt: "), 13, true);
    Label7 = MakeLink(Panel1, {144, 192}, address::homePage(), 13, false,
                      QStringLiteral("Atver autora personīgo lapu"));

    OKButton = new QPushButton(QStringLiteral("Labi"), this);
    OKButton->setGeometry(178, 244, 75, 25);
    OKButton->setDefault(true);

    connect(Copyright, &ClickableLabel::clicked, this, [this] { game_.AbtPrgFormCopyrightClick(); });
    connect(Label3, &ClickableLabel::clicked, this, [this] { game_.AbtPrgFormLabel3Click(); });
    connect(Label5, &ClickableLabel::clicked, this, [this] { game_.AbtPrgFormLabel5Click(); });
    connect(Label7, &ClickableLabel::clicked, this, [this] { game_.AbtPrgFormLabel7Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] {
        game_.AbtPrgFormOKButtonClick();
        accept();
    });

    setHelp([this] { game_.FormHelp(kHelpContents); });

    centreOnScreen(*this);
}

} // namespace velmora
