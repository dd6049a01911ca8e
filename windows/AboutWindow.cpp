// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window.
#include "windows/AboutWindow.h"

#include "game/Addresses.h"
#include "game/Help.h"
#include "platform/Labels.h"
#include "platform/Look.h"
#include "platform/Panel.h"
#include "platform/ProgramIcon.h"
#include "platform/WindowFrame.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace velmora {

namespace {

// Label may be QLabel or any class built from a text and a parent, such as ClickableLabel. Plain
// text format keeps a caption from being read as rich text, and the font is given in pixels.
template <class Label>
Label* makeLabel(QWidget* parent, QPoint place, const QString& text, int pixels, bool bold, Color color = clBlack)
{
    auto* label = new Label(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pixelFont("MS Sans Serif", pixels, bold));
    setTextColor(label, color);
    label->move(place);
    return label;
}

// An address to click: blue, underlined, with the hand pointer; `leadsTo` tells a screen reader where.
ClickableLabel* makeLink(QWidget* parent, QPoint place, const std::string& text, int pixels, bool bold,
                         const QString& leadsTo)
{
    auto* link = makeLabel<ClickableLabel>(parent, place, qs(text), pixels, bold, clBlue);
    // The underline is added to the font makeLabel already set, so the face, size and weight are
    // kept.
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->setCursor(Qt::PointingHandCursor);
    // Reached by Tab and opened by Enter, as a link of a web page.
    link->setFocusPolicy(Qt::TabFocus);
    // Trimmed because the author's address is passed in with a leading space for display.
    link->setAccessibleName(qs(text).trimmed());
    link->setAccessibleDescription(leadsTo);
    return link;
}

} // namespace

AboutWindow::AboutWindow(HelpLinks& links, GameCourse& course, QWidget* parent)
    : SecondaryWindow(parent, QStringLiteral("Par spēli"), QSize(449, 280), QString(), false), links_(links), course_(course)
{
    setFont(pixelFont("MS Sans Serif", 11, false));

    // An outer lowered bevel around an inner raised one.
    panel = new Panel(this);
    // Box with Sunken draws the lowered outer line around a raised inner one.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(2, 8, 439, 225);

    programIcon = new QLabel(panel);
    // setScaledContents stretches whatever pixmap the label holds to this 38 by 57 rectangle,
    // small or large.
    programIcon->setGeometry(8, 8, 38, 57);
    programIcon->setScaledContents(true);
    // Until the window is shown the label holds the icon's smallest size: the large one costs more to read than
    // the rest of this window.
    programIcon->setPixmap(velmora::programIcon().pixmap(16));
    // Runs once, at the first show, and replaces the 16-pixel pixmap set just above.
    atFirstShow([this] { programIcon->setPixmap(largeProgramIcon()); });
    programIcon->setAccessibleName(QStringLiteral("Spēles ikona: zelta monētu kaudze zilā laukumā"));

    // Every place is in the panel's coordinates, not the window's. Captions and links on one row
    // share a y or differ by a few pixels to line up their baselines.
    productName = makeLabel<QLabel>(panel, {89, 10}, QStringLiteral("\" Zināšanu spēles datorvariants\""), 11, true);
    version = makeLabel<QLabel>(panel, {185, 32}, QStringLiteral("Versija:  2a"), 11, true);
    authorCaption = makeLabel<QLabel>(panel, {144, 56}, QStringLiteral("Autors:"), 13, true);
    authorMail = makeLink(panel, {209, 59}, " " + address::authorMail(), 11, true,
                          QStringLiteral("Atver jaunu vēstuli autoram"));
    firstQuestionsCaption = makeLabel<QLabel>(panel, {49, 96}, QStringLiteral("Pirmos jautājumus palīdzēja izdomāt :"), 11, true);
    secondContributorMail = makeLink(panel, {264, 96}, address::secondContributorMail(), 11, false,
                                     QStringLiteral("Atver jaunu vēstuli"));
    thanksCaption = makeLabel<QLabel>(panel, {24, 136}, QStringLiteral("Ar sirsnīgu pateicību:"), 13, true, clNavy);
    firstContributorMail = makeLink(panel, {224, 136}, address::firstContributorMail(), 13, false,
                                    QStringLiteral("Atver jaunu vēstuli"));
    whereToLookCaption = makeLabel<QLabel>(panel, {24, 168},
                                           QStringLiteral("Spēles, jaunākās versijas un jautājumu failus var meklēt: "), 13, true);
    homePageLink = makeLink(panel, {144, 192}, address::homePage(), 13, false,
                            QStringLiteral("Atver autora personīgo lapu"));

    // Sizing comes after every font is set, so each label's width fits its text in its own face
    // and weight. The links are cast to QLabel only so that all of them share one list.
    for (QLabel* text : {productName, version, authorCaption, static_cast<QLabel*>(authorMail), firstQuestionsCaption,
                         static_cast<QLabel*>(secondContributorMail), thanksCaption, static_cast<QLabel*>(firstContributorMail),
                         whereToLookCaption, static_cast<QLabel*>(homePageLink)})
        fitToText(text);

    okButton = new QPushButton(QStringLiteral("Labi"), this);
    okButton->setGeometry(178, 244, 75, 25);
    okButton->setDefault(true);

    // Each link hands its click to HelpLinks; the window itself opens no address.
    connect(authorMail, &ClickableLabel::clicked, this, [this] { links_.mailAuthor(); });
    connect(firstContributorMail, &ClickableLabel::clicked, this, [this] { links_.mailFirstContributor(); });
    connect(secondContributorMail, &ClickableLabel::clicked, this, [this] { links_.mailSecondContributor(); });
    connect(homePageLink, &ClickableLabel::clicked, this, [this] { links_.openAuthorPage(); });
    // "Labi" lets the countdown go on; the close box leaves it standing.
    connect(okButton, &QPushButton::clicked, this, [this] {
        course_.resumeCountdown();
        accept();
    });

    // The window's help request opens the help contents, not a page of its own.
    setHelp([this] { links_.openHelp(kHelpContents); });

    // Centred only after the constructor has fixed the size, so the whole 449 by 280 frame is
    // placed.
    centreOnScreen(*this);
}

} // namespace velmora
