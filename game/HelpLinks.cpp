// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help topics and addresses handed to the desktop.
#include "game/HelpLinks.h"

#include "game/Addresses.h"

namespace velmora {

// The topic number goes to the desktop unchanged.
void HelpLinks::openHelp(int topic) { desktop_.openHelpTopic(topic); }
// Each link below builds its address through game/Addresses.h and hands the text to the desktop's
// openAddress.
void HelpLinks::openQuestionFilesPage() { desktop_.openAddress(address::questFilesPage()); }
void HelpLinks::openHomePage() { desktop_.openAddress(address::homePage()); }
void HelpLinks::openAuthorPage() { desktop_.openAddress(address::authorPage()); }
// The three mail links wrap the bare mail address with address::mailTo before opening it.
void HelpLinks::mailAuthor() { desktop_.openAddress(address::mailTo(address::authorMail())); }
void HelpLinks::mailFirstContributor() { desktop_.openAddress(address::mailTo(address::firstContributorMail())); }
void HelpLinks::mailSecondContributor() { desktop_.openAddress(address::mailTo(address::secondContributorMail())); }

} // namespace velmora
