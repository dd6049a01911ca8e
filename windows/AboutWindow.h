// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: the program's icon, name and version, its author and helpers with their addresses, and
// where to look for new versions. Shown modally over a paused countdown.
#pragma once

#include "game/GameCourse.h"
#include "game/HelpLinks.h"
#include "windows/SecondaryWindow.h"

class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class ClickableLabel;

class AboutWindow : public SecondaryWindow {
    Q_OBJECT
public:
    AboutWindow(HelpLinks& links, GameCourse& course, QWidget* parent = nullptr);

    QFrame* panel;
    QLabel* programIcon;
    QLabel* productName;
    QLabel* version;
    QLabel* authorCaption;                // "Autors:"
    ClickableLabel* authorMail;
    QLabel* firstQuestionsCaption;        // "Pirmos jautājumus palīdzēja izdomāt :"
    ClickableLabel* secondContributorMail;
    QLabel* thanksCaption;                // "Ar sirsnīgu pateicību:"
    ClickableLabel* firstContributorMail;
    QLabel* whereToLookCaption;           // "Spēles, jaunākās versijas un jautājumu failus var meklēt: "
    ClickableLabel* homePageLink;         // shows the home page, leads to the author's page
    QPushButton* okButton;                // "Labi"

private:
    HelpLinks& links_;
    GameCourse& course_;
};

} // namespace velmora
