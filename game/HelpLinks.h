// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help and the program's web and mail addresses, as the menus, the windows' help buttons and the About
// window's links open them.
#pragma once

#include "game/Seams.h"

namespace velmora {

class HelpLinks {
public:
    explicit HelpLinks(Desktop& desktop) : desktop_(desktop) {}

    // A window's help button or F1: the help at that window's topic (game/Help.h).
    void openHelp(int topic);
    void openQuestionFilesPage();
    void openHomePage();
    // The label shows the home page, but leads to the author's own page.
    void openAuthorPage();
    void mailAuthor();
    void mailFirstContributor();
    void mailSecondContributor();

private:
    Desktop& desktop_;
};

} // namespace velmora
