// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The addresses, with the build's own where it gives them.
#include "game/Addresses.h"

#ifndef VELMORA_SITE
// Each default applies only when the build does not define the macro, so one build option replaces
// just that one address.
#define VELMORA_SITE "https://velmora.example"
#endif
#ifndef VELMORA_AUTHOR_PAGE
#define VELMORA_AUTHOR_PAGE "https://autors.example/"
#endif
#ifndef VELMORA_AUTHOR_MAIL
#define VELMORA_AUTHOR_MAIL "autors@velmora.example"
#endif
#ifndef VELMORA_FIRST_CONTRIBUTOR_MAIL
#define VELMORA_FIRST_CONTRIBUTOR_MAIL "janis@velmora.example"
#endif
#ifndef VELMORA_SECOND_CONTRIBUTOR_MAIL
#define VELMORA_SECOND_CONTRIBUTOR_MAIL "ilze@velmora.example"
#endif

namespace velmora {

namespace address {

// The site and the path are adjacent string literals that the compiler joins into one, so the site
// option must itself be a string literal.
std::string homePage() { return VELMORA_SITE "/velmora"; }
std::string questFilesPage() { return VELMORA_SITE "/velmora/download/quests.htm"; }
std::string authorPage() { return VELMORA_AUTHOR_PAGE; }
std::string authorMail() { return VELMORA_AUTHOR_MAIL; }
std::string firstContributorMail() { return VELMORA_FIRST_CONTRIBUTOR_MAIL; }
std::string secondContributorMail() { return VELMORA_SECOND_CONTRIBUTOR_MAIL; }

// The mailbox is neither checked nor encoded; an empty one gives only the scheme.
std::string mailTo(const std::string& mailbox) { return "mailto:" + mailbox; }

} // namespace address

} // namespace velmora
